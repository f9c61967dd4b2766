#!/usr/bin/env python3
"""Whole-process figures of the application: wall time and peak resident memory of
`quorvex --headless --script EMPTY` (start, boot, run an empty script, close every window, exit).

usage: process_figures.py QUORVEX [RUNS] [EXTRA OPTIONS...]   prints one JSON object
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(argv):
    start = time.perf_counter()
    proc = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    err = proc.stderr.read().decode(errors="replace")
    proc.stderr.close()
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit(f"process_figures: {' '.join(argv)} exited {code}: {err.strip()}")
    # ru_maxrss is in kilobytes on Linux.
    return wall, usage.ru_maxrss, usage.ru_utime + usage.ru_stime


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    exe = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    extra = sys.argv[3:]
    with tempfile.NamedTemporaryFile("w", suffix=".script", delete=False) as f:
        script = f.name
    try:
        argv = [exe, "--headless", "--script", script] + extra
        run_once(argv)  # warm the page cache
        results = [run_once(argv) for _ in range(runs)]
    finally:
        os.unlink(script)
    walls = sorted(r[0] for r in results)
    print(json.dumps({
        "command": " ".join(["quorvex", "--headless", "--script", "<empty>"] + extra),
        "runs": runs,
        "wall_ms_median": round(statistics.median(walls) * 1000, 2),
        "wall_ms_min": round(walls[0] * 1000, 2),
        "cpu_ms_median": round(statistics.median(r[2] for r in results) * 1000, 2),
        "peak_rss_kib_max": max(r[1] for r in results),
    }))


if __name__ == "__main__":
    main()
