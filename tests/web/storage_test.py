#!/usr/bin/python3
"""storage_test.py: the page's storage as a hostile surrounding leaves it, in
a real headless Chromium: damaged solver tables in IndexedDB, a session log
whose stored numbers or clock are not what the page writes, a browser
storage that is full, two tabs of one game, and the ended screen's words;
and the light page: the solver fetched and built only when first wanted.
Run as browser_test.py is (same options); its page driver does the driving.

  storage_test.py --site build-web/site --kelvor build/kelvor
"""

import os
import subprocess
import sys
import time

import browser_test
import page_driver
from page_driver import CLOCK, SCRIPTS, parse_script

TABLES = "&tables=5"


def stored_table_flip(driver, name):
    """Flips one bit in the middle of the stored table file name."""
    driver.execute_async_script("""
        const done = arguments[arguments.length - 1], name = arguments[0];
        const open = indexedDB.open('kelvor-solver', 1);
        open.onsuccess = () => {
          const tx = open.result.transaction('tables', 'readwrite');
          const store = tx.objectStore('tables');
          const get = store.get(name);
          get.onsuccess = () => {
            const bytes = new Uint8Array(get.result);
            bytes[bytes.length >> 1] ^= 1;
            store.put(bytes.buffer, name);
          };
          tx.oncomplete = () => { open.result.close(); done(); };
        };""", name)


class SolverStorageTest(browser_test.PageTest):
    """The solver's tables kept in IndexedDB."""

    def load(self):
        self.page.load("?clock=" + CLOCK + TABLES)

    def wait_tables(self, timeout=120):
        self.driver.execute_script("kelvorSolver.prepare();")  # the page prepares them only when first wanted
        deadline = time.time() + timeout
        while True:
            t = self.driver.execute_script("return kelvorSolver;")
            if t["state"] != "preparing":
                return t
            self.assertLess(time.time(), deadline, "the solver's tables are not ready")
            time.sleep(0.1)

    def test_a_damaged_stored_pattern_table_is_rebuilt_and_no_number_is_shown(self):
        self.load()
        self.assertEqual(self.wait_tables()["state"], "ready")
        stored_table_flip(self.driver, "pair-table.bin")
        self.load()
        t = self.wait_tables()
        self.assertEqual(t["state"], "ready", "the solver failed: %r" % t["failure"])
        self.assertIn("pair-table.bin", t["built"])
        bar = self.driver.execute_script("return document.getElementById('tables').textContent;")
        self.assertNotRegex(bar, r"\d{4,}", "a number of the module's reached the page")
        # Stored again whole: the next load builds nothing.
        self.load()
        t = self.wait_tables()
        self.assertEqual((t["state"], t["built"]), ("ready", []))



SHUFFLE = 'tap "New"\ntap "Shuffle"\n'
TURN = "drag 120 123 100 123 4\n"
MORE = "drag 120 200 120 240\ndrag 120 123 140 123 4\n"


class SessionStorageTest(browser_test.PageTest):
    """The session log in localStorage, left as nothing this page writes."""

    def script(self, name, text):
        path = os.path.join(self.work, name + ".txt")
        with open(path, "w") as f:
            f.write(text)
        return path

    def headless(self, name, text):
        """The headless host's end screen of script text."""
        folder = os.path.join(self.work, name)
        os.makedirs(folder, exist_ok=True)
        browser_test.headless_shots(self.kelvor, self.script(name, text), folder)
        return os.path.join(folder, "end.png")

    def play(self, text):
        self.page.play(parse_script(self.script("played", text)), lambda *unused: None)

    def reload(self):
        self.page.started_again_by(self.driver.refresh)

    def fresh_start(self):
        path = os.path.join(self.work, "fresh-start.png")
        if not os.path.exists(path):
            browser_test.headless_start(self.kelvor, path)
        return path

    def session_notice(self):
        return self.driver.execute_script(
            "const n = document.getElementById('session-notice'); return n.hidden ? null : n.textContent;")

    def store(self, items):
        """Replaces the stored session with items {key suffix: text}."""
        self.driver.execute_script(
            "localStorage.clear(); for (const [k, v] of Object.entries(arguments[0]))"
            " localStorage.setItem('kelvor.session.' + k, v);", items)

    def test_stored_numbers_and_a_clock_that_are_not_the_pages_set_the_session_aside(self):
        version = subprocess_version(self.kelvor)
        head = "kelvor-session 1 kelvor %s\n" % version
        # (what, stored items, words of the notice)
        cases = [("a count of 1e9", {"pieces": "1000000000", "0": head}, "stored size"),
                 ("a count of 1e300", {"pieces": "1e300", "0": head}, "stored size"),
                 ("a count past what a session holds", {"pieces": "99999", "0": head}, "stored size"),
                 ("a negative count", {"pieces": "-3", "0": head}, "stored size"),
                 ("a piece missing", {"pieces": "2", "0": head}, "missing"),
                 ("a clock of 25:99", {"pieces": "1", "0": head + "clock 25:99:00.000\nrest\n"}, "damaged"),
                 ("a clock of letters", {"pieces": "1", "0": head + "clock ab:cd:ef.ghi\nrest\n"}, "damaged")]
        for what, items, said in cases:
            with self.subTest(what):
                self.page.load()
                self.store(items)
                started = time.time()
                self.reload()
                self.assertLess(time.time() - started, 5, "the load stalled")
                self.assertIsNone(self.page.status()["exitCode"], "the page ended")
                notice = self.session_notice()
                self.assertIsNotNone(notice, "no notice")
                self.assertTrue(notice.startswith("The last game could not be continued: "), notice)
                self.assertTrue(notice.endswith("A new game has started."), notice)
                self.assertIn(said, notice)
                self.assertNotIn("KELVOR", notice)
                self.expect_same("set-aside.png", self.page.canvas(), self.fresh_start())
                # The new game's log in its place; the old one set aside.
                log = self.page.stored_session()
                self.assertTrue(log.startswith(head), log)
                self.assertEqual(self.driver.execute_script(
                    "return localStorage.getItem('kelvor.session.set-aside');"), items["0"] if items["pieces"] in
                    ("1",) else None)

    def test_a_log_longer_than_one_stored_piece_continues(self):
        # Long view turns: some 18 characters a step, over 4096 in all.
        played = SHUFFLE + TURN + "".join("drag 20 %d 220 %d 60\n" % (200 + i, 180 + i) for i in range(6)) + MORE
        self.page.load()
        self.play(played)
        pieces = int(self.driver.execute_script("return localStorage.getItem('kelvor.session.pieces');"))
        self.assertGreater(pieces, 1)
        self.reload()
        self.expect_same("long-continued.png", self.page.canvas(), self.headless("long", played))

    def test_a_full_storage_is_said_once_the_game_goes_on_and_what_was_stored_stays(self):
        self.page.load()
        self.play(SHUFFLE + TURN)
        before = self.page.stored_session()
        # Fill the rest of the origin's storage, to the last character.
        self.driver.execute_script("""
            let size = 1 << 20, i = 0;
            for (; size >= 1; ) {
              try { localStorage.setItem('filler.' + i, 'x'.repeat(size)); i++; }
              catch (e) { size >>= 1; }
            }""")
        self.play(MORE)
        deadline = time.time() + 2  # the log is stored every quarter of a second
        while self.session_notice() is None and time.time() < deadline:
            time.sleep(0.05)
        notice = self.session_notice()
        self.assertIsNotNone(notice, "nothing said of the full storage")
        self.assertIn("storage is full", notice)
        # Said once: hidden by a click, it does not come back as play goes on.
        self.driver.execute_script("document.getElementById('session-notice').click();")
        self.play(TURN)
        self.assertIsNone(self.session_notice())
        # The game went on: the screen is the headless host's after all of it.
        self.expect_same("full-played.png", self.page.canvas(), self.headless("full", SHUFFLE + TURN + MORE + TURN))
        stored = self.page.stored_session()
        self.assertTrue(stored.startswith(before[:before.rindex("rest\n")]), "what was stored before was lost")
        # A reload continues from what was stored before the storage filled.
        self.reload()
        self.expect_same("full-continued.png", self.page.canvas(), self.headless("before-full", SHUFFLE + TURN))
        self.driver.execute_script(
            "for (const k of Object.keys(localStorage)) if (k.startsWith('filler.')) localStorage.removeItem(k);")


class TwoTabsTest(browser_test.PageTest):
    """One game in two tabs of one browser: one owns the stored session."""

    def script(self, name, text):
        path = os.path.join(self.work, name + ".txt")
        with open(path, "w") as f:
            f.write(text)
        return path

    def headless(self, name, text):
        folder = os.path.join(self.work, name)
        os.makedirs(folder, exist_ok=True)
        browser_test.headless_shots(self.kelvor, self.script(name, text), folder)
        return os.path.join(folder, "end.png")

    def play(self, text):
        self.page.play(parse_script(self.script("played", text)), lambda *unused: None)

    def elsewhere(self, timeout=10):
        """The words of this tab's "open elsewhere" notice, once it shows."""
        deadline = time.time() + timeout
        script = ("const n = document.getElementById('session-elsewhere');"
                  "return n && !n.hidden ? n.querySelector('p').textContent : null;")
        while True:
            words = self.driver.execute_script(script)
            if words:
                return words
            self.assertLess(time.time(), deadline, "this tab never says the game is open elsewhere")
            time.sleep(0.05)

    def test_one_tab_owns_the_session_and_another_can_take_it_over(self):
        self.page.load()
        self.play(SHUFFLE + TURN)
        first = self.driver.current_window_handle
        log = self.page.stored_session()
        self.driver.switch_to.new_window("tab")
        second = self.driver.current_window_handle
        try:
            self.driver.get(self.url + "?clock=" + CLOCK)
            words = self.elsewhere()
            self.assertEqual(words, "This game is open in another tab. Play it here instead? The other tab then stops.")
            self.assertEqual(self.page.status()["frames"], 0, "the second tab started the game")
            # (the first tab, the owner, logs that it lost the focus)
            time.sleep(1)  # what the first tab still had to store
            waiting = self.page.stored_session()
            self.assertTrue(waiting.startswith(log), "the second tab wrote the log")
            time.sleep(1.5)
            self.assertEqual(self.page.stored_session(), waiting, "the second tab wrote the log")
            # Play here: this tab takes the game over where the first left it.
            self.page.started_again_by(lambda: self.driver.execute_script(
                "document.querySelector('#session-elsewhere button').click();"))
            self.expect_same("taken-over.png", self.page.canvas(), self.headless("first", SHUFFLE + TURN))
            self.play(MORE)
            # The first tab has stopped and says so; what it is given goes
            # nowhere (the second, the owner, logs that it lost the focus).
            self.driver.switch_to.window(first)
            self.assertEqual(self.elsewhere(), "This game is now open in another tab, so it has stopped here.")
            time.sleep(1)
            taken_log = self.page.stored_session()
            self.page.key("ctrl+z")
            self.page.stylus("down", 120, 123)
            self.page.stylus("up", 120, 123)
            time.sleep(0.5)
            self.assertEqual(self.page.stored_session(), taken_log, "the first tab still writes the log")
            # The log is the first tab's game and the second's, one after
            # the other: it continues to the second tab's screen.
            self.driver.switch_to.window(second)
            self.page.started_again_by(self.driver.refresh)
            self.expect_same("both.png", self.page.canvas(), self.headless("both", SHUFFLE + TURN + MORE))
        finally:
            self.driver.switch_to.window(second)
            self.driver.close()
            self.driver.switch_to.window(first)

    def test_a_tab_waiting_for_the_game_starts_it_once_the_owner_closes(self):
        self.page.load()
        self.play(SHUFFLE + TURN)
        first = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        second = self.driver.current_window_handle
        self.driver.get(self.url + "?clock=" + CLOCK)
        self.elsewhere()
        self.driver.switch_to.window(first)
        self.driver.close()
        self.driver.switch_to.window(second)
        self.page.settle()
        self.assertEqual(self.driver.execute_script(
            "return getComputedStyle(document.getElementById('session-elsewhere')).display;"), "none")
        self.expect_same("after-owner-closed.png", self.page.canvas(), self.headless("waited", SHUFFLE + TURN))


class EndedScreenTest(browser_test.PageTest):
    def ended_text(self):
        return self.driver.execute_script(
            "const e = document.getElementById('ended'); return e.hidden ? null : "
            "document.getElementById('ended-text').textContent;")

    def test_quit_says_what_happened_and_how_to_start_again(self):
        self.page.load()
        self.page.play(parse_script(os.path.join(SCRIPTS, "quit.txt")), lambda *unused: None)
        self.assertEqual(self.page.status()["exitCode"], 0)
        self.assertEqual(self.ended_text(), 'You have quit the game. "Start again" starts a new one. ')
        self.assertIn("grayscale", self.driver.execute_script(
            "return document.getElementById('screen').style.filter;"), "the last frame is not shown as ended")

    def test_a_bad_clock_in_the_address_says_what_is_wrong_with_it(self):
        self.page.load("?clock=25:99")
        self.assertEqual(self.page.status()["exitCode"], 2)
        self.assertEqual(self.ended_text(),
                         "This page's address has a setting the game cannot use: ?clock=25:99 is not a time "
                         'HH:MM:SS.mmm. "Start again" opens the page without it. ')


def subprocess_version(kelvor):
    run = subprocess.run([kelvor, "--version"], capture_output=True, text=True, check=True)
    return run.stdout.split()[1]


class LightPageTest(browser_test.PageTest):
    """A first visit fetches the game alone; the solver comes when wanted."""

    requests = []

    @classmethod
    def setUpClass(cls):
        cls.quiet = page_driver.QuietHandler.log_message
        page_driver.QuietHandler.log_message = lambda handler, *unused: cls.requests.append(handler.path)
        super().setUpClass()

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        page_driver.QuietHandler.log_message = cls.quiet

    def solver_requests(self):
        return [p for p in self.requests if "solver-worker" in p or "kelvor-solver" in p]

    def state(self):
        return self.driver.execute_script("return kelvorSolver.state;")

    def wait_until(self, script, timeout=60):
        deadline = time.time() + timeout
        while not self.driver.execute_script(script):
            self.assertLess(time.time(), deadline, "never true: " + script)
            time.sleep(0.05)

    def first_visit(self):
        self.driver.get(self.url + "DynKelvor.htm")
        self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "const r = indexedDB.deleteDatabase('kelvor-solver'); r.onsuccess = r.onerror = r.onblocked = () => done();")
        del self.requests[:]
        self.page.load("?clock=" + CLOCK + TABLES)

    def test_a_first_visit_fetches_no_solver_until_a_hint_which_plays_once_ready(self):
        self.first_visit()
        turn = ("drag", 120, 123, 100, 123, 4)
        self.page.play(parse_script(os.path.join(SCRIPTS, "shuffle.txt")) + [turn, turn], lambda *unused: None)
        self.assertEqual(self.state(), "idle")
        self.assertEqual(self.solver_requests(), [], "the solver was fetched before it was wanted")
        before = self.page.canvas()
        self.page.press("Hint")
        self.assertEqual(self.state(), "preparing")
        self.assertFalse(self.driver.execute_script("return document.getElementById('tables').hidden;"),
                         "no progress under the buttons")
        # The Hint pressed during the build plays its move once the tables are ready.
        self.wait_until("return kelvorSolver.answers.length > 0;")
        self.page.settle()
        self.wait_until("return document.getElementById('tables').hidden;", 5)
        t = self.driver.execute_script("return kelvorSolver;")
        self.assertEqual(len(t["answers"]), 1)
        self.assertFalse(t["answers"][0]["text"].startswith("!"), t["answers"][0]["text"])
        deadline = time.time() + 5
        while self.page.canvas() == before:
            self.assertLess(time.time(), deadline, "the hint asked during the build was not played")
            time.sleep(0.1)
        self.assertTrue(any(p.endswith("kelvor-solver.wasm") for p in self.solver_requests()))
        # The bar moved in steps all the way, not from a few per cent to the end.
        steps = t["steps"]
        self.assertGreaterEqual(len([f for f in steps if 0.05 < f < 0.95]), 3, steps)

    def test_the_tables_are_prepared_unasked_once_the_page_idles_after_the_first_input(self):
        self.first_visit()
        time.sleep(6)
        self.assertEqual(self.state(), "idle", "prepared before any input")
        self.page.play([("tap", 120, 300)], lambda *unused: None)
        self.wait_until("return kelvorSolver.state !== 'idle';", 15)


def main():
    return browser_test.main()


if __name__ == "__main__":
    sys.exit(main())
