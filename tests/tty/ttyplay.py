"""Drives `ossel --tty` as a player would: lines typed on its standard input
and its transcript read as it appears, through a pipe or in a tmux pane.

    game = TextGame(binary, script)     # a pipe, on a script's settings
    game.send("/next")
    game.read_until("Choose (")         # the lines up to that one
    game.close()                        # /quit, then the rest of the output

    pane = Pane(binary, script, socket) # a terminal: tmux, read with capture-pane
    pane.type("/next")
    pane.wait_for("Choose (")           # the pane's text once it shows that
    pane.close()
"""

import json
import os
import select
import shlex
import subprocess
import time


def write_settings(path, storage, wall_start, language="English"):
    with open(path, "w", encoding="utf-8") as f:
        json.dump({"storage": storage, "system_language": language, "wall_start": wall_start, "steps": []}, f)


class TextGame:
    def __init__(self, binary, settings, timeout=120):
        self.timeout = timeout
        self.lines = []
        self._buffer = b""
        self.process = subprocess.Popen([binary, "--tty", "--script", settings], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)

    def send(self, line):
        self.process.stdin.write((line + "\n").encode("utf-8"))
        self.process.stdin.flush()

    def _read_line(self, deadline):
        while b"\n" not in self._buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError("no line within the time; last lines: " + repr(self.lines[-5:]))
            ready, _, _ = select.select([self.process.stdout], [], [], left)
            if not ready:
                continue
            chunk = os.read(self.process.stdout.fileno(), 65536)
            if not chunk:
                if self._buffer:
                    break
                return None
            self._buffer += chunk
        line, _, self._buffer = self._buffer.partition(b"\n")
        text = line.decode("utf-8")
        self.lines.append(text)
        return text

    def read_until(self, *marks):
        """Lines up to and including the first that holds one of the marks."""
        deadline = time.monotonic() + self.timeout
        seen = []
        while True:
            line = self._read_line(deadline)
            if line is None:
                raise EOFError("the game ended before " + repr(marks) + "; last lines: " + repr(self.lines[-5:]))
            seen.append(line)
            if any(mark in line for mark in marks):
                return seen

    def close(self):
        """Quits and returns the exit status; the rest of the output joins the lines."""
        try:
            self.send("/quit")
        except BrokenPipeError:
            pass
        self.process.stdin.close()
        deadline = time.monotonic() + self.timeout
        while self._read_line(deadline) is not None:
            pass
        return self.process.wait(self.timeout)


class Pane:
    """The game in a tmux pane of `columns` columns; the pane stays readable after the game quits."""

    def __init__(self, binary, settings, socket, columns=72, timeout=120):
        self.timeout = timeout
        self.socket = socket
        self.session = "ossel-tty-%d" % os.getpid()
        command = "env LANG=C.UTF-8 %s --tty --script %s" % (shlex.quote(binary), shlex.quote(settings))
        self._tmux("new-session", "-d", "-s", self.session, "-x", str(columns), "-y", "50", command)
        self._tmux("set-option", "-t", self.session, "remain-on-exit", "on")

    def _tmux(self, *args):
        return subprocess.run(["tmux", "-S", self.socket] + list(args), capture_output=True, text=True,
                              timeout=30, check=True)

    def text(self):
        return self._tmux("capture-pane", "-p", "-t", self.session, "-S", "-2000").stdout

    def type(self, line):
        """Types the line's keys, then Enter."""
        self._tmux("send-keys", "-t", self.session, "-l", line)
        self._tmux("send-keys", "-t", self.session, "Enter")

    def wait_for(self, mark):
        """The pane's text, once it holds `mark` (after a wrap: without the spaces and line breaks)."""
        deadline = time.monotonic() + self.timeout
        while True:
            text = self.text()
            if mark in text or squash(mark) in squash(text):
                return text
            if time.monotonic() > deadline:
                raise AssertionError("no %r in the pane:\n%s" % (mark, text))
            time.sleep(0.1)

    def close(self):
        subprocess.run(["tmux", "-S", self.socket, "kill-server"], capture_output=True, timeout=30)


def squash(text):
    """The text without white space: a line the terminal wrapped reads as it was written."""
    return "".join(text.split())
