#!/usr/bin/python3
"""puzzles_test.py: the page's numbered puzzles in a real headless Chromium.

index.html#puzzle=N shows the very drum `kelvor --headless --puzzle N
--screenshot` paints, pixel for pixel, for a table of numbers (and
#puzzle=daily the headless host's --puzzle daily); the chrome's status line
names the puzzle, counts a move, and keeps puzzle and moves across a reload;
a value that is not a puzzle number is named on the chrome's notice; an
address changed on the open page and Next puzzle open their puzzles; the
statistics survive a new session, and their reset asks first.

  puzzles_test.py --site build-web/site --kelvor build/kelvor [--keep DIR]

Skips as browser_test.py does when Chromium cannot start.
"""

import os
import subprocess
import sys
import tempfile
import time

import browser_test
from browser_test import PageTest
from page_driver import CLOCK

NUMBERS = [1, 42, 12345, 999999]


class PuzzleTest(PageTest):
    def headless_puzzle(self, value):
        path = os.path.join(self.work, "puzzle-%s.png" % value)
        subprocess.run([self.kelvor, "--headless", "--puzzle", str(value), "--screenshot", path],
                       env=dict(os.environ, KELVOR_CLOCK=CLOCK), check=True, capture_output=True, timeout=60)
        return path

    def open(self, value):
        """Loads the page at #puzzle=value on a fresh session and waits
        until the puzzle is set up."""
        self.page.forget_session()
        self.driver.get("about:blank")
        self.page.load("?clock=" + CLOCK + "#puzzle=" + str(value), fresh=False)
        self.wait_for_status(lambda f: f and f["kind"] in ("numbered", "daily"))

    def wait_for_status(self, done):
        deadline = time.time() + 20
        while True:
            figures = self.driver.execute_script("return kelvorPuzzles.figures();")
            if done(figures):
                self.page.settle()
                return figures
            if time.time() > deadline:
                raise AssertionError("the puzzle's status is %r" % (figures,))
            time.sleep(0.05)

    def status_line(self):
        return self.driver.execute_script("return document.getElementById('play-status').textContent;")

    def test_each_number_shows_the_headless_hosts_drum(self):
        for number in NUMBERS:
            with self.subTest(number=number):
                self.open(number)
                figures = self.driver.execute_script("return kelvorPuzzles.figures();")
                self.assertEqual((figures["kind"], figures["number"], figures["moves"]), ("numbered", number, 0))
                self.assertEqual(self.status_line(), "Puzzle %d \u00b7 0 moves \u00b7 0:00" % number)
                self.expect_same("puzzle-%d.png" % number, self.page.canvas(), self.headless_puzzle(number))
                self.assertNotIn("#puzzle", self.driver.current_url, "the request stays on the address")

    def test_the_daily_puzzle_is_the_headless_hosts_daily(self):
        self.open("daily")
        today = time.strftime("%Y-%m-%d")
        self.assertTrue(self.status_line().startswith("Daily " + today), self.status_line())
        self.expect_same("puzzle-daily.png", self.page.canvas(), self.headless_puzzle("daily"))

    def test_a_move_counts_and_survives_a_reload(self):
        self.open(12345)
        self.page.play([("drag", 120, 123, 160, 123, 1)], None)
        self.wait_for_status(lambda f: f["moves"] == 1)
        self.assertTrue(self.status_line().startswith("Puzzle 12345 \u00b7 1 move \u00b7"), self.status_line())
        picture = self.page.canvas()
        self.page.load("?clock=" + CLOCK, fresh=False)
        figures = self.wait_for_status(lambda f: f is not None and f["kind"] != "none")
        self.assertEqual((figures["kind"], figures["number"], figures["moves"]), ("numbered", 12345, 1))
        self.assertEqual(self.page.canvas(), picture)

    def test_next_puzzle_and_an_address_changed_open_their_puzzles(self):
        self.open(999999)
        self.page.started_again_by(lambda: self.driver.execute_script("window.location.hash = '#puzzle=42';"))
        self.wait_for_status(lambda f: f and f["number"] == 42)
        self.page.started_again_by(lambda: self.driver.execute_script(
            "document.getElementById('next-puzzle').click();"))
        figures = self.wait_for_status(lambda f: f and f["number"] == 43)
        self.assertEqual((figures["kind"], figures["moves"]), ("numbered", 0))
        self.expect_same("puzzle-43.png", self.page.canvas(), self.headless_puzzle(43))

    def statistics(self):
        self.driver.execute_script("document.getElementById('show-statistics').click();")
        return self.driver.execute_script("return document.getElementById('statistics-text').textContent;")

    def test_statistics_survive_a_new_session_and_reset_after_asking(self):
        self.driver.get(self.url)
        self.driver.execute_script("localStorage.removeItem('kelvor.statistics');")
        self.open(12345)
        self.page.play([("drag", 120, 123, 160, 123, 1)], None)
        self.wait_for_status(lambda f: f["moves"] == 1)
        # A new session (as a puzzle opened from the address starts one; the
        # driver's own forgetting would clear the statistics too).
        self.page.started_again_by(lambda: self.driver.execute_script("window.location.hash = '#puzzle=7';"))
        self.wait_for_status(lambda f: f and f["number"] == 7 and f["moves"] == 0)
        self.assertIn("puzzles started:          1\n", self.statistics())
        self.driver.execute_script("window.confirm = function () { return false; };")
        self.driver.execute_script("document.getElementById('reset-statistics').click();")
        self.assertIn("puzzles started:          1\n", self.statistics(), "kept when the answer is no")
        self.driver.execute_script("window.confirm = function () { return true; };")
        self.driver.execute_script("document.getElementById('reset-statistics').click();")
        self.assertIn("puzzles started:          0\n", self.statistics())

    def test_a_bad_value_is_named(self):
        for value in ["0", "1000000", "abc"]:
            with self.subTest(value=value):
                self.page.forget_session()
                self.driver.get("about:blank")
                self.page.load("?clock=" + CLOCK + "#puzzle=" + value, fresh=False)
                deadline = time.time() + 10
                while self.page.notice() is None and time.time() < deadline:
                    time.sleep(0.05)
                self.assertEqual(self.page.notice(),
                                 'Puzzle: "%s" is not a puzzle number 1..999999 or daily' % value)


if __name__ == "__main__":
    # The options, the browser check and the run are browser_test.py's; the
    # tests run are this file's.
    sys.exit(browser_test.main())
