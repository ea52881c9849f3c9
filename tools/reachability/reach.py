#!/usr/bin/env python3
"""Reachability report of a plot-script folder.

Reads the folder's tables the way the story engine does (chapters with their chapter
links, decisions, flag checks, intimacy checks, intimacy rises, pictures, endings) and
searches the answers breadth-first over the story state (chapter, flag counters,
intimacy scores). For every ending, every picture, every achievement and every chapter
it reports an answer sequence that reaches it, in the form the story tool's `simulate`
takes (`"answer": {"policy": "list", "list": [...]}`: a branch position per decision,
null to let the default be taken). Achievements that need several playthroughs (the
unlocked chapters and pictures add up across restarts) get a list of runs.

Usage:
  reach.py FOLDER [--report FILE.json] [--scenarios DIR] [--verify OSSEL_STORY]

--scenarios writes one simulate scenario per run of the report into DIR (named after
what the run reaches); --verify plays every run with `OSSEL_STORY simulate` and checks
that the simulator enters the same chapters, reaches the same ending and receives the
same pictures as the search predicted.
Exit status 0 when every ending, picture, achievement and chapter is reachable.
"""

import collections
import csv
import io
import json
import os
import subprocess
import sys
import tempfile

AC_RULES = {
    1: ("any", ["3331", "3332", "3333", "3334"]),
    4: ("all", ["3030"]),
    5: ("any", ["2922", "2920", "2921", "2953"]),
    6: ("any", ["2212", "2211"]),
    7: ("all", ["920", "1606"]),
    8: ("all", ["919", "1605"]),
    9: ("all", ["1002", "1407"]),
    11: ("all", ["802", "1303", "1815", "1822"]),
    12: ("all", ["9904", "9905", "602", "9901"]),
    13: ("all", ["2212", "2507", "2953"]),
}
AC_PICTURES = {2: [["11"]], 3: [["12"]], 10: [["2"], ["5", "6"], ["8", "9"]],
               14: [[str(n)] for n in range(1, 13)]}
AC15 = (
    "401 101 102 105 106 109 110 112 113 115 116 118 119 120 121 122 125 126 202 203 "
    "204 205 207 209 211 212 214 215 217 218 221 222 226 227 702 703 705 706 707 604 "
    "605 606 607 608 609 610 302 602 603 614 615 618 616 617 623 804 806 807 809 808 "
    "810 811 814 815 816 819 820 1002 1003 902 903 904 908 909 912 913 915 916 919 920 "
    "923 924 926 927 930 931 1302 1202 1308 1309 1311 1314 1317 1315 1316 1605 1606 "
    "1609 1610 1402 1403 1405 1407 1408 1411 1412 1415 1416 1419 1420 1421 1422 1425 "
    "1426 1427 1428 1429 1430 1431 1436 1437 1438 1439 1440 1441 1802 1805 1806 1811 "
    "1814 1815 1817 1818 1820 1822 1823 1826 1827 1829 1830 1832 1834 1835 1836 1837 "
    "1901 2001 2801 1902 1906 1907 1908 1911 1912 1914 1915 1916 1917 2623 2625 1922 "
    "1923 3502 3503 2202 2203 2206 2212 2002 2006 2007 2008 2011 2012 2014 3201 2015 "
    "2016 2017 3303 3306 3309 3312 2501 2502 2507 2021 2022 2802 2803 2902 2906 2910 "
    "2914 2915 2916 2953 2117 3016 100 9904 9905 709 710 711 712 713 714 715 2104 2105 "
    "2106 2107 2108 2109 2110 2111 2112 2113 2114 2115 2302 2303 2304 2305 2306 2307 "
    "2308 2309 2310 2311 2312 2314 2405 2406 2407 2408 2409 2410 2411 2412 2414 2402 "
    "2403 2404 3349 3406 3408 3412 151 154 153 161 719 1303 1304 1320 1321 1502 1503 "
    "1504 1839 1840 2603 3202 1102 1103 802 1602 3361 3019 3020 3021 3022 3091 3023 "
    "3026 3027 3028 3029 3030 3203 1106 1104 1603 2508"
).split()
AC_RULES[15] = ("all", AC15)


def read_rows(path, ncol):
    with open(path, encoding="utf-8-sig", newline="") as handle:
        text = handle.read().strip("\r\n")
    return [(row + [""] * ncol)[:ncol] for row in csv.reader(io_lines(text))]


def io_lines(text):
    return io.StringIO(text, newline="")


def strip_zeros(text):
    return text.lstrip("0")


class Folder:
    def __init__(self, path):
        self.path = path
        self.chapters = {}
        files = sorted(f for f in os.listdir(path) if f.endswith(".csv"))
        for name in files:
            rows = read_rows(os.path.join(path, name), 7)
            current, start = None, 0
            for i, row in enumerate(rows):
                cid = row[0].strip()
                if not cid:
                    continue
                if current is None:
                    current = cid  # rows above a file's first id belong to it
                else:
                    self.chapters[current] = rows[start:i]
                    current, start = cid, i
            self.chapters[current if current is not None else ""] = rows[start:]
        self.decisions = {r[0]: r for r in read_rows(os.path.join(path, "DecisionTree", "TestTree.csv"), 8)}
        self.flags = {r[0]: r for r in read_rows(os.path.join(path, "FlagTree", "FlagTree.csv"), 3)}
        self.love = {r[0]: r for r in read_rows(os.path.join(path, "IntimacyTree", "IntimacyTree.csv"), 3)}
        self.rises = {}
        for r in read_rows(os.path.join(path, "IntimacyTree", "IntimacyTrigger.csv"), 2):
            self.rises[r[0]] = "B"
            self.rises[r[1]] = "S"
        self._flat = {}

    def flatten(self, cid):
        """Lines of a chapter with its chapter links followed, as the engine's lookup."""
        if cid in self._flat:
            return self._flat[cid]
        out, visited, rows, i = [], [cid], self.chapters[cid], 0
        while True:
            if i >= len(rows):
                raise ValueError("Chapter #%s is not short-circuiting." % cid)
            row = rows[i]
            out.append(row)
            trig = row[4].strip()
            if trig[:1] in ("1", "2", "5", "6"):
                break
            if trig[:1] == "9":
                target = strip_zeros(trig[1:])
                if target in visited:
                    raise ValueError("Ring reference between chapters.")
                visited.append(target)
                rows, i = self.chapters[target], 0
                continue
            i += 1
        self._flat[cid] = out
        return out


def step(folder, cid, flags, diff):
    """Enters a chapter: its line effects, then where it can lead.

    diff is Brannoc's intimacy score minus Sillo's: all an intimacy check compares.
    Returns (flags, diff, pictures, ending, moves), moves a list of
    (answer, next chapter) with answer a branch position, None for a default,
    or "auto" for a check."""
    flags = dict(flags)
    pictures = []
    lines = folder.flatten(cid)
    for row in lines:
        trig = row[4].strip()
        if trig[:1] == "7":
            fid = strip_zeros(trig[2:])
            flags[fid] = flags.get(fid, 0) + (1 if trig[1] == "0" else -1)
        elif trig[:1] == "8":
            pictures.append(strip_zeros(trig[1:]))
    who = folder.rises.get(cid)
    if who:
        diff += 1 if who == "B" else -1
    last = lines[-1][4].strip()
    moves, ending = [], None
    if last[0] == "1":
        d = folder.decisions[strip_zeros(last[1:])]
        position = 0
        for column in (1, 2):
            if d[column].strip():
                moves.append((position, d[column]))
                position += 1
        if d[3].strip():
            moves.append((None, d[3]))
    elif last[0] == "6":
        value, row_id = int(last[1]), last[2:5]
        flag = row_id[0]
        row = folder.flags[row_id]
        moves.append(("auto", row[1] if flags.get(flag, 0) > value else row[2]))
    elif last[0] == "5":
        row = folder.love[strip_zeros(last[1:])]
        moves.append(("auto", row[1] if diff > 0 else row[2]))
    elif last[0] == "2":
        ending = strip_zeros(last[1:])
    return flags, diff, pictures, ending, moves


def live_flags(folder):
    """Per chapter, the flags that a check at it or after it can still read. A flag no
    check ahead reads cannot change where the story goes, so states that differ only in
    it are one state: without this, every flag of an early branch multiplies the rest of
    the search."""
    reads, nexts = {}, {}
    for cid in folder.chapters:
        try:
            last = folder.flatten(cid)[-1][4].strip()
        except (ValueError, KeyError):
            continue
        reads[cid], nexts[cid] = set(), []
        if last[:1] == "1" and strip_zeros(last[1:]) in folder.decisions:
            d = folder.decisions[strip_zeros(last[1:])]
            nexts[cid] = [d[c] for c in (1, 2, 3) if d[c].strip()]
        elif last[:1] == "6" and last[2:5] in folder.flags:
            row = folder.flags[last[2:5]]
            reads[cid].add(last[2])
            nexts[cid] = [row[1], row[2]]
        elif last[:1] == "5" and strip_zeros(last[1:]) in folder.love:
            row = folder.love[strip_zeros(last[1:])]
            nexts[cid] = [row[1], row[2]]
    live = {cid: set(r) for cid, r in reads.items()}
    changed = True
    while changed:
        changed = False
        for cid, targets in nexts.items():
            for target in targets:
                extra = live.get(target, set()) - live[cid]
                if extra:
                    live[cid] |= extra
                    changed = True
    return live


def search(folder):
    """Breadth-first over story states; the first path to each chapter wins."""
    live = live_flags(folder)
    start = ("1", (), 0)
    parent = {start: None}
    queue = collections.deque([start])
    first_path = {}
    info = {}
    while queue:
        state = queue.popleft()
        cid, flags, diff = state
        flags2, diff2, pictures, ending, moves = step(folder, cid, dict(flags), diff)
        info[state] = (pictures, ending)
        if cid not in first_path:
            first_path[cid] = state
        for answer, nxt in moves:
            key = state_key(live, nxt, flags2, diff2)
            if key not in parent:
                parent[key] = (state, answer)
                queue.append(key)
    return parent, first_path, info, live


def state_key(live, cid, flags, diff):
    ahead = live.get(cid, ())
    return (cid, tuple(sorted((f, v) for f, v in flags.items() if f in ahead)), diff)


def chain_to(parent, state):
    """The BFS path from the start to a state: [(state, answer that led into it)]."""
    chain = []
    while state is not None:
        link = parent[state]
        chain.append((state, link[1] if link else None))
        state = link[0] if link else None
    chain.reverse()
    return chain


def describe(chain, info):
    """The answers, chapters, pictures and ending of a playthrough."""
    return {"answers": [a for _, a in chain[1:] if a != "auto"],
            "chapters": [s[0] for s, _ in chain],
            "pictures": [p for s, _ in chain for p in info[s][0]],
            "ending": info[chain[-1][0]][1]}


def compact_json(value, depth=0):
    """JSON with one answer sequence per line, so the report reads as a table."""
    pad = "  " * (depth + 1)
    if isinstance(value, dict) and value:
        items = ["%s%s: %s" % (pad, json.dumps(k), compact_json(v, depth + 1)) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + "  " * depth + "}"
    if isinstance(value, list) and value and isinstance(value[0], list):
        items = [pad + json.dumps(v, separators=(",", ":")) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + "  " * depth + "]"
    return json.dumps(value, separators=(",", ":"))


def main(argv):
    if not argv:
        print(__doc__)
        return 2
    folder = Folder(argv[0])
    report_path = argv[argv.index("--report") + 1] if "--report" in argv else None
    scenario_dir = argv[argv.index("--scenarios") + 1] if "--scenarios" in argv else None
    parent, first_path, info, live = search(folder)
    runs = {}
    covered = set()

    def moves_of(state):
        cid, flags, diff = state
        flags2, diff2, _, _, moves = step(folder, cid, dict(flags), diff)
        return [(answer, state_key(live, nxt, flags2, diff2)) for answer, nxt in moves]

    def run_to(state):
        """Reaches a state, then plays on to an ending preferring chapters no run has
        unlocked yet; the run is kept."""
        chain = chain_to(parent, state)
        while info[chain[-1][0]][1] is None:
            options = moves_of(chain[-1][0])
            if not options:
                break
            answer, nxt = next((m for m in options if m[1][0] not in covered), options[0])
            chain.append((nxt, answer))
        run = describe(chain, info)
        runs[json.dumps(run["answers"])] = run
        covered.update(run["chapters"])
        return run

    start = chain_to(parent, first_path["1"])[0][0]
    while True:
        before = len(covered)
        run_to(start)
        if len(covered) == before:
            break
    problems = []
    chapter_runs = {}
    # chapters only ever spliced in by a chapter link are never entered on their own
    spliced = {strip_zeros(row[4].strip()[1:]) for rows in folder.chapters.values()
               for row in rows if row[4].strip()[:1] == "9"}
    for cid in sorted(folder.chapters, key=lambda c: int(c) if c.isdigit() else -1):
        if cid in spliced and cid not in first_path:
            continue
        if cid not in first_path:
            problems.append("chapter %s is unreachable" % cid)
            continue
        known = next((r for r in runs.values() if cid in r["chapters"]), None)
        chapter_runs[cid] = known or run_to(first_path[cid])
    endings, pictures = {}, {}
    for state, (pics, ending) in info.items():
        if ending and ending not in endings:
            endings[ending] = run_to(state)
        for p in pics:
            if p not in pictures:
                pictures[p] = run_to(state)
    for e in ("1", "2", "3"):
        if e not in endings:
            problems.append("ending %s is unreachable" % e)
    for p in range(1, 13):
        if str(p) not in pictures:
            problems.append("picture %d is unreachable" % p)
    achievements = {}
    for n, (mode, ids) in sorted(AC_RULES.items()):
        missing = [c for c in ids if c not in chapter_runs]
        if mode == "all" and missing or mode == "any" and len(missing) == len(ids):
            problems.append("achievement %d is unreachable (%s)" % (n, ", ".join(missing)))
            continue
        needed = set(ids if mode == "all" else [next(c for c in ids if c in chapter_runs)])
        # greedy cover: the run that unlocks most of what is still needed, each time
        candidates = list(runs.values())
        chosen = []
        while needed:
            best = max(candidates, key=lambda r: len(needed.intersection(r["chapters"])))
            chosen.append(best)
            needed -= set(best["chapters"])
        achievements[str(n)] = chosen
    for n, groups in sorted(AC_PICTURES.items()):
        chosen, have = [], set()
        for group in groups:
            if have.intersection(group):
                continue
            found = next((g for g in group if g in pictures), None)
            if found is None:
                problems.append("achievement %d is unreachable (picture %s)" % (n, group))
                break
            chosen.append(pictures[found])
            have.update(pictures[found]["pictures"])
        achievements[str(n)] = chosen
    summary = {
        "chapters": len(folder.chapters),
        "reachable_chapters": len(chapter_runs),
        "states": len(info),
        "endings": {e: r["answers"] for e, r in sorted(endings.items())},
        "pictures": {p: r["answers"] for p, r in sorted(pictures.items(), key=lambda x: int(x[0]))},
        "achievements": {n: [r["answers"] for r in rs] for n, rs in
                         sorted(achievements.items(), key=lambda x: int(x[0]))},
        "problems": problems,
    }
    for problem in problems:
        print("problem: %s" % problem, file=sys.stderr)
    print("chapters %d, reachable %d, states %d, endings %s, pictures %d, achievements %d, "
          "runs for achievement 15: %d, problems %d"
          % (summary["chapters"], summary["reachable_chapters"], summary["states"],
             ",".join(sorted(endings)), len(pictures), len(achievements),
             len(achievements.get("15", [])), len(problems)))
    if report_path:
        with open(report_path, "w", encoding="utf-8") as handle:
            handle.write(compact_json(summary) + "\n")
    named = {}
    for e, r in endings.items():
        named["ending-%s" % e] = r
    for p, r in pictures.items():
        named["picture-%s" % p] = r
    for n, rs in achievements.items():
        for i, r in enumerate(rs, 1):
            named["achievement-%s-run%d" % (n, i)] = r

    def scenario_of(run, where):
        scripts = os.path.relpath(os.path.abspath(argv[0]), os.path.abspath(where))
        return {"scripts": scripts, "until_s": 3000000,
                "answer": {"policy": "list", "list": run["answers"], "delay_s": 2.0}}

    if scenario_dir:
        os.makedirs(scenario_dir, exist_ok=True)
        for name, r in sorted(named.items()):
            with open(os.path.join(scenario_dir, name + ".json"), "w", encoding="utf-8") as h:
                json.dump(scenario_of(r, scenario_dir), h)
                h.write("\n")
    if "--verify" in argv:
        tool = argv[argv.index("--verify") + 1]
        played = {}
        with tempfile.TemporaryDirectory() as where:
            for name, r in sorted(named.items()):
                key = json.dumps(r["answers"])
                if key not in played:
                    path = os.path.join(where, "run.json")
                    with open(path, "w", encoding="utf-8") as h:
                        json.dump(scenario_of(r, where), h)
                    out = subprocess.run([tool, "simulate", path], capture_output=True, text=True)
                    events = [json.loads(l) for l in out.stdout.splitlines() if l.strip()]
                    played[key] = (
                        [e["chapter"] for e in events if e.get("ev") == "ChapterChanged"],
                        [e["ending"] for e in events if e.get("ev") == "EndingReached"],
                        sorted({e["cg"] for e in events if e.get("ev") == "MessageReceived" and e.get("cg")}),
                        out.returncode)
                chapters, ending, cgs, code = played[key]
                if code != 0 or chapters != r["chapters"][1:] or ending != [r["ending"]] \
                        or cgs != sorted(set(r["pictures"])):
                    problems.append("simulator disagrees on %s (exit %d, ending %s)" % (name, code, ending))
                    print("problem: simulator disagrees on %s" % name, file=sys.stderr)
        print("verified %d runs with the simulator" % len(played))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
