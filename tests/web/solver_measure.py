#!/usr/bin/python3
"""Measures the page's solver in headless Chromium: the tables' first build,
their load from storage, and Hint's answers over the program's own shuffles
(New > Shuffle at fixed clocks), with their lengths against the optimal ones
that the native kelvor-solve gives for the same drums.

  tests/web/solver_measure.py --site build-web/site --solve build/kelvor-solve [--shuffles 30]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page_driver import Page, serve, start_browser  # noqa: E402


def wait_ready(driver, timeout=600):
    deadline = time.time() + timeout
    driver.execute_script("kelvorSolver.prepare();")  # the page prepares them only when first wanted
    while driver.execute_script("return kelvorSolver.state;") == "preparing":
        if time.time() > deadline:
            raise SystemExit("solver_measure.py: the tables were not ready in %d s" % timeout)
        time.sleep(0.1)
    tables = driver.execute_script("return kelvorSolver;")
    if tables["state"] != "ready":
        raise SystemExit("solver_measure.py: the solver failed: %s" % tables["failure"])
    return tables


def renderer_rss_mb(driver):
    """Resident memory of this browser's renderer processes (the page and
    its worker live in one), in MB: the descendants of its chromedriver."""
    parents = {}
    for pid in os.listdir("/proc"):
        if pid.isdigit():
            try:
                with open("/proc/%s/stat" % pid) as f:
                    parents[int(pid)] = int(f.read().rsplit(")", 1)[1].split()[1])
            except OSError:
                pass
    ours = {driver.service.process.pid}
    grew = True
    while grew:
        grew = False
        for pid, parent in parents.items():
            if parent in ours and pid not in ours:
                ours.add(pid)
                grew = True
    total = 0
    for pid in ours:
        try:
            with open("/proc/%d/cmdline" % pid, "rb") as f:
                if b"--type=renderer" not in f.read():
                    continue
            with open("/proc/%d/status" % pid) as f:
                for line in f:
                    if line.startswith("VmRSS:"):
                        total += int(line.split()[1])
        except OSError:
            pass
    return total / 1024


def optimal_length(solve, question, cache):
    layout, *rest = question.split()
    command = [solve, "--layout", layout] + (["--lowered"] if rest else [])
    out = subprocess.run(command, capture_output=True, text=True, check=True,
                         env=dict(os.environ, XDG_CACHE_HOME=cache)).stdout
    return int(out.split()[0])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", required=True)
    parser.add_argument("--solve", required=True, help="the native kelvor-solve, for the optimal lengths")
    parser.add_argument("--shuffles", type=int, default=30)
    parser.add_argument("--limit", type=float, default=60, help="seconds an answer may take before it counts as none")
    parser.add_argument("--cache", help="the native solver's cache folder (default: a fresh one)")
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="kelvor-measure-")
    cache = args.cache or os.path.join(work, "cache")
    server = serve(args.site)
    url = "http://127.0.0.1:%d/" % server.server_address[1]
    driver = start_browser(os.path.join(work, "profile"))
    driver.set_script_timeout(120)
    page = Page(driver, url)
    try:
        page.load("?clock=00:00:00.000")
        built = wait_ready(driver)
        print("first use: tables built in %.1f s (%s), worker memory %.1f MB, renderer RSS %.0f MB" %
              (built["ms"] / 1000, ", ".join(built["built"]), built["heapBytes"] / 2**20, renderer_rss_mb(driver)))
        loads = []
        for _ in range(3):
            page.load("?clock=00:00:00.000")
            loaded = wait_ready(driver)
            assert loaded["built"] == [], loaded
            loads.append(loaded["ms"] / 1000)
        print("from storage: %s s (3 loads), worker memory %.1f MB, renderer RSS %.0f MB" %
              (" ".join("%.2f" % s for s in loads), loaded["heapBytes"] / 2**20, renderer_rss_mb(driver)))

        times, excess, lengths, missed, heaps = [], [], [], [], []
        for i in range(args.shuffles):
            clock = "%02d:%02d:%02d.%03d" % (1 + i % 23, (7 * i) % 60, (13 * i) % 60, (37 * i) % 1000)
            page.load("?clock=" + clock)
            wait_ready(driver)
            for caption in ("New", "Shuffle"):
                found = driver.execute_script("return kelvor.findCaption(arguments[0]);", caption)
                page.stylus("down", found["x"], found["y"])
                page.stylus("up", found["x"], found["y"])
            why = driver.execute_script("return kelvor.act('Hint');")
            assert why is None, why
            deadline = time.time() + args.limit
            while not driver.execute_script("return kelvorSolver.answers.length > 0;") and time.time() < deadline:
                time.sleep(0.02)
            if not driver.execute_script("return kelvorSolver.answers.length > 0;"):
                question = driver.execute_script("return kelvorSolver.asked[0];")
                missed.append(clock)
                print("  %s %s: no answer within %.0f s (optimal %d)" %
                      (clock, question, args.limit, optimal_length(args.solve, question, cache)), flush=True)
                continue
            answer = driver.execute_script("return kelvorSolver.answers[0];")
            assert not answer["text"].startswith("!"), answer
            length = len(answer["text"].split())
            best = optimal_length(args.solve, answer["question"], cache)
            times.append(answer["ms"] / 1000)
            heaps.append(answer["heapBytes"])
            lengths.append(length)
            excess.append(length - best)
            print("  %s %s: %d moves (optimal %d) in %.3f s" % (clock, answer["question"], length, best, answer["ms"] / 1000), flush=True)
        print("%d of %d shuffles had no answer within %.0f s: %s" %
              (len(missed), args.shuffles, args.limit, " ".join(missed)))
        print("answers over %d shuffles: median %.3f s, slowest %.3f s; length mean %.2f, above optimal by "
              "mean %.2f, most %d; worker memory after an answer at most %.1f MB; renderer RSS %.0f MB" %
              (len(times), statistics.median(times), max(times), statistics.mean(lengths), statistics.mean(excess),
               max(excess), max(heaps) / 2**20, renderer_rss_mb(driver)))
    finally:
        driver.quit()
        server.shutdown()


if __name__ == "__main__":
    main()
