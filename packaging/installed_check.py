#!/usr/bin/python3
"""Starts the installed program as a new user would and reads it through AT-SPI, as a screen
reader does: the main window appears, and a how-to-play window shows the installed text,
with nothing copied into the player's folders.

Usage: installed_check.py <program> <shipped text file>   (under a session bus and an X display)
"""
import os
import subprocess
import sys
import tempfile

import pyatspi

# The AT-SPI helpers are the accessibility check's, found in the source tree from this folder.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "ui"))
from atspi_helpers import (check, children, find_all, main_window_of,  # noqa: E402
                           report, showing_frame, wait_for)


def act(node, *names):
    action = node.queryAction()
    offered = [action.getName(i) for i in range(action.nActions)]
    for name in names:
        if name in offered:
            action.doAction(offered.index(name))
            return
    raise RuntimeError(f"{node.name!r} offers none of {names}: {offered}")


def main():
    program, shipped = sys.argv[1], sys.argv[2]
    with open(shipped, encoding="latin-1") as f:
        first_line = f.readline().strip()
    desktop = pyatspi.Registry.getDesktop(0)
    home = tempfile.mkdtemp(prefix="quorvane-new-user-")
    env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_") or k == "XDG_RUNTIME_DIR"}
    env.update(HOME=home, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    started = subprocess.Popen([program], env=env)
    try:
        app, main_window = main_window_of(
            desktop, "the installed program shows up for assistive technology",
            "the main window appears")
        if main_window is None:
            return
        bar = find_all(main_window, "menu bar")
        menu = [m for m in (children(bar[0]) if bar else [])
                if m.name == "How To Play Texas Lottery Games"]
        check(len(menu) == 1, "the How To Play menu is there")
        if not menu:
            return
        entry = [e for e in find_all(menu[0], "menu item") if e.name == "Pick-3"]
        check(len(entry) == 1, "the Pick-3 how-to-play entry is there")
        if not entry:
            return
        act(entry[0], "Click", "Press", "Trigger")
        window = wait_for(lambda: showing_frame(app, "How to Play Texas Lottery Pick-3"), 10)
        check(window is not None, "the Pick-3 how-to-play window opens")
        if window is None:
            return
        check(window.getRoleName() == "frame" and main_window.getRoleName() == "frame",
              "the windows report the window role: "
              f"{main_window.getRoleName()!r}, {window.getRoleName()!r}")
        texts = [t.queryText().getText(0, -1) for t in find_all(window, "text")]
        check(any(t.startswith(first_line) for t in texts),
              f"it shows the installed text starting {first_line!r}")
        check(not os.path.exists(os.path.join(home, ".local", "share", "Quorvane")),
              "nothing was copied into the player's data folder")
    finally:
        started.kill()
        started.wait()


if __name__ == "__main__":
    main()
    sys.exit(report("installed-program checks"))
