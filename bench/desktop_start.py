#!/usr/bin/python3
# desktop_start.py: start-up of desktop windows to their mapped window, under a
# virtual display of its own, side by side in one run: each program given is
# started in turn (ROUNDS times each, alternating, each on a fresh device
# folder), and the time from the start to its window being mapped (polled
# with xdotool) is kept; then its resident memory at rest. Prints the median of each and the ratio
# to the first program.
#   bench/desktop_start.py build/kelvor OTHER/kelvor
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROUNDS = int(os.environ.get("ROUNDS", "9"))


def display():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "800x700x24", "-nolisten", "tcp"],
                              pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    number = os.read(read, 16).decode().strip()
    os.close(read)
    return server, ":" + number


def start_once(program, env, folder):
    began = time.monotonic()
    process = subprocess.Popen([program, "--scale", "2", "--device-root", folder], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = ""
    while not window and time.monotonic() - began < 20:
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(process.pid)], env=env,
                                capture_output=True, text=True).stdout.strip()
    mapped = time.monotonic() - began
    time.sleep(1.5)
    rss = 0
    with open("/proc/%d/status" % process.pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                rss = int(line.split()[1])
    process.kill()
    process.wait()
    return mapped, rss


def main(programs):
    server, name = display()
    env = dict(os.environ, DISPLAY=name, KELVOR_CLOCK="12:00:00.000")
    times = {p: [] for p in programs}
    memory = {p: [] for p in programs}
    try:
        with tempfile.TemporaryDirectory() as folder:
            env["XDG_CONFIG_HOME"] = folder
            for round in range(ROUNDS):
                for i, p in enumerate(programs):
                    t, rss = start_once(p, env, "%s/device-%d-%d" % (folder, round, i))
                    times[p].append(t)
                    memory[p].append(rss)
    finally:
        server.terminate()
    first = statistics.median(times[programs[0]])
    for p in programs:
        t = statistics.median(times[p])
        print("%-40s start to mapped window %6.1f ms (x%.2f), resident %6.1f MB" %
              (p, 1000 * t, t / first, statistics.median(memory[p]) / 1024))


if __name__ == "__main__":
    main(sys.argv[1:])
