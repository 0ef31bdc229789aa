# progress_test.py: the solver's first table build shows in the window, as a
# screen reader finds it: a Hint pressed with an empty cache (a private
# XDG_CACHE_HOME) says in a toast what is built, and a progress bar named
# "Building the solver's tables" shows and moves on. The build is left
# unfinished: the test ends the game once the bar has moved.
from a11y import DesktopTest, main, wait_for

import pyatspi  # noqa: E402 (after a11y has started the session)

RING_TURN = [(120, 123)] + [(x, 123) for x in range(116, 99, -4)]


class Progress(DesktopTest):
    def test_the_first_table_build_shows_its_progress(self):
        self.env["XDG_CACHE_HOME"] = self.path("cache")
        self.start("--scale", "2", "--device-root", self.path("device"), "--record", self.path("desktop.rec"))
        self.drag(RING_TURN)
        self.assertTrue(wait_for(lambda: self.recorded()[-1:] == ["up 100 123"], 20), self.recorded())
        self.assertTrue(wait_for(lambda: self.sensitive(self.find("Hint", "push button")), 10))
        self.press("Hint")

        def toast():
            try:
                return pyatspi.findDescendant(
                    self.app, lambda a: a is not None and a.name.startswith("Hint: building the search tables"))
            except Exception:
                return None
        self.assertIsNotNone(wait_for(toast, 20), "no toast said what is built:\n" + self.log())
        bar = self.find("Building the solver's tables", "progress bar", 20)
        self.assertTrue(wait_for(lambda: bar.getState().contains(pyatspi.STATE_VISIBLE), 10), self.log())
        value = bar.queryValue()
        self.assertTrue(wait_for(lambda: value.currentValue > 0, 90), "the bar never moved:\n" + self.log())
        self.assertLess(value.currentValue, value.maximumValue)
        self.assertIn("building the search tables", self.log())


if __name__ == "__main__":
    main()
