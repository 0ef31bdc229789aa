# session_test.py: the menu's entry continues. The desktop entry's command
# (a plain kelvor, its data in a private XDG_DATA_HOME) goes on with the
# last game after the window was closed by its Close button and after a
# SIGKILL: the window shows what it showed, with the move to take back. New
# Session in the primary menu starts afresh, and the Undo of its toast
# brings the replaced session back. Every control is found and pressed
# through the accessibility tree.
import os
import signal
import subprocess

from a11y import DesktopTest, main, wait_for

import pyatspi  # noqa: E402 (after a11y has started the session)

RING_TURN = [(120, 123)] + [(x, 123) for x in range(116, 99, -4)]
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def entry_command():
    """The desktop entry's Exec line, split."""
    with open(os.path.join(SOURCE, "dist", "kelvor.desktop")) as f:
        for line in f:
            if line.startswith("Exec="):
                return line[5:].split()
    return []


class Session(DesktopTest):
    def start_from_the_menu(self):
        command = entry_command()
        self.assertEqual(command[0], "kelvor")
        return self.start("--scale", "2", *command[1:])

    def undo(self):
        return self.find("Undo", "push button")

    def window_picture(self, name):
        """The window's pixels below its header bar, as raw RGB."""
        x0, y0 = self.screen_origin()
        shot = self.path(name)
        subprocess.run(["import", "-window", "root", "-crop", "480x640+%d+%d" % (x0, y0), "-depth", "8",
                        "rgb:" + shot], env=self.env, check=True, timeout=20)
        with open(shot, "rb") as f:
            return f.read()

    def play_a_move(self):
        self.drag(RING_TURN)
        self.assertTrue(wait_for(lambda: self.sensitive(self.undo()), 20), self.log())

    def test_the_menu_entry_continues_after_close_and_after_a_kill(self):
        for ending in ("close", "kill"):
            with self.subTest(ending):
                process = self.start_from_the_menu()
                self.play_a_move()
                wait_for(lambda: False, 0.5)
                before = self.window_picture("before.rgb")
                if ending == "close":
                    self.press("Close")
                    self.assertEqual(self.end(process), 0, self.log())
                else:
                    process.send_signal(signal.SIGKILL)
                    process.wait(20)
                self.start_from_the_menu()
                self.assertTrue(wait_for(lambda: self.sensitive(self.undo()), 20), "no move to take back")
                self.assertTrue(wait_for(lambda: self.window_picture("after.rgb") == before, 10),
                                "the continued window shows another screen")
                self.assertEqual(self.log(), "")
                self.kelvor.kill()
                self.kelvor.wait()

    def test_new_session_starts_afresh_and_its_undo_brings_the_old_one_back(self):
        process = self.start_from_the_menu()
        self.play_a_move()
        self.press("Main Menu")
        item = self.find("New Session", "menu item")
        self.act(item)
        # The same process starts again: a new window, with nothing to take back.
        def fresh():
            app = self.application(process.pid)
            if app is None or app == self.app:
                return None
            self.app = app
            undo = self.undo()
            return undo if undo.description == "nothing to take back" else None
        self.assertTrue(wait_for(fresh, 20), self.log())
        self.assertTrue(os.path.exists(os.path.join(self.env["XDG_DATA_HOME"], "kelvor", "session.log.replaced")))

        # The toast's button (libadwaita 1.2 names a toast's button with its
        # label twice: "Undo Undo"); the header bar's Undo is greyed.
        def toast_undo():
            buttons = pyatspi.findAllDescendants(
                self.app, lambda a: a is not None and a.name and set(a.name.split()) == {"Undo"} and
                a.getRoleName() == "push button")
            return next((b for b in buttons if self.sensitive(b)), None)
        button = wait_for(toast_undo, 10)
        self.assertIsNotNone(button, "the new session's toast offers no Undo: %s" % [
            (a.name, a.getRoleName()) for a in pyatspi.findAllDescendants(self.app, lambda a: a is not None and a.name)])
        old_app = self.app
        self.act(button)

        def restored():
            app = self.application(process.pid)
            if app is None or app == old_app:
                return None
            self.app = app
            return self.sensitive(self.undo())
        self.assertTrue(wait_for(restored, 20), "the old session did not come back:\n" + self.log())
        self.assertFalse(os.path.exists(os.path.join(self.env["XDG_DATA_HOME"], "kelvor", "session.log.replaced")))
        self.assertEqual(process.poll(), None)


if __name__ == "__main__":
    main()
