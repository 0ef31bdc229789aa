# preferences_test.py: the Preferences window's Colours, chosen through the
# accessibility tree: the palette in use is the one checked; Distinct is kept
# in the device folder's palette file as --palette keeps it, and the window
# shows the distinct colours at once, as the headless host draws them with
# --palette distinct; a choice that cannot be kept says so in a toast. Also
# the primary menu's Restart, greyed while the puzzle is at its start and
# taking the drum back there after a move.
import os
import subprocess

from a11y import DesktopTest, main, wait_for

import pyatspi  # noqa: E402 (after a11y has started the session)

WIDTH, HEIGHT = 240, 320
# The ball of the upper ring that faces the viewer, dragged left: one turn.
RING_TURN = [(120, 123)] + [(x, 123) for x in range(116, 99, -4)]


class Preferences(DesktopTest):
    def open(self, item):
        self.press("Main Menu")
        self.act(self.find(item, "menu item"))

    def kept(self):
        """The palette file's text under the device folder, or None."""
        for top, _, files in os.walk(self.path("device")):
            if "palette" in files:
                with open(os.path.join(top, "palette")) as f:
                    return f.read()
        return None

    def choice(self, name):
        """The check button of the palette called name (its row has the name too)."""
        return self.find(name, "check box")

    def click(self, control):
        """A click at the middle of control, as the player makes it (a check
        button offers no action of its own through the tree)."""
        box = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.assertGreater(box.width, 0, "%s is not on the screen" % control.name)
        self.xdotool("mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1")

    @staticmethod
    def checked(control):
        return control.getState().contains(pyatspi.STATE_CHECKED)

    def pixels(self, png):
        """A picture of the device screen's size as RGB bytes."""
        return subprocess.run(["/usr/bin/convert", png, "-depth", "8", "rgb:-"], check=True, capture_output=True,
                              timeout=30).stdout

    def window_screen(self):
        """The device screen as the window shows it (scale 2), at device size."""
        x, y = self.screen_origin()
        shot = self.path("window.png")
        subprocess.run(["import", "-window", "root", shot], env=self.env, check=True, capture_output=True, timeout=30)
        return subprocess.run(["/usr/bin/convert", shot, "-crop", "%dx%d+%d+%d" % (2 * WIDTH, 2 * HEIGHT, x, y),
                               "+repage", "-sample", "%dx%d" % (WIDTH, HEIGHT), "-depth", "8", "rgb:-"],
                              check=True, capture_output=True, timeout=30).stdout

    def headless(self, palette):
        """The headless host's first screen with --palette palette."""
        png = self.path("headless-%s.png" % palette)
        subprocess.run([os.environ["KELVOR"], "--headless", "--script", os.devnull, "--device-root",
                        self.path("headless-" + palette), "--palette", palette, "--screenshot", png],
                       env=self.env, check=True, capture_output=True, timeout=60)
        return self.pixels(png)

    @staticmethod
    def differing(a, b):
        """How many pixels differ between two pictures of the same size."""
        return sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])

    def test_choosing_distinct_keeps_it_and_shows_it_at_once(self):
        standard, distinct = self.headless("standard"), self.headless("distinct")
        self.assertEqual(len(standard), WIDTH * HEIGHT * 3)
        apart = self.differing(standard, distinct)
        self.assertGreater(apart, 1000, "the two palettes draw the first screen alike")
        self.start("--scale", "2", "--device-root", self.path("device"))
        self.open("Preferences")
        self.assertTrue(self.checked(self.choice("Standard")), "the palette in use is not the one checked")
        self.assertFalse(self.checked(self.choice("Distinct")))
        self.click(self.choice("Distinct"))
        self.assertEqual(wait_for(self.kept, 10), "distinct\n", self.log())
        self.assertTrue(self.checked(self.choice("Distinct")))
        self.xdotool("key", "Escape")
        # The window's picture is the headless distinct one but for the
        # clock's minute, if it moved on; far from the standard one.
        shown = wait_for(lambda: (lambda s: s if self.differing(s, distinct) < apart // 10 else None)(
            self.window_screen()), 10, 0.5)
        self.assertIsNotNone(shown, "the window does not show the distinct colours: %d pixels from them" %
                             self.differing(self.window_screen(), distinct))
        self.assertGreater(self.differing(shown, standard), apart // 2)

    def test_a_choice_that_cannot_be_kept_says_so(self):
        # The new file is written beside the old one first: a folder in its
        # place makes the writing fail.
        os.makedirs(os.path.join(self.path("device"), "palette.new"))
        self.start("--scale", "2", "--device-root", self.path("device"))
        self.open("Preferences")
        self.click(self.choice("Distinct"))
        self.assertIsNotNone(self.find("The colours cannot be kept: they are used until the game ends", seconds=10))
        self.assertIsNone(self.kept())
        self.assertIn("the palette cannot be kept in", self.log())

    def test_restart_is_greyed_at_the_start_and_takes_a_move_back(self):
        self.start("--scale", "2", "--device-root", self.path("device"), "--record", self.path("desktop.rec"))
        self.press("Main Menu")
        restart = self.find("Restart", "menu item")
        self.assertFalse(self.sensitive(restart), "Restart acts on a puzzle at its start")
        self.xdotool("key", "Escape")
        self.drag(RING_TURN)
        self.assertTrue(wait_for(lambda: self.recorded()[-1:] == ["up 100 123"], 20), self.recorded())
        self.press("Main Menu")
        restart = self.find("Restart", "menu item")
        self.assertTrue(wait_for(lambda: self.sensitive(restart), 10), "Restart is greyed after a move")
        self.act(restart)
        self.assertTrue(wait_for(lambda: self.recorded()[-1:] == ["restart"], 20), self.recorded())
        self.press("Main Menu")
        self.assertTrue(wait_for(lambda: not self.sensitive(self.find("Restart", "menu item")), 10),
                        "Restart is not greyed back at the start")


if __name__ == "__main__":
    main()
