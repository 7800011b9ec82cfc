#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a running Reelwit as a player would, for scripts/check-package.

    play-game.py keys|compositor-keys|accessibility SAVE_NAME

Waits for the game's titled window, chooses Slot Only, bets and spins, saves
the game under SAVE_NAME in the first slot and quits through File > Quit.
The bet and the spin are:
  keys             the B and Enter keys, sent by xdotool to the game's X11 window;
  compositor-keys  the same keys typed into the window of a Wayland compositor
                   that runs in the X server (weston's X11 back end), which
                   hands them to the game's Wayland window as the keyboard's;
  accessibility    the buttons' own actions on the accessibility bus, for a
                   compositor without a keyboard (weston's headless back end).
The menus and the Save dialog are worked through the accessibility bus in every
case. Prints what it saw; exits 1 with the reason when the game does not behave.
"""
import subprocess
import sys
import time

import pyatspi


def fail(message):
    print(f"play-game: {message}", file=sys.stderr)
    sys.exit(1)


def find(node, role, name=None):
    """The first node below `node` with this role (and name)."""
    try:
        if node.getRoleName() == role and (name is None or node.name == name):
            return node
        children = list(node)
    except Exception:  # a node that went away while being read
        return None
    for child in children:
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def game():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "reelwit":
            return app
    return None


def wait_for(what, look, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = look()
        except Exception:
            found = None
        if found:
            return found
        time.sleep(0.1)
    fail(f"{what} did not appear within {seconds} s")


def act(node, action="Press"):
    """Runs a node's action. An action that opens a modal dialog or ends the
    program answers only later, if ever: its missing reply is no error."""
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == action:
            try:
                actions.doAction(i)
            except Exception:
                pass
            return
    fail(f"{node.getRoleName()} '{node.name}' has no action {action}")


def label(prefix):
    def look():
        board = find(game(), "filler", "Slot machine")
        for child in board:
            if child.getRoleName() == "label" and child.name.startswith(prefix):
                return child.name
        return None
    return wait_for(f"the {prefix!r} line", look)


def menu_item(*path):
    node = game()
    for name in path:
        node = wait_for(f"the menu item {name}", lambda: find(node, "menu item", name))
    return node


def active(frame):
    return frame.getState().contains(pyatspi.STATE_ACTIVE)


def x_windows(*search):
    return subprocess.run(["xdotool", "search", "--onlyvisible", *search],
                          capture_output=True, text=True).stdout.split()


def key(mode, frame, name):
    game_windows = x_windows("--name", "^Reelwit: ")
    if mode == "keys":
        window = game_windows
    elif game_windows:
        fail("the game opened an X11 window, not a Wayland one")
    else:
        window = x_windows("--class", "^Weston Compositor$")
    if not window:
        fail("no window to send keys to")
    subprocess.run(["xdotool", "windowactivate", "--sync", window[0]], capture_output=True)
    subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], check=True)
    if mode == "keys":
        subprocess.run(["xdotool", "key", "--window", window[0], name], check=True)
    else:
        # The compositor hands the keys to the window it has given the
        # keyboard; they are pressed on the X server's keyboard, as it reads
        # only real key events, with the X focus on its window.
        wait_for("the game's window to get the keyboard", lambda: active(frame))
        subprocess.run(["xdotool", "key", name], check=True)


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("keys", "compositor-keys", "accessibility"):
        fail("usage: play-game.py keys|compositor-keys|accessibility SAVE_NAME")
    mode, save_name = sys.argv[1], sys.argv[2]
    # Short replies: a modal dialog keeps an action's reply back.
    pyatspi.setTimeout(500, 5000)

    frame = wait_for("the game's window", lambda: find(game(), "frame"), seconds=30)
    if not frame.name.startswith("Reelwit: "):
        fail(f"the window is titled {frame.name!r}")
    print(f"window: {frame.name}")

    act(menu_item("Options", "Game Mode", "Slot Only"))
    credits = label("Credits: ")
    if mode != "accessibility":
        key(mode, frame, "b")
    else:
        act(wait_for("the bet button", lambda: find(game(), "push button", "Place a bet")))
    wait_for("a bet", lambda: label("Wager: ") != "Wager: 0.00")
    if mode != "accessibility":
        key(mode, frame, "Return")
    else:
        act(wait_for("the spin button", lambda: find(game(), "push button", "Spin the wheels")))
    wait_for("a spin", lambda: label("Spins: ") == "Spins: 1", seconds=30)
    print(f"bet and spun: {credits} -> {label('Credits: ')}, {label('Pay line: ')}")

    act(menu_item("File", "Save"))
    dialog = wait_for("the Save dialog", lambda: find(game(), "dialog", "Save a Game"))
    name_field = wait_for("the name field", lambda: find(dialog, "text"))
    act(wait_for("the first slot", lambda: find(dialog, "push button", "Game Slot #1")))
    # Choosing the slot fills in its name; the game's name is typed over it.
    field_text = lambda: name_field.queryText().getText(0, -1)
    wait_for("the slot's name in the name field", lambda: field_text() != "")
    name_field.queryEditableText().setTextContents(save_name)
    wait_for("the game's name in the name field", lambda: field_text() == save_name)
    act(wait_for("the OK button", lambda: find(dialog, "push button", "OK")))
    wait_for("the Save dialog to close", lambda: find(game(), "dialog", "Save a Game") is None)
    print(f"saved as {save_name!r}")

    act(menu_item("File", "Quit"))


if __name__ == "__main__":
    main()
