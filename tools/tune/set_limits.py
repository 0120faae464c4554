#!/usr/bin/env python3
"""Sets every level's time limit from a measurement of how long the bot
needs: run tools/tune/tune.sh -c 700 -s 1-5 -k DIR first (first tries with
700 s a level, the runs kept), then set_limits.py DIR [LEVEL_SOURCES].

The headless game is deterministic and the time limit takes no part in play
until it runs out, so a seed that needed T seconds with a longer limit clears a
limit L on its first try exactly when T < L. Each level is given the number
of seeds that should clear it on the first try (CLEARS below: most in the
first stage, fewer stage by stage, with one or two easier "breather" levels
in every stage), and its limit is placed between the slowest of those seeds
and the next one, with a margin so a slightly slower player still makes it.
"""
import glob
import math
import os
import re
import sys

# Seeds of five that clear each level on the first try, stage by stage.
CLEARS = {
    # stage 1: shore
    1: 5, 2: 5, 3: 5, 4: 5, 5: 5, 6: 5, 7: 4, 8: 5,
    # stage 2: windy cliffs (10 and 14 breathers)
    9: 4, 10: 5, 11: 4, 12: 5, 13: 4, 14: 5, 15: 4, 16: 4, 17: 4,
    # stage 3: jungle (21, 23 breathers)
    18: 4, 19: 4, 20: 3, 21: 5, 22: 4, 23: 5, 24: 3, 25: 4, 26: 3,
    # stage 4: temple entrance (30, 34 breathers)
    27: 4, 28: 3, 29: 3, 30: 5, 31: 3, 32: 4, 33: 3, 34: 5, 35: 3,
    # stage 5: night meadow (39, 41 breathers)
    36: 3, 37: 3, 38: 3, 39: 5, 40: 3, 41: 5, 42: 3, 43: 3, 44: 3,
    # stage 6: cave (47 breather)
    45: 4, 46: 3, 47: 5, 48: 2, 49: 3, 50: 3, 51: 3, 52: 2, 53: 3,
    # stage 7: gold chamber (56, 63 breathers)
    54: 3, 55: 3, 56: 5, 57: 3, 58: 3, 59: 2, 60: 3, 61: 3, 62: 2, 63: 5, 64: 2, 65: 2,
}
MAX_SECONDS = 600


def measured(keep):
    """Seconds each seed needed, per level, from the kept run outputs."""
    times = {}
    for path in glob.glob(os.path.join(keep, "r*-*.out")):
        level = int(re.match(r"r(\d+)-", os.path.basename(path)).group(1))
        with open(path) as f:
            for line in f:
                m = re.match(r"autoplay: level (\d+) complete in ([0-9.]+) s", line)
                if m and int(m.group(1)) == level:
                    times.setdefault(level, []).append(float(m.group(2)))
    return {level: sorted(t) for level, t in times.items()}


def limit_for(times, clears):
    """A limit the `clears` fastest seeds beat and the next one does not."""
    fast = times[clears - 1]
    if clears >= len(times):
        margin = 1.25 if clears == 5 else 1.10
        return min(MAX_SECONDS, 5 * math.ceil(fast * margin / 5))
    slow = times[clears]
    wanted = 5 * math.ceil((fast * 1.05 + 3) / 5)
    if wanted >= slow:
        wanted = math.floor((fast + slow) / 2)
    return min(MAX_SECONDS, max(wanted, math.ceil(fast) + 1))


def main():
    keep = sys.argv[1]
    sources = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(__file__), "../../data/levels")
    times = measured(keep)
    for level in sorted(times):
        t = times[level]
        limit = limit_for(t, min(CLEARS[level], len(t)))
        path = os.path.join(sources, "lvl%02d.txt" % level)
        with open(path) as f:
            text = f.read()
        text = re.sub(r"(?m)^seconds:.*$", "seconds: %d" % limit, text)
        with open(path, "w") as f:
            f.write(text)
        print("%2d  %-40s limit %3d  clears %d" % (level, " ".join("%.0f" % x for x in t), limit, CLEARS[level]))


if __name__ == "__main__":
    main()
