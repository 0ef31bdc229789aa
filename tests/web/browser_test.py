#!/usr/bin/python3
"""browser_test.py: the browser build in a real headless Chromium.

Serves the page folder on 127.0.0.1, plays the scripts of scripts/ into the
page as a person would (mouse, pen or touch through Chromium's input, keys with
modifiers) and compares the canvas after every `shot` and at the end with
what the headless host paints for the same script, pixel for pixel, also on a
slowed page. Also: an idle page makes no calls into the module, the help page
opens in a new tab, the program's files live in the page's memory, the page
fits whole device pixels to the screen pixels and shows the whole screen in a
smaller window, Quit ends the page and "Start again" starts over, a bad clock
setting is named and left out when starting again, the page plays offline
once loaded, and it stays under 1 MB; the chrome's Undo and Redo (buttons by
mouse and touch, Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y) play what the headless host's
undo and redo play, are enabled only when they can act, and still act after
a reload. The driving itself is page_driver.py.

  browser_test.py --site build-web/site --kelvor build/kelvor [--keep DIR] [--measure N]

Skips (status 0, a line saying why) only when Chromium cannot start; under
CI (CI=true), where the set-up has installed Chromium and its driver, a
browser that cannot start fails the run instead (status 1).
"""

import argparse
import base64
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import preferences_test
from page_driver import (CLOCK, HEIGHT, SCRIPTS, WIDTH, Page, first_difference, headless_shots, headless_start,
                         measure_first_frame, parse_script, read_png, serve, start_browser,
                         write_png)

SITE_BUDGET = 1_000_000  # bytes, everything the page loads
SLOW_FRAME_MS = 150  # how late a slowed page's animation frames come


class PageTest(unittest.TestCase):
    """Tests of one class share a browser of their own and a server of the
    page folder."""

    site = kelvor = keep = None  # from the command line

    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="kelvor-web-")
        cls.server = serve(cls.site)
        cls.url = "http://127.0.0.1:%d/" % cls.server.server_address[1]
        cls.driver = start_browser(os.path.join(cls.work, "profile"))
        cls.page = Page(cls.driver, cls.url)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()
        cls.server.server_close()
        shutil.rmtree(cls.work, ignore_errors=True)

    def expect_same(self, name, picture, reference_path):
        width, height, reference = read_png(reference_path)
        self.assertEqual((width, height), (WIDTH, HEIGHT), reference_path)
        count, first = first_difference(picture, reference, WIDTH)
        if count and self.keep:
            os.makedirs(self.keep, exist_ok=True)
            write_png(os.path.join(self.keep, name), WIDTH, HEIGHT, picture)
            shutil.copy(reference_path, os.path.join(self.keep, "headless-" + name))
        self.assertEqual(count, 0, "%s: %d pixels differ from the headless host's, the first at %s" %
                         (name, count, first))


class BrowserTest(PageTest):
    def setUp(self):
        self.page.pointer = "mouse"
        self.page.second_finger = False
        self.page.cdp("Emulation.clearDeviceMetricsOverride")

    def play_against_headless(self, script_name, pointer="mouse", loaded=None):
        """Plays a script in the page and checks every shot and the end;
        loaded(), if given, runs once the page is up."""
        script = os.path.join(SCRIPTS, script_name)
        folder = tempfile.mkdtemp(prefix=script_name + ".", dir=self.work)
        headless_shots(self.kelvor, script, folder)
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
                self.assertIn("You have quit the game.", notice)
        # The notice holds the focus: Enter starts again.
        def enter():
            for kind in ("keyDown", "keyUp"):
                self.page.cdp("Input.dispatchKeyEvent", type=kind, key="Enter", code="Enter",
                              windowsVirtualKeyCode=13, text="\r" if kind == "keyDown" else "")

        self.page.started_again_by(enter)
        self.assertIsNone(self.page.status()["exitCode"])
        start = os.path.join(self.work, "restart-start.png")
        headless_start(self.kelvor, start)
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
                message = self.driver.execute_script("return document.getElementById('ended-text').textContent;")
                self.assertIn("address has a setting the game cannot use: ?clock=%s is not a time HH:MM:SS.mmm." %
                              shown, message)
        # Start again loads the page without the refused setting, keeping the
        # others, and the program runs.
        self.page.load("?view=1&clock=25:00:00.000")
        self.page.started_again_by(
            lambda: self.driver.execute_script("document.getElementById('restart').click();"))
        self.assertEqual(self.driver.execute_script("return location.search;"), "?view=1")
        self.assertIsNone(self.page.status()["exitCode"])
        self.assertGreater(self.page.status()["frames"], 0)

    def test_an_idle_page_makes_no_calls_into_the_module(self):
        counting = self.page.cdp("Page.addScriptToEvaluateOnNewDocument", source="window.kelvorCountCalls = true;")
        try:
            self.page.load()
            self.page.play(parse_script(os.path.join(SCRIPTS, "ring-turn.txt")), lambda *unused: None)
            # The session's lines are taken from the module a quarter second
            # after the last input (session.js): that call is the input's.
            time.sleep(0.5)
            before = self.page.status()
            time.sleep(1.0)
            after = self.page.status()
        finally:
            self.page.cdp("Page.removeScriptToEvaluateOnNewDocument", identifier=counting["identifier"])
        self.assertGreater(before["calls"], 0)
        self.assertEqual(after["calls"], before["calls"], "calls into the module while idle")
        self.assertEqual(after["frames"], before["frames"], "frames drawn while idle")
        # Without a test asking, the page does not wrap the module's exports.
        self.page.load()
        self.page.play(parse_script(os.path.join(SCRIPTS, "ring-turn.txt")), lambda *unused: None)
        self.assertEqual(self.page.status()["calls"], 0, "the shipped page counts its calls")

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
        total = sum(os.path.getsize(os.path.join(self.site, name)) for name in os.listdir(self.site))
        self.assertLess(total, SITE_BUDGET, "the page folder holds %d bytes" % total)

class OfflineTest(PageTest):
    """A browser of its own: the service worker it installs, and the server
    it stops, touch no other test."""

    def test_the_page_plays_offline_once_loaded(self):
        self.page.load()
        self.driver.execute_async_script(
            "navigator.serviceWorker.ready.then(() => arguments[arguments.length - 1]());")
        self.server.shutdown()
        self.server.server_close()
        self.page.load()
        start = os.path.join(self.work, "offline-start.png")
        headless_start(self.kelvor, start)
        self.expect_same("offline.png", self.page.canvas(), start)


class SolverPageTest(PageTest):
    """Hint and Solve through the page's solver worker, on a small perimeter
    (?tables=5) so that the first build is the pattern table's seconds."""

    TABLES = "&tables=5"

    def load(self, query=""):
        self.page.load("?clock=" + CLOCK + self.TABLES + query)

    def tables(self):
        return self.driver.execute_script("return kelvorSolver;")

    def wait_tables(self, timeout=120):
        self.driver.execute_script("kelvorSolver.prepare();")  # the page prepares them only when first wanted
        deadline = time.time() + timeout
        seen_bar = False
        while True:
            t = self.tables()
            seen_bar = seen_bar or self.driver.execute_script("return !document.getElementById('tables').hidden;")
            if t["state"] != "preparing":
                break
            self.assertLess(time.time(), deadline, "the solver's tables are not ready")
            time.sleep(0.1)
        self.assertEqual(t["state"], "ready", t["failure"])
        return t, seen_bar

    def mix(self):
        """Two turns of the upper ring, a slide, two more turns: five moves,
        within the small perimeter, so the quick answer comes at once."""
        turn = ("drag", 120, 123, 100, 123, 4)
        self.page.play([turn, turn, ("drag", 120, 200, 120, 240, 8), turn, turn], lambda name, picture: None)

    def shuffle(self):
        self.page.play(parse_script(os.path.join(SCRIPTS, "shuffle.txt")), lambda name, picture: None)

    def press(self, name, pointer):
        """The chrome's button by mouse or touch, or the page's key for it."""
        if pointer == "key":
            self.page.key({"Hint": "ctrl+h", "Solve": "ctrl+return"}[name])
        else:
            self.page.press(name, pointer)

    def wait_until(self, script, timeout=30):
        deadline = time.time() + timeout
        while not self.driver.execute_script(script):
            self.assertLess(time.time(), deadline, "never true: " + script)
            time.sleep(0.05)

    def background_blue(self):
        rgb = self.page.canvas()
        return rgb[0:3]

    def test_first_use_builds_with_a_bar_then_hint_and_solve_by_mouse_and_touch(self):
        self.driver.execute_script("indexedDB.deleteDatabase('kelvor-solver');")
        self.load()
        self.shuffle()
        t, seen_bar = self.wait_tables()
        self.assertTrue(seen_bar, "no progress bar while the tables were built")
        self.assertEqual(sorted(t["built"]), ["pair-table.bin", "perimeter-5.bin"])
        self.assertLessEqual(t["heapBytes"], 128 << 20)
        self.page.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
        try:
            for pointer in ("mouse", "touch", "key"):
                with self.subTest(pointer=pointer):
                    self.load()
                    self.wait_tables()
                    self.mix()
                    before = self.page.canvas()
                    asked = len(self.tables()["answers"])
                    self.press("Hint", pointer)
                    self.wait_until("return kelvorSolver.answers.length > %d;" % asked)
                    answer = self.tables()["answers"][-1]["text"]
                    self.assertFalse(answer.startswith("!"), answer)
                    self.page.settle()
                    self.wait_until("return document.getElementById('action-notice').hidden;", 5)
                    # One drag played: the drum changed, and a second Hint asks
                    # nothing new (the answer's next move is at hand).
                    self.assertNotEqual(self.page.canvas(), before)
                    self.press("Solve", pointer)
                    moves = answer.split()
                    self.assertEqual(len(moves), 5, answer)
                    # While Solve plays, Hint and Solve stay pressable (either
                    # stops it); Undo waits.
                    self.assertEqual(self.page.buttons(["Undo", "Hint", "Solve"]),
                                     {"Undo": "Undo: another action is under way", "Hint": None, "Solve": None})
                    # Solve plays the rest, about 0.3 s a drag, then the game
                    # shows solved (its end is read from the canvas settling).
                    time.sleep(0.35 * len(moves) + 1)
                    self.assertIsNone(self.page.notice(), "Solve stopped")
                    self.assertEqual(len(self.tables()["answers"]), asked + 1, "Solve asked again")
                    # The drum is solved: Hint and Solve have nothing to do,
                    # and their buttons say so; the key says why in the notice.
                    self.assertEqual(self.page.buttons(["Hint", "Solve"]),
                                     {"Hint": "Hint: the drum is already solved",
                                      "Solve": "Solve: the drum is already solved"})
                    if pointer == "key":
                        self.press("Hint", pointer)
                        self.wait_until("return document.getElementById('action-notice').hidden === false;", 5)
                        self.assertIn("already solved", self.page.notice())
        finally:
            self.page.cdp("Emulation.setTouchEmulationEnabled", enabled=False)

    def test_stored_tables_load_and_a_damaged_one_is_rebuilt(self):
        self.load()
        self.wait_tables()
        # The next load reads both from storage.
        self.load()
        t, _ = self.wait_tables()
        self.assertEqual(t["built"], [])
        # One byte of the stored perimeter flipped: that one is rebuilt and stored.
        self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const open = indexedDB.open('kelvor-solver', 1);
            open.onsuccess = () => {
              const tx = open.result.transaction('tables', 'readwrite');
              const store = tx.objectStore('tables');
              const get = store.get('perimeter-5.bin');
              get.onsuccess = () => {
                const bytes = new Uint8Array(get.result);
                bytes[bytes.length >> 1] ^= 1;
                store.put(bytes.buffer, 'perimeter-5.bin');
              };
              tx.oncomplete = () => { open.result.close(); done(); };
            };""")
        self.load()
        t, _ = self.wait_tables()
        self.assertEqual(t["built"], ["perimeter-5.bin"])
        self.load()
        t, _ = self.wait_tables()
        self.assertEqual(t["built"], [])
SHUFFLE = 'tap "New"\ntap "Shuffle"\n'
MOVES = "drag 120 123 160 123\ndrag 20 200 60 170 5\ndrag 120 200 120 240\n"


class SessionTest(PageTest):
    """The session kept in the page's storage: a page opened again goes on
    with it, unless the program ended it or it cannot be read; New session
    forgets it."""

    def headless(self, name, text):
        """The headless host's screen at the end of script text."""
        folder = tempfile.mkdtemp(prefix=name + ".", dir=self.work)
        path = os.path.join(folder, name + ".txt")
        with open(path, "w") as f:
            f.write(text)
        headless_shots(self.kelvor, path, folder)
        return os.path.join(folder, "end.png")

    def play(self, name, text):
        path = os.path.join(self.work, name + ".page.txt")
        with open(path, "w") as f:
            f.write(text)
        self.page.play(parse_script(path), lambda *unused: None)

    def reload(self):
        self.page.started_again_by(self.driver.refresh)

    def fresh_start(self):
        path = os.path.join(self.work, "fresh-start.png")
        if not os.path.exists(path):
            headless_start(self.kelvor, path)
        return path

    def test_a_reload_continues_the_game_on_the_screen_left(self):
        cases = [("played", SHUFFLE + MOVES, SHUFFLE + MOVES),
                 ("full screen", SHUFFLE + 'tap "Full"\n' + MOVES, SHUFFLE + 'tap "Full"\n' + MOVES),
                 ("a pop-up left open", SHUFFLE + MOVES + 'tap "New"\n', SHUFFLE + MOVES),
                 ("About left open", SHUFFLE + MOVES + "key ctrl+a\n", SHUFFLE + MOVES)]
        more = "drag 120 123 80 123\n"
        for what, played, shown in cases:
            with self.subTest(what):
                self.page.load()
                self.play("played", played)
                self.reload()
                self.expect_same("continued.png", self.page.canvas(), self.headless("shown", shown))
                # The game goes on from there, and a second reload keeps that too.
                self.play("more", more)
                self.reload()
                self.expect_same("continued-again.png", self.page.canvas(), self.headless("more", shown + more))

    def test_a_session_the_program_ended_starts_afresh(self):
        self.page.load()
        self.play("quit", SHUFFLE + MOVES + "key ctrl+q\n")
        self.assertEqual(self.page.status()["exitCode"], 0)
        self.reload()
        self.assertIsNone(self.page.status()["exitCode"])
        self.expect_same("after-quit.png", self.page.canvas(), self.fresh_start())

    def test_a_stored_log_that_cannot_be_continued_starts_afresh_with_a_notice(self):
        cases = [("not a log", "hello\n", "not a session log"),
                 ("another version", "kelvor-session 1 kelvor 0.9\nclock 08:00:00.000\n", "another version"),
                 ("a bad line", "kelvor-session 1 kelvor %s\nclock 08:00:00.000\ndown 1\n" % self.version(),
                  "line 3")]
        for what, stored, said in cases:
            with self.subTest(what):
                self.page.load()
                self.driver.execute_script(
                    "localStorage.setItem('kelvor.session.pieces', '1');"
                    "localStorage.setItem('kelvor.session.0', arguments[0]);", stored)
                self.reload()
                notice = self.driver.execute_script(
                    "const n = document.getElementById('session-notice'); return n.hidden ? null : n.textContent;")
                self.assertIsNotNone(notice, "no notice")
                self.assertIn("could not be continued", notice)
                self.assertIn(said, notice)
                self.expect_same("refused.png", self.page.canvas(), self.fresh_start())
                # A new log in its place (the new game's clock is the one
                # the page had read for the replay).
                log = self.page.stored_session()
                self.assertRegex(log, r"^kelvor-session 1 kelvor %s\nclock \d\d:\d\d:\d\d\.\d\d\d\n" %
                                 self.version().replace(".", r"\."))
                self.assertNotIn(stored, log)

    def test_new_session_forgets_the_log_and_starts_afresh(self):
        self.page.load()
        self.play("played", SHUFFLE + MOVES)
        box = self.driver.execute_script(
            "const b = document.getElementById('new-session'); if (b.hidden) return null;"
            "const r = b.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2];")
        self.assertIsNotNone(box, "no New session button beside the screen")

        def click():
            for kind in ("mousePressed", "mouseReleased"):
                self.page.cdp("Input.dispatchMouseEvent", type=kind, x=box[0], y=box[1], button="left",
                              clickCount=1)

        self.page.started_again_by(click)
        self.expect_same("new-session.png", self.page.canvas(), self.fresh_start())
        log = self.page.stored_session()
        self.assertNotIn("down", log, "the old session's input is still stored")
        self.reload()
        self.expect_same("new-session-reloaded.png", self.page.canvas(), self.fresh_start())

    def version(self):
        run = subprocess.run([self.kelvor, "--version"], capture_output=True, text=True, check=True)
        return run.stdout.split()[1]


TURN = "drag 120 123 100 123 4\n"  # the upper ring one step
TURN_BACK = "drag 120 123 140 123 4\n"


class UndoPageTest(PageTest):
    """The chrome's Undo and Redo, by button and by key: each plays the drag
    the headless host's undo and redo play, enabled only when it can be
    taken, and kept by the session log across a reload."""

    def script(self, name, text):
        path = os.path.join(self.work, name + ".txt")
        with open(path, "w") as f:
            f.write(text)
        return path

    def headless(self, name, text):
        """The folder of the headless host's shots of script text."""
        folder = tempfile.mkdtemp(prefix=name + ".", dir=self.work)
        headless_shots(self.kelvor, self.script(name, text), folder)
        return folder

    def play(self, name, text, on_shot=lambda *unused: None):
        self.page.play(parse_script(self.script(name + ".page", text)), on_shot)

    def test_undo_and_redo_buttons_by_mouse_and_touch(self):
        played = ("shot shuffled.png\n" + TURN + "shot turned.png\nundo\nshot undone.png\nredo\nshot redone.png\n"
                  "undo\nshot undone-again.png\n")
        folder = self.headless("buttons", SHUFFLE + played)
        # The drag back by hand ends on the picture the undo ends on.
        by_hand = self.headless("by-hand", SHUFFLE + TURN + TURN_BACK)
        self.page.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
        try:
            for pointer in ("mouse", "touch", "key"):
                with self.subTest(pointer=pointer):
                    self.page.load()
                    self.play("shuffle", SHUFFLE)
                    self.page.pointer = pointer
                    shots = {}

                    def compare(name, picture):
                        shots[name] = picture
                        self.expect_same(pointer + "-" + name, picture, os.path.join(folder, name))

                    self.play("buttons", played, compare)
                    self.assertEqual(shots["undone.png"], shots["shuffled.png"], "Undo did not take the turn back")
                    self.assertEqual(shots["redone.png"], shots["turned.png"], "Redo did not make it again")
                    self.assertNotEqual(shots["turned.png"], shots["shuffled.png"])
                    self.expect_same(pointer + "-by-hand.png", shots["undone.png"], os.path.join(by_hand, "end.png"))
                    self.assertIsNone(self.page.notice())
        finally:
            self.page.pointer = "mouse"
            self.page.cdp("Emulation.setTouchEmulationEnabled", enabled=False)

    def test_the_buttons_are_enabled_only_when_their_action_can_be_taken(self):
        self.page.load()
        # (what is played, then why Undo and Redo cannot be taken; None: enabled)
        steps = [("", "nothing to take back", "nothing to make again"),
                 (TURN, None, "nothing to make again"),
                 ("key ctrl+a\n", "a dialog is open", "a dialog is open"),
                 ('tap "ok"\n', None, "nothing to make again"),
                 ("down 120 123\n", "the stylus is down", "the stylus is down"),
                 ("up 120 123\nundo\n", "nothing to take back", None),
                 ('tap "New"\n', "a menu is open", "a menu is open")]
        for played, undo, redo in steps:
            with self.subTest(played=played):
                self.play("step", played)
                self.assertEqual(self.page.buttons(), {"Undo": undo and "Undo: " + undo,
                                                       "Redo": redo and "Redo: " + redo})

    def test_ctrl_z_and_ctrl_y_undo_and_redo_and_the_program_never_sees_them(self):
        folder = self.headless("keys", SHUFFLE + "shot shuffled.png\n" + TURN + "shot turned.png\n")
        self.page.load()
        # With nothing to take back, the key says why in the notice.
        self.play("refused", "key ctrl+z\n")
        self.assertEqual(self.page.notice(), "Undo: nothing to take back")
        self.play("shuffle", SHUFFLE + TURN)
        for chords, shot in [(["ctrl+z"], "shuffled.png"), (["ctrl+y"], "turned.png"),
                             (["ctrl+z", "ctrl+shift+z"], "turned.png")]:
            with self.subTest(chords=chords):
                self.play("keys", "".join("key %s\n" % c for c in chords))
                self.expect_same("key-" + shot, self.page.canvas(), os.path.join(folder, shot))
                self.assertIsNone(self.page.notice())
        # The log holds the actions as words, and no Z or Y reached the device.
        log = self.page.stored_session()
        self.assertEqual(re.findall(r"^(undo|redo)$", log, re.M), ["undo", "redo", "undo", "redo"])
        self.assertEqual(re.findall(r"^key(?:up)? (?:90|89) .*$", log, re.M), [])

    def test_after_a_reload_the_moves_can_still_be_taken_back_and_made_again(self):
        before = SHUFFLE + TURN + TURN + "undo\n"
        folder = self.headless("reload", before + "shot continued.png\nundo\nshot undone.png\nredo\nredo\n"
                                                  "shot redone.png\n")
        self.page.load()
        self.play("before", before)
        self.page.started_again_by(self.driver.refresh)
        self.expect_same("continued.png", self.page.canvas(), os.path.join(folder, "continued.png"))
        self.assertEqual(self.page.buttons(), {"Undo": None, "Redo": None})
        self.play("after", "undo\n")
        self.expect_same("reload-undone.png", self.page.canvas(), os.path.join(folder, "undone.png"))
        self.play("after", "redo\nredo\n")
        self.expect_same("reload-redone.png", self.page.canvas(), os.path.join(folder, "redone.png"))
        self.assertEqual(self.page.buttons()["Redo"], "Redo: nothing to make again")


# The palette and the keys for moves, in a file of their own.
PalettePageTest, KeyPageTest = preferences_test.tests_for(PageTest)


def main():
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
        measure_first_frame(args.site, args.measure)
        return 0
    PageTest.site, PageTest.kelvor, PageTest.keep = args.site, args.kelvor, args.keep
    run = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2)
    result = run.result
    # A failing case of a table counts once, under its test.
    failed = len({getattr(test, "test_case", test).id() for test, _ in result.failures + result.errors})
    print("web: %d passed, %d failed" % (result.testsRun - failed, failed))
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
