# window_test.py: the window's size is kept for the next start (in
# kelvor/window-size of the XDG config folder) when no --scale is given, and
# a size file that holds anything else is passed over. The window is closed
# by its Close button, found through the accessibility tree.
import os
import subprocess

from a11y import DesktopTest, main, wait_for


class Window(DesktopTest):
    def geometry(self):
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.kelvor.pid)], env=self.env,
                                capture_output=True, text=True, timeout=20).stdout.split()[0]
        shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=self.env,
                               capture_output=True, text=True, timeout=20).stdout
        g = dict(line.split("=") for line in shell.split())
        return window, int(g["WIDTH"]), int(g["HEIGHT"])

    def test_the_size_is_kept_for_the_next_start(self):
        size_file = os.path.join(self.env["XDG_CONFIG_HOME"], "kelvor", "window-size")
        process = self.start("--device-root", self.path("device"))
        window, width, height = self.geometry()
        self.xdotool("windowsize", window, "600", "690")
        self.assertTrue(wait_for(lambda: self.geometry()[1:] == (600, 690), 10), self.geometry())
        self.press("Close")
        self.assertEqual(self.end(process), 0, self.log())
        with open(size_file) as f:
            self.assertEqual(f.read(), "600 690\n")

        process = self.start("--device-root", self.path("device"))
        self.assertEqual(self.geometry()[1:], (600, 690))
        self.press("Close")
        self.assertEqual(self.end(process), 0, self.log())

        # A damaged file: the size comes from the display again.
        with open(size_file, "w") as f:
            f.write("600 x 690\n")
        self.start("--device-root", self.path("device"))
        self.assertEqual(self.geometry()[1:], (width, height))
        self.assertEqual(self.log(), "")


if __name__ == "__main__":
    main()
