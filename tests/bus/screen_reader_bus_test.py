#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A spin to a question, as a screen reader on the accessibility bus meets it.

Run by bus_test.sh inside a session with the accessibility bus, against the
game window of bus_game, whose first spin opens a Music question. Checks:
- a bet is announced on the bus;
- while the wheels turn, the lever moves and the win sound holds the game,
  every query is answered within 100 ms (beyond what the same query takes
  while the game is idle: on a busy machine that is the machine's delay);
- the question, its category and its pay reach the bus in the event a reader
  speaks as the first answer takes the focus: the name of the answer's group;
- the question panel is visible and showing, both to this client, which read
  the panel's states while it was hidden and keeps what it read, and to a
  fresh client;
- in a run of Auto Spin over RUN_SPINS losing spins at the fastest speed,
  every spin's announcement arrives and every query is still answered within
  100 ms.
"""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

ANSWER_LIMIT = 0.100  # seconds a screen reader may wait for an answer
SAMPLE_EVERY_MS = 15
SETUP_SECONDS = 30
IDLE_SECONDS = 3
SPIN_SECONDS = 30
RUN_SPINS = 30
RUN_SECONDS = 240


def log(text):
    print(text, flush=True)


def children(node):
    try:
        count = node.get_child_count()
    except GLib.Error:
        return []
    found = []
    for i in range(count):
        try:
            child = node.get_child_at_index(i)
        except GLib.Error:
            child = None
        if child is not None:
            found.append(child)
    return found


def find(node, wanted, depth=0):
    if node is None or depth > 12:
        return None
    try:
        if wanted(node):
            return node
    except GLib.Error:
        return None
    for child in children(node):
        found = find(child, wanted, depth + 1)
        if found is not None:
            return found
    return None


def game_window():
    """The game's main window, once the game has joined the bus."""
    deadline = time.monotonic() + SETUP_SECONDS
    while time.monotonic() < deadline:
        for app in children(Atspi.get_desktop(0)):
            for window in children(app):
                try:
                    if (window.get_name() or "").startswith("Reelwit: "):
                        return window
                except GLib.Error:
                    pass
        time.sleep(0.25)
    return None


def named(window, role, prefix):
    def wanted(node):
        return node.get_role() == role and (node.get_name() or "").startswith(prefix)

    return find(window, wanted)


def has_states(node, *states):
    state_set = node.get_state_set()
    return all(state_set.contains(s) for s in states)


def panel_states_to_a_fresh_client():
    """Asks a new process, which has read nothing yet, for the panel's states."""
    result = subprocess.run([sys.executable, __file__, "--fresh"], capture_output=True, text=True, timeout=60)
    return result.stdout.strip()


def fresh_client():
    window = game_window()
    if window is None:
        print("no window")
        return 1
    focused = find(window, lambda n: n.get_role() == Atspi.Role.PUSH_BUTTON
                   and n.get_state_set().contains(Atspi.StateType.FOCUSED))
    if focused is None:
        print("no focus")
        return 1
    panel = focused.get_parent()
    words = [name for name, state in (("visible", Atspi.StateType.VISIBLE), ("showing", Atspi.StateType.SHOWING))
             if has_states(panel, state)]
    print(" ".join(words))
    return 0


class Session:
    def __init__(self, window):
        self.window = window
        self.loop = GLib.MainLoop()
        self.notifications = []
        self.answer_focus = None
        self.answer_times = []
        self.unanswered = []
        self.sampling = False
        self.spin_start = 0.0
        self.listener = Atspi.EventListener.new(self.on_event)
        for event in ("object:state-changed:showing", "object:state-changed:visible",
                      "object:state-changed:focused", "focus:"):
            self.listener.register(event)

    def on_event(self, event):
        try:
            source = event.source
            role = source.get_role()
            if event.type.startswith("object:state-changed:showing") and event.detail1 == 1 \
                    and role == Atspi.Role.NOTIFICATION:
                self.notifications.append(source.get_name())
            elif (event.type.startswith("object:state-changed:focused") and event.detail1 == 1) \
                    or event.type.startswith("focus:"):
                if role == Atspi.Role.PUSH_BUTTON and (source.get_name() or "").startswith("1: ") \
                        and self.answer_focus is None:
                    parent = source.get_parent()
                    self.answer_focus = (source.get_name(), parent.get_name(), parent)
                    log("the question opened %.2f s into the spin" % (time.monotonic() - self.spin_start))
                    self.loop.quit()
        except GLib.Error as error:
            log("event could not be read: %s" % error)

    def run_until(self, done, seconds):
        deadline = time.monotonic() + seconds

        def check():
            if done() or time.monotonic() > deadline:
                self.loop.quit()
                return False
            return True

        if not done():
            source = GLib.timeout_add(20, check)
            self.loop.run()
            GLib.source_remove(source) if GLib.main_context_default().find_source_by_id(source) else None
        return done()

    def sample_answers(self, lever):
        """Asks the game where its lever is, again and again, timing each answer."""
        def ask():
            if not self.sampling:
                return False
            start = time.monotonic()
            try:
                Atspi.Component.get_extents(lever, Atspi.CoordType.SCREEN)
                took = time.monotonic() - start
                self.answer_times.append(took)
                if took >= ANSWER_LIMIT:
                    log("slow answer: %.0f ms, %.2f s in" % (1000 * took, start - self.spin_start))
            except GLib.Error as error:
                self.unanswered.append("%.3f s: %s" % (time.monotonic() - start, error))
            return True

        self.sampling = True
        self.spin_start = time.monotonic()
        GLib.timeout_add(SAMPLE_EVERY_MS, ask)


def press(node):
    """The game's buttons have one action first: pressing them."""
    return Atspi.Action.do_action(node, 0)


def main():
    if "--fresh" in sys.argv:
        return fresh_client()
    failures = []

    def expect(condition, what):
        log(("ok: " if condition else "FAILED: ") + what)
        if not condition:
            failures.append(what)

    window = game_window()
    if window is None:
        log("FAILED: the game window never reached the accessibility bus")
        return 1
    session = Session(window)
    bet = named(window, Atspi.Role.PUSH_BUTTON, "Place a bet")
    lever = named(window, Atspi.Role.PUSH_BUTTON, "Spin the wheels")
    panel = named(window, Atspi.Role.PANEL, "Trivia question")
    if not (bet and lever and panel):
        log("FAILED: the bet, the lever or the question panel is missing")
        return 1
    # This client reads the hidden panel's states now and keeps them.
    expect(not has_states(panel, Atspi.StateType.SHOWING), "the question panel is hidden before the spin")

    press(bet)
    expected_bet = "Wager 1.00, credits 499.00"
    expect(session.run_until(lambda: expected_bet in session.notifications, 10),
           "the bet is announced: %r (heard %r)" % (expected_bet, session.notifications))

    # The game idle first: how long this machine itself takes to pass a
    # question and its answer between two processes.
    session.sample_answers(lever)
    session.run_until(lambda: False, IDLE_SECONDS)
    session.sampling = False
    idle_times, session.answer_times = session.answer_times, []
    idle_slowest = max(idle_times) if idle_times else 0.0
    log("answers while idle: %d, slowest %.1f ms" % (len(idle_times), 1000 * idle_slowest))

    session.sample_answers(lever)
    press(lever)
    session.run_until(lambda: session.answer_focus is not None, SPIN_SECONDS)
    session.sampling = False
    expect(session.answer_focus is not None, "the first answer takes the focus when the question opens")
    if session.answer_focus is None:
        return 1
    answer, reading, focused_panel = session.answer_focus
    parts = children(focused_panel)
    log("in the panel: %r" % [(n.get_role_name(), n.get_name()) for n in parts])
    question = next((n.get_name() for n in parts if n.get_role() == Atspi.Role.PARAGRAPH), None)
    category = next((n.get_name() for n in parts if n.get_role() == Atspi.Role.LABEL), None)
    win = find(window, lambda n: (n.get_name() or "").startswith("Win: "))
    win_text = win.get_name() if win else ""
    log("focus: %r within %r" % (answer, reading))
    log("board: %r" % win_text)
    expect(category == "Music" and question and question in reading and ("%s: %s" % (category, question)) in reading,
           "the category and the question are read as the answer takes the focus")
    pay = win_text[len("Win: question for "):] if win_text.startswith("Win: question for ") else None
    expect(pay is not None and reading.endswith("A right answer pays %s." % pay),
           "what a right answer pays is read with them (%s)" % pay)
    expect(reading.index(category) < reading.index(question) < reading.index("pays"),
           "in the order category, question, pay")

    expect(has_states(focused_panel, Atspi.StateType.VISIBLE, Atspi.StateType.SHOWING),
           "the panel is visible and showing to a client that read it hidden before")
    expect(panel_states_to_a_fresh_client() == "visible showing", "the panel is visible and showing to a fresh client")

    def answered_in_time(what):
        slowest = max(session.answer_times) if session.answer_times else None
        log("answers during %s: %d, slowest %.1f ms" % (what, len(session.answer_times), 1000 * (slowest or 0)))
        expect(len(session.answer_times) >= 10, "the game was asked again and again during %s" % what)
        expect(not session.unanswered, "every query was answered (%s)" % "; ".join(session.unanswered))
        # The machine's own delay, seen while the game was idle, is not the game's.
        expect(slowest is not None and slowest < ANSWER_LIMIT + idle_slowest,
               "every query during %s was answered within 100 ms (beyond the %.1f ms the idle game took)"
               % (what, 1000 * idle_slowest))

    answered_in_time("the spin")

    # The question answered and put away, then a run of Auto Spin at the
    # fastest speed over losing spins: each spin's "No win" must arrive.
    press(named(focused_panel, Atspi.Role.PUSH_BUTTON, "1: "))
    press(named(focused_panel, Atspi.Role.PUSH_BUTTON, "OK"))
    expect(session.run_until(lambda: not has_states(panel, Atspi.StateType.SHOWING), 10), "OK puts the question away")
    menu_roles = (Atspi.Role.MENU_ITEM, Atspi.Role.CHECK_MENU_ITEM, Atspi.Role.RADIO_MENU_ITEM)
    very_fast = find(window, lambda n: n.get_role() in menu_roles and n.get_name() == "Very Fast")
    auto_spin = find(window, lambda n: n.get_role() in menu_roles and n.get_name() == "Auto Spin")
    if not (very_fast and auto_spin):
        log("FAILED: the Very Fast and Auto Spin menu entries are missing")
        return 1
    press(very_fast)
    press(auto_spin)
    expect(session.run_until(lambda: "Auto Spin on" in session.notifications, 10), "Auto Spin on is announced")
    session.notifications, session.answer_times, session.unanswered = [], [], []
    session.sample_answers(lever)
    press(lever)
    session.run_until(lambda: session.notifications.count("No win") >= RUN_SPINS, RUN_SECONDS)
    heard = list(session.notifications)
    press(auto_spin)
    session.sampling = False
    expect(heard == ["No win"] * RUN_SPINS,
           "every one of %d losing spins was announced (heard %d: %r)" % (RUN_SPINS, len(heard), sorted(set(heard))))
    answered_in_time("the Auto Spin run")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
