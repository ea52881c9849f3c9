#!/usr/bin/env python3
"""Lived-play soak: seeded random sessions of days of real play, checked after every step.

Each seed makes one session of the real game (`ossel --headless --script`, the shipped
content): answers after random delays or none, time away from minutes to days,
relaunches, kills (SIGKILL of the game process, then a new process on the same
storage), language switches, restarts, bookmark jumps and skip mode on and off. After
every step the game dumps its state and the soak checks it against the story state
itself: the chat holds exactly the story's history so far, the unread count is what is
not yet shown, every notification has text and they fall due in order, the save on
disk restores the same state, the music follows the story's last cue, the story is in
the chosen language and memory stays bounded.

A failing session is shrunk by dropping actions while the same check still fails, and
the shortest script is written out; `--replay FILE` plays such a file again.

    soak.py --game build/release/src/app/game/ossel --seeds 200 --days 4
    soak.py --game ... --seed-list 3,7 --days 1
    soak.py --game ... --replay failing.json

Everything random comes from the seed: the same seed plays the same session.
"""

import argparse
import concurrent.futures
import datetime
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

DAY = 86400.0
START = datetime.datetime(2026, 3, 2, 8, 30, 0)
FRAME = 1.0 / 60.0

# Language preference value -> plot-script folder and language panel button.
LANGUAGES = {
    1: ("EnglishPlotScripts", "English"),
    2: ("PlotScripts", "TraditionalChinese"),
    3: ("ChineseSimplifiedPlotScripts", "SimplifiedChinese"),
    4: ("FrenchPlotScripts", "French"),
    5: ("GermanPlotScripts", "German"),
    6: ("JapanesePlotScripts", "Japanese"),
}
CHAT_SCENES = ("ScrollScene", "FancyScene")
# Resident memory may grow by this much over a process's life beyond its early peak.
MEMORY_SLACK_KB = 96 * 1024


# --- Actions: what a player does, each a few script steps ------------------------------

def title_steps():
    """From a launch to the chat: splash screens, then a tap on the title."""
    return [{"run_s": 10}, {"tap": "MainPanel/Background"}, {"run_s": 3}]


def settings_steps(then):
    """Opens the settings from either look's input bar, does `then`, goes back."""
    return [{"tap": "InputPanel/Option"}, {"tap": "FancyInputPanel/Option"}, {"frames": 20}] + then + [
        {"key": "Escape"}, {"frames": 20}]


def action_steps(action):
    kind = action["do"]
    if kind == "wait":
        return [{"run_s": action["s"]}]
    if kind == "away":
        return [{"away_s": action["s"]}]
    if kind == "answer":
        option = "OptionUI" if action["option"] == 0 else "OptionUI#%d" % action["option"]
        fancy = "FancyOptionUI" if action["option"] == 0 else "FancyOptionUI#%d" % action["option"]
        return [{"tap": "ChoicePanel/%s/Button" % option}, {"tap": "FancyChoicePanel/%s/Button" % fancy},
                {"run_s": 1}]
    if kind == "cutscene":
        return [{"tap": "CutscenePanel/MagicCircle/Core"}, {"run_s": 0.5}]
    if kind == "relaunch":
        return [{"relaunch": True}] + title_steps()
    if kind == "language":
        return settings_steps([{"tap": "SettingsPanel/LanguageButton"}, {"frames": 20},
                               {"tap": "LanguagePanel/" + LANGUAGES[action["language"]][1]}, {"frames": 30}])
    if kind == "skip":
        return settings_steps([{"tap": "SettingsPanel/WaitTimeButton"}, {"frames": 10}])
    if kind == "restart":
        return settings_steps([{"tap": "SettingsPanel/HelpButton"}, {"run_s": 0.5},
                               {"scroll": "HelpPanel/Scroll View", "by": 5000}, {"frames": 2},
                               {"tap": "HelpPanel/Scroll View/Viewport/Content/RestartButtonGroup/RestartButton"},
                               {"frames": 10}, {"tap": "ConfirmationPanel/YesButton"}, {"frames": 30}]) + [
            {"tap": "MainPanel/Background"}, {"run_s": 3}]
    if kind == "bookmark":
        chapter = "BookmarkPanel/FlowChart/Scroll View/Viewport/Content/ChapterUI_%d" % action["chapter"]
        return [{"tap": "InputPanel/Bookmarks"}, {"frames": 10}, {"tap": chapter}, {"frames": 5}, {"tap": chapter},
                {"frames": 30}, {"key": "Escape"}, {"frames": 10}]
    if kind == "blur":
        return [{"blur_s": action["s"]}]
    raise ValueError("unknown action " + kind)


def generate(seed, days, blur):
    """The actions of one session: a list of actions, "kill" ones split processes."""
    rng = random.Random(seed)
    actions = []
    game_time = 0.0
    while game_time < days * DAY:
        roll = rng.random()
        if roll < 0.30:
            # A delay before answering: none, seconds, or minutes with the window open.
            actions.append({"do": "wait", "s": rng.choice([0.5, 2, 5, 15, 40, 90])})
            actions.append({"do": "answer", "option": rng.randrange(2)})
        elif roll < 0.45:
            actions.append({"do": "wait", "s": rng.choice([1, 3, 10, 30, 60, 120])})
        elif roll < 0.65:
            # Time away: minutes to days, log-uniform.
            seconds = round(60 * (3 * DAY / 60) ** rng.random())
            actions.append({"do": "away", "s": seconds})
            game_time += seconds
        elif roll < 0.70:
            actions.append({"do": "relaunch"})
        elif roll < 0.75:
            actions.append({"do": "kill", "away_s": round(60 * (DAY / 60) ** rng.random())})
        elif roll < 0.80:
            actions.append({"do": "language", "language": rng.randint(1, 6)})
        elif roll < 0.83:
            actions.append({"do": "skip"})
        elif roll < 0.85:
            actions.append({"do": "restart"})
        elif roll < 0.88:
            actions.append({"do": "bookmark", "chapter": rng.randint(1, 6)})
        elif roll < 0.92:
            actions.append({"do": "cutscene"})
        elif roll < 0.96 and blur:
            actions.append({"do": "blur", "s": rng.choice([5, 30, 120])})
        else:
            actions.append({"do": "wait", "s": 0.5})
        game_time += 30
    return actions


# --- Scripts: actions laid out as processes ---------------------------------------------

def step_seconds(step):
    """How far the virtual wall clock moves in a step (what the player would live)."""
    if "frames" in step:
        return step["frames"] * FRAME
    for key in ("run_s", "away_s", "blur_s"):
        if key in step:
            return step[key]
    if "tap" in step or "key" in step or "scroll" in step:
        return 2 * FRAME
    return 0.0


def plan(actions, storage):
    """Splits actions into processes: each is (script, action index of every step, kill)."""
    processes = []
    wall = START
    steps, owners = [{"frames": 5}, {"tap": "NotificationConfirmation/YesButton"}] + title_steps(), [-1] * 5

    def close(killed):
        nonlocal steps, owners
        script = {"storage": storage, "system_language": "English", "window": [180, 390], "render": "screenshots",
                  "wall_start": wall_text, "steps": []}
        for step in steps:
            script["steps"].append(step)
            script["steps"].append({"dump": ["ScrollerPanel/UnreadMessage/Text"]})
        if killed:
            script["steps"].append({"pause": True})
        processes.append({"script": script, "owners": owners, "killed": killed})

    wall_text = wall.strftime("%Y-%m-%dT%H:%M:%S")
    for index, action in enumerate(actions):
        if action["do"] == "kill":
            close(True)
            wall += datetime.timedelta(seconds=sum(step_seconds(s) for s in steps) + action["away_s"])
            wall_text = wall.strftime("%Y-%m-%dT%H:%M:%S")
            steps, owners = [{"frames": 5}] + title_steps(), [index] * 4
            continue
        for step in action_steps(action):
            steps.append(step)
            owners.append(index)
    close(False)
    return processes


# --- Checks ---------------------------------------------------------------------------

def seconds(stamp):
    return datetime.datetime.strptime(stamp[:19], "%Y-%m-%dT%H:%M:%S")


# The input bar stamps a reply when its typing ends, in whole frames; the story
# counts it at the time the typing was meant to take.
REPLY_SLACK = datetime.timedelta(seconds=2)


# In these languages the input bar types the option's label, while the story keeps
# the reply's own text (its replay shows that one): the player's side is matched
# by its time there.
LABEL_REPLIES = {4, 5, 6}


def same_message(shown, told, labels=False):
    player = shown["type"] in (1, 3)
    if player != (told["type"] in (1, 3)) or shown["cg"] != told["cg"]:
        return False
    if shown["text"] != told["text"] and not (player and labels):
        return False
    if player:
        return abs(seconds(shown["t"]) - seconds(told["t"])) <= REPLY_SLACK
    return shown["t"] == told["t"]


def same_messages(chat, history, now, progression, labels):
    """The chat is the story's history, but for a reply typed out just before the story counts it."""
    if len(chat) == len(history) + 1 and chat[-1]["type"] in (1, 3) and progression:
        due = seconds(progression[-1][1])
        if seconds(now) <= due <= seconds(now) + REPLY_SLACK:
            chat = chat[:-1]
    return len(chat) == len(history) and all(same_message(a, b, labels) for a, b in zip(chat, history))


def without_chat_notices(chat, history, labels):
    """The chat less its own notices, and how many of the first `len(chat)` it held.

    When the story answers a choice by its default before the player ever saw it,
    the chat screen leaves a notice line saying so. It is the screen's, not the
    story's: no history holds it. Any other notice (type 2) is a story line and
    must match the history like every message."""
    kept = []
    dropped = []
    j = 0
    for i, message in enumerate(chat):
        if j < len(history) and same_message(message, history[j], labels):
            kept.append(message)
            j += 1
        elif message["type"] == 2:
            dropped.append(i)
        else:
            kept.append(message)
    return kept, dropped


def brief(message):
    return "%s %s %r" % (message["t"], message["type"], message["text"][:60])


def check_dump(dump, previous, context):
    """The failures of one dump: a list of (check name, detail)."""
    failures = []
    story = dump.get("story")
    if story is None:
        # Before the managers start (the first launch's notice, a relaunch's
        # first frame) there is no story yet.
        return []
    language = dump["prefs"].get("Language", 1)
    folder = LANGUAGES.get(language, ("?",))[0]
    if story["folder"] != folder:
        failures.append(("language", "the story is read from %s, the language preference %s wants %s"
                         % (story["folder"], language, folder)))

    in_chat = dump["scene"] in CHAT_SCENES and "MainPanel" not in dump["panels_open"]
    if "error" in story:
        return [("story", story["error"])]
    history = story["history"]
    labels = language in LABEL_REPLIES
    chat, notices = without_chat_notices(dump["messages"] + dump["unread_messages"], history, labels)
    shown = len(dump["messages"]) - sum(1 for i in notices if i < len(dump["messages"]))
    if in_chat:
        if context.get("catching_up") and len(chat) < len(history):
            # A replaced story replays its history on the next fixed step: the
            # chat may still be short, never different.
            history = history[:len(chat)]
        if not same_messages(chat, history, dump["game_time"], story["progression"], labels):
            i = 0
            while i < min(len(chat), len(history)) and same_message(chat[i], history[i], labels):
                i += 1
            failures.append(("chat", "the chat differs from the story's history at message %d of %d/%d: chat %s, story %s"
                             % (i, len(chat), len(history), brief(chat[i]) if i < len(chat) else "-",
                                brief(history[i]) if i < len(history) else "-")))
        unread = len(history) - shown
        if dump["unread"] != unread and len(chat) <= len(history):
            failures.append(("unread", "unread count %d, but %d of the story's messages are not shown"
                             % (dump["unread"], unread)))
        badge = dump["objects"].get("ScrollerPanel/UnreadMessage/Text")
        if badge and badge["active"] and badge["text"] not in (str(dump["unread"]), "99+") and dump["unread"] <= 99:
            failures.append(("unread", "the unread button shows %r with %d unread" % (badge["text"], dump["unread"])))

    for field in ("notifications", "notified"):
        times = []
        for n in dump[field]:
            if n["text"].strip() == "":
                failures.append(("notification", "%s: a notification at %s has no text" % (field, n["at"])))
            times.append(n["at"])
        if times != sorted(times):
            failures.append(("notification", "%s: fire times out of order: %s" % (field, times)))
        quit_time = dump["prefs"].get("QuitTime")
        if field == "notifications" and quit_time and times and times[0] < quit_time[:19]:
            failures.append(("notification", "a notification falls due at %s, before the game was left at %s"
                             % (times[0], quit_time)))

    save = story.get("save")
    if save is not None and "error" in save:
        failures.append(("save", "the save on disk cannot be restored: " + save["error"]))
    elif save is not None and not save["same"] and context.get("settled"):
        failures.append(("save", "the save on disk restores another state: " + save["difference"]))

    if story["bgm"] is not None and dump.get("music") != story["bgm"]:
        failures.append(("music", "the story's last music cue is %s, the sound manager's %r"
                         % (story["bgm"], dump.get("music"))))

    if previous is not None and "story" in previous:
        if dump["game_time"] < previous["game_time"]:
            failures.append(("clock", "game time went back from %s to %s" % (previous["game_time"], dump["game_time"])))
        same_story = (previous["story"]["progression"][:1] == story["progression"][:1]
                      and previous["story"]["folder"] == story["folder"])
        was_in_chat = previous["scene"] in CHAT_SCENES and "MainPanel" not in previous["panels_open"]
        if same_story and in_chat and was_in_chat and not context.get("replaced"):
            before, _ = without_chat_notices(previous["messages"] + previous["unread_messages"],
                                             previous["story"]["history"], labels)
            if chat[:len(before)] != before:
                failures.append(("chat", "a message shown before is gone or changed (%d before, %d now)"
                                 % (len(before), len(chat))))
    return failures


# --- Running --------------------------------------------------------------------------

def rss_kb(pid):
    try:
        with open("/proc/%d/status" % pid) as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


SETTLING = {"away", "relaunch", "kill"}
REPLACING = {"relaunch", "kill", "language", "restart", "bookmark"}


def run_session(game, actions, workdir, stop_at_first=True, trace=None, ignore=()):
    """Plays a session; returns (failures, steps played). A failure is (check, detail, action index)."""
    storage = os.path.join(workdir, "storage")
    shutil.rmtree(storage, ignore_errors=True)
    failures = []
    previous = None
    played = 0
    env = dict(os.environ, TZ="UTC", SDL_AUDIODRIVER="dummy")
    for number, process in enumerate(plan(actions, storage)):
        script_path = os.path.join(workdir, "script.json")
        with open(script_path, "w") as f:
            json.dump(process["script"], f)
        child = subprocess.Popen([game, "--headless", "--script", script_path], stdin=subprocess.PIPE,
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env, text=True)
        memory = []
        steps = process["script"]["steps"]
        owner_of = lambda step: process["owners"][step // 2] if step // 2 < len(process["owners"]) else -1
        first_of_process = True
        ended = False
        for raw in child.stdout:
            line = json.loads(raw)
            if trace is not None:
                trace.write(raw)
            if "error" in line and "step" not in line:
                failures.append(("crash", "the game stopped: " + line["error"], owner_of(len(steps))))
                break
            if line.get("end"):
                ended = True
                break
            step = line["step"]
            played += 1
            if steps[step].get("pause"):
                child.kill()
                break
            if "scene" not in line:
                continue
            owner = owner_of(step)
            kind = actions[owner]["do"] if owner >= 0 else "launch"
            kinds_here = {actions[o]["do"] for o in set(process["owners"][:step // 2 + 1][-6:]) if o >= 0}
            last_step = step // 2 + 1 == len(process["owners"]) or owner_of(step + 2) != owner
            context = {"catching_up": kind in REPLACING,
                       "settled": last_step and (kind in SETTLING or first_of_process),
                       "replaced": kind in REPLACING or first_of_process or bool(kinds_here & REPLACING)}
            for check, detail in check_dump(line, previous, context):
                if check in ignore:
                    continue
                failures.append((check, "%s (process %d, step %d: %s)" % (detail, number, step - 1,
                                                                        json.dumps(steps[step - 1])), owner))
            if last_step:
                first_of_process = False
            previous = line
            memory.append(rss_kb(child.pid))
            if failures and stop_at_first:
                break
        if failures and stop_at_first:
            child.kill()
            child.wait()
            break
        if not process["killed"] and not ended and not failures:
            child.wait()
            failures.append(("crash", "the game ended without finishing its script (status %s)" % child.returncode,
                             owner_of(len(steps))))
        child.wait()
        early = memory[: max(1, len(memory) // 4)]
        if len(memory) >= 8 and max(memory) > max(early) + MEMORY_SLACK_KB:
            failures.append(("memory", "resident memory grew from %d kB to %d kB in one process"
                             % (max(early), max(memory)), -1))
        if failures and stop_at_first:
            break
    return failures, played


def fails_alike(game, actions, workdir, check, ignore):
    failures, _ = run_session(game, actions, workdir, ignore=ignore)
    return any(f[0] == check for f in failures)


def shrink(game, actions, workdir, check, ignore):
    """The shortest list of actions (by dropping chunks, then single ones) that still fails `check`."""
    current = list(actions)
    chunk = max(1, len(current) // 2)
    while chunk >= 1:
        i = 0
        changed = False
        while i < len(current):
            candidate = current[:i] + current[i + chunk:]
            if candidate and fails_alike(game, candidate, workdir, check, ignore):
                current = candidate
                changed = True
            else:
                i += chunk
        if not changed:
            chunk //= 2
    return current


def replay_file(actions):
    return {"actions": actions, "processes": [p["script"] for p in plan(actions, "STORAGE")]}


def soak_seed(game, seed, days, blur, keep, shrink_failures, ignore):
    workdir = tempfile.mkdtemp(prefix="ossel-soak-%d-" % seed)
    try:
        actions = generate(seed, days, blur)
        started = time.monotonic()
        failures, played = run_session(game, actions, workdir, ignore=ignore)
        result = {"seed": seed, "actions": len(actions), "steps": played, "seconds": time.monotonic() - started,
                  "failures": failures}
        if failures and shrink_failures:
            check, detail, _ = failures[0]
            shortest = shrink(game, actions, workdir, check, ignore)
            path = os.path.join(keep, "soak-seed-%d.json" % seed)
            with open(path, "w") as f:
                json.dump(replay_file(shortest), f, indent=1)
            final, _ = run_session(game, shortest, workdir, ignore=ignore)
            result["shrunk"] = {"actions": shortest, "file": path,
                                "failure": final[0][:2] if final else (check, detail)}
        return result
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--game", required=True, help="the ossel executable")
    parser.add_argument("--seeds", type=int, default=20, help="seeds 1..N")
    parser.add_argument("--seed-list", help="comma-separated seeds instead of 1..N")
    parser.add_argument("--days", type=float, default=4, help="game days per session")
    parser.add_argument("--jobs", type=int, default=4, help="sessions played at once (at most 4)")
    parser.add_argument("--blur", action="store_true", help="also switch windows (blur_s steps)")
    parser.add_argument("--no-shrink", action="store_true", help="report failures without shrinking them")
    parser.add_argument("--keep", default=".", help="folder for the shrunk scripts of failing seeds")
    parser.add_argument("--replay", help="play the actions of a shrunk script file and print its failures")
    parser.add_argument("--ignore", help="comma-separated checks not to stop at (a known fault awaiting its fix), "
                        "to find what lies behind it")
    parser.add_argument("--trace", help="with --replay: write every line the game printed to this file")
    args = parser.parse_args()
    game = os.path.abspath(args.game)

    if args.replay:
        with open(args.replay) as f:
            actions = json.load(f)["actions"]
        workdir = tempfile.mkdtemp(prefix="ossel-soak-replay-")
        with open(args.trace or os.devnull, "w") as trace:
            failures, played = run_session(game, actions, workdir, stop_at_first=False, trace=trace)
        shutil.rmtree(workdir, ignore_errors=True)
        for check, detail, owner in failures:
            print("%s: %s (action %d: %s)" % (check, detail, owner, json.dumps(actions[owner]) if owner >= 0 else "-"))
        print("%d steps, %d failures" % (played, len(failures)))
        return 1 if failures else 0

    ignore = set(args.ignore.split(",")) if args.ignore else set()
    seeds = [int(s) for s in args.seed_list.split(",")] if args.seed_list else list(range(1, args.seeds + 1))
    started = time.monotonic()
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, min(4, args.jobs))) as pool:
        futures = [pool.submit(soak_seed, game, seed, args.days, args.blur, os.path.abspath(args.keep),
                               not args.no_shrink, ignore) for seed in seeds]
        for future in futures:
            result = future.result()
            if not result["failures"]:
                continue
            failed += 1
            check, detail, owner = result["failures"][0]
            print("seed %d failed: %s: %s (action %d)" % (result["seed"], check, detail, owner))
            if "shrunk" in result:
                shrunk = result["shrunk"]
                print("  shortest script (%d actions, %s): %s" % (len(shrunk["actions"]), shrunk["file"],
                                                                   json.dumps(shrunk["actions"])))
                print("  it fails with %s: %s" % tuple(shrunk["failure"]))
            sys.stdout.flush()
    print("%d sessions, %d failed (%.0f s)" % (len(seeds), failed, time.monotonic() - started))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
