#!/usr/bin/python3
"""page_input_cost.py: what handling a ball drag's input costs in the page,
with the session log kept in the browser's storage and with it switched off
in the same build (window.kelvorSessionLogOff, set before the page's
scripts), measured side by side in one headless Chromium.

Each load shuffles the drum, then plays DRAGS ring turns (a press on a ball,
four moves of five device pixels, the release; left and right in turn) as
pointer events dispatched on the canvas, timing each event's handler, which
runs the module until it is idle again (the frame itself is drawn later, at
the next animation frame). The log's timed store, which the page makes at
most every 250 ms, is made and timed every 30 events (a pointer at 120 Hz),
and counts into the events' cost. Loads alternate between the two, ROUNDS
of each.

  bench/page_input_cost.py --site build-web/site [--drags 200] [--rounds 5]
"""

import argparse
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from page_driver import CLOCK, SCRIPTS, Page, parse_script, serve, start_browser  # noqa: E402

DRAGS_SCRIPT = """
const drags = arguments[0], canvas = document.getElementById('screen');
canvas.setPointerCapture = function () {};  // synthetic pointers cannot be captured
const box = canvas.getBoundingClientRect();
const at = (x, y) => ({clientX: box.left + (x + 0.5) * box.width / 240,
                       clientY: box.top + (y + 0.5) * box.height / 320});
const times = [];
function send(type, x, y) {
  const event = new PointerEvent(type, Object.assign({pointerId: 1, pointerType: 'mouse', button: 0,
                                                      bubbles: true, cancelable: true}, at(x, y)));
  const start = performance.now();
  canvas.dispatchEvent(event);
  if (times.length % 30 === 29 && Module.page.sessionStore) Module.page.sessionStore();
  times.push(performance.now() - start);
}
for (let i = 0; i < drags; i++) {
  const way = i % 2 ? 5 : -5;
  send('pointerdown', 120, 123);
  for (let step = 1; step <= 4; step++) send('pointermove', 120 + way * step, 123);
  send('pointerup', 120 + way * 4, 123);
}
return times;
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", required=True)
    parser.add_argument("--drags", type=int, default=200)
    parser.add_argument("--rounds", type=int, default=5)
    args = parser.parse_args()
    import tempfile
    with tempfile.TemporaryDirectory() as work:
        server = serve(os.path.abspath(args.site))
        url = "http://127.0.0.1:%d/" % server.server_address[1]
        driver = start_browser(os.path.join(work, "profile"))
        page = Page(driver, url)
        results = {"log kept": [], "log off": []}
        try:
            for _ in range(args.rounds):
                for name in results:
                    hook = page.cdp("Page.addScriptToEvaluateOnNewDocument",
                                    source="window.kelvorSessionLogOff = %s;" % ("true" if name == "log off" else "false"))
                    page.load()
                    page.play(parse_script(os.path.join(SCRIPTS, "shuffle.txt")), lambda *unused: None)
                    times = driver.execute_script(DRAGS_SCRIPT, args.drags)
                    page.settle()
                    stored = page.stored_session() or ""
                    page.cdp("Page.removeScriptToEvaluateOnNewDocument", identifier=hook["identifier"])
                    results[name].append((statistics.mean(times), len(stored)))
        finally:
            driver.quit()
            server.shutdown()
    for name, runs in results.items():
        means = [m for m, _ in runs]
        print("%-9s mean per event: median %.4f ms (runs %s); stored log %d characters" %
              (name, statistics.median(means), " ".join("%.4f" % m for m in means), runs[-1][1]))
    ratio = statistics.median(m for m, _ in results["log kept"]) / statistics.median(m for m, _ in results["log off"])
    print("kept / off: %.2f" % ratio)
    return 0


if __name__ == "__main__":
    sys.exit(main())
