#!/usr/bin/env python3
"""build.py --check catches a translation or a built folder that no longer fits the source,
and a translation made from an English text that has changed since.

Each case copies the real translations and plot-script folders, spoils one thing the way
an edit would, and expects the check to fail with a message that points at it."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
BUILD = os.path.join(REPO, "tools", "story-build", "build.py")
TEXT = os.path.join(REPO, "tools", "story-build", "text")
SOURCE = os.path.join(REPO, "tools", "story-build", "source")
REPORTS = os.path.join(REPO, "tools", "story-build", "reports")
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(BUILD))
import build  # noqa: E402  (found through the path set just above)

FOLDERS = [folder for _, folder in build.LANGUAGES]


def edit(path, change):
    with open(path, encoding="utf-8") as handle:
        text = handle.read()
    changed = change(text)
    assert changed != text, "the case changed nothing in %s" % path
    with open(path, "w", encoding="utf-8") as handle:
        handle.write(changed)


def drop_line(after):
    """Removes the line that follows the first line equal to `after`."""
    return lambda text: re.sub(r"(?m)^(%s\n)[^\n]*\n" % re.escape(after), r"\1", text, count=1)


# (what is spoiled, file under the copy, change, message expected on stderr)
CASES = [
    ("a line dropped from a chapter", "text/fr/Day1.txt", drop_line("== 1"),
     r"fr/Day1\.txt:\d+: chapter 1 has 9 texts and options, the translation 8.*"
     r"fr: 1 chapters without a complete translation: 1\b"),
    ("a block for a chapter the story lacks", "text/de/Day2.txt",
     lambda t: t + "\n== 99999\nniemand\n",
     r"de/Day2\.txt:\d+: no chapter 99999 in the story"),
    ("a chapter translated twice", "text/ja/Day1.txt",
     lambda t: t + "\n== 100\n" + "\n".join(["x"] * 3) + "\n",
     r"ja/Day1\.txt:\d+: chapter 100 translated twice"),
    ("a reply split into another number of pieces", "text/zhs/Day1.txt",
     lambda t: t.replace("a 你是谁？ | 嗨？ ~ 请问你是？", "a 你是谁？ | 嗨？请问你是？", 1),
     r"zhs/Day1\.txt:\d+: option a has 1 reply pieces, the English 2"),
    ("a language whose text folder is gone", "text/zht", None,
     r"zht: no text folder, PlotScripts not built"),
    ("an English line rewritten after the translations were made", "source/Day1.story",
     lambda t: t.replace("S 4 | sillo. my name's sillo", "S 4 | sillo. i'm sillo", 1),
     r"fr: 1 chapters changed in English since they were translated: 100 .*"
     r"zht: 1 chapters changed in English since they were translated: 100 "),
    ("a built folder edited by hand", "content/GermanPlotScripts/Day2.csv",
     lambda t: t.replace(",", ",x", 1),
     r"content/GermanPlotScripts/Day2\.csv differs from what the source builds"),
    ("a built file the source no longer makes", "content/FrenchPlotScripts/PlayerResponse/Response99999.csv",
     "", r"content/FrenchPlotScripts/PlayerResponse/Response99999\.csv is not built from the source"),
    ("a picture and its caption on one line", "source/Day1.story",
     lambda t: re.sub(r"(?m)^(S \S+ #pic3)\nS \| ", r"\1 | ", t, count=1),
     r"Day1\.story:\d+: a picture line carries text; put its caption on the next line"),
    ("a pacing report edited by hand", "reports/pacing.txt",
     lambda t: t.replace("silences", "quiet spells", 1),
     r"reports/pacing\.txt differs from what the source makes"),
    ("a sign-off mark dropped without rebuilding the reports", "source/Day2.story",
     lambda t: t.replace(" @signoff", "", 1),
     r"reports/pacing\.txt differs from what the source makes"),
]


class TranslationCheck(unittest.TestCase):
    def run_build(self, root, *args):
        return subprocess.run([sys.executable, BUILD, *args, "--source", os.path.join(root, "source"),
                               "--text", os.path.join(root, "text"), "--content", os.path.join(root, "content")],
                              capture_output=True, text=True, check=False)

    def run_check(self, root):
        return self.run_build(root, "--check")

    def copy(self, root):
        shutil.copytree(SOURCE, os.path.join(root, "source"))
        shutil.copytree(TEXT, os.path.join(root, "text"))
        shutil.copytree(REPORTS, os.path.join(root, "reports"))
        for folder in FOLDERS:
            shutil.copytree(os.path.join(REPO, "content", folder), os.path.join(root, "content", folder))

    def test_untouched_copy_passes(self):
        with tempfile.TemporaryDirectory() as root:
            self.copy(root)
            result = self.run_check(root)
            self.assertEqual(result.returncode, 0, result.stderr)

    def test_translations_stamped_again_after_an_english_edit_pass_once_rebuilt(self):
        with tempfile.TemporaryDirectory() as root:
            self.copy(root)
            edit(os.path.join(root, "source", "Day1.story"),
                 lambda t: t.replace("S 4 | sillo. my name's sillo", "S 4 | sillo. i'm sillo", 1))
            stamped = self.run_build(root, "--stamp", "fr", "de", "ja", "zhs", "zht")
            self.assertEqual(stamped.returncode, 0, stamped.stdout + stamped.stderr)
            result = self.run_check(root)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            with open(os.path.join(root, "content", "EnglishPlotScripts", "Day1.csv"), encoding="utf-8") as handle:
                self.assertIn("sillo. i'm sillo", handle.read())

    def test_every_spoiled_copy_fails_and_names_the_fault(self):
        for what, relative, change, expected in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as root:
                self.copy(root)
                path = os.path.join(root, relative)
                if change is None:
                    shutil.rmtree(path)
                elif isinstance(change, str):
                    with open(path, "w", encoding="utf-8") as handle:
                        handle.write(change)
                else:
                    edit(path, change)
                result = self.run_check(root)
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                self.assertRegex(result.stderr + result.stdout, re.compile(expected, re.S))


if __name__ == "__main__":
    unittest.main()
