#!/usr/bin/env python3
"""Checks that every layer under src/ includes only itself and the layers below it.

Each layer is one CMake library; the arrows of README's layout section are the
only includes allowed. An include of a layer above (or beside) is reported with
the file and line, and the script exits 1. The story engine also takes nothing
but the standard library, and SDL and GL headers stay inside the platform.

    check-layers.py [SRC_DIR]    (default: the src/ next to this script)
"""

import pathlib
import re
import sys

BELOW_UI = {"ui", "runtime", "story", "platform"}

# Layer -> the layers its files may include (itself included).
ALLOWED = {
    "story": {"story"},
    "platform": {"platform"},
    "runtime": {"runtime", "story", "platform"},
    "ui": BELOW_UI,
    "effects": {"effects"} | BELOW_UI,
    "achievements": {"achievements"} | BELOW_UI,
    "screens/chat": {"screens/chat"} | BELOW_UI,
    "screens/menus": {"screens/menus", "effects"} | BELOW_UI,
    "app/session": {"app/session"} | BELOW_UI,
}

LAYER_PREFIXES = sorted(
    ["story", "platform", "runtime", "ui", "effects", "achievements",
     "screens/chat", "screens/menus", "app"], key=len, reverse=True)

PLATFORM_ONLY = re.compile(r"^(SDL2?/|SDL[_.]|GL/|epoxy/|EGL/)")
QUOTED = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
ANGLED = re.compile(r"^\s*#\s*include\s*<([^>]+)>")


def layer_of(relative):
    """The layer a path under src/ belongs to ("screens/chat/cells/X.h" -> "screens/chat")."""
    text = relative.as_posix()
    if text.startswith("app/session/"):
        return "app/session"
    for prefix in LAYER_PREFIXES:
        if text == prefix or text.startswith(prefix + "/"):
            return prefix
    return None


def check(src):
    problems = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        relative = path.relative_to(src)
        layer = layer_of(relative)
        if layer is None:
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            where = f"{relative.as_posix()}:{number}"
            quoted = QUOTED.match(line)
            if quoted:
                target = layer_of(pathlib.PurePosixPath(quoted.group(1)))
                if target is None or layer == "app":
                    continue
                if target not in ALLOWED[layer]:
                    problems.append(f"{where}: {layer} includes {quoted.group(1)} of the layer {target}, which is not below it")
                continue
            angled = ANGLED.match(line)
            if not angled:
                continue
            header = angled.group(1)
            if layer != "platform" and PLATFORM_ONLY.match(header):
                problems.append(f"{where}: {layer} includes <{header}>; SDL and GL stay in platform")
            elif layer == "story" and ("/" in header or "." in header):
                problems.append(f"{where}: story includes <{header}>; the story engine uses only the standard library")
    return problems


def main(argv):
    src = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "src"
    if not src.is_dir():
        print(f"check-layers: {src} is not a folder", file=sys.stderr)
        return 2
    problems = check(src)
    for problem in problems:
        print(problem)
    if problems:
        print(f"check-layers: {len(problems)} include(s) against the layer order", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
