#!/usr/bin/env python3
"""Turns the level bot's lines into the balance table of docs/levels.md and the data of the curve.

Usage: balance_report.py RUN_DIR LEVELS_MD CURVE_DAT SECONDS JOBS CASUAL_ATTEMPTS EXPERT_ATTEMPTS [NOTE...]
"""
import json
import os
import sys

BEGIN = "<!-- balance:begin -->"
END = "<!-- balance:end -->"
STAGES = [("Stage 1", 0, 15), ("Stage 2", 15, 30), ("Stage 3", 30, 45), ("Stage 4", 45, 60)]


def read(path):
    with open(path) as f:
        return {e["level"]: e for e in (json.loads(line) for line in f if line.startswith("{"))}


def best_stars(e):
    return max((i for i, n in enumerate(e["stars"]) if n > 0), default=0)


def pct(n, d):
    return 100.0 * n / d if d else 0.0


def label(level):
    if level.startswith("LevelEvent"):
        return "E" + level[len("LevelEvent"):].lstrip("0").rjust(1, "0")
    return str(int(level[len("Level"):]) + 1)


def main():
    run, md, dat, seconds, jobs, casual_n, expert_n = sys.argv[1:8]
    note = " ".join(sys.argv[8:])
    ew, eb = read(os.path.join(run, "expert-worn.jsonl")), read(os.path.join(run, "expert-best.jsonl"))
    cw, cb = read(os.path.join(run, "casual-worn.jsonl")), read(os.path.join(run, "casual-best.jsonl"))
    levels = list(ew.keys())
    rows = []
    for lv in levels:
        w, b = cw[lv], cb[lv]
        rows.append({
            "level": lv,
            "ew": best_stars(ew[lv]), "eb": best_stars(eb[lv]),
            "win": pct(w["wins"], w["attempts"]), "three": pct(w["stars"][3], w["attempts"]),
            "winBest": pct(b["wins"], b["attempts"]), "threeBest": pct(b["stars"][3], b["attempts"]),
            "shots": w["meanShots"],
        })
    story = [r for r in rows if not r["level"].startswith("LevelEvent")]
    events = [r for r in rows if r["level"].startswith("LevelEvent")]

    with open(dat, "w") as f:
        for i, r in enumerate(rows):
            f.write("%d %s %.1f %.1f %.1f %.1f\n" % (i, label(r["level"]), r["win"], r["three"], r["winBest"],
                                                    r["threeBest"]))

    drops = [(story[i]["win"] - story[i + 1]["win"], story[i]["level"], story[i + 1]["level"])
             for i in range(len(story) - 1)]
    drop = max(drops) if drops else (0, "", "")
    stage_means = []
    for name, a, z in STAGES:
        part = story[a:z]
        if part:
            stage_means.append((name, sum(r["win"] for r in part) / len(part),
                                sum(r["three"] for r in part) / len(part)))
    gains = [r["winBest"] - r["win"] for r in rows]
    gains3 = [r["threeBest"] - r["three"] for r in rows]
    no_three = [r["level"] for r in rows if r["ew"] < 3]
    short = [(lv, e["attempts"] - e["stars"][3]) for lv, e in ew.items() if e["stars"][3] < e["attempts"]]
    steep = ["%s to %s (%.0f)" % (a, b, d) for d, a, b in drops if d > 20]
    only_gear = [r["level"] for r in rows if r["ew"] < 3 and r["eb"] == 3]

    out = [BEGIN, "",
           "Measured by `make balance` (%s casual attempts and %s expert attempts per level and gear, seed 1, "
           "%s s with %s processes). Win and three-star rates are the casual player's, in per cent of its "
           "attempts; expert stars are the best of its attempts.%s" % (casual_n, expert_n, seconds, jobs,
                                                            " " + note if note else ""), "",
           "| Level | Expert ★ (starting gear) | Expert ★ (best gear) | Casual win % | Casual 3★ % "
           "| Casual win % (best gear) | Casual 3★ % (best gear) | Casual shots |",
           "|---|---|---|---|---|---|---|---|"]
    for r in rows:
        out.append("| %s | %d | %d | %.0f | %.0f | %.0f | %.0f | %.1f |" % (
            r["level"], r["ew"], r["eb"], r["win"], r["three"], r["winBest"], r["threeBest"], r["shots"]))
    out += ["", "Along the map:", ""]
    for name, win, three in stage_means:
        out.append("- %s: casual win rate %.0f %%, three stars %.0f %% on average." % (name, win, three))
    if events:
        out.append("- Events: casual win rate %.0f %% on average." % (sum(r["win"] for r in events) / len(events)))
    out.append("- Largest drop between neighbouring story levels: %.0f points (%s to %s); drops over 20 points: %s." %
               (drop + (", ".join(steep) if steep else "none",)))
    lowest = min(gains)
    out.append("- The best gear raises the casual win rate by %.1f points on average, %.0f at most; %s." % (
        sum(gains) / len(gains), max(gains),
        "it never lowers it" if lowest >= 0 else "on one level it lowers it by %.0f" % -lowest))
    out.append("- It raises the casual three-star rate by %.1f points on average, %.0f at most." %
               (sum(gains3) / len(gains3), max(gains3)))
    out.append("- Levels the expert cannot finish with three stars using the starting gear: %s." %
               (", ".join(no_three) if no_three else "none"))
    out.append("- Expert attempts with the starting gear that fell short of three stars: %s." %
               (", ".join("%s (%d of %d)" % (lv, n, ew[lv]["attempts"]) for lv, n in short) if short else
                "none (%d attempts)" % sum(e["attempts"] for e in ew.values())))
    out.append("- Levels where only the best gear gives three stars: %s." %
               (", ".join(only_gear) if only_gear else "none"))
    out += ["", "![Casual win rate and three-star rate along the map](levels-curve.png)", "", END]

    text = open(md).read()
    block = "\n".join(out)
    if BEGIN in text and END in text:
        text = text[:text.index(BEGIN)] + block + text[text.index(END) + len(END):]
    else:
        text = text.rstrip("\n") + "\n\n## Balance report\n\n" + block + "\n"
    with open(md, "w") as f:
        f.write(text)


if __name__ == "__main__":
    main()
