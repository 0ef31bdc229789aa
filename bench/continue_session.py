#!/usr/bin/env python3
"""continue_session.py: how long continuing a long session takes.

Plays a session of about 10,000 inputs (a shuffle, ring turns and slides,
and many view turns beside the drum) headless into a device folder, then
times `kelvor --headless --continue` of its log, which replays every input
and saves the first picture, against a plain headless start of a new game in
the same run (the process, the device and the program starting, one frame).
The continued picture must equal the one the session ended with.

With --site, the same log is also continued by the page in headless
Chromium: stored in the page's localStorage, the page opened again, and the
time to its first frame (the replay included) set against a load of the page
with nothing stored, both from the start of the page's loading.

    bench/continue_session.py [--kelvor build/kelvor] [--runs 7] [--site build-web/site]
"""
import argparse
import filecmp
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

CLOCK = {'KELVOR_CLOCK': '12:00:00.000'}


def session_script(inputs):
    """A seeded mix of ring drags on the drum and long view drags beside it."""
    pick = random.Random(1)
    lines = ['tap "New"', 'tap "Shuffle"']
    count = 4
    while count < inputs:
        if pick.random() < 0.5:
            x, y = pick.choice([20, 220]), pick.randint(60, 280)
            lines.append('drag %d %d %d %d 48' % (x, y, x + pick.randint(-60, 60), y + pick.randint(-60, 60)))
            count += 50
        else:
            lines.append(pick.choice(['drag 120 123 160 123', 'drag 120 200 120 240', 'drag 120 200 80 200']))
            count += 10
    return '\n'.join(lines) + '\n', count


def run(args, env=None):
    started = time.perf_counter()
    subprocess.run(args, check=True, env=dict(os.environ, **(env or {})))
    return time.perf_counter() - started


def page_figures(site, log_text, played_png, runs):
    """Medians of the page's first frame, continuing log_text and fresh."""
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
    import page_driver
    server = page_driver.serve(site)
    url = 'http://127.0.0.1:%d/' % server.server_address[1]
    profile = tempfile.mkdtemp(prefix='kelvor-continue-page-')
    driver = page_driver.start_browser(os.path.join(profile, 'profile'))
    driver.set_script_timeout(120)
    try:
        page = page_driver.Page(driver, url)
        query = '?clock=' + CLOCK['KELVOR_CLOCK']
        store = ("const text = arguments[0]; let n = 0;"
                 "for (let at = 0; at < text.length; at += 8192, n++)"
                 "  localStorage.setItem('kelvor.session.' + n, text.slice(at, at + 8192));"
                 "localStorage.setItem('kelvor.session.pieces', String(n));")
        continued, fresh = [], []
        for _ in range(runs):
            page.load(query)
            fresh.append(page.status()['firstFrame'])
            driver.execute_script(store, log_text)
            page.load(query, fresh=False)
            continued.append(page.status()['firstFrame'])
        width, height, expected = page_driver.read_png(played_png)
        if page.canvas() != expected:
            sys.exit('continue_session: the page did not continue to the picture the session ended with')
        return statistics.median(continued), statistics.median(fresh)
    finally:
        driver.quit()
        server.shutdown()
        shutil.rmtree(profile, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--kelvor', default='build/kelvor')
    parser.add_argument('--runs', type=int, default=7)
    parser.add_argument('--inputs', type=int, default=10000)
    parser.add_argument('--site', help='the page folder (build-web/site): time the page too')
    parser.add_argument('--repeat', type=int, default=1,
                        help='continue a log whose input is the session\'s repeated this many times (190: a 32.9 MB '
                        'log); its picture is then checked against the --before build\'s only')
    parser.add_argument('--before', help='another build\'s kelvor: the session is played by it, and its continue '
                        'of the same log is timed in the same runs, alternating, and its picture checked too')
    options = parser.parse_args()
    work = tempfile.mkdtemp(prefix='kelvor-continue-')
    try:
        script, count = session_script(options.inputs)
        with open(os.path.join(work, 'session.script'), 'w') as f:
            f.write(script)
        device = os.path.join(work, 'device')
        run([options.before or options.kelvor, '--headless', '--device-root', device, '--script',
             os.path.join(work, 'session.script'),
             '--screenshot', os.path.join(work, 'played.png')], CLOCK)
        log = os.path.join(device, 'session.log')
        with open(log) as f:
            text = f.read()
        body = text.index('\n', text.index('\n') + 1) + 1
        with open(os.path.join(work, 'session.log'), 'w') as f:
            f.write(text[:body] + text[body:] * options.repeat)
        # A repeated log ends where no played session did: the continues are
        # checked against the first one's picture instead.
        expected = os.path.join(work, 'played.png' if options.repeat == 1 else 'first.png')
        with open(os.path.join(work, 'session.log')) as f:
            events = sum(1 for line in f if line.strip() not in ('rest', 'busy')) - 2
        size = os.path.getsize(os.path.join(work, 'session.log'))
        continues, starts, befores = [], [], []
        for _ in range(options.runs):
            if options.before:
                shutil.copy(os.path.join(work, 'session.log'), log)
                befores.append(run([options.before, '--headless', '--continue', '--device-root', device,
                                    '--screenshot', os.path.join(work, 'before.png')]))
                if not os.path.exists(expected):
                    shutil.copy(os.path.join(work, 'before.png'), expected)
                if not filecmp.cmp(expected, os.path.join(work, 'before.png'), shallow=False):
                    sys.exit('continue_session: the --before build\'s continued picture is not the session\'s last')
            # A continue cuts its log back to the rest point: the same log each time.
            shutil.copy(os.path.join(work, 'session.log'), log)
            continues.append(run([options.kelvor, '--headless', '--continue', '--device-root', device,
                                  '--screenshot', os.path.join(work, 'continued.png')]))
            starts.append(run([options.kelvor, '--headless', '--screenshot', os.path.join(work, 'fresh.png')], CLOCK))
        if not os.path.exists(expected):
            shutil.copy(os.path.join(work, 'continued.png'), expected)
        if not filecmp.cmp(expected, os.path.join(work, 'continued.png'), shallow=False):
            sys.exit('continue_session: the continued picture is not the one the session ended with')
        cont, start = statistics.median(continues), statistics.median(starts)
        print('session: %d script inputs, log of %d events (%.1f MB); %d runs, median' %
              (count, events, size / 1e6, options.runs))
        print('continue: %.3f s   plain start: %.3f s   continue / start: %.1f x' % (cont, start, cont / start))
        if options.before:
            before = statistics.median(befores)
            print('continue of the --before build: %.3f s   this build / before: %.3f x' % (before, cont / before))
        if options.site:
            with open(os.path.join(work, 'session.log')) as f:
                text = f.read()
            page_cont, page_fresh = page_figures(options.site, text, os.path.join(work, 'played.png'), options.runs)
            print('page: first frame continuing %.0f ms   fresh %.0f ms   continuing / fresh: %.1f x' %
                  (page_cont, page_fresh, page_cont / page_fresh))
        print('load average: %s' % ' '.join('%.2f' % x for x in os.getloadavg()))
    finally:
        shutil.rmtree(work)


if __name__ == '__main__':
    main()
