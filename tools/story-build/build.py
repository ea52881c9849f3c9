#!/usr/bin/env python3
"""Builds the six plot-script folders from the story source.

The English story is written in a compact source (tools/story-build/source/*.story,
described in tools/story-build/README.md); it fixes the structure (chapters, waits,
senders, triggers, decisions, checks) and the English texts. Every other language
is a folder of text files (tools/story-build/text/<lang>/*.txt) that gives, chapter by
chapter, the translated texts in the order of the English ones. A folder is produced only
from a complete translation, so every language ships the same chapters, triggers and waits.

Usage:
  build.py                 write every folder whose translation is complete
  build.py --export-keys   also write text/en.tsv (every text key and its English text)
  build.py --check         write nothing; report every problem of the source and of each
                           translation (missing, extra, repeated or misfitting blocks) and
                           every committed CSV that differs from what the sources build
  build.py --stamp LANG... after bringing those translations up to date with the English:
                           record which English each chapter was translated from
                           (text/<lang>/english.stamp); a chapter whose English changes
                           later is reported until its translation is stamped again
  --source DIR, --text DIR, --content DIR   read the story from DIR, translations from
                           DIR/<lang>, write or compare the folders under DIR (defaults:
                           source/, text/ and the repository's content/)
  --reports DIR            write or compare the pacing and choice reports (reports.py)
                           there (default: reports/ beside the source folder)
Exit status 0 when nothing is wrong, 1 with problems, 2 when the source does not parse.
"""

import csv
import hashlib
import io
import os
import re
import sys

sys.dont_write_bytecode = True  # the source tree stays free of caches
import reports  # noqa: E402  (after the line above)

ROOT = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.abspath(os.path.join(ROOT, "..", ".."))
SOURCE_DIR = os.path.join(ROOT, "source")
TEXT_DIR = os.path.join(ROOT, "text")

LANGUAGES = [
    ("en", "EnglishPlotScripts"),
    ("fr", "FrenchPlotScripts"),
    ("de", "GermanPlotScripts"),
    ("ja", "JapanesePlotScripts"),
    ("zhs", "ChineseSimplifiedPlotScripts"),
    ("zht", "PlotScripts"),
]

SPEAKERS = {
    "S": ("Sillo", "0"),
    "B": ("Brannoc", "0"),
    "N": ("notice", "2"),
    "P": ("player", "1"),
    "R": ("rune", "3"),
    "X": ("", "0"),
}

# Every chapter the game's code names must exist in the story.
REQUIRED = (
    "1 161 801 802 803 822 1301 1302 1303 1323 1801 1802 1813 "
    "3303 3327 3309 3305 3315 3331 3332 3333 3334 3030 "
    "2922 2920 2921 2953 2212 2211 920 1606 919 1605 1002 1407 "
    "1815 1822 9904 9905 602 9901 2507"
).split()


# Marks for the pacing report, kept in the source only (reports.py says what each means).
MARKS = {"signoff", "hook", "morning", "night"}


class SourceError(Exception):
    pass


def fmt_num(value):
    """Writes a number the way an author would: no trailing zeros."""
    if abs(value - round(value)) < 1e-9:
        return str(int(round(value)))
    return ("%.3f" % value).rstrip("0").rstrip(".")


def parse_duration(token):
    match = re.fullmatch(r"(\d+(?:\.\d+)?)([smh]?)", token)
    if not match:
        raise SourceError("bad duration %r" % token)
    value = float(match.group(1))
    return value * {"": 1, "s": 1, "m": 60, "h": 3600}[match.group(2)]


def typing_time(text):
    """Seconds a companion types a line: also the wait between lines in skip mode."""
    if not text.strip():
        return 0.5
    return round(min(6.0, max(1.2, 0.8 + len(text) / 16.0)), 1)


def expand_trigger(token):
    shorthand = [
        (r"\+([0-9a-z])", lambda m: "70" + m.group(1)),
        (r"-([0-9a-z])", lambda m: "71" + m.group(1)),
        (r"pic(\d+)", lambda m: "8" + m.group(1)),
        (r"bgm(\w{4})", lambda m: "4" + m.group(1)),
        (r"fx(\d{4})", lambda m: "3" + m.group(1)),
        (r"cue(\d+)", lambda m: "B" + m.group(1)),
        (r"cut(\d+)", lambda m: "C" + m.group(1)),
    ]
    for pattern, make in shorthand:
        match = re.fullmatch(pattern, token)
        if match:
            return make(match)
    raise SourceError("unknown trigger %r" % token)


class Line:
    def __init__(self, speaker, wait, typing, trigger, text, where):
        self.speaker = speaker
        self.wait = wait
        self.typing = typing
        self.trigger = trigger
        self.text = text
        self.where = where
        self.marks = set()


class Chapter:
    def __init__(self, cid, note, source, where):
        self.id = cid
        self.note = note
        self.source = source
        self.where = where
        self.lines = []
        self.end = None  # ("decision"|"goto"|"check"|"love"|"end"|"link", data)
        self.intimacy = None


class Decision:
    def __init__(self, did, where):
        self.id = did
        self.where = where
        self.default = ""
        self.wait = 0.0
        self.prompt = 1.5
        self.options = {}  # "a"/"b" -> (chapter, button, [pieces])


class Story:
    def __init__(self):
        self.chapters = {}
        self.order = []
        self.decisions = {}
        self.flags = []  # (row id, satisfied, unsatisfied)
        self.love = []  # (id, brannoc chapter, sillo chapter)
        self.cutscenes = []  # (id, [(note, count, trigger)])
        self.goto_count = 0
        self.flag_rows = {}


def parse_line(body, where):
    if "|" in body:
        head, text = body.split("|", 1)
        text = text.strip()
    else:
        head, text = body, ""
    tokens = head.split()
    if tokens[0].startswith("#"):
        # a bare trigger (a flag change) takes no time of its own
        tokens = ["X", "0/0"] + tokens
    speaker = tokens[0]
    if speaker not in SPEAKERS:
        raise SourceError("%s: unknown speaker %r" % (where, speaker))
    wait = None
    typing = None
    trigger = ""
    marks = set()
    for token in tokens[1:]:
        if token.startswith("@"):
            if token[1:] not in MARKS:
                raise SourceError("%s: unknown mark %r" % (where, token))
            marks.add(token[1:])
        elif token.startswith("#"):
            if trigger:
                raise SourceError("%s: two triggers on one line" % where)
            trigger = expand_trigger(token[1:])
        elif "/" in token:
            w, t = token.split("/", 1)
            wait = parse_duration(w) if w else None
            typing = parse_duration(t)
        else:
            wait = parse_duration(token)
    if typing is None:
        typing = typing_time(text)
    if wait is None:
        wait = typing + 1.0 if text else 1.0
    if text and speaker == "X":
        raise SourceError("%s: X lines carry no text" % where)
    if not text and speaker in "SBNPR" and not trigger:
        raise SourceError("%s: empty line" % where)
    line = Line(speaker, wait, typing, trigger, text, where)
    line.marks = marks
    return line


def parse_sources(source_dir):
    story = Story()
    files = sorted(f for f in os.listdir(source_dir) if f.endswith(".story"))
    for name in files:
        path = os.path.join(source_dir, name)
        chapter = None
        decision = None
        with open(path, encoding="utf-8") as handle:
            for number, raw in enumerate(handle, 1):
                where = "%s:%d" % (name, number)
                line = raw.rstrip("\n")
                stripped = line.strip()
                if not stripped or stripped.startswith("//"):
                    continue
                if stripped.startswith("=="):
                    match = re.fullmatch(r"==\s*(\d+)\s*(\+[BS])?\s*(.*)", stripped)
                    if not match:
                        raise SourceError("%s: bad chapter header" % where)
                    cid = match.group(1)
                    if cid in story.chapters:
                        raise SourceError("%s: chapter %s repeated" % (where, cid))
                    chapter = Chapter(cid, match.group(3), name, where)
                    if match.group(2):
                        chapter.intimacy = match.group(2)[1]
                    story.chapters[cid] = chapter
                    story.order.append(cid)
                    decision = None
                    continue
                if stripped.startswith("cutscene"):
                    parts = stripped.split()
                    story.cutscenes.append((parts[1], []))
                    chapter = None
                    continue
                if chapter is None:
                    if story.cutscenes and re.match(r"\d+\s", stripped):
                        count, rest = stripped.split(None, 1)
                        trig, _, note = rest.partition("|")
                        story.cutscenes[-1][1].append(
                            (note.strip(), int(count), expand_trigger(trig.strip()[1:])))
                        continue
                    raise SourceError("%s: text outside a chapter" % where)
                if chapter.end is not None and not (decision and re.match(r"[ab]\s", stripped)):
                    raise SourceError("%s: line after the chapter's end" % where)
                if stripped.startswith("?"):
                    decision = Decision(chapter.id, where)
                    for token in stripped[1:].split():
                        key, _, value = token.partition("=")
                        if key == "default":
                            decision.default = value
                        elif key == "wait":
                            decision.wait = parse_duration(value)
                        elif key == "prompt":
                            decision.prompt = parse_duration(value)
                        else:
                            raise SourceError("%s: unknown decision key %r" % (where, key))
                    chapter.end = ("decision", decision)
                    story.decisions[chapter.id] = decision
                    continue
                if decision and re.match(r"[ab]\s", stripped):
                    slot = stripped[0]
                    parts = [p.strip() for p in stripped[1:].split("|")]
                    if len(parts) != 3:
                        raise SourceError("%s: option needs 'chapter | button | reply'" % where)
                    pieces = [p.strip() for p in parts[2].split("~")] if parts[2] else []
                    if any(not p for p in pieces):
                        raise SourceError("%s: empty reply piece" % where)
                    # a trailing space keeps the pieces of a reply apart when typed
                    pieces = [p + " " if i < len(pieces) - 1 else p
                              for i, p in enumerate(pieces)]
                    decision.options[slot] = (parts[0], parts[1], pieces)
                    continue
                word = stripped.split()[0]
                if word == "->":
                    chapter.end = ("goto", stripped.split()[1])
                    continue
                if word == "if":
                    match = re.fullmatch(r"if\s+([0-9a-z])\s*>\s*(\d)\s+(\d+)\s+(\d+)", stripped)
                    if not match:
                        raise SourceError("%s: use 'if F>V SAT UNSAT'" % where)
                    chapter.end = ("check", match.groups())
                    continue
                if word == "love":
                    parts = stripped.split()
                    chapter.end = ("love", (parts[1], parts[2]))
                    continue
                if word == "end":
                    chapter.end = ("end", stripped.split()[1])
                    continue
                if word == "link":
                    chapter.end = ("link", stripped.split()[1])
                    continue
                chapter.lines.append(parse_line(stripped, where))
    return story


def flag_row(story, flag, key):
    """A flag-table row id: the flag's digit and two more characters."""
    counter = story.flag_rows.get(flag, 0) + 1
    story.flag_rows[flag] = counter
    digits = "0123456789abcdefghijklmnopqrstuvwxyz"
    if counter >= 36 * 36:
        raise SourceError("too many checks of flag %s (%s)" % (flag, key))
    return flag + digits[counter // 36] + digits[counter % 36]


def finish(story):
    """Turns every chapter's end into a trigger on its last row."""
    for cid in story.order:
        chapter = story.chapters[cid]
        if chapter.end is None:
            raise SourceError("%s: chapter %s has no end" % (chapter.where, cid))
        kind, data = chapter.end
        if kind == "decision":
            trigger = "1" + cid
            if not data.options:
                raise SourceError("%s: decision without options" % data.where)
        elif kind == "goto":
            row = flag_row(story, "0", cid)
            story.flags.append((row, data, data))
            trigger = "60" + row
        elif kind == "check":
            flag, value, sat, unsat = data
            row = flag_row(story, flag, cid)
            story.flags.append((row, sat, unsat))
            trigger = "6" + value + row
        elif kind == "love":
            story.love.append((cid, data[0], data[1]))
            trigger = "5" + cid
        elif kind == "end":
            trigger = "2" + data
        else:
            trigger = "9" + data
        if chapter.lines and not chapter.lines[-1].trigger:
            chapter.lines[-1].trigger = trigger
        else:
            chapter.lines.append(Line("X", 0.0, 0.0, trigger, "", chapter.where))


def successors(story, chapter):
    kind, data = chapter.end
    if kind == "decision":
        targets = [opt[0] for opt in data.options.values()]
        if data.default:
            targets.append(data.default)
        return targets
    if kind == "goto":
        return [data]
    if kind == "check":
        return [data[2], data[3]]
    if kind == "love":
        return list(data)
    if kind == "link":
        return [data]
    return []


def validate(story):
    problems = []
    for cid in story.order:
        chapter = story.chapters[cid]
        for line in chapter.lines:
            # the engine makes a picture line with text two messages, both with the picture
            if line.trigger.startswith("8") and line.text:
                problems.append("%s: a picture line carries text; put its caption on the next line"
                                % line.where)
        for target in successors(story, chapter):
            if target not in story.chapters:
                problems.append("%s: chapter %s leads to unknown %s" % (chapter.where, cid, target))
        if chapter.end[0] == "link" and story.chapters.get(chapter.end[1]) is chapter:
            problems.append("%s: chapter %s links to itself" % (chapter.where, cid))
    for cid in REQUIRED:
        if cid not in story.chapters:
            problems.append("required chapter %s is missing" % cid)
    ups = {"B": 0, "S": 0}
    for chapter in story.chapters.values():
        if chapter.intimacy:
            ups[chapter.intimacy] += 1
    if ups["B"] != ups["S"]:
        problems.append("intimacy rises: Brannoc %d, Sillo %d; the table needs equal columns"
                        % (ups["B"], ups["S"]))
    seen = set()
    stack = ["1"]
    while stack:
        cid = stack.pop()
        if cid in seen or cid not in story.chapters:
            continue
        seen.add(cid)
        stack.extend(successors(story, story.chapters[cid]))
    for cid in story.order:
        if cid not in seen:
            problems.append("chapter %s cannot be reached from chapter 1" % cid)
    for row in story.decisions.values():
        if row.default and row.default not in story.chapters:
            problems.append("decision %s: unknown default %s" % (row.id, row.default))
    return problems


def text_keys(story):
    """Every translatable text of the story, keyed, in story order."""
    keys = []
    for cid in story.order:
        for index, line in enumerate(story.chapters[cid].lines, 1):
            if line.text:
                keys.append(("c%s.%d" % (cid, index), line.text))
        chapter = story.chapters[cid]
        if chapter.end[0] == "decision":
            for slot in "ab":
                if slot in chapter.end[1].options:
                    _, button, pieces = chapter.end[1].options[slot]
                    keys.append(("d%s.%s" % (cid, slot), button))
                    for k, piece in enumerate(pieces, 1):
                        keys.append(("d%s.%s.%d" % (cid, slot, k), piece))
    return keys


SPACED = {"en", "fr", "de"}  # languages whose reply pieces are joined by a space


def read_texts(story, lang, text_dir):
    """A translation: <text_dir>/<lang>/*.txt, one block per chapter in the source's order.

    A block starts with "== <chapter id>" and lists the chapter's texts in order, one a
    line (rune lines and notices included), then its options as "a BUTTON | PIECE ~ PIECE"
    and "b ...". Returns (texts by key, problems), or (None, []) when the language has no
    folder. A block that does not fit its chapter gives a problem and no texts, so every
    drift from the English is reported at once, not only the first."""
    folder = os.path.join(text_dir, lang)
    if not os.path.isdir(folder):
        return None, []
    texts = {}
    problems = []
    seen = {}
    for name in sorted(f for f in os.listdir(folder) if f.endswith(".txt")):
        blocks = []
        with open(os.path.join(folder, name), encoding="utf-8") as handle:
            for number, raw in enumerate(handle, 1):
                line = raw.rstrip("\n").strip()
                if not line or line.startswith("//"):
                    continue
                where = "%s/%s:%d" % (lang, name, number)
                if line.startswith("=="):
                    blocks.append((line[2:].strip(), where, []))
                elif not blocks:
                    problems.append("%s: text before the first chapter" % where)
                else:
                    blocks[-1][2].append((line, where))
        for cid, where, lines in blocks:
            chapter = story.chapters.get(cid)
            if chapter is None:
                problems.append("%s: no chapter %s in the story" % (where, cid))
                continue
            if cid in seen:
                problems.append("%s: chapter %s translated twice (first at %s)" % (where, cid, seen[cid]))
                continue
            seen[cid] = where
            block, block_problems = read_block(chapter, lang, where, lines)
            problems += block_problems
            if not block_problems:
                texts.update(block)
    return texts, problems


def read_block(chapter, lang, where, lines):
    cid = chapter.id
    slots = [("c%s.%d" % (cid, i), None) for i, l in enumerate(chapter.lines, 1) if l.text]
    decision = chapter.end[1] if chapter.end[0] == "decision" else None
    if decision:
        slots += [(slot, decision.options[slot]) for slot in "ab" if slot in decision.options]
    if len(slots) != len(lines):
        return {}, ["%s: chapter %s has %d texts and options, the translation %d"
                    % (where, cid, len(slots), len(lines))]
    texts = {}
    problems = []
    for (key, option), (text, at) in zip(slots, lines):
        if option is None:
            texts[key] = text.replace("\\n", "\n")
            continue
        if not re.match(r"[ab] ", text) or key != text[0]:
            problems.append("%s: expected option %s" % (at, key))
            continue
        button, _, reply = text[2:].partition("|")
        pieces = [p.strip() for p in reply.split("~")] if reply.strip() else []
        if len(pieces) != len(option[2]):
            problems.append("%s: option %s has %d reply pieces, the English %d"
                            % (at, key, len(pieces), len(option[2])))
            continue
        base = "d%s.%s" % (cid, key)
        texts[base] = button.strip()
        for k, piece in enumerate(pieces, 1):
            spaced = lang in SPACED and k < len(pieces)
            texts["%s.%d" % (base, k)] = piece + (" " if spaced else "")
    return texts, problems


def untranslated(story, keys, texts):
    """Chapters of the story whose texts the translation lacks."""
    missing = []
    for cid in story.order:
        prefix = ("c%s." % cid, "d%s." % cid)
        if any(k.startswith(prefix) and k not in texts for k, _ in keys):
            missing.append(cid)
    return missing


STAMP = "english.stamp"


def english_fingerprints(story, keys):
    """Per chapter, a short hash of its English texts: what a translation was made from."""
    texts = {}
    for key, text in keys:
        texts.setdefault(key[1:].split(".")[0], []).append(text)
    return {cid: hashlib.sha1("\x1f".join(parts).encode("utf-8")).hexdigest()[:12]
            for cid, parts in texts.items()}


def read_stamp(text_dir, lang):
    path = os.path.join(text_dir, lang, STAMP)
    stamp = {}
    if os.path.isfile(path):
        with open(path, encoding="utf-8") as handle:
            for raw in handle:
                fields = raw.split()
                if len(fields) == 2 and not raw.startswith("#"):
                    stamp[fields[0]] = fields[1]
    return stamp


def write_stamp(text_dir, lang, story, fingerprints):
    with open(os.path.join(text_dir, lang, STAMP), "w", encoding="utf-8") as handle:
        handle.write("# chapter and a hash of its English texts when this translation was last brought\n"
                     "# up to date; written by build.py --stamp %s\n" % lang)
        for cid in story.order:
            if cid in fingerprints:
                handle.write("%s %s\n" % (cid, fingerprints[cid]))


def outdated(story, fingerprints, stamp, lang):
    """Chapters whose English text changed since the translation was stamped."""
    changed = [cid for cid in story.order if cid in fingerprints and stamp.get(cid) != fingerprints[cid]]
    if not changed:
        return []
    return ["%s: %d chapters changed in English since they were translated: %s "
            "(update the translation, then run build.py --stamp %s)"
            % (lang, len(changed), ", ".join(changed), lang)]


def csv_text(rows):
    buffer = io.StringIO()
    writer = csv.writer(buffer, lineterminator="\n", quoting=csv.QUOTE_MINIMAL)
    for row in rows:
        writer.writerow(row)
    return buffer.getvalue()


def reply_rows(decision, tr):
    groups = []
    for slot in "ab":
        if slot in decision.options:
            pieces = decision.options[slot][2]
            pieces = [tr("d%s.%s.%d" % (decision.id, slot, k), p)
                      for k, p in enumerate(pieces, 1)]
        else:
            pieces = []
        groups.append(pieces)
    count = max(1, max(len(g) for g in groups)) + 2
    rows = []
    for r in range(count):
        row = []
        for pieces in groups:
            segment = pieces[r] if r < len(pieces) else ""
            pause = "450" if r < len(pieces) - 1 else "0"
            meta = {0: "400", count - 2: "350", count - 1: "700"}.get(r, "0")
            row += [pause, meta, segment]
        rows.append(row)
    return rows


def render(story, texts):
    """A language's plot-script folder: file path (relative to the folder) -> CSV text.
    texts is None for English, whose texts are the source's own."""

    def tr(key, english):
        return english if texts is None else texts[key]

    files = {}
    by_source = {}
    for cid in story.order:
        by_source.setdefault(story.chapters[cid].source, []).append(cid)
    for source, cids in by_source.items():
        rows = []
        for cid in cids:
            chapter = story.chapters[cid]
            for index, line in enumerate(chapter.lines, 1):
                text = tr("c%s.%d" % (cid, index), line.text) if line.text else ""
                rows.append([cid if index == 1 else "", SPEAKERS[line.speaker][0],
                             fmt_num(line.wait), fmt_num(line.typing), line.trigger,
                             text, SPEAKERS[line.speaker][1]])
        files[os.path.splitext(source)[0] + ".csv"] = csv_text(rows)
    decision_rows = []
    for did in sorted(story.decisions, key=int):
        d = story.decisions[did]
        a = d.options.get("a", ("", "", []))
        b = d.options.get("b", ("", "", []))
        decision_rows.append([did, a[0], b[0], d.default, fmt_num(d.wait),
                              tr("d%s.a" % did, a[1]) if a[0] else "",
                              tr("d%s.b" % did, b[1]) if b[0] else "",
                              fmt_num(d.prompt)])
        files["PlayerResponse/Response%s.csv" % did] = csv_text(reply_rows(d, tr))
    files["DecisionTree/TestTree.csv"] = csv_text(decision_rows)
    files["FlagTree/FlagTree.csv"] = csv_text([list(row) for row in story.flags])
    files["IntimacyTree/IntimacyTree.csv"] = csv_text([list(row) for row in story.love])
    brannoc = [c for c in story.order if story.chapters[c].intimacy == "B"]
    sillo = [c for c in story.order if story.chapters[c].intimacy == "S"]
    files["IntimacyTree/IntimacyTrigger.csv"] = csv_text([[b, s] for b, s in zip(brannoc, sillo)])
    cut_rows = []
    for cid, performances in story.cutscenes:
        for i, (note, count, trigger) in enumerate(performances):
            cut_rows.append([cid if i == 0 else "", note, str(count), trigger])
    files["Cutscene/Cutscene.csv"] = csv_text(cut_rows)
    return files


def committed_csvs(base):
    found = set()
    for dirpath, _, names in os.walk(base):
        for name in names:
            if name.endswith(".csv"):
                found.add(os.path.relpath(os.path.join(dirpath, name), base).replace(os.sep, "/"))
    return found


def write_folder(base, files):
    for stale in committed_csvs(base) - set(files):
        os.remove(os.path.join(base, stale))
    for relative, text in files.items():
        path = os.path.join(base, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="") as handle:
            handle.write(text)


def out_of_date(base, files):
    """The files of a committed folder that differ from what the sources build."""
    found = committed_csvs(base)
    stale = []
    for relative in sorted(set(files) | found):
        if relative not in found:
            stale.append("%s is missing" % relative)
        elif relative not in files:
            stale.append("%s is not built from the source" % relative)
        else:
            with open(os.path.join(base, relative), encoding="utf-8", newline="") as handle:
                if handle.read() != files[relative]:
                    stale.append("%s differs from what the source builds" % relative)
    return stale


def option(argv, name, default):
    if name in argv:
        index = argv.index(name)
        if index + 1 >= len(argv):
            raise SourceError("%s needs a folder" % name)
        return os.path.abspath(argv[index + 1])
    return default


def main(argv):
    try:
        text_dir = option(argv, "--text", TEXT_DIR)
        content_dir = option(argv, "--content", os.path.join(REPO, "content"))
        source_dir = option(argv, "--source", SOURCE_DIR)
        report_dir = option(argv, "--reports", os.path.join(os.path.dirname(source_dir), "reports"))
        story = parse_sources(source_dir)
        finish(story)
    except SourceError as error:
        print("error: %s" % error, file=sys.stderr)
        return 2
    problems = validate(story)
    for problem in problems:
        print("problem: %s" % problem, file=sys.stderr)
    words = sum(len(l.text.split()) for c in story.chapters.values() for l in c.lines)
    print("chapters %d, decisions %d, words %d, problems %d"
          % (len(story.order), len(story.decisions), words, len(problems)))
    check = "--check" in argv
    keys = text_keys(story)
    fingerprints = english_fingerprints(story, keys)
    stamping = set()
    if "--stamp" in argv:
        for arg in argv[argv.index("--stamp") + 1:]:
            if arg.startswith("--"):
                break
            stamping.add(arg)
        unknown = stamping - {lang for lang, _ in LANGUAGES[1:]}
        if not stamping or unknown:
            print("error: --stamp needs translation codes (%s), got %s"
                  % (", ".join(lang for lang, _ in LANGUAGES[1:]), ", ".join(sorted(unknown)) or "none"),
                  file=sys.stderr)
            return 2
    if "--export-keys" in argv and not check:
        os.makedirs(text_dir, exist_ok=True)
        with open(os.path.join(text_dir, "en.tsv"), "w", encoding="utf-8") as handle:
            handle.write("# key<TAB>text; generated from the English source\n")
            for key, text in keys:
                handle.write("%s\t%s\n" % (key, text.replace("\n", "\\n")))
    status = 1 if problems else 0
    for lang, folder in LANGUAGES:
        texts = None
        if lang != "en":
            texts, text_problems = read_texts(story, lang, text_dir)
            if texts is None:
                print("%s: no text folder, %s not built" % (lang, folder))
                status = 1
                continue
            missing = untranslated(story, keys, texts)
            if missing:
                text_problems.append("%s: %d chapters without a complete translation: %s"
                                     % (lang, len(missing), ", ".join(missing)))
            if lang in stamping and not text_problems and not check:
                write_stamp(text_dir, lang, story, fingerprints)
                print("%s: stamped as translated from the current English" % lang)
            text_problems += outdated(story, fingerprints, read_stamp(text_dir, lang), lang)
            if text_problems:
                for problem in text_problems:
                    print("problem: %s" % problem, file=sys.stderr)
                print("%s: %d translation problems, %s %s"
                      % (lang, len(text_problems), folder, "not compared" if check else "not written"))
                status = 1
                continue
        files = render(story, texts)
        base = os.path.join(content_dir, folder)
        if check:
            stale = out_of_date(base, files)
            for entry in stale:
                print("problem: content/%s/%s; run build.py" % (folder, entry), file=sys.stderr)
            if stale:
                status = 1
            print("%s: %s %s" % (lang, folder, "out of date" if stale else "up to date"))
        else:
            write_folder(base, files)
            print("%s: wrote content/%s" % (lang, folder))
    if not problems:
        status = max(status, write_reports(story, report_dir, check))
    return status


def write_reports(story, report_dir, check):
    """The pacing and choice reports: written, or with --check compared like the CSVs."""
    status = 0
    for name, make in reports.REPORTS.items():
        text = make(story)
        path = os.path.join(report_dir, name)
        if check:
            try:
                with open(path, encoding="utf-8", newline="") as handle:
                    fresh = handle.read() == text
            except FileNotFoundError:
                fresh = False
            if not fresh:
                print("problem: reports/%s differs from what the source makes; run build.py" % name,
                      file=sys.stderr)
                status = 1
            print("report %s: %s" % (name, "up to date" if fresh else "out of date"))
        else:
            os.makedirs(report_dir, exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="") as handle:
                handle.write(text)
            print("report %s: written" % name)
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
