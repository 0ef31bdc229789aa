# menu_test.py: the primary menu's windows, opened through the accessibility
# tree as a screen reader would: About Kelvor names the version and the
# licence, Keyboard Shortcuts lists the window's keys, Preferences opens
# with its Full screen switch.
from a11y import DesktopTest, main, wait_for

import pyatspi  # noqa: E402 (after a11y has started the session)


class Menu(DesktopTest):
    def open(self, item):
        self.press("Main Menu")
        self.act(self.find(item, "menu item"))

    def shown(self, name):
        def look():
            try:
                return pyatspi.findDescendant(self.app, lambda a: a is not None and a.name and name in a.name)
            except Exception:
                return None
        return wait_for(look, 10)

    def close_window(self):
        self.xdotool("key", "Escape")

    def test_the_menu_opens_about_shortcuts_and_preferences(self):
        self.start("--scale", "2", "--device-root", self.path("device"))
        self.open("About Kelvor")
        self.assertIsNotNone(self.shown("1.3"), "About names no version")
        self.assertIsNotNone(self.shown("MIT"), "About names no licence")
        self.close_window()
        self.open("Keyboard Shortcuts")
        for key in ("Take the last move back", "Play the whole solution", "Full screen"):
            self.assertIsNotNone(self.shown(key), key)
        self.close_window()
        self.open("Preferences")
        self.assertIsNotNone(self.shown("Full screen"), "Preferences has no Full screen switch")


if __name__ == "__main__":
    main()
