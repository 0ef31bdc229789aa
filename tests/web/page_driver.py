"""page_driver.py: drives the browser build in a headless Chromium as a
person would, for the browser tests and the page's measurements.

What is here: PNG files in and out, the host script language as far as the
page's scripts use it, the headless host's pictures of a script, a local
server for the page folder, Chromium under Selenium, and Page, one open page
that loads, takes mouse, pen, touch and key input through Chromium's own
input, waits until the page is still and reads the canvas; and the timing of
the first frame that browser_test.py --measure prints.
"""

import base64
import functools
import http.server
import os
import re
import shutil
import statistics
import struct
import subprocess
import tempfile
import threading
import time
import zlib

WIDTH, HEIGHT = 240, 320
CLOCK = "08:12:34.567"
HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "scripts")


# ---- Pictures ----

def read_png(path, channels="rgb"):
    """(width, height, bytes) of a PNG decoded by ImageMagick, a pixel as
    the letters of channels ("rgb" or "rgba") say."""
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True, capture_output=True, text=True)
    width, height = (int(n) for n in size.stdout.split())
    pixels = subprocess.run(["convert", path, "-depth", "8", channels + ":-"], check=True,
                            capture_output=True).stdout
    assert len(pixels) == width * height * len(channels), path
    return width, height, pixels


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

KEYS = {"escape": ("Escape", "Escape", 0x1B), "return": ("Enter", "Enter", 0x0D),
        "left": ("ArrowLeft", "ArrowLeft", 0x25), "up": ("ArrowUp", "ArrowUp", 0x26),
        "right": ("ArrowRight", "ArrowRight", 0x27), "down": ("ArrowDown", "ArrowDown", 0x28)}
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
            elif words[0] in ("undo", "redo") and len(words) == 1:
                commands.append(("press", words[0].capitalize()))  # the chrome's button
            else:
                raise ValueError(where + ": not played in the browser: " + text)
    return commands


def drag_coordinate(start, end, i, steps):
    """As the headless host moves a drag: truncated toward zero."""
    return start + int((end - start) * i / steps)


def headless_shots(kelvor, script, folder, options=()):
    """Runs the headless host (the native program kelvor) on script, with
    its shots and the end screen, end.png, in folder; options: more of the
    host's options ("--palette", "distinct")."""
    root = os.path.join(folder, "root")
    os.makedirs(root, exist_ok=True)
    run = subprocess.run([kelvor, "--headless", "--script", script, "--device-root", root,
                          "--screenshot", os.path.join(folder, "end.png"), *options],
                         cwd=folder, env=dict(os.environ, KELVOR_CLOCK=CLOCK), capture_output=True, text=True,
                         timeout=60)
    if run.returncode != 0:
        raise AssertionError("headless run of %s: status %d: %s" % (script, run.returncode, run.stderr))


def headless_start(kelvor, path):
    """The headless host's first screen, at the fixed clock, into path."""
    subprocess.run([kelvor, "--headless", "--script", os.devnull, "--screenshot", path],
                   env=dict(os.environ, KELVOR_CLOCK=CLOCK), check=True, capture_output=True, timeout=60)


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

    def load(self, query="?clock=" + CLOCK, fresh=True):
        """Opens the page; fresh: with no stored session, so that it starts
        a new game rather than continuing the last test's."""
        if fresh:
            self.forget_session()
        self.driver.get(self.url + query)
        self.settle()
        box = self.driver.execute_script(
            "const b = document.getElementById('screen').getBoundingClientRect();"
            "return [b.left, b.top, b.width, b.height];")
        self.left, self.top, self.width, self.height = box

    def forget_session(self):
        self.cdp("Storage.clearDataForOrigin", origin=self.url.rstrip("/"), storageTypes="local_storage")

    def stored_session(self):
        """The stored session's text, or None (what this page's log had not
        stored yet is stored first)."""
        return self.driver.execute_script(
            "if (window.Module && Module.page && Module.page.sessionStore) Module.page.sessionStore();"
            "const n = Number(localStorage.getItem('kelvor.session.pieces'));"
            "if (!n) return null; let s = '';"
            "for (let i = 0; i < n; i++) s += localStorage.getItem('kelvor.session.' + i);"
            "return s;")

    def settle(self):
        self.driver.execute_async_script("kelvor.settled().then(arguments[arguments.length - 1]);")

    def status(self):
        return self.driver.execute_script("return kelvor.status;")

    def started_again_by(self, action):
        """Runs action(), which loads the page anew, and waits (10 s at most)
        until the new page's host script is there and the page is still. The
        old page gone is not enough: settled() must be the new page's."""
        self.driver.execute_script("window.beforeRestart = true;")
        action()
        deadline = time.time() + 10
        while not self.driver.execute_script("return window.beforeRestart !== true && 'kelvor' in window;"):
            if time.time() > deadline:
                raise AssertionError("the page was not loaded again")
            time.sleep(0.05)
        self.settle()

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

    def press(self, name, pointer=None):
        """Presses the chrome's button for action name ('Undo', 'Hint', ...)
        by mouse or by touch (the page's pointer when none is given; a pen
        presses as the mouse does), and waits until the page is still."""
        pointer = pointer or self.pointer
        box = self.driver.execute_script(
            "const b = document.getElementById(arguments[0]).getBoundingClientRect();"
            "return [b.left + b.width / 2, b.top + b.height / 2];", "action-" + name.lower())
        if pointer == "touch":
            for kind, points in (("touchStart", [{"x": box[0], "y": box[1], "id": 1}]), ("touchEnd", [])):
                self.cdp("Input.dispatchTouchEvent", type=kind, touchPoints=points)
        else:
            for kind in ("mousePressed", "mouseReleased"):
                self.cdp("Input.dispatchMouseEvent", type=kind, x=box[0], y=box[1], button="left",
                         buttons=1 if kind == "mousePressed" else 0, clickCount=1)
        self.settle()

    def notice(self):
        """What the chrome's notice says, or None while it is hidden."""
        return self.driver.execute_script(
            "const n = document.getElementById('action-notice'); return n.hidden ? null : n.textContent;")

    def buttons(self, names=("Undo", "Redo")):
        """{name: None when the chrome's button is enabled, else its title
        (why not)} for the named actions."""
        return self.driver.execute_script(
            "const r = {}; for (const n of arguments[0]) {"
            "  const b = document.getElementById('action-' + n.toLowerCase());"
            "  r[n] = b.disabled ? b.title : null; } return r;", list(names))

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
            elif kind == "press":
                self.press(c[1])
            elif kind == "shot":
                on_shot(c[1], self.canvas())


def measure_first_frame(site, loads):
    """Prints the first frame's time after the page starts loading, against
    a plain page (the help page) loaded from the same server in the same run,
    neither from a cache nor through the service worker."""
    with tempfile.TemporaryDirectory() as work:
        server = serve(site)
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
        total = sum(os.path.getsize(os.path.join(site, n)) for n in os.listdir(site))
        for name, values in (("first frame", frames), ("plain page loaded", plain)):
            print("%-18s min %6.1f  median %6.1f  max %6.1f ms" %
                  (name, min(values), statistics.median(values), max(values)))
        print("ratio of medians   %.2f" % (statistics.median(frames) / statistics.median(plain)))
        print("page folder        %d bytes" % total)
        for name in sorted(os.listdir(site)):
            print("  %-22s %8d" % (name, os.path.getsize(os.path.join(site, name))))
