#!/usr/bin/env python3
"""Reads the JSON results that ./bench.sh wrote into DIR and prints every target as a ratio of two
figures of the same run, with its verdict.

usage: summary.py DIR     exit status 0 (every target met), 1 (a target missed or a figure missing)
"""
import json
import os
import sys

UNIT_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def load(path):
    """name -> real time in ns (manual time where the benchmark measures it itself)."""
    if not os.path.exists(path):
        return {}
    with open(path) as f:
        data = json.load(f)
    out = {}
    for b in data.get("benchmarks", []):
        if b.get("run_type", "iteration") != "iteration" or b.get("error_occurred"):
            continue
        name = b["name"].replace("/manual_time", "")
        out[name] = b["real_time"] * UNIT_NS[b.get("time_unit", "ns")]
    return out


def fmt(ns):
    if ns is None:
        return "-"
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("us", 1e3)):
        if ns >= scale:
            return f"{ns / scale:.3g} {unit}"
    return f"{ns:.3g} ns"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    d = sys.argv[1]
    r = {k: load(os.path.join(d, k + ".json"))
         for k in ("gdi", "controls", "editors", "format", "items", "forms", "form96", "form192", "scroll96",
                   "scroll192")}

    def get(group, name):
        return r[group].get(name)

    # (label, numerator, denominator, kind, limit): kind "max" means ratio <= limit, "min" ratio >= limit.
    rows = []
    for dpi, paint_limit in (("96", 8), ("192", 3)):
        g = "form" + dpi
        rows.append((f"FillScreen / RawFill @{dpi}", get(g, "FillScreen"), get(g, "RawFill"), None, None))
        rows.append((f"PaintForm / FillScreen @{dpi}", get(g, "PaintForm"), get(g, "FillScreen"), "max",
                     paint_limit))
        rows.append((f"TapToScreen / PaintForm @{dpi}", get(g, "TapToScreen"), get(g, "PaintForm"), "max", 1))
        rows.append((f"RedrawRow / PaintForm @{dpi}", get(g, "RedrawRow"), get(g, "PaintForm"), None, None))
        # A form of 1,000 rows scrolled by one row and by one page, against the demo form's full repaint.
        sc = "scroll" + dpi
        rows.append((f"ScrollRow / PaintForm @{dpi}", get(sc, "ScrollRow"), get(g, "PaintForm"), "max", 0.3))
        rows.append((f"ScrollPage / PaintForm @{dpi}", get(sc, "ScrollPage"), get(g, "PaintForm"), "max", 1))
        rows.append((f"PaintLongForm / PaintForm @{dpi}", get(sc, "PaintLongForm"), get(g, "PaintForm"), None, None))
    rows.append(("ListPaint/100000 / ListPaint/10", get("controls", "ListPaint/100000"),
                 get("controls", "ListPaint/10"), "max", 1.1))
    rows.append(("CaptionToggle/10000 / CaptionToggle/1000", get("items", "CaptionToggle/10000"),
                 get("items", "CaptionToggle/1000"), "max", 12))
    rows.append(("FormOpen/100000 / FormOpen/10000", get("forms", "FormOpen/100000/min_time:2.000"),
                 get("forms", "FormOpen/10000/min_time:2.000"), "max", 12))
    for ours in ("BM_DateText_CDateFormatter", "BM_DateText_DateItem"):
        rows.append((f"strftime / {ours[12:]}", get("format", "BM_DateText_strftime"), get("format", ours),
                     "min", 1))
    for de, loc in ((0, "en-US"), (1, "de-DE")):
        for mode in (0, 1, 2):
            suffix = f"/mode:{mode}/de:{de}"
            rows.append((f"ICU / NumberText mode {mode} {loc}", get("format", "BM_NumberText_Icu" + suffix),
                         get("format", "BM_NumberText_Ours" + suffix), "min", 3))

    missed = 0
    # Instructions per PaintForm frame under callgrind, against 0.2 x the embedded library's 1,056,000.
    limit = 211000
    p = os.path.join(d, "paint_instructions96.txt")
    if os.path.exists(p):
        with open(p) as f:
            per_frame = int(f.read().split()[0])
        ok = per_frame <= limit
        missed += not ok
        print(f"{'PaintForm instructions per frame @96':44} {per_frame:>10,}   target <= {limit:,}  "
              f"{'met' if ok else 'MISSED'}\n")
    else:
        print(f"{'PaintForm instructions per frame @96':44} {'-':>10}   (valgrind not installed)\n")
    print(f"{'ratio':44} {'numerator':>10} {'denominator':>12} {'ratio':>7}  target  verdict")
    for label, num, den, kind, limit in rows:
        if num is None or den is None:
            missed += kind is not None
            print(f"{label:44} {fmt(num):>10} {fmt(den):>12} {'-':>7}  "
                  f"{'' if kind is None else ('<= ' if kind == 'max' else '>= ') + str(limit):6}  missing")
            continue
        ratio = num / den
        if kind is None:
            verdict, target = "", ""
        else:
            ok = ratio <= limit if kind == "max" else ratio >= limit
            missed += not ok
            verdict = "met" if ok else "MISSED"
            target = ("<= " if kind == "max" else ">= ") + str(limit)
        print(f"{label:44} {fmt(num):>10} {fmt(den):>12} {ratio:7.2f}  {target:6}  {verdict}")

    print()
    for g, name in (("editors", "Paste1MB"), ("form96", "KeypadOpen"), ("form192", "KeypadOpen")):
        print(f"{name + (' @' + g[4:] if g.startswith('form') else ''):44} {fmt(get(g, name)):>10}")
    for tag in ("process96", "process192"):
        p = os.path.join(d, tag + ".json")
        if not os.path.exists(p):
            continue
        with open(p) as f:
            pr = json.load(f)
        print(f"{pr['command']} (median of {pr['runs']}), {pr['libraries']} shared objects loaded headless:")
        for where, figs in (("headless", pr), ("desktop", pr.get("desktop", {}))):
            for script in ("empty", "form"):
                if script not in figs:
                    continue
                f = figs[script]
                rss = f["peak_rss_kib_median"]
                print(f"  {where} {script:5} wall {f['wall_ms_median']:7.2f} ms (min {f['wall_ms_min']:.2f}), "
                      f"cpu {f['cpu_ms_median']:.2f} ms, peak RSS {'-' if rss is None else f'{rss / 1024:.1f} MiB'}")
    # A script is streamed: a million lines run in the memory of a short one.
    p = os.path.join(d, "stream1M.json")
    stream = json.load(open(p)) if os.path.exists(p) else None
    if stream is not None:
        print(f"{stream['command']:44} wall {stream['wall_ms_median']} ms (median of {stream['runs']}), "
              f"peak RSS {stream['peak_rss_kib_max'] / 1024:.1f} MiB")
    ok = stream is not None and stream["peak_rss_kib_max"] is not None and stream["peak_rss_kib_max"] <= 32 * 1024
    missed += not ok
    print(f"{'1,000,000-line script peak RSS <= 32 MiB':44} "
          f"{'missing' if stream is None else ('met' if ok else 'MISSED')}")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
