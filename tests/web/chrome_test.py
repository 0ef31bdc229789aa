#!/usr/bin/python3
"""chrome_test.py: the page's chrome for every player, in a real headless
Chromium: what a screen reader hears (the live region after every move, the
drum read out column by column, every control reached and pressed by the
keyboard, each naming its key), and the layout on a phone (upright and on
its side: controls of 44 x 44 CSS pixels at least, apart, below or beside
the screen, nothing overlapping, the screen as large as the window allows,
nothing moving once shown, no script that blocks the first paint).

  chrome_test.py --site build-web/site --kelvor build/kelvor [--keep DIR]

Skips and fails as browser_test.py does.
"""

import math
import os
import sys

from browser_test import PageTest, main
from page_driver import CLOCK, HEIGHT, WIDTH, parse_script, SCRIPTS

TURN = ("drag", 120, 123, 100, 123, 4)        # the upper ring, its front to the left
TURN_BACK = ("drag", 120, 123, 140, 123, 4)
SLIDE_DOWN = ("drag", 120, 200, 120, 240, 8)

# The start: A red, B blue, C yellow, D green, E orange, the spares above
# the raised long columns A, C and D.
START = {"A": ["black", "red", "red", "red", "red", None], "B": ["blue"] * 4,
         "C": ["black", "yellow", "yellow", "yellow", "yellow", None],
         "D": ["black", "green", "green", "green", "green", None], "E": ["orange"] * 4}
ORDER = "ABCDE"


def upper_turned_left(drum):
    """The upper ring (each column's top two ring balls) one column on,
    A to B, ..., E to A: the turn a drag to the left makes from the start."""
    rings = {c: (drum[c][1:3] if len(drum[c]) == 6 else drum[c][0:2]) for c in ORDER}
    turned = {}
    for i, c in enumerate(ORDER):
        balls = list(drum[c])
        came = rings[ORDER[i - 1]]
        if len(balls) == 6:
            balls[1:3] = came
        else:
            balls[0:2] = came
        turned[c] = balls
    return turned


def reading(drum, solved):
    columns = []
    for c in ORDER:
        balls = drum[c]
        said = []
        for i, b in enumerate(balls):
            if b is None:
                continue
            end = " above" if len(balls) == 6 and i == 0 else " below" if len(balls) == 6 and i == 5 else ""
            said.append(b + end)
        columns.append("column %s: %s" % (c, ", ".join(said)))
    return ("solved; " if solved else "") + "; ".join(columns)


class ScreenReaderTest(PageTest):
    def setUp(self):
        self.page.cdp("Emulation.clearDeviceMetricsOverride")
        self.page.load()
        # Every saying, as a screen reader is told of it: each new node of
        # the live region.
        self.driver.execute_script(
            "window.saidLog = []; new MutationObserver(() => saidLog.push(document.getElementById('said')"
            ".textContent)).observe(document.getElementById('said'), {childList: true});")

    def said(self):
        return self.driver.execute_script("return saidLog;")

    def region_text(self):
        return self.driver.execute_script("return document.getElementById('said').textContent;")

    def test_the_live_region_says_every_move_and_when_it_is_solved(self):
        region = self.driver.execute_script(
            "const r = document.getElementById('said'); return [r.getAttribute('role'), r.getAttribute('aria-live')];")
        self.assertEqual(region, ["status", "polite"])
        canvas = self.driver.execute_script(
            "const c = document.getElementById('screen'); return [c.getAttribute('role'), c.getAttribute('aria-label')];")
        self.assertEqual(canvas[0], "img")
        self.assertTrue(canvas[1], "the screen has no name")
        # (what is played, what is said then)
        steps = [(TURN, "upper ring turned left"), (SLIDE_DOWN, "long columns slid down"),
                 (TURN, "upper ring turned left"),
                 (("press", "Undo"), "upper ring turned right"), (("press", "Undo"), "long columns slid up"),
                 (("press", "Undo"), "upper ring turned right; solved"),
                 (("press", "Redo"), "upper ring turned left"), (TURN_BACK, "upper ring turned right; solved")]
        expected = []
        for played, words in steps:
            with self.subTest(played=played):
                self.page.play([played], None)
                expected.append(words)
                self.assertEqual(self.said(), expected)
                self.assertEqual(self.region_text(), words)
        # A view turn moves nothing; a shuffle is said as one.
        self.page.play([("drag", 232, 60, 232, 120, 6)], None)
        self.assertEqual(self.said(), expected)
        self.page.play(parse_script(os.path.join(SCRIPTS, "shuffle.txt")), lambda *unused: None)
        self.assertEqual(self.said()[len(expected):], ["drum shuffled"])

    def test_the_drum_is_read_out_column_by_column_by_its_button_and_r(self):
        button = self.driver.execute_script(
            "return [...document.querySelectorAll('button')].find(b => b.textContent === 'Read the drum').id;")
        self.driver.execute_script("document.getElementById(arguments[0]).click();", button)
        self.assertEqual(self.region_text(), reading(START, True))
        self.page.play([TURN], None)
        self.page.key("r")
        self.assertEqual(self.region_text(), reading(upper_turned_left(START), False))
        # The R key reads; it never reaches the device (the log holds no key 82).
        self.assertNotRegex(self.page.stored_session(), r"(?m)^key(up)? 82 ")

    def test_every_control_is_reached_by_tab_with_a_visible_focus_and_names_its_key(self):
        self.page.play([TURN], None)  # Undo enabled
        controls = self.driver.execute_script(
            "return [...document.querySelectorAll('#chrome button, #chrome select, #chrome input')]"
            ".filter(c => !c.disabled && c.getClientRects().length).map(c => c.id);")
        self.assertIn("action-undo", controls)
        reached = []
        for _ in range(len(controls) + 2):
            self.page.cdp("Input.dispatchKeyEvent", type="rawKeyDown", key="Tab", code="Tab", windowsVirtualKeyCode=9)
            self.page.cdp("Input.dispatchKeyEvent", type="keyUp", key="Tab", code="Tab", windowsVirtualKeyCode=9)
            focus = self.driver.execute_script(
                "const e = document.activeElement; const s = getComputedStyle(e);"
                "return [e.id, s.outlineStyle, parseFloat(s.outlineWidth)];")
            if focus[0] in controls and focus[0] not in reached:
                reached.append(focus[0])
                self.assertEqual(focus[1], "solid", "no focus ring on " + focus[0])
                self.assertGreaterEqual(focus[2], 2, focus[0])
        self.assertEqual(sorted(reached), sorted(controls))
        # The Tabs never reached the device.
        self.assertNotRegex(self.page.stored_session(), r"(?m)^key(up)? 9 ")
        # Each action names its key, to assistive technology and in its title.
        keys = self.driver.execute_script(
            "return ['action-undo', 'action-redo', 'action-hint', 'action-solve', 'read-drum'].map(id => {"
            "  const b = document.getElementById(id); return [id, b.getAttribute('aria-keyshortcuts'),"
            "  b.dataset.keys || b.title]; });")
        for name, shortcut, title in keys:
            with self.subTest(control=name):
                self.assertTrue(shortcut, name + " has no aria-keyshortcuts")
                first = shortcut.split()[0].replace("Control", "Ctrl")
                self.assertIn(first, title)
        # Enter on the focused control presses it, and is no move of the game's.
        self.driver.execute_script("document.getElementById('read-drum').focus();")
        for kind in ("keyDown", "keyUp"):
            self.page.cdp("Input.dispatchKeyEvent", type=kind, key="Enter", code="Enter", windowsVirtualKeyCode=13,
                          text="\r" if kind == "keyDown" else "")
        self.page.settle()
        self.assertEqual(self.region_text(), reading(upper_turned_left(START), False))


class PhoneTest(PageTest):
    """A phone of 390 x 844 CSS pixels at 3 device pixels each, upright and on its side."""

    def tearDown(self):
        self.page.cdp("Emulation.clearDeviceMetricsOverride")
        self.page.cdp("Emulation.setTouchEmulationEnabled", enabled=False)

    def phone(self, width, height):
        self.page.cdp("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=3,
                      mobile=True)
        self.page.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.page.load()

    def boxes(self):
        return self.driver.execute_script("""
            const box = e => { const r = e.getBoundingClientRect();
                               return {id: e.id || e.textContent, left: r.left, top: r.top, right: r.right,
                                       bottom: r.bottom}; };
            const shown = e => e.getClientRects().length && getComputedStyle(e).visibility === 'visible';
            return {screen: box(document.getElementById('screen')),
                    status: box(document.getElementById('chrome-status')),
                    controls: [...document.querySelectorAll('#chrome button, #chrome select, #chrome input')]
                              .filter(shown).map(box)};""")

    def test_controls_are_large_apart_and_clear_of_the_screen_upright_and_on_its_side(self):
        for width, height in [(390, 844), (844, 390)]:
            with self.subTest(width=width, height=height):
                self.phone(width, height)
                b = self.boxes()
                screen, controls = b["screen"], b["controls"]
                self.assertGreaterEqual(len(controls), 6, [c["id"] for c in controls])
                # As large as whole device pixels fit in the window: the
                # chrome costs the screen nothing here.
                scale = min(math.floor(width * 3 / WIDTH), math.floor(height * 3 / HEIGHT))
                self.assertAlmostEqual(screen["right"] - screen["left"], WIDTH * scale / 3, delta=0.01)
                everything = [screen, b["status"]] + controls
                for c in everything:
                    self.assertGreaterEqual(c["left"], 0, c)
                    self.assertGreaterEqual(c["top"], 0, c)
                    self.assertLessEqual(c["right"], width + 0.01, c)
                    self.assertLessEqual(c["bottom"], height + 0.01, c)
                for c in controls:
                    self.assertGreaterEqual(c["right"] - c["left"], 44, c)
                    self.assertGreaterEqual(c["bottom"] - c["top"], 44, c)
                    if width < height:  # below the screen, in the lower half
                        self.assertGreaterEqual(c["top"], screen["bottom"], c)
                        self.assertGreaterEqual(c["top"], height / 2, c)
                    else:  # beside it
                        self.assertGreaterEqual(c["left"], screen["right"], c)
                for i, a in enumerate(everything):
                    for c in everything[i + 1:]:
                        gap = max(c["left"] - a["right"], a["left"] - c["right"], c["top"] - a["bottom"],
                                  a["top"] - c["bottom"])
                        self.assertGreaterEqual(gap, 8 if a in controls and c in controls else 0,
                                                "%s and %s overlap or touch" % (a["id"], c["id"]))

    def test_nothing_moves_once_shown_and_no_script_blocks_the_first_paint(self):
        watch = self.page.cdp("Page.addScriptToEvaluateOnNewDocument", source=(
            "window.shifts = 0; new PerformanceObserver(list => { for (const e of list.getEntries())"
            " if (!e.hadRecentInput) shifts += e.value; }).observe({type: 'layout-shift', buffered: true});"))
        self.phone(390, 844)
        before = self.boxes()
        # A notice coming (Undo with nothing to take back), a move and its
        # saying: no control moves.
        self.page.key("ctrl+z")
        self.assertIsNotNone(self.page.notice())
        self.page.play([TURN], None)
        self.assertEqual(self.boxes(), before)
        self.assertLess(self.driver.execute_script("return shifts;"), 0.1)
        blocking = self.driver.execute_script(
            "return [...document.scripts].filter(s => s.src && !s.defer && !s.async && s.type !== 'module')"
            ".map(s => s.src);")
        self.assertEqual(blocking, [])
        self.page.cdp("Page.removeScriptToEvaluateOnNewDocument", identifier=watch["identifier"])


if __name__ == "__main__":
    sys.exit(main())
