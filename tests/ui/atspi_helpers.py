"""Reading and driving Quorvane's windows through AT-SPI, as a screen reader does: the helpers
that the accessibility check (accessibility_check.py beside this file) and the installed-program
check (packaging/installed_check.py) share, with the list of failed checks they record.
"""
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def report(what):
    """Prints the count of failed checks, or that every one of `what` passed; the exit status."""
    print(f"{len(failures)} failed" if failures else f"all {what} passed")
    return 1 if failures else 0


def children(node):
    """The node's children; a child that went away while they are listed reads as None and is
    left out."""
    found = (node.getChildAtIndex(i) for i in range(node.childCount))
    return [child for child in found if child is not None]


def find_all(node, role=None, name=None, depth=0):
    found = []
    if depth > 15:
        return found
    for child in children(node):
        if (role is None or child.getRoleName() == role) and (name is None or child.name == name):
            found.append(child)
        found.extend(find_all(child, role, name, depth + 1))
    return found


def wait_for(probe, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            result = probe()
        except GLib.GError:  # an object went away while it was read: look again
            result = None
        if result:
            return result
        time.sleep(0.25)
    return None


def application(desktop):
    for app in children(desktop):
        if app.name == "Quorvane":
            return app
    return None


def main_window_of(desktop, shows_up, appears):
    """The program's application and main window once they are there, each checked (`shows_up`
    and `appears` name the checks); None for the main window when either did not come."""
    app = wait_for(lambda: application(desktop))
    check(app is not None, shows_up)
    if app is None:
        return None, None
    main_window = wait_for(lambda: showing_frame(app, "Texas Lottery Quorvane"))
    check(main_window is not None, appears)
    return app, main_window


# Every top-level window found on screen, by caption: its role as assistive technology reads it.
window_roles = {}


def first_showing(app, named):
    """The application's first top-level window on screen whose caption passes `named`."""
    for window in children(app):
        if named(window.name) and window.getState().contains(pyatspi.STATE_SHOWING):
            window_roles[window.name] = window.getRoleName()
            return window
    return None


def showing_frame(app, title):
    """The application's top-level window with this title, if it is on screen."""
    return first_showing(app, lambda name: name == title)


def showing_frame_starting(app, start):
    return first_showing(app, lambda name: name.startswith(start))


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))


def text_of(node):
    return node.queryText().getText(0, -1)
