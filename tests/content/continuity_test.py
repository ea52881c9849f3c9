#!/usr/bin/env python3
"""Lines that used to assume a branch the player may not have taken.

Each case plays the shipped English story with the story tool's `simulate` from a
chapter whose choice decides what a later line may say (the gate, the pie, the coin,
the sister's name, Wren; the jacket left in the hedge, the lantern oil, the boot the
river took; in the epilogue Wren, Pim, Tamsin, Mossa's towel and Tobble), along the
first answers that reach the line's chapter, and checks what the player is shown there:
the text the branch earned, and never the text of the branch not taken. Neutral
rewrites are played from both sides of their choice.

Usage: continuity_test.py OSSEL_STORY"""

import json
import os
import subprocess
import sys
import tempfile
import unittest

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCRIPTS = os.path.join(REPO, "content", "EnglishPlotScripts")

TOOL = None

# (what, chapter played from, chapter where the window opens, answers given there and
#  after, how many choices the window spans, texts shown in it, texts never shown in it)
CASES = [
    ("the truth told at the gate: 'two more' is remembered", "203", "806", [], 1,
     ['Now we know what "two more" meant.'], ["knew what we were all along"]),
    ("pilgrims at the gate: nobody heard 'two more'", "204", "806", [], 1,
     ["So the guard at the gate knew what we were all along."], ['"two more"']),
    ("the slice saved at dinner goes to Pim", "218", "606", [0], 2,
     ["Give him something to eat. | ", "I gave him the pie."], ["begged Mossa"]),
    ("no slice saved: bread from the kitchen", "217", "606", [0], 2,
     ["Give him something to eat. | ", "begged Mossa for a heel of bread"], ["the pie"]),
    ("the coin from the night market goes to Pim", "209", "606", [1], 2,
     ["Give him something to sell. | ", "gave him our one coin"], ["brass button"]),
    ("no coin found: Brannoc's button", "207", "606", [1], 2,
     ["brannoc gave him the brass button off his coat"], ["coin |", "our one coin"]),
    ("Pim's light came the night they did, after grabbing him", "604", "609", [], 1,
     ["there was a light tonight, just after dark"], ["two nights ago"]),
    ("Pim's light came the night they did, after letting him talk", "605", "609", [], 1,
     ["there was a light tonight, just after dark"], ["two nights ago"]),
    ("the ferry after working for Bett", "806", "1421", [], 1,
     ["he wants four coins. that's nearly all we have"], ["we have six"]),
    ("the ferry after the Watch house, no wages", "807", "1421", [], 1,
     ["he wants four coins. that's nearly all we have"], ["we have six"]),
    ("Wren came along: she turns back at the edge of the wood", "1002", "1413", [0], 2,
     ["Wren has stopped at the last of the trees."], []),
    ("Wren stayed home: nobody turns back", "1003", "1413", [0], 2,
     [], ["Wren has stopped", "Wren"]),
    ("Brannoc named his sister at the fire: the player may answer with it", "1437", "1440", [0], 2,
     ["Edda. Her name is Edda. | ", "Edda. Yes. Edda."], ["he never told you her name"]),
    ("the player never heard the name: no button offers it", "1438", "1440", [0], 2,
     ["he never told you her name", "Tell me about her. | ", "Her name sits at the end of that list."],
     ["Edda. Her name is Edda. | "]),
    ("the fire fed without Mossa's towel, after saying goodbye to her", "1301", "1439", [1], 2,
     ["brannoc's spare socks"], ["towel"]),
    ("the fire fed without Mossa's towel, leaving town at once", "1302", "1439", [1], 2,
     ["brannoc's spare socks"], ["towel"]),
    ("Osric is one: 'Tell him', after talking to him", "2008", "2012", [], 1,
     ["Tell him you'll take it back. | "], ["Tell them"]),
    ("Osric is one: 'Tell him', after standing firm", "2011", "2012", [], 1,
     ["Tell him you'll take it back. | "], ["Tell them"]),
    ("Osric's offer names no time of day", "2408", "2408", [1], 2,
     ["one of us could go home right now. he'd let us"], ["tonight"]),
    ("running into the hedge cost a jacket: a coat instead of a sword", "115", "1102", [], 1,
     ["and a coat for me", "We have three coins left."], ["brannoc wanted a sword"]),
    ("staying still kept the jacket: no coat, no sword", "116", "1102", [], 1,
     ["brannoc wanted a sword"], ["a coat for me"]),
    ("after the coat three coins do not buy the ferry: the ford takes the boot", "115", "1421", [], 1,
     ["we have three. my coat ate the fourth", "I have lost one boot."],
     ["that's nearly all we have", "Pay the ferryman. | "]),
    ("with four coins the ferry can be paid", "116", "1421", [], 1,
     ["that's nearly all we have", "Pay the ferryman. | "], ["my coat ate the fourth"]),
    ("the lantern lit in the wood has no oil left for the hollows", "1403", "1818", [1], 2,
     ["we burnt half the oil in the bramble wood", "his sleeve's grey now"], ["it's full"]),
    ("the lantern kept dark in the wood is full for the hollows", "1405", "1818", [1], 2,
     ["it's full. we never lit it in the wood"], ["we burnt half the oil", "grey now"]),
    ("the boot the river took slows the climb", "9905", "1901", [0], 2,
     ["brannoc's climbing in one boot and one sock", "ok. we made it. slowly"], []),
    ("the ferry paid, both boots climb", "1422", "1901", [0], 2,
     ["1,000 steps"], ["one boot", "slowly"]),
    ("in one boot the run for the rocks is caught", "9905", "1818", [0], 2,
     ["I cannot run in one boot.", "his sock's gone grey"], ["They are made of the hush."]),
    ("in two boots the run for the rocks gets away", "1422", "1818", [0], 2,
     ["They are made of the hush."], ["one boot", "grey. so's the foot"]),
    ("the lantern's light takes the grey off the arm", "1824", "3022", [0], 2,
     ["the grey the hollows left on him is going"], []),
    ("the lantern's light takes the grey off the foot", "1843", "3022", [1], 2,
     ["the grey the hollows left on him is going"], []),
    ("nothing greyed, nothing to heal", "1825", "3022", [0], 2,
     ["The lantern is burning."], ["the grey the hollows left"]),
    ("Wren encouraged: the epilogue finds her making suns", "1002", "3040", [], 1,
     ["making suns", "You told her to try again."], ["Small, and steady, and hers."]),
    ("Wren comforted: the epilogue finds her own small light", "1003", "3040", [], 1,
     ["Small, and steady, and hers."], ["making suns"]),
    ("Pim treated kindly: at Mossa's table, and Tamsin brought him", "605", "3040", [], 1,
     ["pim's at the big table", "tamsin's on the north road"], ["pim's on a roof", "tamsin's back at her cart"]),
    ("Pim grabbed: on the roofs, and Tamsin's cart was found empty", "604", "3040", [], 1,
     ["pim's on a roof", "tamsin's back at her cart"], ["pim's at the big table", "tamsin's on the north road"]),
    ("the note left on Tamsin's seat is read", "1820", "3040", [], 1,
     ["she's reading our note"], ["her apples are red again"]),
    ("Tamsin's apples tried: they are red again, and no note", "1822", "3040", [], 1,
     ["her apples are red again"], ["our note"]),
    ("Mossa's towel came along", "1301", "3040", [], 1,
     ["her towel round his neck"], ["We never thanked her properly."]),
    ("no goodbye, no towel: a thank-you owed", "1302", "3040", [], 1,
     ["We never thanked her properly."], ["towel"]),
    ("Tobble's name read to him: he reads it out himself", "1308", "3040", [], 1,
     ["TOBBLE"], ["this time they are waving"]),
    ("the grey farms passed by: someone waves this time", "1309", "3040", [], 1,
     ["this time they are waving"], ["TOBBLE"]),
]


def route(start, target):
    """The answers of a shortest way from one chapter to another, found by the story
    tool's search over chapter, flags and intimacy, as the story engine moves."""
    out = subprocess.run([TOOL, "reach", SCRIPTS, "--from", start, "--to", target],
                         capture_output=True, text=True, check=False)
    line = json.loads(out.stdout.splitlines()[-1])
    if out.returncode != 0:
        raise AssertionError("chapter %s cannot be reached from %s: %s" % (target, start, line))
    return line["answers"]


def shown(start, answers, window, choices):
    """The texts the player sees from entering the window's chapter until its choices
    have been offered: the companions' lines and the buttons (as "button | ")."""
    with tempfile.TemporaryDirectory() as where:
        path = os.path.join(where, "case.json")
        with open(path, "w", encoding="utf-8") as handle:
            json.dump({"scripts": SCRIPTS, "start_chapter": start, "until_s": 400000,
                       "answer": {"policy": "list", "list": answers, "delay_s": 2.0}}, handle)
        out = subprocess.run([TOOL, "simulate", path], capture_output=True, text=True, check=False)
    if out.returncode != 0:
        raise AssertionError("simulate failed (%d): %s" % (out.returncode, out.stdout[-400:] + out.stderr))
    texts, inside = [], start == window  # the entrance raises no event of its own
    for line in out.stdout.splitlines():
        event = json.loads(line)
        if event.get("ev") == "ChapterChanged" and event["chapter"] == window:
            inside = True
        if not inside:
            continue
        if event.get("ev") == "MessageReceived":
            texts.append(event["text"])
        elif event.get("ev") == "Decision":
            texts += ["%s | " % b["text"] for b in event["branches"]]
            choices -= 1
            if choices == 0:
                return "\n".join(texts)
    raise AssertionError("the window at chapter %s never offered its choices" % window)


class Continuity(unittest.TestCase):
    def test_each_line_fits_the_branch_the_player_took(self):
        for what, start, window, then, choices, present, absent in CASES:
            with self.subTest(what):
                texts = shown(start, route(start, window) + then, window, choices)
                for text in present:
                    self.assertIn(text, texts)
                for text in absent:
                    self.assertNotIn(text, texts)


if __name__ == "__main__":
    TOOL = sys.argv.pop(1)
    unittest.main()
