#!/usr/bin/env python3
"""Writes the level report (data/levels/REPORT.md) from the tuning table and
the level compiler's summary:

    tools/tune/tune.sh -r DIR > table.txt
    tools/tune/report.py table.txt > data/levels/REPORT.md

The report shows, per level, its shape in numbers (cells, bubbles, kinds)
next to how the bot fared against its time limit, and per stage the
first-try clear rate, so the difficulty curve can be read at a glance.
"""
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "../.."))
STAGES = ["shore", "windy cliffs", "jungle", "temple entrance", "night meadow", "cave", "gold chamber"]


def stage_of(level):
    return min(7, level // 9 + 1)


def read_table(path):
    rows, seeds = {}, 0
    with open(path) as f:
        for line in f:
            m = re.match(r"\s*(\d+)\s+(\d+)\s+([0-9.]+)\s+([0-9.]+)\s+(\d+)/(\d+)\s+(\S*)\s+(\d+)\s*$", line)
            if m:
                level = int(m.group(1))
                rows[level] = dict(limit=int(m.group(2)), median=float(m.group(3)), max=float(m.group(4)),
                                   first=int(m.group(5)), seeds=int(m.group(6)), tries=m.group(7),
                                   fails=int(m.group(8)))
                seeds = int(m.group(6))
    return rows, seeds


def read_levels(levelc, sources):
    out = subprocess.run([levelc, "--report", sources], capture_output=True, text=True, check=True).stdout
    levels = {}
    for line in out.splitlines():
        m = re.match(r"\s*(\d+)\s+(.+?)\s+cells\s+(\d+).*bubbles\s+(\d+) max (\d+) layers\s+(\d+)\s+kinds (\d+)", line)
        if m:
            levels[int(m.group(1))] = dict(name=m.group(2), cells=int(m.group(3)), bubbles=int(m.group(4)),
                                           deepest=int(m.group(5)), layers=int(m.group(6)), kinds=int(m.group(7)))
    return levels


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    rows, seeds = read_table(sys.argv[1])
    levelc = os.path.join(ROOT, "build/tools/levelc/levelc")
    levels = read_levels(levelc, os.path.join(ROOT, "data/levels"))
    print("# Level report\n")
    print("How the autoplay bot (a fresh player at each level, no stored bonuses, "
          "its default pace) fares on every level over %d seeds, with the time limits "
          "in `lvlNN.txt`. Made by `tools/tune/tune.sh` and `tools/tune/report.py`; "
          "see the README's tuning steps.\n" % seeds)
    print("Columns: seconds the bot used (median and slowest of the seeds that cleared), "
          "seeds that cleared on the first try, and the tries each clearing seed needed "
          "(a time-up costs a life and the level starts again), and the seeds that lost "
          "every life on the level (game overs).\n")
    print("## Stages\n")
    print("| stage | levels | first-try clears | cells (mean) | bubble layers (mean) | kinds (mean) | limit s (mean) |")
    print("|---|---|---|---|---|---|---|")
    for s in range(1, 8):
        ls = [l for l in sorted(levels) if stage_of(l) == s]
        done = [l for l in ls if l in rows]
        if not done:
            continue
        first = sum(rows[l]["first"] for l in done)
        total = sum(rows[l]["seeds"] for l in done)
        mean = lambda key: sum(levels[l][key] for l in ls) / len(ls)
        print("| %d %s | %d-%d | %.1f %% (%d of %d) | %.0f | %.1f | %.1f | %.0f |" % (
            s, STAGES[s - 1], ls[0], ls[-1], 100.0 * first / total, first, total, mean("cells"),
            mean("layers"), mean("kinds"), sum(rows[l]["limit"] for l in done) / len(done)))
    print("\n## Levels\n")
    print("| level | name | cells | bubbles / layers / deepest | kinds | limit s | used s (median / slowest) | first try | tries | game overs |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    for l in sorted(levels):
        v, r = levels[l], rows.get(l)
        if not r:
            continue
        print("| %d | %s | %d | %d / %d / %d | %d | %d | %.0f / %.0f | %d of %d | %s | %d |" % (
            l, v["name"], v["cells"], v["bubbles"], v["layers"], v["deepest"], v["kinds"], r["limit"],
            r["median"], r["max"], r["first"], r["seeds"], r["tries"] or "-", r["fails"]))


if __name__ == "__main__":
    main()
