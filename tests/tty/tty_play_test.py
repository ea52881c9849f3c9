"""Plays of `ossel --tty` through its real input. In a tmux pane (send-keys,
capture-pane): the opening, a decision, a quit and a launch two hours later
that catches up, a switch to Japanese, and the same save opened by the window
afterwards (headless) showing the same history. Through a pipe: a run to each
ending on the answers the reachability search found.

    tty_play_test.py GAME [CASE]      CASE: relaunch, ending-1, ending-2, ending-3
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unicodedata
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ttyplay import Pane, TextGame, squash, write_settings  # noqa: E402

GAME = None
SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PROMPTS = ("Choose (", "選択 (", "Press Enter to touch", "(ending ", "(nothing more happens)")


def closed_at(lines):
    for line in lines:
        found = re.match(r"\(closed at (\S+);", line)
        if found:
            return found.group(1)
    raise AssertionError("no closing line in " + repr(lines[-5:]))


def columns_of(line):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line)


def later(stamp, seconds):
    import datetime
    return (datetime.datetime.fromisoformat(stamp) + datetime.timedelta(seconds=seconds)).isoformat()


def window_dump(storage, wall_start):
    """The window, headless, on the same storage: the chat's messages as it shows them."""
    with tempfile.TemporaryDirectory() as folder:
        script = os.path.join(folder, "window.json")
        with open(script, "w", encoding="utf-8") as f:
            json.dump({"storage": storage, "system_language": "English", "wall_start": wall_start,
                       "window": [180, 390], "render": "screenshots",
                       "steps": [{"run_s": 12}, {"tap": "MainPanel/Background"}, {"run_s": 2}, {"dump": []}]}, f)
        out = subprocess.run([GAME, "--headless", "--script", script], capture_output=True, text=True, timeout=120)
    lines = [json.loads(line) for line in out.stdout.splitlines() if line.startswith("{")]
    for line in lines:
        assert "error" not in line, line
    return lines[3]


class TerminalPlay(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="ossel-tty-")
        self.storage = os.path.join(self.folder, "storage")

    def tearDown(self):
        shutil.rmtree(self.folder, ignore_errors=True)

    def settings(self, name, wall_start):
        path = os.path.join(self.folder, name)
        write_settings(path, self.storage, wall_start)
        return path

    def test_relaunch_in_a_terminal(self):
        socket = os.path.join(self.folder, "tmux.sock")
        # The opening and a decision.
        pane = Pane(GAME, self.settings("first.json", "2026-01-01T09:00:00"), socket)
        try:
            pane.wait_for("(virtual clock at")
            pane.type("/next")
            opening = pane.wait_for("2. Wrong number, sorry.").splitlines()
            self.assertIn("09:00 Unknown: hello?", opening)
            self.assertIn("* Unknown: Is Typing...", opening)
            self.assertIn("  1. Who is this?", opening)
            self.assertIn("The default answer is taken in 59:59.", opening)
            pane.type("1")
            pane.type("/wait 20")
            pane.wait_for("You: hi? who is this?")
            pane.type("/quit")
            first = pane.wait_for("notifications scheduled)").splitlines()
        finally:
            pane.close()
        quit_at = closed_at(first)
        shown = [line for line in first if re.match(r"\d\d:\d\d ", line)]
        # Quitting scheduled the closed-app notifications, as the window does.
        scheduled = int(re.search(r"; (\d+) notifications scheduled", next(
            line for line in first if line.startswith("(closed at"))).group(1))
        self.assertGreater(scheduled, 0)

        # Two hours away: the launch shows the last lines read and what arrived meanwhile.
        pane = Pane(GAME, self.settings("second.json", later(quit_at, 7200)), socket, columns=60)
        try:
            pane.wait_for("(virtual clock at")
            pane.type("/next")
            caught_up = pane.wait_for("2. Are you hurt?")
            self.assertIn(squash(shown[-1]), squash(caught_up))
            self.assertNotIn(squash(shown[0]), squash(caught_up))
            self.assertIn(squash("Violet. I checked the difference once."), squash(caught_up))
            pane.type("/language 日本語")
            pane.type("/wait 2")
            japanese = pane.wait_for("2. ケガはない？")
            self.assertIn("(チャットは日本語になりました。)", japanese)
            self.assertIn("夜勤明けに歩いて帰る", squash(japanese))
            # Wide characters wrap inside the pane's 60 columns, none cut in two.
            for line in japanese.splitlines():
                self.assertLessEqual(columns_of(line), 60, line)
            pane.type("/quit")
            last = pane.wait_for("notifications scheduled)").splitlines()
        finally:
            pane.close()
        self.assertTrue(os.path.exists(os.path.join(self.storage, "data.bin")))

        # The window opens the same save with the same history, in Japanese.
        dump = window_dump(self.storage, later(closed_at(last), 60))
        self.assertTrue(dump["story"]["save"]["same"], dump["story"]["save"])
        texts = [m["text"] for m in dump["messages"]]
        self.assertEqual(texts, [m["text"] for m in dump["story"]["history"]])
        self.assertEqual(texts[0], "もしもし？")
        self.assertIn(squash(texts[-1]), squash("\n".join(last)))
        self.assertEqual(dump["choices"], ["写真を送って", "ケガはない？"])

    def play_to_ending(self, ending):
        with open(os.path.join(SOURCE, "content", "scenarios", "reachability.json"), encoding="utf-8") as f:
            answers = list(json.load(f)["endings"][ending])
        game = TextGame(GAME, self.settings("ending.json", "2026-01-01T09:00:00"))
        while True:
            game.send("/next")
            last = game.read_until(*PROMPTS)[-1]
            if last.startswith("(ending ") or last == "(nothing more happens)":
                break
            if "Press Enter to touch" in last:
                # Taps on the circle, a second apart, as long as it takes.
                for _ in range(80):
                    game.send("")
                    game.send("/wait 1")
                continue
            answer = answers.pop(0) if answers else None
            # No answer (null): the choice is left to take its default.
            if answer is not None:
                game.read_until("%d. " % (answer + 1))
                game.send(str(answer + 1))
        self.assertEqual(last, "(ending %s; /restart plays again)" % ending)
        self.assertEqual(answers, [])
        self.assertEqual(game.close(), 0)

    def test_ending_1(self):
        self.play_to_ending("1")

    def test_ending_2(self):
        self.play_to_ending("2")

    def test_ending_3(self):
        self.play_to_ending("3")


if __name__ == "__main__":
    GAME = sys.argv[1]
    names = {"relaunch": "test_relaunch_in_a_terminal", "ending-1": "test_ending_1",
             "ending-2": "test_ending_2", "ending-3": "test_ending_3"}
    tests = [names[sys.argv[2]]] if len(sys.argv) > 2 else list(names.values())
    suite = unittest.TestSuite(TerminalPlay(name) for name in tests)
    sys.exit(0 if unittest.TextTestRunner(verbosity=2).run(suite).wasSuccessful() else 1)
