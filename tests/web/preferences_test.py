"""preferences_test.py: the page's palette and its keys for moves, run by
browser_test.py beside its other tests (tests_for makes the classes on its
PageTest). The distinct palette's pictures equal the headless host's with
--palette distinct, pixel for pixel, whether the address names it or the
chrome's "Colours" choice (kept in the browser's storage) does.
"""

import os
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

    return PalettePageTest,
