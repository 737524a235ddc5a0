#!/usr/bin/python3
"""Reads Quorvane's windows through AT-SPI, as a screen reader does, and checks that every
control a person uses has the right accessible name and can be driven.

Usage: accessibility_check.py <quorvane binary>   (under a session bus and an X display)
"""
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

from atspi_helpers import (check, children, find_all, main_window_of, press, report, showing,
                           showing_frame, showing_frame_starting, text_of, wait_for,
                           window_roles)

GAME_BUTTONS = ["All Or Nothing", "Cash-5", "Daily-4", "Lotto Texas", "Mega Millions",
                "Pick-3", "Powerball", "Two-Step", "Exit"]
MENUS = {
    "File": ["Exit"],
    "Select game": ["All or Nothing", "Cash-5", "Daily-4", "Lotto Texas", "Mega Millions",
                    "Pick-3", "Powerball", "Two Step"],
    "How To Play Texas Lottery Games": ["All or Nothing", "Cash-5", "Daily-4", "Lotto Texas",
                                        "Mega Millions", "Pick-3", "Powerball", "Two Step"],
    "Actions": ["Look For New Version", "Lock Screen", "Draw History", "My Plays",
                "Wheel Designer", "Get Latest Results", "Language", "English", "Español"],
}
# The same windows under a Spanish locale: the game names stay as the lottery writes them.
SPANISH_GAME_BUTTONS = GAME_BUTTONS[:-1] + ["Salir"]
SPANISH_MENU_BAR = ["Archivo", "Seleccionar juego", "Cómo jugar los juegos de la Lotería de Texas",
                    "Acciones", "Acerca de", "Ayuda"]
SPANISH_GAME_CAPTIONS = ["Yo elijo", "Al azar", "Volver al inicio", "Salir", "Imprimir"]


def check_info_windows(app, top):
    """How to Play Pick-3 and the help page, opened from their menus, show their texts."""
    for menu_name, entry_name, caption in [
            ("How To Play Texas Lottery Games", "Pick-3", "How to Play Texas Lottery Pick-3"),
            ("Help", None, "Texas Lottery Quorvane Help")]:
        menu = [m for m in top if m.name == menu_name]
        entries = find_all(menu[0], "menu item", entry_name) if entry_name and menu else menu
        if not entries:
            check(False, f"the menu {menu_name!r} has {entry_name!r}")
            continue
        entries[0].queryAction().doAction(0)
        window = wait_for(lambda: showing_frame(app, caption), 10)
        check(window is not None, f"{caption!r} opens as a window named by its caption")
        if window is None:
            continue

        def shown_text():
            # The page is a text box, or a label when it is read-only rich text; the captions
            # above it are short.
            for control in find_all(window):
                if control.getRoleName() in ("text", "label"):
                    try:
                        page = control.queryText()
                    except NotImplementedError:  # a plain label
                        continue
                    if page.characterCount > 200:
                        return page.getText(0, 200)
            return None
        text = wait_for(shown_text, 10)
        check(text is not None, f"{caption!r} shows its text: {(text or '')[:40]!r}")


def windows_with(app, test):
    """The application's showing windows that pass `test`; windows going away while they are
    read are left out."""
    found = []
    for window in children(app):
        try:
            if showing(window) and test(window):
                found.append(window)
        except GLib.GError:
            pass
    return found


def filled_rows(table):
    """The table's rows once every cell can be read; None while it is being filled."""
    try:
        face = table.queryTable()
        cells = [[face.getAccessibleAt(r, c) for c in range(face.nColumns)]
                 for r in range(face.nRows)]
        if any(cell is None for row in cells for cell in row):
            return None
        return [[cell.name for cell in row] for row in cells]
    except GLib.GError:
        return None


def save_play(app, game):
    """Save Play in the game window: the dialog's note typed, Save, and the word that it is saved.
    Returns the bets shown when saved."""
    bets = [text_of(t) for k in range(1, 11) for t in find_all(game, "text", f"Bet #{k}")]
    press([b for b in find_all(game, "push button", "Save Play") if showing(b)][0])
    dialog = wait_for(lambda: showing_frame(app, "Save Play"), 10)
    check(dialog is not None, "Save Play asks for the note and the draw date")
    if dialog is None:
        return bets
    notes = find_all(dialog, "text", "Note:")
    check(len(notes) == 1, "the note box is named")
    check(len(find_all(dialog, "check box", "For the draw on:")) == 1, "the draw date is named")
    check(len(find_all(dialog, "combo box")) == 1 and find_all(dialog, "label", "Draw time:"),
          "Pick-3's draw time is offered and labelled")
    check(len(find_all(dialog, None, "Consecutive draws (Multi-Draw):")) >= 1,
          "the count of draws the ticket covers is named")
    if notes:
        notes[0].queryEditableText().setTextContents("Office pool")
    press(find_all(dialog, "push button", "Save")[0])
    told = wait_for(lambda: windows_with(app, lambda w: any(
        "play is saved" in label.name for label in find_all(w, "label"))), 10)
    check(bool(told), "the player is told the play is saved")
    if told:
        press(find_all(told[0], "push button", "OK")[0])
    return bets


def my_plays(app, main_window, database, bets):
    """My Plays over the accessibility bus: open the saved play, check it, delete it."""
    bar = find_all(main_window, "menu bar")[0]
    actions = [m for m in children(bar) if m.name == "Actions"]
    entry = [e for e in find_all(actions[0], "menu item") if e.name == "My Plays"]
    entry[0].queryAction().doAction(0)
    plays = wait_for(lambda: showing_frame(app, "My Plays - Texas Lottery Quorvane"), 10)
    check(plays is not None, "Actions, My Plays opens the My Plays window")
    if plays is None:
        return
    check(os.path.exists(database), "the play is in the database in the data folder")
    tables = find_all(plays, "table", "Saved plays")
    check(len(tables) == 1, "the list of plays is named")
    if not tables:
        return
    headers, rows = read_table(tables[0])
    check(headers == ["Game", "Saved", "Draw date", "Bets", "Note", "Result"],
          f"the list's cells have column headers: {headers}")
    check(len(rows) == 1 and rows[0][0] == "Pick-3" and rows[0][2:] == ["", "10", "Office pool", "No draw date: not checked"],
          f"the list reads the saved play: {rows}")
    buttons = [b.name for b in find_all(plays, "push button")]
    for caption in ["Open", "Check", "Back-test", "Delete", "Export...", "Close"]:
        check(caption in buttons, f"My Plays has the button {caption!r}")

    # The play is selected when the window opens: open it.
    press(find_all(plays, "push button", "Open")[0])
    viewer = wait_for(lambda: showing_frame_starting(app, "Pick-3 play saved"), 10)
    check(viewer is not None, "Open shows the play in a window of its own")
    if viewer is None:
        return
    saved = find_all(viewer, "table", "Bets as saved")
    check(bool(saved) and read_table(saved[0])[1] ==
          [[f"Bet #{k}", bet] for k, bet in enumerate(bets, 1)],
          "the viewer reads the bets as saved")
    labels = [label.name for label in find_all(viewer, "label")]
    check("Note: Office pool" in labels and "Draw date: (not given)" in labels,
          f"the viewer reads the note and the draw date: {labels}")
    buttons = [b.name for b in find_all(viewer, "push button")]
    check(buttons == ["Print", "Check", "Back-test", "Export...", "Copy", "Close"],
          f"the viewer's buttons read {buttons}")

    # Check from the viewer against a typed draw: bet 1's digits.
    press(find_all(viewer, "push button", "Check")[0])
    checker = wait_for(lambda: showing_frame_starting(app, "Check Bets: Pick-3 play saved"), 10)
    check(checker is not None, "Check opens the Check Bets window on the play")
    if checker is not None:
        line = find_all(checker, "text", "Paste the draw:")
        if line:
            line[0].queryEditableText().setTextContents(bets[0])
            press(find_all(checker, "push button", "Check")[0])
            results = [t for t in find_all(checker, "table") if t.name.startswith("Bets that won")]
            rows = wait_for(lambda: filled_rows(results[0]) or None, 10) if results else None
            check(rows is not None and rows[0][0] == "Bet #1"
                  and rows[0][2].startswith("Exact order: $"),
                  f"the check reads the winning bet: {rows}")
        press(find_all(checker, "push button", "Close")[0])
    press(find_all(viewer, "push button", "Close")[0])

    # Delete the selected play after answering Yes in the question.
    press(find_all(plays, "push button", "Delete")[0])
    question = wait_for(lambda: windows_with(app, lambda w: find_all(w, "push button", "Yes")), 10)
    check(bool(question), "Delete asks first")
    if question:
        texts = [label.name for label in find_all(question[0], "label")]
        check(any("Pick-3 play saved" in t for t in texts), f"the question names the play: {texts}")
        press(find_all(question[0], "push button", "Yes")[0])
    gone = wait_for(lambda: True if filled_rows(tables[0]) == [] else None, 10)
    check(gone is not None, "Yes deletes the play")
    press(find_all(plays, "push button", "Close")[0])


def read_table(table):
    """The table's column headers and its rows of cell texts, as a screen reader reads them."""
    face = table.queryTable()
    headers = [face.getColumnHeader(c).name for c in range(face.nColumns)]
    rows = [[face.getAccessibleAt(r, c).name for c in range(face.nColumns)]
            for r in range(face.nRows)]
    return headers, rows


def check_bet_tools(app, game):
    """The strip below the bets: the wheel facts line and window, then a draw entered in the
    Check Bets window and its marks and summary read back."""
    tools = [b.name for b in find_all(game, "push button") if showing(b)]
    for caption in ["Wheel Facts", "Check Bets", "Save Play", "Export...", "Copy"]:
        check(caption in tools, f"the strip's button {caption!r} is named without its '&'")

    def facts_line():
        for label in find_all(game, "label"):
            if label.name.startswith("Chance of an Exact win in one draw: ") and showing(label):
                return label.name
        return None
    line = wait_for(facts_line, 10)
    check(line is not None and "Any order: " in (line or ""),
          f"the wheel facts line reads {line!r}")

    press([b for b in find_all(game, "push button", "Wheel Facts")][0])
    facts = wait_for(lambda: showing_frame(app, "Wheel Facts: Pick-3"), 10)
    check(facts is not None, "Wheel Facts opens its window")
    if facts is not None:
        tables = [t for t in find_all(facts, "table") if showing(t)]
        names = [t.name for t in tables]
        check(names == ["Chance in one draw of at least one winning bet"],
              f"the facts window's tables are named by their titles: {names}")
        if tables:
            headers, rows = read_table(tables[0])
            check(headers == ["Win", "Your bets", "10 random bets"],
                  f"the facts table's cells have column headers: {headers}")
            check([r[0] for r in rows] == ["Exact", "Any order"] and
                  all(r[1].endswith("%") or r[1].startswith("1 in ") for r in rows),
                  f"the facts table reads {rows}")
            check(rows and rows[0][1] in (line or ""),
                  "the table and the line give the same Exact chance")
        press([b for b in find_all(facts, "push button", "Close")][0])

    # Bet 1's digits as the draw: bet 1 wins Exact.
    bet1 = [t for t in find_all(game, "text", "Bet #1")][0]
    digits = text_of(bet1).split("-")
    press([b for b in find_all(game, "push button", "Check Bets")][0])
    window = wait_for(lambda: showing_frame(app, "Check Bets: Pick-3"), 10)
    check(window is not None, "Check Bets opens its window")
    if window is None:
        return
    boxes = {t.name: t for t in find_all(window, "text")}
    check(all(f"Number {k}" in boxes for k in (1, 2, 3)) and "Paste the draw:" in boxes,
          f"the draw boxes are named: {sorted(boxes)}")
    for k, digit in enumerate(digits, start=1):
        boxes[f"Number {k}"].queryEditableText().setTextContents(digit)
    press([b for b in find_all(window, "push button", "Check")][0])

    def marked():
        description = bet1.description
        return description if description else None
    description = wait_for(marked, 10)
    check(description is not None and description.startswith("Exact order: $"),
          f"bet 1 is described by its match: {description!r}")
    results = [t for t in find_all(window, "table") if t.name.startswith("Bets that won")]
    check(len(results) == 1, "the results table is named")
    if results:
        headers, rows = read_table(results[0])
        check(headers == ["Bet", "Numbers", "Result"], f"the results table's headers: {headers}")
        check(rows and rows[0][0] == "Bet #1" and rows[0][2] == description,
              f"the results table reads {rows}")
    totals = [l for l in find_all(window, "list") if l.name == "Totals:"]
    items = [i.name for i in children(totals[0])] if totals else []
    check(bool(items) and items[-1].startswith("prizes as published on "),
          f"the totals read {items}")
    press([b for b in find_all(window, "push button", "Clear")][0])
    cleared = wait_for(lambda: True if not bet1.description else None, 10)
    check(cleared is not None, "Clear removes the marks' descriptions")


def check_wheel_designer(app, main_window):
    """Opens the Wheel Designer from the Actions menu, types numbers, builds, reads the result."""
    entry = [e for e in find_all(main_window, "menu item", "Wheel Designer")]
    check(len(entry) == 1, "the Actions menu has a Wheel Designer entry")
    if not entry:
        return
    action = entry[0].queryAction()
    action.doAction(0)
    designer = wait_for(lambda: showing_frame(app, "Wheel Designer"), 10)
    check(designer is not None, "the Wheel Designer entry opens its window")
    if designer is None:
        return
    names = [c.name for c in find_all(designer) if c.getRoleName() in
             ("push button", "text", "combo box", "list", "progress bar")]
    # A plain combo box reads its current entry (Qt 6.4), the game first shown.
    games = [c.name for c in find_all(designer, "combo box")]
    check("Lotto Texas" in games, f"the game box reads the game: {games}")
    for name in ["Favourite numbers", "Favourite numbers typed", "Guarantee", "Build",
                 "Cancel", "Progress", "Result", "Bets", "Print", "Wheel Facts", "Check Bets",
                 "Save Play", "Export...", "Copy", "Back-test", "Close"]:
        check(name in names, f"the designer has a control named {name!r}")
    typed = [t for t in find_all(designer, "text", "Favourite numbers typed")]
    if not typed:
        return
    typed[0].queryEditableText().setTextContents("3 9 14 22 27 35 41 50")
    time.sleep(0.5)
    press([b for b in find_all(designer, "push button", "Build")][0])

    def result_text():
        for t in find_all(designer, "text", "Result"):
            text = t.queryText().getText(0, -1)
            if "proven" in text:
                return text
        return None
    result = wait_for(result_text, 30)
    check(result is not None and result.startswith("28 bets, proven: every 6-subset checked"),
          f"building 8 numbers for 6 if 6 reads {result!r}")
    bets = [t.queryText().getText(0, -1) for t in find_all(designer, "text", "Bets")]
    lines = bets[0].splitlines() if bets else []
    check(len(lines) == 28 and all(len(line.split("-")) == 6 for line in lines),
          f"the bets read one per line: {lines[:3]}")
    chosen = label_described(designer, "Numbers chosen")
    check(chosen == ["8 numbers chosen"], f"the count of numbers is read as shown: {chosen}")
    status = label_described(designer, "Status")
    check(status == ["Built: 28 bets."], f"the build status is read as shown: {status}")


def check_smaller_wheel(app, main_window):
    """Lotto Texas after Quick Pick: the facts line read with the smaller wheel's sentence, and
    Smaller Wheel opening the Wheel Designer with the picks and that wheel."""
    press([b for b in find_all(main_window, "push button", "Lotto Texas")][0])
    game = wait_for(lambda: showing_frame(app, "Lotto Texas Lottery  Quorvane"), 10)
    check(game is not None, "the Lotto Texas button opens the Lotto Texas window")
    if game is None:
        return
    press([b for b in find_all(game, "push button", "Quick Pick") if showing(b)][0])
    sentence = re.compile(r" The same guarantee needs (\d+) bets "
                          r"\(chance of a 3\+ match: [0-9.]+%\)\.$")

    def facts_line():
        for label in find_all(game, "label"):
            if (label.name.startswith("If 5 of your 18 numbers are drawn") and showing(label)
                    and sentence.search(label.name)):
                return label.name
        return None
    line = wait_for(facts_line, 20)
    check(line is not None, f"the Lotto Texas facts line ends with the smaller wheel: {line!r}")
    bets = int(sentence.search(line).group(1)) if line else 0
    tools = [b.name for b in find_all(game, "push button") if showing(b)]
    check(tools[-1:] == ["Smaller Wheel..."] and "Copy" in tools,
          f"the strip's last button is 'Smaller Wheel...': {tools}")
    # The slot boxes, "1st #" to "18th #", in slot order.
    boxes = [t for t in find_all(game, "text") if re.fullmatch(r"\d+(st|nd|rd|th) +#", t.name)]
    boxes.sort(key=lambda t: int(re.match(r"\d+", t.name).group()))
    slots = [t.queryText().getText(0, -1) for t in boxes]
    if "Smaller Wheel..." in tools:
        press([b for b in find_all(game, "push button", "Smaller Wheel...")][0])
        designer = wait_for(lambda: showing_frame(app, "Wheel Designer"), 10)
        check(designer is not None, "Smaller Wheel opens the Wheel Designer")
        if designer is not None:
            def result_text():
                for t in find_all(designer, "text", "Result"):
                    text = t.queryText().getText(0, -1)
                    if text.startswith(f"{bets} bets, proven: every 5-subset checked"):
                        return text
                return None
            result = wait_for(result_text, 10)
            check(result is not None and "guarantee 3 if 5" in result,
                  f"the designer shows the {bets}-bet wheel: {result!r}")
            typed = [t.queryText().getText(0, -1)
                     for t in find_all(designer, "text", "Favourite numbers typed")]
            check(bool(typed) and len(slots) == 18 and typed[0].split() == slots,
                  f"the designer holds the picks {slots}: {typed}")
            shown = [t.queryText().getText(0, -1) for t in find_all(designer, "text", "Bets")]
            check(bool(shown) and len(shown[0].splitlines()) == bets,
                  f"the designer's bets read {bets} lines")
            press([b for b in find_all(designer, "push button", "Close")][0])
    press([b for b in find_all(game, "push button", "Back to Main") if showing(b)][0])


def check_draw_history(app, top):
    """Opens Draw History from the Actions menu and reads its controls, table headers and the
    text that goes with each chart."""
    actions = [m for m in top if m.name == "Actions"]
    entry = find_all(actions[0], "menu item", "Draw History") if actions else []
    check(len(entry) == 1, "the Actions menu offers Draw History")
    if not entry:
        return
    press(entry[0])
    history = wait_for(lambda: showing_frame(app, "Draw History"), 10)
    check(history is not None, "Draw History opens as a window named by its title")
    if history is None:
        return
    buttons = [b.name for b in find_all(history, "push button")]
    for caption in ["Import File...", "Download", "Get Latest Results",
                    "Back-test the Bets Shown", "Close"]:
        check(caption in buttons, f"Draw History button {caption!r} is named without its '&'")
    boxes = find_all(history, "check box", "Update overdue games after start-up")
    check(len(boxes) == 1, "the update after start-up is a named check box")
    # A combo box reads its current entry; its label is the "labelled by" relation.
    combos = find_all(history, "combo box", "All or Nothing")
    labels = [r.getTarget(0).name for c in combos for r in c.getRelationSet()
              if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
    check(labels == ["Game:"], f"the game choice shows All or Nothing, labelled {labels}")
    tabs = [t.name for t in find_all(history, "page tab")]
    check(tabs == ["Draws", "Back-test", "Frequency"], f"the tabs read {tabs}")
    tables = find_all(history, "table", "Draws")
    check(len(tables) == 1, "the draws table is named")
    if tables:
        table = tables[0].queryTable()
        headers = [table.getColumnDescription(i) for i in range(table.nColumns)]
        check(headers == ["Date", "Draw", "Numbers", "Rules"],
              f"the draws table's headers read {headers}")
    charts = find_all(history, None, "Chart of the amount spent and won over time")
    check(len(charts) == 1, "the spent and won chart is named")
    # A label that shows information is read as what it shows; its role is its description.
    # The chart's text is made when its tab is first shown.
    press(find_all(history, "page tab", "Frequency")[0])
    summaries = [label.name for label in find_all(history, "label")
                 if label.description == "Frequency chart summary"]
    check(len(summaries) == 1 and summaries[0].startswith("No draws of All or Nothing "),
          f"the frequency chart's text is read as shown: {summaries}")
    press([b for b in find_all(history, "push button", "Close")][0])
    check(wait_for(lambda: showing_frame(app, "Draw History") is None, 5),
          "Close hides Draw History")


def check_spanish(desktop, env):
    """The main window, a game window and Draw History read in Spanish under es_US.UTF-8."""
    spanish_env = dict(env, LANG="es_US.UTF-8", LANGUAGE="es", LC_ALL="",
                       XDG_CONFIG_HOME=env["XDG_CONFIG_HOME"] + "-es")
    program = subprocess.Popen([sys.argv[1]], env=spanish_env)
    try:
        app, main_window = main_window_of(
            desktop, "Spanish: the program shows up for assistive technology",
            "Spanish: the main window keeps the product's name")
        if main_window is None:
            return
        buttons = [b.name for b in find_all(main_window, "push button")]
        check(buttons == SPANISH_GAME_BUTTONS, f"Spanish: main window buttons read {buttons}")
        bar = find_all(main_window, "menu bar")
        top = children(bar[0]) if bar else []
        names = [m.name for m in top]
        check(names == SPANISH_MENU_BAR, f"Spanish: menu bar reads {names}")
        history = [e for m in top for e in find_all(m, "menu item", "Historial de sorteos")]
        check(len(history) == 1, "Spanish: Actions holds Historial de sorteos")
        if history:
            press(history[0])
            window = wait_for(lambda: showing_frame(app, "Historial de sorteos"), 10)
            check(window is not None, "Spanish: Draw History reads Historial de sorteos")
            if window is not None:
                tabs = [t.name for t in find_all(window, "page tab")]
                check(tabs == ["Sorteos", "Prueba histórica", "Frecuencia"],
                      f"Spanish: Draw History's tabs read {tabs}")
        pick3 = find_all(main_window, "push button", "Pick-3")
        if pick3:
            press(pick3[0])
            game = wait_for(lambda: showing_frame_starting(app, "Pick3"), 10)
            check(game is not None, "Spanish: the Pick-3 button opens the Pick-3 window")
            if game is not None:
                captions = [b.name for b in find_all(game, "push button")]
                for caption in SPANISH_GAME_CAPTIONS:
                    check(caption in captions, f"Spanish: the game window has {caption!r}")
    finally:
        program.kill()
        program.wait()


def label_described(window, description):
    """The names of the window's labels whose description (their role) is `description`."""
    return [label.name for label in find_all(window, "label")
            if label.description == description]


def import_results_file(app, top, path, opened):
    """Draw History opened from the Actions menu of the menu bar's menus `top` (`opened` names
    the check that it opens), `path` imported through Import File... and its file dialog, and the
    report of the import answered. Returns the Draw History window; None when a step failed."""
    actions = [m for m in top if m.name == "Actions"]
    entry = find_all(actions[0], "menu item", "Draw History") if actions else []
    if not entry:
        check(False, "the Actions menu offers Draw History")
        return None
    press(entry[0])
    history = wait_for(lambda: showing_frame(app, "Draw History"), 10)
    check(history is not None, opened)
    if history is None:
        return None
    press(find_all(history, "push button", "Import File...")[0])
    chooser = wait_for(lambda: showing_frame(app, "Import Results Files"), 10)
    check(chooser is not None, "Import File... asks for the file")
    if chooser is None:
        return None
    names = [t for t in find_all(chooser, "text") if t.name.startswith("File name")]
    check(bool(names), "the file dialog's file name box is named")
    if not names:
        return None
    names[0].queryEditableText().setTextContents(path)
    press([b for b in find_all(chooser, "push button", "Open") if showing(b)][0])
    told = wait_for(lambda: windows_with(app, lambda w: any(
        "new draw" in label.name for label in find_all(w, "label"))), 10)
    check(bool(told), "the import reports its counts")
    if told:
        press(find_all(told[0], "push button", "OK")[0])
    return history


def check_history_figures(app, top, results_file):
    """Draw History opened over the Pick-3 window: a results file imported through the file
    dialog, then each label that shows figures read as what it shows, figures included."""
    history = import_results_file(app, top, results_file,
                                  "Draw History opens over the Pick-3 window")
    if history is None:
        return
    count = wait_for(lambda: [n for n in label_described(history, "Draws")
                              if n.startswith("Showing ")], 10) or []
    check(len(count) == 1 and count[0].endswith(" stored draws of Pick-3.")
          and any(c.isdigit() for c in count[0]),
          f"the draws count line is read with its figures: {count}")
    rules = [c.name for c in find_all(history, "check box")
             if c.name.startswith("Only draws under the current rules")]
    check(len(rules) == 1 and "%1" not in rules[0] and rules[0].endswith(")"),
          f"the current-rules box is named with its rules: {rules}")
    bets = label_described(history, "Back-test the Bets Shown")
    check(len(bets) == 1 and re.fullmatch(r"Bets: the \d+ bets shown in the Pick-3 window\.",
                                          bets[0]) is not None,
          f"the bets line is read as shown: {bets}")
    press(find_all(history, "push button", "Back-test the Bets Shown")[0])
    summary = wait_for(lambda: [n for n in label_described(history, "Back-test summary")
                                if "bets played in each of" in n], 10) or []
    check(len(summary) == 1 and re.match(r"\d+ bets played in each of \d+ draws", summary[0])
          is not None and "Spent: $" in summary[0],
          f"the back-test summary is read with its figures: {summary[:1]}")
    chart = label_described(history, "Spent and won chart summary")
    check(len(chart) == 1 and chart[0].startswith("Chart: from "),
          f"the spent and won chart's text is read as shown: {chart}")
    counted = label_described(history, "Frequency chart summary")
    check(len(counted) == 1 and counted[0].startswith("Counted over the "),
          f"the frequency chart's text is read with its figures: {counted[:1]}")
    status = label_described(history, "Status")
    check(len(status) == 1 and status[0] != "Status",
          f"the status line is read as what it shows: {status}")
    press([b for b in find_all(history, "push button", "Close")][0])


def check_drawn_notice(app, main_window, home):
    """A saved Pick-3 play whose draw an import through Draw History brings (the window still
    shows Pick-3, the game of the figures check): the notice that lists it is read, and its
    button opens My Plays."""
    import sqlite3
    database = sqlite3.connect(os.path.join(home, "data", "Quorvane", "quorvane.sqlite"))
    with database:
        play = database.execute(
            "INSERT INTO plays (game, saved_at, draw_date, draw_time, draw_count)"
            " VALUES ('pick_3', '2020-01-01T09:00:00', '2020-01-04', 'Night', 1)"
        ).lastrowid
        database.execute("INSERT INTO play_bets (play, bet, text) VALUES (?, 1, ?)",
                         (play, "1-2-3"))
    database.close()
    results = os.path.join(home, "pick3night.csv")
    with open(results, "w") as out:
        out.write("Pick 3 Night,1,4,2020,1,2,3\n")

    top = children(find_all(main_window, "menu bar")[0])
    history = import_results_file(app, top, results, "Draw History opens for the import")
    if history is None:
        return
    notice = wait_for(lambda: showing_frame(app, "Saved plays drawn - Texas Lottery Quorvane"), 10)
    check(notice is not None, "after the import a notice lists the saved play drawn")
    if notice is None:
        return
    line = "Pick-3, drawn 2020-01-04 Night: Exact order: 1 winning bet"
    check(line in notice.description, f"the notice is read: {notice.description!r}")
    check(any(line in label.name for label in find_all(notice, "label")),
          "the notice's list is read as it shows")
    press(find_all(notice, "push button", "Open My Plays")[0])
    plays = wait_for(lambda: showing_frame(app, "My Plays - Texas Lottery Quorvane"), 10)
    check(plays is not None, "the notice's button opens My Plays")
    if plays is not None:
        tables = find_all(plays, "table", "Saved plays")
        rows = read_table(tables[0])[1] if tables else []
        check(any(row[-1].startswith("Exact order: 1 winning bet") for row in rows),
              f"My Plays shows what the play won: {rows}")
        press(find_all(plays, "push button", "Close")[0])
    press([b for b in find_all(history, "push button", "Close")][0])


def main():
    desktop = pyatspi.Registry.getDesktop(0)  # starts the accessibility bus first
    home = tempfile.mkdtemp(prefix="quorvane-a11y-")
    # The shipped texts and help page, found as an installed program finds them.
    shared = os.path.join(home, "share")
    os.makedirs(shared)
    os.symlink(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data"),
               os.path.join(shared, "quorvane"))
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               XDG_CONFIG_HOME=os.path.join(home, "config"),
               XDG_DATA_HOME=os.path.join(home, "data"), XDG_DATA_DIRS=shared)
    program = subprocess.Popen([sys.argv[1]], env=env)
    try:
        app, main_window = main_window_of(desktop,
                                          "the program shows up for assistive technology",
                                          "the main window is named by its caption")
        if main_window is None:
            return

        buttons = [b.name for b in find_all(main_window, "push button")]
        check(buttons == GAME_BUTTONS, f"main window buttons read {buttons}")

        bar = find_all(main_window, "menu bar")
        check(len(bar) == 1, "one menu bar")
        top = children(bar[0]) if bar else []
        names = [m.name for m in top]
        check(names == list(MENUS) + ["About", "Help"], f"menu bar reads {names}")
        for menu in top:
            if menu.name in MENUS:
                entries = [e.name for e in find_all(menu, "menu item")]
                check(entries == MENUS[menu.name], f"menu {menu.name!r} reads {entries}")

        check_draw_history(app, top)
        check_info_windows(app, top)

        # A game opened from its button by an assistive technology.
        pick3 = [b for b in find_all(main_window, "push button", "Pick-3")]
        press(pick3[0])
        game = wait_for(lambda: showing_frame(app, "Pick3 Texas Lottery Quorvane"), 10)
        check(game is not None, "the Pick-3 button opens the Pick-3 window")
        if game is None:
            return
        logos = [i.name for i in find_all(game, "image")]
        check(logos == ["Pick-3"], f"the game's logo is named after the game: {logos}")
        texts = [t.name for t in find_all(game, "text")]
        slots = ["1st #", "2nd #", "3rd #", "4th #", "5th  #", "6th #", "7th  #", "8th #",
                 "9th #", "10th #"]
        check(all(s in texts for s in slots), f"slot boxes are named by their labels: {texts}")
        bets = [f"Bet #{k}" for k in range(1, 11)]
        check(all(b in texts for b in bets), "bet boxes are named by their labels")
        game_buttons = [b.name for b in find_all(game, "push button")]
        for caption in ["Let Me Pick", "Quick Pick", "Back to Main", "Exit", "Print"]:
            check(caption in game_buttons, f"button {caption!r} is named without its '&'")

        # Let Me Pick, then choose every number through the list's selection interface.
        press([b for b in find_all(game, "push button", "Let Me Pick")][0])
        lists = wait_for(lambda: [l for l in find_all(game, "list")
                                  if l.getState().contains(pyatspi.STATE_SHOWING)], 5)
        check(bool(lists), "the favourite list is shown")
        if not lists:
            return
        # Each entry offers "Toggle", which selects it (Qt 6.4 has no Selection interface).
        entries = children(lists[0])
        check([e.name for e in entries] == [str(k) for k in range(10)],
              "the favourite list reads 0 to 9")
        for entry in entries:
            action = entry.queryAction()
            names = [action.getName(i) for i in range(action.nActions)]
            action.doAction(names.index("Toggle"))
            time.sleep(0.3)

        def slot_texts():
            values = {}
            for t in find_all(game, "text"):
                if t.name in slots:
                    values[t.name] = t.queryText().getText(0, -1)
            return values
        filled = wait_for(lambda: (lambda v: v if all(v.get(s) for s in slots) else None)(
            slot_texts()), 10)
        check(filled is not None and [filled[s] for s in slots] == [str(k) for k in range(10)],
              f"selections through the accessibility interface fill the slots: {filled}")
        check_bet_tools(app, game)
        check_history_figures(app, top, os.path.join(
            os.path.dirname(os.path.abspath(__file__)), "..", "engine", "fixtures", "results",
            "pick3evening.csv"))
        saved_bets = save_play(app, game)

        press([b for b in find_all(game, "push button", "Back to Main")
               if b.getState().contains(pyatspi.STATE_SHOWING)][0])
        main_window = wait_for(lambda: showing_frame(app, "Texas Lottery Quorvane"), 10)
        check(main_window is not None, "Back to Main shows the main window again")
        if main_window is not None:
            my_plays(app, main_window,
                     os.path.join(home, "data", "Quorvane", "quorvane.sqlite"), saved_bets)
            check_wheel_designer(app, main_window)
            check_drawn_notice(app, main_window, home)
            check_smaller_wheel(app, main_window)
        # Message boxes, the Save Play form, the file chooser and the drawn-plays notice are
        # dialogs; every other window is a frame.
        dialogs = {"Save Play", "Import Results Files",
                   "Saved plays drawn - Texas Lottery Quorvane"}
        wrong = {name: role for name, role in window_roles.items()
                 if role != ("dialog" if name in dialogs else "frame")}
        check(len(window_roles) >= 8 and not wrong,
              f"every top-level window reports a window role with its caption: {window_roles}")
    finally:
        program.kill()
        program.wait()
    check_spanish(desktop, env)


if __name__ == "__main__":
    main()
    sys.exit(report("accessibility checks"))
