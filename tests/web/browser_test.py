#!/usr/bin/python3
"""browser_test.py: the browser build in a real headless Chromium.

Serves the page folder on 127.0.0.1, plays the scripts of scripts/ into the
page as a person would (mouse, pen or touch through Chromium's input, keys with
modifiers) and compares the canvas after every `shot` and at the end with
what the headless host paints for the same script, pixel for pixel. Also:
an idle page makes no calls into the module, the help page opens in a new
tab, the program's files live in the page's memory, the page fits whole
device pixels to the screen pixels, Quit ends the page and "Start again"
starts over, the page plays offline once loaded, and it stays under 1 MB.

  browser_test.py --site build-web/site --kelvor build/kelvor [--keep DIR] [--measure N]

Skips (status 0, a line saying why) only when Chromium cannot start; under
CI (CI=true), where the set-up has installed Chromium and its driver, a
browser that cannot start fails the run instead (status 1).
"""

import argparse
import base64
import functools
import http.server
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import zlib

WIDTH, HEIGHT = 240, 320
CLOCK = "08:12:34.567"
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "scripts")
SITE_BUDGET = 1_000_000  # bytes, everything the page loads
SLOW_FRAME_MS = 150  # how late a slowed page's animation frames come

args = None  # the command line, parsed in main()


# ---- Pictures ----

def read_png(path):
    """(width, height, RGB bytes) of a PNG, decoded by ImageMagick."""
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True, capture_output=True, text=True)
    width, height = (int(n) for n in size.stdout.split())
    rgb = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
    assert len(rgb) == width * height * 3, path
    return width, height, rgb


def write_png(path, width, height, rgb):
    rows = b"".join(b"\0" + rgb[y * width * 3:(y + 1) * width * 3] for y in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def first_difference(a, b, width):
    """(count of differing pixels, (x, y) of the first) between RGB strings."""
    count, first = 0, None
    for i in range(0, min(len(a), len(b)), 3):
        if a[i:i + 3] != b[i:i + 3]:
            count += 1
            if first is None:
                first = ((i // 3) % width, (i // 3) // width)
    return count, first


# ---- Scripts ----

KEYS = {"escape": ("Escape", "Escape", 0x1B), "return": ("Enter", "Enter", 0x0D)}
MODIFIERS = {"alt": 1, "ctrl": 2, "shift": 8}  # Chromium's input modifier bits


def parse_script(path):
    """The script's commands as tuples; the subset the scripts here use."""
    commands = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            text = line.strip()
            if not text or text.startswith("#"):
                continue
            where = "%s:%d" % (os.path.basename(path), number)
            caption = re.fullmatch(r'tap "([^"]+)"', text)
            words = text.split()
            if caption:
                commands.append(("caption", caption.group(1)))
            elif words[0] in ("down", "move", "up", "tap") and len(words) == 3:
                commands.append((words[0], int(words[1]), int(words[2])))
            elif words[0] == "drag" and len(words) in (5, 6):
                numbers = [int(w) for w in words[1:]]
                commands.append(("drag", *numbers[:4], numbers[4] if len(numbers) == 5 else 8))
            elif words[0] == "key" and len(words) == 2:
                commands.append(("key", words[1]))
            elif words[0] == "shot" and len(words) == 2:
                commands.append(("shot", words[1]))
            else:
                raise ValueError(where + ": not played in the browser: " + text)
    return commands


def drag_coordinate(start, end, i, steps):
    """As the headless host moves a drag: truncated toward zero."""
    return start + int((end - start) * i / steps)


def headless_shots(script, folder):
    """Runs the headless host on script with its shots and the end screen in
    folder; returns the exit status."""
    root = os.path.join(folder, "root")
    os.makedirs(root, exist_ok=True)
    env = dict(os.environ, KELVOR_CLOCK=CLOCK)
    run = subprocess.run([args.kelvor, "--headless", "--script", script, "--device-root", root,
                          "--screenshot", os.path.join(folder, "end.png")],
                         cwd=folder, env=env, capture_output=True, text=True, timeout=60)
    if run.returncode != 0:
        raise AssertionError("headless run of %s: status %d: %s" % (script, run.returncode, run.stderr))
    return run.returncode


# ---- The page and the browser ----

class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *unused):
        pass

    def end_headers(self):
        # Every load fetches afresh, so a test sees the build it is given.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()


def serve(folder):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(QuietHandler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def start_browser(profile):
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync", "--user-data-dir=" + profile, "--window-size=600,900"]
    if os.geteuid() == 0:
        flags.append("--no-sandbox")
    for flag in flags:
        options.add_argument(flag)
    driver = webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"),
                              options=options)
    driver.set_script_timeout(20)
    driver.set_page_load_timeout(20)
    return driver


class Page:
    """One open page: loads it, plays input into it, reads its canvas."""

    def __init__(self, driver, url):
        self.driver = driver
        self.url = url
        self.pointer = "mouse"      # or "pen", "touch"
        self.second_finger = False  # touch: a second finger rests and wanders while one drags
        self.wander = 0

    def cdp(self, command, **params):
        return self.driver.execute_cdp_cmd(command, params)

    def load(self, query="?clock=" + CLOCK):
        self.driver.get(self.url + query)
        self.settle()
        box = self.driver.execute_script(
            "const b = document.getElementById('screen').getBoundingClientRect();"
            "return [b.left, b.top, b.width, b.height];")
        self.left, self.top, self.width, self.height = box

    def settle(self):
        self.driver.execute_async_script("kelvor.settled().then(arguments[arguments.length - 1]);")

    def status(self):
        return self.driver.execute_script("return kelvor.status;")

    def at(self, x, y):
        """The page position of the centre of device pixel (x, y)."""
        return (self.left + (x + 0.5) * self.width / WIDTH, self.top + (y + 0.5) * self.height / HEIGHT)

    def stylus(self, kind, x, y):
        px, py = self.at(x, y)
        if self.pointer == "touch":
            self.touch_points(kind, {"x": px, "y": py, "id": 1})
        else:
            kinds = {"down": "mousePressed", "move": "mouseMoved", "up": "mouseReleased"}
            self.cdp("Input.dispatchMouseEvent", type=kinds[kind], x=px, y=py, button="left",
                     buttons=0 if kind == "up" else 1, clickCount=0 if kind == "move" else 1,
                     pointerType=self.pointer)
        self.settle()

    def touch_points(self, kind, finger):
        """One finger's step; the second finger, if any, lands after the
        first and lifts after it, moving across the drum each time."""
        if not self.second_finger:
            kinds = {"down": "touchStart", "move": "touchMove", "up": "touchEnd"}
            self.cdp("Input.dispatchTouchEvent", type=kinds[kind], touchPoints=[] if kind == "up" else [finger])
            return
        self.wander += 1
        x, y = self.at(200 - 9 * (self.wander % 20), 280 - 11 * (self.wander % 20))
        second = {"x": x, "y": y, "id": 2}
        if kind == "down":
            self.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=[finger])
            self.cdp("Input.dispatchTouchEvent", type="touchMove", touchPoints=[finger, second])
        elif kind == "move":
            self.cdp("Input.dispatchTouchEvent", type="touchMove", touchPoints=[finger, second])
        else:
            self.cdp("Input.dispatchTouchEvent", type="touchMove", touchPoints=[second])
            self.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def key(self, chord):
        *mods, name = chord.split("+")
        modifiers = sum(MODIFIERS[m] for m in mods)
        if len(name) == 1 and name.isalnum():
            key, code, vk = name.lower(), ("Key" if name.isalpha() else "Digit") + name.upper(), ord(name.upper())
        else:
            key, code, vk = KEYS[name]
        for kind in ("rawKeyDown", "keyUp"):
            self.cdp("Input.dispatchKeyEvent", type=kind, modifiers=modifiers, key=key, code=code,
                     windowsVirtualKeyCode=vk)
            self.settle()

    def canvas(self):
        """The canvas as RGB bytes (every pixel must be opaque)."""
        data = self.driver.execute_script(
            "const c = document.getElementById('screen');"
            "const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
            "let s = ''; for (let i = 0; i < d.length; i += 0x8000)"
            "  s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));"
            "return [c.width, c.height, btoa(s)];")
        width, height, rgba = data[0], data[1], base64.b64decode(data[2])
        assert (width, height) == (WIDTH, HEIGHT), "canvas is %d x %d" % (width, height)
        assert rgba[3::4] == b"\xff" * (WIDTH * HEIGHT), "the canvas has pixels that are not opaque"
        rgb = bytearray(rgba)
        del rgb[3::4]
        return bytes(rgb)

    def play(self, commands, on_shot):
        for c in commands:
            kind = c[0]
            if kind in ("down", "move", "up"):
                self.stylus(kind, c[1], c[2])
            elif kind in ("tap", "caption"):
                if kind == "caption":
                    found = self.driver.execute_script("return kelvor.findCaption(arguments[0]);", c[1])
                    assert found, 'no visible control "%s"' % c[1]
                    x, y = found["x"], found["y"]
                else:
                    x, y = c[1], c[2]
                self.stylus("down", x, y)
                self.stylus("up", x, y)
            elif kind == "drag":
                _, x1, y1, x2, y2, steps = c
                self.stylus("down", x1, y1)
                for i in range(1, steps + 1):
                    self.stylus("move", drag_coordinate(x1, x2, i, steps), drag_coordinate(y1, y2, i, steps))
                self.stylus("up", x2, y2)
            elif kind == "key":
                self.key(c[1])
            elif kind == "shot":
                on_shot(c[1], self.canvas())


# ---- The tests ----

class BrowserTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="kelvor-web-")
        cls.server = serve(args.site)
        cls.url = "http://127.0.0.1:%d/" % cls.server.server_address[1]
        cls.driver = start_browser(os.path.join(cls.work, "profile"))
        cls.page = Page(cls.driver, cls.url)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()
        cls.server.server_close()
        shutil.rmtree(cls.work, ignore_errors=True)

    def setUp(self):
        self.page.pointer = "mouse"
        self.page.second_finger = False
        self.page.cdp("Emulation.clearDeviceMetricsOverride")

    def expect_same(self, name, picture, reference_path):
        width, height, reference = read_png(reference_path)
        self.assertEqual((width, height), (WIDTH, HEIGHT), reference_path)
        count, first = first_difference(picture, reference, WIDTH)
        if count and args.keep:
            os.makedirs(args.keep, exist_ok=True)
            write_png(os.path.join(args.keep, name), WIDTH, HEIGHT, picture)
            shutil.copy(reference_path, os.path.join(args.keep, "headless-" + name))
        self.assertEqual(count, 0, "%s: %d pixels differ from the headless host's, the first at %s" %
                         (name, count, first))

    def play_against_headless(self, script_name, pointer="mouse", loaded=None):
        """Plays a script in the page and checks every shot and the end;
        loaded(), if given, runs once the page is up."""
        script = os.path.join(SCRIPTS, script_name)
        folder = tempfile.mkdtemp(prefix=script_name + ".", dir=self.work)
        headless_shots(script, folder)
        commands = parse_script(script)
        self.page.load()
        if loaded:
            loaded()
        self.page.pointer = pointer
        shots = []

        def compare(name, picture):
            shots.append(name)
            self.expect_same(script_name + "-" + name, picture, os.path.join(folder, name))

        self.page.play(commands, compare)
        self.assertEqual(len(shots), sum(1 for c in commands if c[0] == "shot"))
        self.expect_same(script_name + "-end.png", self.page.canvas(), os.path.join(folder, "end.png"))

    def test_scripts_play_as_in_the_headless_host(self):
        for name in ["start.txt", "ring-turn.txt", "view-turn.txt", "shuffle.txt", "full-plus.txt", "about.txt"]:
            with self.subTest(script=name):
                self.play_against_headless(name)
                self.assertIsNone(self.page.status()["exitCode"], "the program is still running")

    def test_pen_and_touch_drags_turn_the_ring_as_the_stylus_does(self):
        def watch_pointers():
            self.driver.execute_script(
                "window.seenPointers = new Set(); document.getElementById('screen').addEventListener('pointerdown',"
                " e => seenPointers.add(e.pointerType));")

        self.page.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=2)
        try:
            for pointer, second_finger in [("pen", False), ("touch", False), ("touch", True)]:
                with self.subTest(pointer=pointer, second_finger=second_finger):
                    self.page.second_finger = second_finger
                    self.play_against_headless("ring-turn.txt", pointer=pointer, loaded=watch_pointers)
                    self.assertEqual(self.driver.execute_script("return [...seenPointers];"), [pointer])
        finally:
            self.page.cdp("Emulation.setTouchEmulationEnabled", enabled=False)

    def test_quit_yes_and_ctrl_q_end_the_page_and_start_again_starts_over(self):
        for name in ["quit-key.txt", "quit.txt"]:
            with self.subTest(script=name):
                self.play_against_headless(name)
                self.assertEqual(self.page.status()["exitCode"], 0)
                notice = self.driver.execute_script(
                    "const e = document.getElementById('ended'); return e.hidden ? null : e.textContent;")
                self.assertIsNotNone(notice, "the page says nothing of the end")
                self.assertIn("ended", notice)
        start = os.path.join(self.work, "restart-start.png")
        self.driver.execute_script("window.beforeRestart = true;")
        # The notice holds the focus: Enter starts again.
        for kind in ("keyDown", "keyUp"):
            self.page.cdp("Input.dispatchKeyEvent", type=kind, key="Enter", code="Enter", windowsVirtualKeyCode=13,
                          text="\r" if kind == "keyDown" else "")
        # The new page is there once its host script has run (the old page's
        # mark gone is not enough: settled() must be the new page's).
        deadline = time.time() + 10
        while not self.driver.execute_script("return window.beforeRestart !== true && 'kelvor' in window;"):
            self.assertLess(time.time(), deadline, "Start again did not load the page again")
            time.sleep(0.05)
        self.page.settle()
        self.assertIsNone(self.page.status()["exitCode"])
        subprocess.run([args.kelvor, "--headless", "--script", os.devnull, "--screenshot", start],
                       env=dict(os.environ, KELVOR_CLOCK=CLOCK), check=True, capture_output=True, timeout=60)
        self.expect_same("restarted.png", self.page.canvas(), start)

    def test_a_slow_page_is_read_only_once_its_last_frame_is_drawn(self):
        # Animation frames come late and the page runs at a quarter speed, as
        # on a loaded machine: kelvor.settled() must still wait for the frame
        # the program presented last, also the one it presents as it ends.
        slow_frames = self.page.cdp(
            "Page.addScriptToEvaluateOnNewDocument",
            source="const later = window.requestAnimationFrame.bind(window);"
                   "window.requestAnimationFrame = f => setTimeout(() => later(f), %d);" % SLOW_FRAME_MS)
        try:
            for name in ["quit.txt", "quit-key.txt", "ring-turn.txt"]:
                with self.subTest(script=name):
                    self.play_against_headless(name, loaded=lambda: self.page.cdp(
                        "Emulation.setCPUThrottlingRate", rate=4))
                    self.page.cdp("Emulation.setCPUThrottlingRate", rate=1)
        finally:
            self.page.cdp("Emulation.setCPUThrottlingRate", rate=1)
            self.page.cdp("Page.removeScriptToEvaluateOnNewDocument", identifier=slow_frames["identifier"])

    def test_a_bad_clock_setting_is_named_escaped_and_start_again_goes_without_it(self):
        # (the value in the address, as the message shows it): outside text
        # escaped as the native hosts escape it, nothing of it lost
        cases = [("24:00:00.000", "24:00:00.000"), ("9:41:00.000", "9:41:00.000"), ("09:41:00", "09:41:00"),
                 ("09:41:00.000x", "09:41:00.000x"), ("", ""), ("%0A09:41:00.000", "\\n09:41:00.000"),
                 ("%1B[2J", "\\x1B[2J"), ("09:41%00:00.000", "09:41\\x00:00.000"),
                 (CLOCK + "%00", CLOCK + "\\x00"), ("9" * 70, "9" * 63 + "...")]
        for value, shown in cases:
            with self.subTest(clock=value):
                self.page.load("?clock=" + value)
                self.assertEqual(self.page.status()["exitCode"], 2)
                self.assertEqual(self.page.status()["frames"], 0, "no screen shown")
                message = self.driver.execute_script("return document.querySelector('#ended pre').textContent;")
                self.assertEqual(message, "kelvor: ?clock=%s is not a time HH:MM:SS.mmm" % shown)
        # Start again loads the page without the refused setting, keeping the
        # others, and the program runs.
        self.page.load("?view=1&clock=25:00:00.000")
        self.driver.execute_script("window.beforeRestart = true;")
        self.driver.execute_script("document.getElementById('restart').click();")
        deadline = time.time() + 10
        while not self.driver.execute_script("return window.beforeRestart !== true && 'kelvor' in window;"):
            self.assertLess(time.time(), deadline, "Start again did not load the page again")
            time.sleep(0.05)
        self.page.settle()
        self.assertEqual(self.driver.execute_script("return location.search;"), "?view=1")
        self.assertIsNone(self.page.status()["exitCode"])
        self.assertGreater(self.page.status()["frames"], 0)

    def test_an_idle_page_makes_no_calls_into_the_module(self):
        self.page.load()
        self.page.play(parse_script(os.path.join(SCRIPTS, "ring-turn.txt")), lambda *unused: None)
        before = self.page.status()
        time.sleep(1.0)
        after = self.page.status()
        self.assertGreater(before["calls"], 0)
        self.assertEqual(after["calls"], before["calls"], "calls into the module while idle")
        self.assertEqual(after["frames"], before["frames"], "frames drawn while idle")

    def test_help_opens_the_help_page_in_a_new_tab(self):
        self.page.load()
        tabs = set(self.driver.window_handles)
        self.page.play([("caption", "Help")], None)
        deadline = time.time() + 10
        while set(self.driver.window_handles) == tabs and time.time() < deadline:
            time.sleep(0.05)
        opened = set(self.driver.window_handles) - tabs
        self.assertEqual(len(opened), 1, "one new tab")
        main = self.driver.current_window_handle
        self.driver.switch_to.window(opened.pop())
        try:
            deadline = time.time() + 10
            while not self.driver.current_url.startswith(self.url) and time.time() < deadline:
                time.sleep(0.05)
            self.assertEqual(self.driver.current_url, self.url + "DynKelvor.htm#Main_Contents")
        finally:
            self.driver.close()
            self.driver.switch_to.window(main)
            self.page.cdp("Page.bringToFront")

    def test_the_programs_files_live_in_the_pages_memory(self):
        self.page.load()
        size = self.driver.execute_script(
            "const p = Module.FS.analyzePath('/device/rmlog.txt');"
            "return p.exists ? Module.FS.stat('/device/rmlog.txt').size : -1;")
        self.assertEqual(size, 0, "rmlog.txt is made empty in the device's storage")

    def test_the_screen_is_whole_device_pixels_at_any_pixel_ratio(self):
        # (CSS width, height, pixel ratio) -> screen pixels per device pixel
        cases = [(600, 900, 1, 2), (500, 700, 1.5, 3), (1000, 400, 2, 2), (240, 320, 1, 1), (300, 420, 3, 3)]
        for width, height, ratio, scale in cases:
            with self.subTest(width=width, height=height, ratio=ratio):
                self.page.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height,
                              deviceScaleFactor=ratio, mobile=False)
                self.page.load()
                shot = self.page.cdp("Page.captureScreenshot", format="png")
                path = os.path.join(self.work, "screen-%s-%s-%s.png" % (width, height, ratio))
                with open(path, "wb") as f:
                    f.write(base64.b64decode(shot["data"]))
                across, down, pixels = read_png(path)
                left = round(self.page.left * ratio)
                top = round(self.page.top * ratio)
                self.assertEqual((round(self.page.width * ratio), round(self.page.height * ratio)),
                                 (WIDTH * scale, HEIGHT * scale))
                canvas = self.page.canvas()
                wrong = 0
                for y in range(min(HEIGHT * scale, down - top)):
                    source = canvas[(y // scale) * WIDTH * 3:(y // scale + 1) * WIDTH * 3]
                    expected = b"".join(source[x * 3:x * 3 + 3] * scale for x in range(WIDTH))
                    shown = min(WIDTH * scale, across - left)
                    start = ((top + y) * across + left) * 3
                    if pixels[start:start + shown * 3] != expected[:shown * 3]:
                        wrong += 1
                self.assertEqual(wrong, 0, "rows of screen pixels that are not their device pixels' colours")

    def test_a_window_smaller_than_the_screen_shows_all_of_it_within_reach(self):
        # (CSS width, height, pixel ratio): too small for the device screen
        # in one direction or both
        for width, height, ratio in [(241, 178, 1), (200, 200, 1), (150, 250, 1.5), (239, 400, 1)]:
            with self.subTest(width=width, height=height, ratio=ratio):
                self.page.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height,
                              deviceScaleFactor=ratio, mobile=False)
                # The menu bar's Quit and the dialog's Yes, tapped where the
                # page shows them.
                self.play_against_headless("quit.txt")
                view = self.driver.execute_script("return [innerWidth, innerHeight];")
                self.assertEqual(view, [width, height])
                scale = min(width / WIDTH, height / HEIGHT)
                self.assertAlmostEqual(self.page.width, WIDTH * scale, delta=0.5)
                self.assertAlmostEqual(self.page.height, HEIGHT * scale, delta=0.5)
                self.assertGreaterEqual(min(self.page.left, self.page.top), 0)
                self.assertLessEqual(self.page.left + self.page.width, width + 0.01)
                self.assertLessEqual(self.page.top + self.page.height, height + 0.01)

    def test_the_page_fits_the_transfer_budget(self):
        total = sum(os.path.getsize(os.path.join(args.site, name)) for name in os.listdir(args.site))
        self.assertLess(total, SITE_BUDGET, "the page folder holds %d bytes" % total)

    def test_zz_the_page_plays_offline_once_loaded(self):
        # Its own server, stopped once the service worker has the files.
        server = serve(args.site)
        url = "http://127.0.0.1:%d/" % server.server_address[1]
        page = Page(self.driver, url)
        page.load()
        self.driver.execute_async_script(
            "navigator.serviceWorker.ready.then(() => arguments[arguments.length - 1]());")
        server.shutdown()
        server.server_close()
        page.load()
        start = os.path.join(self.work, "offline-start.png")
        subprocess.run([args.kelvor, "--headless", "--script", os.devnull, "--screenshot", start],
                       env=dict(os.environ, KELVOR_CLOCK=CLOCK), check=True, capture_output=True, timeout=60)
        self.expect_same("offline.png", page.canvas(), start)


def measure(loads):
    """Prints the first frame's time after the page starts loading, against
    a plain page (the help page) loaded from the same server in the same run,
    neither from a cache nor through the service worker."""
    import statistics
    with tempfile.TemporaryDirectory() as work:
        server = serve(args.site)
        url = "http://127.0.0.1:%d/" % server.server_address[1]
        driver = start_browser(os.path.join(work, "profile"))
        try:
            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
            driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
            page = Page(driver, url)
            frames, plain = [], []
            for _ in range(loads):
                page.load()
                frames.append(page.status()["firstFrame"])
                driver.get(url + "DynKelvor.htm")
                plain.append(driver.execute_script(
                    "return performance.getEntriesByType('navigation')[0].loadEventEnd;"))
        finally:
            driver.quit()
            server.shutdown()
        total = sum(os.path.getsize(os.path.join(args.site, n)) for n in os.listdir(args.site))
        for name, values in (("first frame", frames), ("plain page loaded", plain)):
            print("%-18s min %6.1f  median %6.1f  max %6.1f ms" %
                  (name, min(values), statistics.median(values), max(values)))
        print("ratio of medians   %.2f" % (statistics.median(frames) / statistics.median(plain)))
        print("page folder        %d bytes" % total)
        for name in sorted(os.listdir(args.site)):
            print("  %-22s %8d" % (name, os.path.getsize(os.path.join(args.site, name))))


def main():
    global args
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", required=True, help="the page folder (build-web/site)")
    parser.add_argument("--kelvor", required=True, help="the native program, for the headless host's pictures")
    parser.add_argument("--keep", help="a folder for the pictures of failing comparisons")
    parser.add_argument("--measure", type=int, metavar="N", help="no tests: time N loads of the page")
    args, rest = parser.parse_known_args()
    args.site, args.kelvor = os.path.abspath(args.site), os.path.abspath(args.kelvor)
    for path in (os.path.join(args.site, "index.html"), args.kelvor):
        if not os.path.exists(path):
            print("browser_test.py: %s is missing (build with scripts/build and scripts/web --no-serve)" % path,
                  file=sys.stderr)
            return 2
    try:
        with tempfile.TemporaryDirectory() as profile:
            start_browser(profile).quit()
    except Exception as error:  # the only reason to skip: no browser here
        first = str(error).strip().splitlines()[0] if str(error).strip() else type(error).__name__
        if os.environ.get("CI", "").lower() in ("true", "1", "yes"):
            print("browser_test.py: Chromium cannot start under CI, where it must: " + first, file=sys.stderr)
            return 1
        print("browser_test.py: SKIPPED, Chromium cannot start: " + first)
        return 0
    if args.measure:
        measure(args.measure)
        return 0
    run = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2)
    result = run.result
    # A failing case of a table counts once, under its test.
    failed = len({getattr(test, "test_case", test).id() for test, _ in result.failures + result.errors})
    print("web: %d passed, %d failed" % (result.testsRun - failed, failed))
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
