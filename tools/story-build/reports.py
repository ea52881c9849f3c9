"""The two editor's reports of the story: its pacing against a player's day, and what
its choices change.

Both read the parsed English source (after build.finish), so they see the story exactly
as the plot scripts carry it, plus the marks that only the source holds:

    @signoff   the line says goodbye for a while ("ok walking again")
    @hook      the line leaves something to come back for ("i'll text when we see it")
    @morning   the first line of an in-story morning
    @night     the wait on this line is the companions' night

The pacing report plays one route to every ending chapter for players who start at
08:00, 13:00 and 20:00, sleep from 23:00 to 07:00 and otherwise answer within five
minutes. The choice report says, for every decision, what its branches change that the
player sees later. build.py writes both beside the source and --check keeps them fresh.
"""

import collections

DAY = 24 * 3600
STARTS = (8 * 3600, 13 * 3600, 20 * 3600)
SLEEP, WAKE = 23 * 3600, 7 * 3600
ANSWER = 300.0          # a waking player answers within five minutes...
LONG_DEFAULT = 55.0     # ...or within half of a timed choice's countdown
SILENCE = 20 * 60
LEAD = 1
GAP_BUCKETS = ((10, "under 10 s"), (60, "10-60 s"), (300, "1-5 min"), (1200, "5-20 min"),
               (3600, "20-60 min"), (3 * 3600, "1-3 h"), (None, "3 h or more"))


def clock(seconds):
    seconds = int(round(seconds))
    day, rest = divmod(seconds, DAY)
    return "day %d %02d:%02d" % (day + 1, rest // 3600, rest % 3600 // 60)


def span(seconds):
    seconds = int(round(seconds))
    if seconds >= 3600:
        return "%dh%02d" % (seconds // 3600, seconds % 3600 // 60)
    if seconds >= 60:
        return "%dm%02d" % (seconds // 60, seconds % 60)
    return "%ds" % seconds


def flatten(story, cid):
    """A chapter's lines with its chapter links followed, and the end it reaches."""
    lines, chapter = [], story.chapters[cid]
    while True:
        lines += chapter.lines
        if chapter.end[0] != "link":
            return lines, chapter.end
        chapter = story.chapters[chapter.end[1]]


def effects(lines):
    """Flag changes and pictures of a run of lines."""
    flags, pictures = [], []
    for line in lines:
        if line.trigger[:2] in ("70", "71"):
            flags.append((line.trigger[2:], 1 if line.trigger[1] == "0" else -1))
        elif line.trigger[:1] == "8":
            pictures.append(line.trigger[1:])
    return flags, pictures


def moves(story, cid, flags, diff):
    """Where a chapter leads: (answer, chapter), answer a branch slot, None for the
    default, "auto" for a check."""
    kind, data = flatten(story, cid)[1]
    if kind == "decision":
        found = [(slot, data.options[slot][0]) for slot in "ab" if slot in data.options]
        return found + ([(None, data.default)] if data.default else [])
    if kind == "goto":
        return [("auto", data)]
    if kind == "check":
        flag, value, sat, unsat = data
        return [("auto", sat if flags.get(flag, 0) > int(value) else unsat)]
    if kind == "love":
        return [("auto", data[0] if diff > 0 else data[1])]
    return []


_CHANGES = {}


def enter(story, cid, flags, diff):
    """The flags and intimacy lead after entering a chapter."""
    if (id(story), cid) not in _CHANGES:
        _CHANGES[(id(story), cid)] = (effects(flatten(story, cid)[0])[0],
                                      {"B": 1, "S": -1}.get(story.chapters[cid].intimacy, 0))
    changes, lead = _CHANGES[(id(story), cid)]
    if changes:
        flags = dict(flags)
        for flag, delta in changes:
            flags[flag] = flags.get(flag, 0) + delta
    return flags, diff + lead


def ending_routes(story):
    """For every ending chapter, the answers of the shortest route to it (breadth first
    over chapter, flags and intimacy; branches before defaults). Flags no check ahead
    reads are left out and the others, like the intimacy lead, clamped near what the
    checks compare, which keeps the search small; play() follows the real counters, so
    a route only ever shows where the story really goes."""
    live = {cid: sorted(ahead.items()) for cid, ahead in live_flags(story).items()}
    ends = {cid for cid in story.order if flatten(story, cid)[1][0] == "end"}

    def clamp(flags, cid):
        return tuple((f, max(-1, min(top, flags[f]))) for f, top in live.get(cid, ()) if f in flags)

    start = ("1", (), 0)
    parent = {start: None}
    queue = collections.deque([start])
    routes = {}
    # breadth first, so once every ending chapter has a route the rest cannot be shorter
    while queue and len(routes) < len(ends):
        state = queue.popleft()
        cid, flag_key, diff = state
        flags, diff = enter(story, cid, dict(flag_key), diff)
        if flatten(story, cid)[1][0] == "end" and cid not in routes:
            answers, at = [], state
            while parent[at] is not None:
                at, answer = parent[at]
                if answer != "auto":
                    answers.append(answer)
            routes[cid] = list(reversed(answers))
        for answer, nxt in moves(story, cid, flags, diff):
            key = (nxt, clamp(flags, nxt), max(-LEAD, min(LEAD, diff)))
            if key not in parent:
                parent[key] = (state, answer)
                queue.append(key)
    return dict(sorted(routes.items(), key=lambda item: int(item[0])))


def passing_checks(story):
    """The flag checks whose two branches only change what is said: both run, without a
    flag change or an intimacy rise, into the same next decision (or ending). Which
    branch a route takes there decides nothing about where it can go after."""
    def settles(cid, seen):
        """The decisions or endings a chapter runs into by itself, or None when a
        chapter on the way changes a flag or an intimacy score."""
        if cid in seen:
            return set()
        seen.add(cid)
        lines, (kind, data) = flatten(story, cid)
        if kind in ("decision", "end", "love"):
            return {cid}
        if effects(lines)[0] or story.chapters[cid].intimacy:
            return None
        found = set()
        for target in ([data] if kind == "goto" else [data[2], data[3]]):
            more = settles(target, seen)
            if more is None:
                return None
            found |= more
        return found

    passing = set()
    for cid in story.order:
        kind, data = flatten(story, cid)[1]
        if kind != "check":
            continue
        sat, unsat = settles(data[2], set()), settles(data[3], set())
        if sat is not None and sat == unsat and len(sat) == 1:
            passing.add(cid)
    return passing


def live_flags(story):
    """Per chapter, the flags that a check at it or after it reads, each with the
    highest value that matters to those checks (a check's threshold and one more).
    Checks that only change what is said on the way to the same decision are left out:
    a route through either branch reaches all the same places."""
    passing = passing_checks(story)
    live = {}
    for cid in story.order:
        kind, data = story.chapters[cid].end
        live[cid] = {data[0]: int(data[1]) + 2} if kind == "check" and cid not in passing else {}
    changed = True
    while changed:
        changed = False
        for cid in story.order:
            for target in successors(story.chapters[cid]):
                for flag, top in live.get(target, {}).items():
                    if live[cid].get(flag, -2) < top:
                        live[cid][flag] = top
                        changed = True
    return live


def successors(chapter):
    kind, data = chapter.end
    if kind == "decision":
        return [o[0] for o in data.options.values()] + ([data.default] if data.default else [])
    if kind in ("goto", "link"):
        return [data]
    if kind == "check":
        return [data[2], data[3]]
    if kind == "love":
        return list(data)
    return []


def awake_from(local):
    """The first moment at or after a local time (seconds since a midnight) when the
    player is awake."""
    hour = local % DAY
    if hour >= SLEEP:
        return local + DAY - hour + WAKE
    if hour < WAKE:
        return local - hour + WAKE
    return local


class Message:
    def __init__(self, at, who, line, text, marks):
        self.at, self.who, self.line, self.text, self.marks = at, who, line, text, marks


def play(story, answers, start):
    """Plays a route for a player who starts at the local time start. Returns the
    messages in order, the morning times, the ending (chapter, time) and the notes."""
    at = float(start)
    cid, flags, diff = "1", {}, 0
    answers = list(answers)
    messages, mornings, notes = [], [], []
    night_until = None
    in_night = False
    while True:
        flags, diff = enter(story, cid, flags, diff)
        lines, end = flatten(story, cid)
        for line in lines:
            at += line.wait
            marks = getattr(line, "marks", set())
            if "night" in marks:
                night_until = at
                in_night = True
            if "morning" in marks:
                mornings.append(at)
                in_night = False
            if line.text or line.trigger[:1] == "8":
                messages.append(Message(at, line.speaker, line, line.text, marks))
                if night_until is not None:
                    messages[-1].after_night = True
                    night_until = None
        kind, data = end
        if kind == "end":
            return messages, mornings, (cid, at), notes
        if kind != "decision":
            cid = moves(story, cid, flags, diff)[0][1]
            continue
        offered = at + data.prompt
        if in_night and not data.default:
            notes.append("night decision %s waits for ever: it has no default" % cid)
        countdown = data.wait if data.default and data.wait < LONG_DEFAULT else None
        default_at = offered + (countdown if countdown is not None else DAY) if data.default else None
        slot = answers.pop(0) if answers else "a"
        woken = awake_from(offered)
        answer_at = woken + (min(ANSWER, countdown / 2) if countdown is not None else ANSWER)
        if slot is None or (default_at is not None and default_at <= answer_at):
            if slot is not None:
                notes.append("%s: decision %s took its default while the player slept"
                             % (clock(default_at), cid))
            at, cid = default_at, data.default
            continue
        if woken > offered:
            notes.append("%s: decision %s waited %s for the player to wake"
                         % (clock(offered), cid, span(woken - offered)))
        target, _, pieces = data.options[slot]
        at = answer_at
        messages.append(Message(at, "P", None, "".join(pieces), set()))
        cid = target


def silences(messages):
    """Gaps of SILENCE or more before a companion's message, nights aside: (the gap,
    the last companion line before it, the message after it)."""
    found = []
    last = None
    for before, after in zip(messages, messages[1:]):
        if before.who != "P":
            last = before
        gap = after.at - before.at
        if after.who != "P" and gap >= SILENCE and not getattr(after, "after_night", False):
            found.append((gap, last, after))
    return found


def gap_counts(messages):
    counts = [0] * len(GAP_BUCKETS)
    gaps = []
    for before, after in zip(messages, messages[1:]):
        if after.who == "P" or getattr(after, "after_night", False):
            continue
        gap = after.at - before.at
        gaps.append(gap)
        for i, (limit, _) in enumerate(GAP_BUCKETS):
            if limit is None or gap < limit:
                counts[i] += 1
                break
    return counts, sorted(gaps)


def quote(text, width=60):
    text = text.replace("\n", " ")
    return text if len(text) <= width else text[:width - 3] + "..."


def pacing(story):
    routes = ending_routes(story)
    out = ["# Pacing of the shipped story (English source), written by build.py; do not edit.",
           "# The player starts at 08:00, 13:00 or 20:00, sleeps 23:00-07:00 and answers",
           "# within five minutes while awake (a timed choice within half its countdown).",
           "# Times are the player's local clock; day 1 is the day the story starts.", ""]
    seen_silences = {}
    all_gaps = {}
    worst = []
    night_waits = set()
    for start in STARTS:
        out.append("## start %s" % clock(start)[6:])
        counts_total = [0] * len(GAP_BUCKETS)
        gaps_total = []
        for cid, answers in routes.items():
            messages, mornings, (_, ended), notes = play(story, answers, start)
            steps = ["%s (+%s)" % (clock(m), span(m - p)) if p is not None else clock(m)
                     for p, m in zip([None] + mornings[:-1], mornings)]
            worst += [m - p for p, m in zip(mornings, mornings[1:])]
            out.append("ending chapter %s at %s; mornings: %s" % (cid, clock(ended), ", ".join(steps)))
            for note in notes:
                if note.startswith("night decision"):
                    night_waits.add(note)
                else:
                    out.append("  %s" % note)
            for gap, last, after in silences(messages):
                key = last.line.where if last and last.line else "-"
                seen_silences.setdefault(key, (gap, last, after))
            counts, gaps = gap_counts(messages)
            counts_total = [a + b for a, b in zip(counts_total, counts)]
            gaps_total += gaps
        all_gaps[start] = (counts_total, sorted(gaps_total))
        out.append("")
    out.append("## decisions in the companions' night (every route)")
    out += sorted(night_waits, key=lambda n: int(n.split()[2])) or ["none waits for ever"]
    out.append("")
    out.append("## silences of 20 minutes or more, nights aside (every route)")
    marked = 0
    for key, (gap, last, after) in sorted(seen_silences.items(), key=lambda kv: order_key(kv[0])):
        tags = sorted((last.marks if last else set()) & {"signoff", "hook"})
        marked += bool(tags)
        out.append("%-16s %7s  %-8s  %s  ->  %s" % (key, span(gap), "/".join(tags) or "UNMARKED",
                                                   quote(last.text if last else ""), quote(after.text, 40)))
    out.append("silences %d, after a sign-off or hook %d" % (len(seen_silences), marked))
    out.append("")
    out.append("## gaps before a companion's message, nights aside (every route)")
    for start in STARTS:
        counts, gaps = all_gaps[start]
        median = gaps[len(gaps) // 2] if gaps else 0
        out.append("start %s: %s; median %s" % (clock(start)[6:], ", ".join(
            "%s %d" % (label, n) for (_, label), n in zip(GAP_BUCKETS, counts)), span(median)))
    out.append("")
    if worst:
        out.append("consecutive mornings: %s to %s apart" % (span(min(worst)), span(max(worst))))
    return "\n".join(out) + "\n"


def order_key(where):
    name, _, number = where.partition(":")
    return (name, int(number) if number.isdigit() else 0)


def region(story, first):
    """Chapters reachable from a chapter, by the story's links (state ignored)."""
    seen, stack = set(), [first]
    while stack:
        cid = stack.pop()
        if cid in seen or cid not in story.chapters:
            continue
        seen.add(cid)
        stack += successors(story.chapters[cid])
    return seen


def readers(story):
    """Flag -> the chapters that check it; and the chapters that compare intimacy."""
    flags, love = collections.defaultdict(list), []
    for cid in story.order:
        kind, data = story.chapters[cid].end
        if kind == "check":
            flags[data[0]].append(cid)
        elif kind == "love":
            love.append(cid)
    return flags, love


def branch_traits(story, private, common, flag_readers, love_readers):
    """What a branch's own chapters carry that the player can see later."""
    flags, pictures, endings, forks = set(), set(), set(), set()
    intimacy = set()
    for cid in private:
        chapter = story.chapters[cid]
        changed, pics = effects(chapter.lines)
        flags.update("%s%s" % (f, "+" if d > 0 else "-") for f, d in changed
                     if any(r in common or r in private for r in flag_readers.get(f, [])))
        pictures.update(pics)
        if chapter.intimacy and any(r in common for r in love_readers):
            intimacy.add(chapter.intimacy)
        if chapter.end[0] == "end":
            endings.add(chapter.end[1])
        if chapter.end[0] in ("decision", "check", "love"):
            forks.add(cid)
    return flags, pictures, endings, forks, intimacy


def choices(story):
    flag_readers, love_readers = readers(story)
    out = ["# What each decision's branches change later (English source), written by",
           "# build.py; do not edit. A branch's own chapters are those only it reaches;",
           "# 'flavour' means both branches rejoin with nothing the player sees later:",
           "# no flag that a check reads, no picture, no ending, no further fork of its own.",
           "# Intimacy rises are listed apart: the finale's comparison reads their sum.", ""]
    two_way = flavour = 0
    by_day = collections.defaultdict(lambda: [0, 0])
    for cid in story.order:
        chapter = story.chapters[cid]
        if chapter.end[0] != "decision" or len(chapter.end[1].options) < 2:
            continue
        decision = chapter.end[1]
        a, b = decision.options["a"][0], decision.options["b"][0]
        reach_a, reach_b = region(story, a), region(story, b)
        common = reach_a & reach_b
        traits = []
        for slot, reach in (("a", reach_a), ("b", reach_b)):
            traits.append(branch_traits(story, reach - common, common, flag_readers, love_readers))
        seen = []
        labels = ("flags read", "pictures", "endings", "chapters")
        for index, label in enumerate(labels):
            if traits[0][index] != traits[1][index]:
                seen.append("%s %s | %s" % (label, show(traits[0][index]), show(traits[1][index])))
        intimacy = traits[0][4] != traits[1][4]
        two_way += 1
        day = chapter.source.split(".")[0]
        by_day[day][0] += 1
        if not seen:
            flavour += 1
        else:
            by_day[day][1] += 1
        out.append("%-5s %-8s %s%s" % (cid, day, "; ".join(seen) if seen else "flavour",
                                      " (intimacy %s | %s)" % (show(traits[0][4]), show(traits[1][4]))
                                      if intimacy else ""))
    out.append("")
    out.append("## flags")
    raised = collections.defaultdict(list)
    for cid in story.order:
        for flag, delta in effects(story.chapters[cid].lines)[0]:
            raised[flag].append(cid + ("+" if delta > 0 else "-"))
    for flag in sorted(set(raised) | set(flag_readers)):
        out.append("flag %s: changed in %s; read in %s" % (
            flag, " ".join(raised.get(flag, [])) or "nothing",
            " ".join(flag_readers.get(flag, [])) or "NOTHING"))
    out.append("")
    out.append("two-way choices %d: flavour %d, with a later consequence %d" % (two_way, flavour, two_way - flavour))
    for day in sorted(by_day):
        total, biting = by_day[day]
        out.append("%s: %d of %d change something later" % (day, biting, total))
    return "\n".join(out) + "\n"


def show(values):
    return ",".join(sorted(values)) if values else "-"


REPORTS = {"pacing.txt": pacing, "choices.txt": choices}
