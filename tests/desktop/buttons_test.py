# buttons_test.py: the header bar's buttons found by their accessible names
# and pressed through the accessibility tree: Undo and Redo take a move back
# and make it again, Hint plays one move and Solve the rest of the solution,
# each greyed with its reason when it cannot act; the device screen is a
# labelled image. Hint and Solve read the tables the solver
# command's tests keep in the build folder (KELVOR_TABLES).
import os

from a11y import DesktopTest, main, wait_for

# The ball of the upper ring that faces the viewer, dragged left: one turn.
RING_TURN = [(120, 123)] + [(x, 123) for x in range(116, 99, -4)]
# The long columns slid down, and a ball of the lower ring dragged right.
SLIDE_DOWN = [(120, y) for y in range(123, 144, 5)]
LOWER_TURN = [(120, 190)] + [(x, 190) for x in range(125, 141, 5)]


class Buttons(DesktopTest):
    def test_the_four_buttons_play_and_take_back_moves(self):
        self.env["XDG_CACHE_HOME"] = os.environ.get("KELVOR_TABLES", self.path("cache"))
        self.start("--scale", "2", "--device-root", self.path("device"), "--record", self.path("desktop.rec"))
        screen = self.find("Device screen")
        self.assertEqual(screen.getRoleName(), "image")
        undo, redo, hint, solve = (self.find(n, "push button") for n in ("Undo", "Redo", "Hint", "Solve"))
        # Nothing played yet: each says why it cannot act.
        self.assertFalse(self.sensitive(undo))
        self.assertEqual(undo.description, "nothing to take back")
        self.assertEqual(redo.description, "nothing to make again")
        self.assertEqual(solve.description, "the drum is already solved")

        # Two turns of the upper ring, one of the lower and a slide: moves
        # enough for Solve to play several.
        for turn in range(2):
            self.drag(RING_TURN)
            self.assertTrue(wait_for(lambda: self.recorded().count("up 100 123") == turn + 1, 20), self.recorded())
        self.drag(LOWER_TURN)
        self.assertTrue(wait_for(lambda: self.recorded()[-1:] == ["up 140 190"], 20), self.recorded())
        self.drag(SLIDE_DOWN)
        self.assertTrue(wait_for(lambda: self.recorded()[-1:] == ["up 120 143"], 20), self.recorded())
        self.assertTrue(wait_for(lambda: self.sensitive(undo), 10), undo.description)
        self.press("Undo")
        self.assertTrue(wait_for(lambda: self.recorded()[-1:] == ["undo"], 20), self.recorded())
        self.assertTrue(wait_for(lambda: self.sensitive(redo), 10), redo.description)
        self.press("Redo")
        self.assertTrue(wait_for(lambda: self.recorded()[-1:] == ["redo"], 20), self.recorded())

        # A hint plays one drag of its own: a press, moves and a release.
        before = len(self.recorded())
        self.assertTrue(wait_for(lambda: self.sensitive(hint), 10), hint.description)
        self.press("Hint")
        self.assertTrue(wait_for(lambda: len(self.recorded()) > before and self.recorded()[-1].startswith("up "), 120),
                        self.recorded()[before:])
        self.assertEqual(self.recorded()[before].split()[0], "down")

        # Moves from solved: Solve plays them, a move about every 0.3 s,
        # reading Stop and the subtitle "Solving" meanwhile, and is greyed
        # once the drum is solved.
        self.assertTrue(wait_for(lambda: self.sensitive(solve), 10), solve.description)
        self.press("Solve")
        self.assertTrue(wait_for(lambda: solve.name == "Stop", 10, 0.02), "Solve did not become Stop")
        self.assertIsNotNone(self.find("Solving", "label", 10), "no subtitle says a solution plays")
        self.assertTrue(wait_for(lambda: not self.sensitive(self.find("Solve", "push button")) and
                                 self.find("Solve", "push button").description == "the drum is already solved", 120),
                        self.log())
        self.xdotool("key", "--window", "0", "ctrl+q")


if __name__ == "__main__":
    main()
