# a11y.py: what the desktop window's accessibility tests share: a virtual X
# display of their own, kelvor started on it, and its controls found and
# pressed through the accessibility tree (AT-SPI), as a screen reader does.
# The tests run in a D-Bus session of their own, with a runtime folder of
# their own (the accessibility bus keeps its socket there), so tests run side
# by side never share a bus: a test file started plainly starts itself again
# that way, before pyatspi connects to anything.
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

if not os.environ.get("KELVOR_A11Y_SESSION"):
    _runtime = tempfile.mkdtemp(prefix="kelvor-a11y-run-")
    try:
        _env = dict(os.environ, XDG_RUNTIME_DIR=_runtime, KELVOR_A11Y_SESSION="1")
        _status = subprocess.run(["dbus-run-session", "--", sys.executable, *sys.argv], env=_env).returncode
    finally:
        shutil.rmtree(_runtime, ignore_errors=True)
    sys.exit(_status)

import pyatspi  # noqa: E402 (only inside the session)

KELVOR = os.environ.get("KELVOR", "")


def wait_for(what, seconds, step=0.1):
    """The first true value what() gives within seconds, else None."""
    end = time.monotonic() + seconds
    while True:
        value = what()
        if value:
            return value
        if time.monotonic() > end:
            return None
        time.sleep(step)


class DesktopTest(unittest.TestCase):
    def setUp(self):
        if not KELVOR:
            self.skipTest("KELVOR names no program")
        self.folder = tempfile.mkdtemp(prefix="kelvor-a11y-")
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "800x700x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        self.assertTrue(number.strip(), "Xvfb reported no display number")
        self.env = dict(os.environ)
        self.env.update({
            "DISPLAY": ":" + number.decode().strip(),
            "KELVOR_CLOCK": "12:00:00.000",
            "XDG_CONFIG_HOME": self.path("config"),
            "XDG_DATA_HOME": self.path("data"),
        })
        self.processes = []

    def tearDown(self):
        for process in self.processes:
            if process.poll() is None:
                process.kill()
                process.wait()
        self.xvfb.terminate()
        self.xvfb.wait()
        shutil.rmtree(self.folder, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.folder, name)

    def start(self, *args, env=None, log="kelvor.log"):
        """kelvor with args on the test's display; its window's accessible root."""
        with open(self.path(log), "w") as out:
            process = subprocess.Popen([KELVOR, *args], env=env or self.env, stdin=subprocess.DEVNULL, stdout=out,
                                       stderr=subprocess.STDOUT)
        self.processes.append(process)
        self.kelvor = process
        self.app = wait_for(lambda: self.application(process.pid), 20, 0.2)
        self.assertIsNotNone(self.app, "kelvor's window never showed in the accessibility tree:\n" + self.log(log))
        self.uncached(self.app)
        return process

    @staticmethod
    def uncached(app):
        """Names and states read live: the test runs no event loop that would
        keep a cache up to date."""
        from gi.repository import Atspi
        app.set_cache_mask(Atspi.Cache.NONE)

    def log(self, name="kelvor.log"):
        with open(self.path(name)) as f:
            return f.read()

    @staticmethod
    def application(pid):
        for app in pyatspi.Registry.getDesktop(0):
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:
                pass
        return None

    def find(self, name, role=None, seconds=10):
        """The control with this accessible name (and role name), waiting for it."""
        def look():
            try:
                return pyatspi.findDescendant(
                    self.app, lambda a: a is not None and a.name == name and (role is None or a.getRoleName() == role))
            except Exception:
                return None
        found = wait_for(look, seconds)
        self.assertIsNotNone(found, "no control named %r" % name)
        return found

    @staticmethod
    def sensitive(control):
        return control.getState().contains(pyatspi.STATE_SENSITIVE)

    def press(self, name):
        button = self.find(name, "push button")
        self.assertTrue(self.sensitive(button), "%s is greyed: %s" % (name, button.description))
        self.act(button)

    @staticmethod
    def act(control):
        """Presses control, or the part of it that takes the press (a menu
        button's toggle)."""
        for candidate in [control] + [control[i] for i in range(control.childCount)]:
            try:
                action = candidate.queryAction()
            except NotImplementedError:
                continue
            if action.nActions:
                names = [action.getName(i) for i in range(action.nActions)]
                action.doAction(names.index("click") if "click" in names else 0)
                return
        raise AssertionError("%s takes no press" % control.name)

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True, capture_output=True, timeout=20)

    def screen_origin(self):
        """The device screen's top left on the display, at scale 2: at the foot
        of the window, under its header bar, inside its frame."""
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.kelvor.pid)], env=self.env,
                                capture_output=True, text=True, timeout=20).stdout.split()[0]
        shell = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], env=self.env,
                               capture_output=True, text=True, timeout=20).stdout
        g = dict(line.split("=") for line in shell.split())
        side = (int(g["WIDTH"]) - 480) // 2
        return int(g["X"]) + side, int(g["Y"]) + int(g["HEIGHT"]) - side - 640

    def drag(self, points):
        """A stylus drag through device points, at scale 2."""
        x0, y0 = self.screen_origin()
        at = [str(v) for x, y in points for v in (x0 + 2 * x + 1, y0 + 2 * y + 1)]
        args = ["mousemove", at[0], at[1], "mousedown", "1"]
        for i in range(2, len(at), 2):
            args += ["mousemove", at[i], at[i + 1]]
        self.xdotool(*args, "mouseup", "1")

    def recorded(self, name="desktop.rec"):
        try:
            with open(self.path(name)) as f:
                return [l for l in f.read().splitlines() if l and not l.startswith("#")
                        and l not in ("activate", "deactivate")]
        except FileNotFoundError:
            return []

    def end(self, process, seconds=20):
        """The exit status once process ends (it is sent nothing)."""
        try:
            return process.wait(seconds)
        except subprocess.TimeoutExpired:
            self.fail("kelvor did not end:\n" + self.log())



def main():
    unittest.main(module="__main__")
