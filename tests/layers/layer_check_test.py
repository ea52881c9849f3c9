#!/usr/bin/env python3
"""The layer check catches an include of a layer above, and passes the tree once it is gone.

Each case plants one file with one include in an otherwise clean copy of the
layer folders and runs scripts/check-layers.py on it.
"""

import pathlib
import subprocess
import sys
import tempfile

CHECKER = pathlib.Path(sys.argv[1])

# (planted file under src/, its include line, whether the check must refuse it)
CASES = [
    ("runtime/core/Planted.h", '#include "ui/UIMaster.h"', True),
    ("story/state/Planted.h", '#include "runtime/time/TimeMaster.h"', True),
    ("story/state/Planted.h", '#include "platform/log/Log.h"', True),
    ("story/state/Planted.h", "#include <nlohmann/json.hpp>", True),
    ("platform/scene/Planted.h", '#include "story/time/DateTime.h"', True),
    ("ui/Planted.h", '#include "screens/chat/ChatFonts.h"', True),
    ("screens/chat/classic/Planted.cpp", '#include "screens/menus/TitleUI.h"', True),
    ("effects/Planted.cpp", '#include "achievements/AchievementMaster.h"', True),
    ("app/session/Planted.cpp", '#include "screens/chat/ReplyPanels.h"', True),
    ("runtime/sound/Planted.cpp", "#include <SDL2/SDL.h>", True),
    ("runtime/core/Planted.h", '#include "story/time/DateTime.h"', False),
    ("screens/menus/Planted.cpp", '#include "effects/UIDissolve.h"', False),
    ("app/game/Planted.cpp", '#include "screens/chat/ReplyPanels.h"', False),
    ("platform/window/Planted.cpp", "#include <SDL2/SDL.h>", False),
    ("story/state/Planted.h", "#include <vector>", False),
]


def run(src):
    return subprocess.run([sys.executable, str(CHECKER), str(src)], capture_output=True, text=True)


def main():
    failures = []
    for planted, include, refused in CASES:
        with tempfile.TemporaryDirectory() as folder:
            src = pathlib.Path(folder) / "src"
            path = src / planted
            path.parent.mkdir(parents=True)
            path.write_text(f"#pragma once\n\n{include}\n", encoding="utf-8")
            result = run(src)
            named = f"{planted}:3:" in result.stdout
            if refused and (result.returncode != 1 or not named):
                failures.append(f"{planted} with {include}: not refused (exit {result.returncode}, {result.stdout!r})")
            if not refused and result.returncode != 0:
                failures.append(f"{planted} with {include}: refused ({result.stdout!r})")
            path.unlink()
            if refused and run(src).returncode != 0:
                failures.append(f"{planted}: still refused once the plant is gone")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
