#!/usr/bin/python3
"""page_solver_progress.py: how the page's bar moves while the solver's
tables are first built: a fresh profile opens the page (?tables=DEPTH, the
page's own 14 when not given), presses Hint on a shuffled drum, and prints
each share of the build the bar showed with the time it came (ms after the
press), then when the hint's move was played.

  bench/page_solver_progress.py --site build-web/site [--depth 14]
"""

import argparse
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from page_driver import CLOCK, SCRIPTS, Page, parse_script, serve, start_browser  # noqa: E402

WATCH = """
window.barSeen = [];
const fill = document.getElementById('tables-fill'), start = performance.now();
new MutationObserver(() => barSeen.push([Math.round(performance.now() - start), fill.style.width]))
  .observe(fill, {attributes: true});
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", required=True)
    parser.add_argument("--depth", type=int)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        server = serve(os.path.abspath(args.site))
        url = "http://127.0.0.1:%d/" % server.server_address[1]
        driver = start_browser(os.path.join(work, "profile"))
        try:
            page = Page(driver, url)
            page.load("?clock=" + CLOCK + ("&tables=%d" % args.depth if args.depth else ""))
            page.play(parse_script(os.path.join(SCRIPTS, "shuffle.txt")), lambda *unused: None)
            before = page.canvas()
            driver.execute_script(WATCH)
            pressed = time.time()
            page.press("Hint")
            while driver.execute_script("return kelvorSolver.answers.length;") == 0:
                if time.time() - pressed > 600:
                    raise SystemExit("page_solver_progress.py: no answer in 600 s")
                time.sleep(0.05)
            while page.canvas() == before and time.time() - pressed < 610:
                time.sleep(0.05)
            played = (time.time() - pressed) * 1000
            seen = driver.execute_script("return barSeen;")
            state = driver.execute_script("return kelvorSolver;")
        finally:
            driver.quit()
            server.shutdown()
    print("depth %d, built %s in %.0f ms" % (state["depth"], ", ".join(state["built"]), state["ms"]))
    print(" ".join("%s@%d" % (width, ms) for ms, width in seen))
    print("hint played %.0f ms after the press" % played)
    return 0


if __name__ == "__main__":
    sys.exit(main())
