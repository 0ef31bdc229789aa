"""preferences_test.py: the page's palette and its keys for moves, run by
browser_test.py beside its other tests (tests_for makes the classes on its
PageTest). The distinct palette's pictures equal the headless host's with
--palette distinct, pixel for pixel, whether the address names it or the
chrome's "Colours" choice (kept in the browser's storage) does. Each key for
a move leaves the picture the headless host shows after the matching drag,
in a normal and an upside-down view (the cases of
tests/moves/e2e/KeyMoves.h), and one that cannot be played says why.
"""

import os
import re
import tempfile

from page_driver import SCRIPTS, headless_shots, parse_script


def tests_for(PageTest):
    class PalettePageTest(PageTest):
        def headless(self, script, palette):
            folder = tempfile.mkdtemp(prefix=os.path.basename(script) + "." + palette + ".", dir=self.work)
            headless_shots(self.kelvor, script, folder, ("--palette", palette))
            return folder

        def chosen(self):
            return self.driver.execute_script("return document.getElementById('palette-choice').value;")

        def choose(self, text):
            """Picks the option shown as text in the chrome's "Colours" choice,
            found by its label as a person would, and waits for the page
            loaded again."""
            def pick():
                self.driver.execute_script(
                    "const label = Array.from(document.querySelectorAll('label'))"
                    "  .find(l => l.textContent.trim().startsWith(arguments[0]));"
                    "const select = label.querySelector('select');"
                    "const option = Array.from(select.options).find(o => o.textContent === arguments[1]);"
                    "select.value = option.value; select.dispatchEvent(new Event('change'));", "Colours", text)
            self.page.started_again_by(pick)

        def test_the_address_palette_paints_what_the_headless_host_paints(self):
            for name in ["shuffle.txt", "view-turn.txt"]:
                with self.subTest(script=name):
                    script = os.path.join(SCRIPTS, name)
                    folder = self.headless(script, "distinct")
                    self.page.load("?clock=08:12:34.567&palette=distinct")
                    self.assertEqual(self.chosen(), "distinct")
                    self.page.play(parse_script(script), lambda shot, picture: self.expect_same(
                        "distinct-" + name + "-" + shot, picture, os.path.join(folder, shot)))
                    self.expect_same("distinct-" + name + "-end.png", self.page.canvas(),
                                     os.path.join(folder, "end.png"))

        def test_the_chromes_choice_is_kept_and_an_address_wins(self):
            start = os.path.join(SCRIPTS, "start.txt")
            distinct = os.path.join(self.headless(start, "distinct"), "end.png")
            standard = os.path.join(self.headless(start, "standard"), "end.png")
            self.page.load()
            self.assertEqual(self.chosen(), "standard")
            self.expect_same("choice-standard.png", self.page.canvas(), standard)
            self.choose("Distinct")
            self.expect_same("choice-distinct.png", self.page.canvas(), distinct)
            self.page.started_again_by(self.driver.refresh)
            self.assertEqual(self.chosen(), "distinct", "the choice is kept")
            self.expect_same("choice-kept.png", self.page.canvas(), distinct)
            self.page.load("?clock=08:12:34.567&palette=standard", fresh=False)
            self.assertEqual(self.chosen(), "standard")
            self.expect_same("choice-address.png", self.page.canvas(), standard)
            # A name that is no palette: the standard colours, and it is not kept.
            self.page.load("?clock=08:12:34.567&palette=neon")
            self.expect_same("choice-neon.png", self.page.canvas(), standard)
            self.assertEqual(self.chosen(), "standard")
            self.assertEqual(self.driver.execute_script("return localStorage.getItem('kelvor.palette');"), "standard")

    class KeyPageTest(PageTest):
        def views(self):
            """[(name, setup script, [(word, key, drag)])] of the native tests' cases."""
            path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "moves", "e2e", "key-moves.txt")
            views = []
            with open(path, encoding="utf-8") as f:
                for line in f:
                    kind, _, rest = line.strip().partition(" ")
                    if kind == "view":
                        views.append((rest, "", []))
                    elif kind == "setup":
                        views[-1] = (views[-1][0], views[-1][1] + rest + "\n", views[-1][2])
                    elif kind == "step":
                        word, key, drag = rest.split(" ", 2)
                        views[-1][2].append((word, key, drag))
            return views

        def script(self, name, text):
            path = os.path.join(self.work, name)
            with open(path, "w") as f:
                f.write(text)
            return path

        def test_each_key_leaves_the_picture_of_the_matching_drag(self):
            views = self.views()
            self.assertEqual([v[0] for v in views], ["normal", "upside-down"])
            for name, setup, steps in views:
                with self.subTest(view=name):
                    self.assertEqual(len(steps), 10)
                    drags = setup + "".join("%s\nshot %d.png\n" % (drag, k) for k, (_, _, drag) in enumerate(steps))
                    folder = tempfile.mkdtemp(prefix="keys-" + name + ".", dir=self.work)
                    headless_shots(self.kelvor, self.script(name + ".drags", drags), folder)
                    self.page.load()
                    self.page.play(parse_script(self.script(name + ".setup", setup)), None)
                    for k, (word, key, _) in enumerate(steps):
                        self.page.key(key.lower())
                        self.expect_same("key-%s-%d-%s.png" % (name, k, word), self.page.canvas(),
                                         os.path.join(folder, "%d.png" % k))
                        self.assertIsNone(self.page.notice())
            # The keys never reached the device: the log has drags only.
            log = self.page.stored_session()
            self.assertEqual(re.findall(r"^key(?:up)? (?:81|69|65|68|87|83|37|38|39|40) 0$", log, re.M), [])

        def test_a_key_that_cannot_play_its_move_says_why(self):
            self.page.load()
            self.page.key("w")
            self.assertEqual(self.page.notice(), "Key W: the long columns are as far up as they go")
            self.page.key("s")
            self.assertIsNone(self.page.notice())
            # With a ctrl held the key is the device's: Ctrl+A opens About,
            # where a key's move cannot be played.
            self.page.key("ctrl+a")
            self.page.key("q")
            self.assertEqual(self.page.notice(), "Key Q: a dialog is open")

    return PalettePageTest, KeyPageTest
