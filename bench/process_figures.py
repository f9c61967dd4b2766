#!/usr/bin/env python3
"""Whole-process figures of the application: wall time and peak resident memory of
`quorvex --headless --script EMPTY` (start, boot, run an empty script, close every window, exit),
or with --lines N of a script of N lines (waits, comments, pixel queries, keys and blank lines), read
from standard input as a pipe gives it; memory must stay flat however long the script is.

usage: process_figures.py QUORVEX [RUNS] [--lines N] [EXTRA OPTIONS...]   prints one JSON object
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(argv, script=None):
    start = time.perf_counter()
    # A script given through a pipe (`cat SCRIPT | quorvex --script -`), as a driving program would.
    feeder = subprocess.Popen(["cat", script], stdout=subprocess.PIPE) if script else None
    proc = subprocess.Popen(argv, stdin=feeder.stdout if feeder else subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    if feeder:
        feeder.stdout.close()
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    err = proc.stderr.read().decode(errors="replace")
    proc.stderr.close()
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit(f"process_figures: {' '.join(argv)} exited {code}: {err.strip()}")
    if feeder:
        feeder.wait()
    # ru_maxrss is in kilobytes on Linux.
    return wall, usage.ru_maxrss, usage.ru_utime + usage.ru_stime


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    exe = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    extra = sys.argv[3:]
    lines = 0
    if extra[:1] == ["--lines"]:
        lines = int(extra[1])
        extra = extra[2:]
    pattern = ["wait 1", "# a comment", "pixel 1 1", "key DOWN", ""]
    with tempfile.NamedTemporaryFile("w", suffix=".script", delete=False) as f:
        script = f.name
        for i in range(lines):
            f.write(pattern[i % len(pattern)] + "\n")
    try:
        if lines:
            argv = [exe, "--headless", "--script", "-"] + extra
            piped = script
        else:
            argv = [exe, "--headless", "--script", script] + extra
            piped = None
        run_once(argv, piped)  # warm the page cache
        results = [run_once(argv, piped) for _ in range(runs)]
    finally:
        os.unlink(script)
    walls = sorted(r[0] for r in results)
    print(json.dumps({
        "command": " ".join(["quorvex", "--headless", "--script",
                             f"- <{lines} lines>" if lines else "<empty>"] + extra),
        "runs": runs,
        "wall_ms_median": round(statistics.median(walls) * 1000, 2),
        "wall_ms_min": round(walls[0] * 1000, 2),
        "cpu_ms_median": round(statistics.median(r[2] for r in results) * 1000, 2),
        "peak_rss_kib_max": max(r[1] for r in results),
    }))


if __name__ == "__main__":
    main()
