#!/usr/bin/env python3
"""Whole-process figures of the application, spawn to exit (start, boot, run the script, close every
window, exit):
  empty      quorvex --headless --script EMPTY          (a script of "quit")
  form       quorvex --headless --script FORM           (Menu, Show Form, quit)
  libraries  the shared objects a headless run with the form loads, the dynamic loader's own list
             (LD_DEBUG=files), libraries opened later included
  desktop    the same two scripts in the desktop window under a private Xvfb: spawn to exit, the
             window opened and its first frame presented before the script's "quit" closes it
             (left out when Xvfb is not installed)
With --lines N instead: a script of N lines (waits, comments, pixel queries, keys and blank lines)
read from standard input as a pipe gives it; memory must stay flat however long the script is.
Wall times are medians (and minimums) of RUNS runs after one run that warms the page cache; peak RSS
is the median (and, for --lines, the largest) of 5 runs through GNU time (/usr/bin/time; null
without it).

usage: process_figures.py QUORVEX [RUNS] [--lines N] [EXTRA OPTIONS...]   prints one JSON object
"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

GNU_TIME = "/usr/bin/time"
SCRIPTS = {"empty": "quit\n", "form": 'tapon Menu\ntapon "Show Form"\nquit\n'}


def feed(piped):
    """A script given through a pipe (`cat SCRIPT | quorvex --script -`), as a driving program would."""
    return subprocess.Popen(["cat", piped], stdout=subprocess.PIPE) if piped else None


def run_once(argv, env=None, piped=None):
    start = time.perf_counter()
    feeder = feed(piped)
    proc = subprocess.Popen(argv, stdin=feeder.stdout if feeder else subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
    if feeder:
        feeder.stdout.close()
    _, status, usage = os.wait4(proc.pid, 0)
    if feeder:
        feeder.wait()
    wall = time.perf_counter() - start
    err = proc.stderr.read().decode(errors="replace")
    proc.stderr.close()
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit(f"process_figures: {' '.join(argv)} exited {code}: {err.strip()}")
    return wall, usage.ru_utime + usage.ru_stime


def peak_rss(argv, env=None, piped=None):
    """Peak resident memory in KiB through GNU time, which forks a small process of its own: a child of
    this Python process (spawned with vfork) would count Python's memory as its own."""
    if not os.path.exists(GNU_TIME):
        return None
    with tempfile.NamedTemporaryFile("r", suffix=".rss") as out:
        feeder = feed(piped)
        subprocess.run([GNU_TIME, "-f", "%M", "-o", out.name] + argv,
                       stdin=feeder.stdout if feeder else subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, env=env, check=True)
        if feeder:
            feeder.stdout.close()
            feeder.wait()
        return int(out.read().split()[-1])


def figures(argv, runs, env=None, piped=None):
    run_once(argv, env, piped)  # warm the page cache
    results = [run_once(argv, env, piped) for _ in range(runs)]
    walls = sorted(r[0] for r in results)
    rss = [peak_rss(argv, env, piped) for _ in range(5)]
    known = None not in rss
    return {
        "wall_ms_median": round(statistics.median(walls) * 1000, 2),
        "wall_ms_min": round(walls[0] * 1000, 2),
        "cpu_ms_median": round(statistics.median(r[1] for r in results) * 1000, 2),
        "peak_rss_kib_median": statistics.median(rss) if known else None,
        "peak_rss_kib_max": max(rss) if known else None,
    }


def streamed(exe, runs, lines, extra):
    pattern = ["wait 1", "# a comment", "pixel 1 1", "key DOWN", ""]
    with tempfile.NamedTemporaryFile("w", suffix=".script", delete=False) as f:
        script = f.name
        for i in range(lines):
            f.write(pattern[i % len(pattern)] + "\n")
    try:
        result = figures([exe, "--headless", "--script", "-"] + extra, runs, piped=script)
    finally:
        os.unlink(script)
    return {"command": " ".join(["quorvex", "--headless", "--script", f"- <{lines} lines>"] + extra), "runs": runs,
            **result}


def libraries(argv):
    env = dict(os.environ, LD_DEBUG="files")
    out = subprocess.run(argv, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                         env=env).stderr.decode(errors="replace")
    names = sorted({line.split("calling init:")[1].strip() for line in out.splitlines() if "calling init:" in line})
    return len(names), [os.path.basename(n) for n in names]


def desktop(exe, scripts, runs, extra):
    """Starts a private Xvfb and measures the desktop runs; None without Xvfb."""
    if not shutil.which("Xvfb"):
        return None
    display = next((f":{n}" for n in range(150, 200)
                    if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock")), None)
    if display is None:
        return None
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "800x800x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    runtime = tempfile.mkdtemp()
    try:
        socket = f"/tmp/.X11-unix/X{display[1:]}"
        for _ in range(100):
            if os.path.exists(socket):
                break
            time.sleep(0.05)
        else:
            return None
        time.sleep(0.2)
        env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime)
        env.pop("WAYLAND_DISPLAY", None)
        return {name: figures([exe, "--script", path] + extra, runs, env) for name, path in scripts.items()}
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(runtime, ignore_errors=True)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    exe = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    extra = sys.argv[3:]
    if extra[:1] == ["--lines"]:
        print(json.dumps(streamed(exe, runs, int(extra[1]), extra[2:])))
        return
    tmp = tempfile.mkdtemp()
    try:
        scripts = {}
        for name, text in SCRIPTS.items():
            scripts[name] = os.path.join(tmp, name + ".script")
            with open(scripts[name], "w") as f:
                f.write(text)
        result = {"command": " ".join(["quorvex", "--headless", "--script", "<empty|form>"] + extra), "runs": runs}
        for name, path in scripts.items():
            result[name] = figures([exe, "--headless", "--script", path] + extra, runs)
        count, names = libraries([exe, "--headless", "--script", scripts["form"]] + extra)
        result["libraries"] = count
        result["library_names"] = names
        d = desktop(exe, scripts, runs, extra)
        if d is not None:
            result["desktop"] = d
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    print(json.dumps(result))


if __name__ == "__main__":
    main()
