#!/usr/bin/python3
"""Keyboard only, end to end: the real binary among other windows (openbox,
an xterm that has the keyboard), driven with xdotool alone, one action on
every tab; what has the focus is read from the accessibility bus, and what
the action did from the database. Ends with Escape, after which typing
reaches the xterm again.

    keyboard_e2e.py --binary build/vantrel

Exit codes: 0 passed, 1 a step failed, 2 could not run.
"""

import argparse
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
import traceback

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_audit as a11y  # noqa: E402

TIMEOUT = 15


class StepFailed(Exception):
    """A step did not do what a keyboard user expects."""


class Session:
    def __init__(self, binary, home, display):
        self.home = home
        self.env = a11y.isolated_environment(home, display)
        self.others = []
        self.typed = os.path.join(home, "typed.txt")
        self.database = os.path.join(home, "data", "Vantrel", "vantrel.sqlite")
        self.binary = binary
        self.app = None

    def start(self):
        manager = subprocess.Popen([a11y.require_program("openbox", "Debian package openbox")], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.others.append(manager)
        # An xterm that writes each line typed into it to a file, in front.
        xterm = subprocess.Popen([a11y.require_program("xterm", "Debian package xterm"), "-title", "keyboard-e2e",
                                  "-e", "sh", "-c", f"cat > '{self.typed}'"], env=self.env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.others.append(xterm)
        self.activate_xterm()
        self.app = a11y.App(self.binary, self.env, self.home)
        self.app.find_accessible(TIMEOUT)
        # The app's own start took the keyboard nowhere: the xterm still has it.
        self.activate_xterm()

    def activate_xterm(self):
        """The xterm in front with the keyboard, once the window manager is up to it."""
        def activated():
            try:
                self.xdotool("search", "--sync", "--name", "^keyboard-e2e$", "windowactivate", "--sync")
                return True
            except a11y.AuditError:
                return False

        a11y.eventually("the window manager to activate the xterm", activated, TIMEOUT)

    def stop(self):
        if self.app is not None:
            self.app.stop()
        for process in reversed(self.others):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()

    def xdotool(self, *args):
        a11y.xdotool(self.env, *args)

    def key(self, *keys):
        for combination in keys:
            self.xdotool("key", "--clearmodifiers", combination)

    def query(self, sql):
        with sqlite3.connect(f"file:{self.database}?mode=ro", uri=True, timeout=5) as db:
            return db.execute(sql).fetchall()

    def wait_for(self, what, probe):
        try:
            return a11y.eventually(what, probe, TIMEOUT)
        except a11y.AuditError as error:
            raise StepFailed(f"{error} (the focus is on \"{self.focused_name()}\")") from None

    def count(self, table, where="1"):
        return self.query(f'SELECT COUNT(*) FROM "{table}" WHERE {where}')[0][0]

    def rows_become(self, table, expected, where="1"):
        self.wait_for(f"{expected} rows in {table} where {where}", lambda: self.count(table, where) == expected)

    def nodes(self):
        return self.app.panel_nodes()

    def shown_tab(self):
        tabs = a11y.selected_tabs(self.nodes())
        return tabs[0].name if len(tabs) == 1 else None

    def tab_becomes(self, title):
        self.wait_for(f"the {title} tab to be shown", lambda: self.shown_tab() == title)

    def focused_name(self):
        return a11y.focused_name(self.app) or ""

    def tab_to(self, name, exact=True, presses=40):
        """Tab until the control named (or starting with) name has the focus."""
        def there():
            now = self.focused_name()
            return now == name if exact else now.startswith(name)

        seen = []
        for _ in range(presses):
            try:
                a11y.eventually("the focus to settle", there, 0.6)
                return
            except a11y.AuditError:
                seen.append(self.focused_name())
                self.key("Tab")
        raise StepFailed(f"{presses} presses of Tab never reached \"{name}\"; the focus went to: " + ", ".join(seen))

    def named(self, name):
        return [n for n in self.nodes() if n.name == name and a11y.showing(n)]


def steps(s):
    """One action per tab, in tab order, each by keyboard alone."""
    a11y.log("== the shortcut opens the panel with the focus in the shown tab")
    s.key("ctrl+alt+space")
    s.tab_becomes("Scratchpad")
    s.wait_for("the note to have the focus", lambda: s.focused_name() == "Scratchpad note")
    s.xdotool("type", "--delay", "20", "typed by keyboard")
    s.wait_for("the note in the database", lambda: s.count("scratchpad", "body LIKE '%typed by keyboard%'") == 1)

    a11y.log("== Ctrl+Tab to Clipboard; Delete removes the focused clip")
    s.key("ctrl+Tab")
    s.tab_becomes("Clipboard")
    s.tab_to("Clip: alpha beta gamma")
    s.key("Delete")
    s.rows_become("clipboardItem", 0, "content = 'alpha beta gamma'")

    a11y.log("== Alt+3 to Timers; Space starts the timer")
    s.key("alt+3")
    s.tab_becomes("Timers")
    s.tab_to("Start")
    s.key("space")
    s.wait_for("the timer to run (its button says Pause)", lambda: s.named("Pause"))

    a11y.log("== Alt+4 to Hours; a project typed in, then started")
    s.key("alt+4")
    s.tab_becomes("Hours")
    s.tab_to("New category")
    s.key("space")
    s.tab_to("New category name")
    s.xdotool("type", "--delay", "20", "Writing")
    s.key("Return")
    s.rows_become("project", 1, "name = 'Writing'")
    s.tab_to("Start Writing")
    s.key("space")
    s.rows_become("timeEntry", 1, "endedAt IS NULL")

    a11y.log("== Alt+5 to Screen Time; Right picks the week")
    s.key("alt+5")
    s.tab_becomes("Screen Time")
    s.tab_to("Today")
    s.key("Right")
    s.wait_for("Week to be chosen", lambda: any(a11y.Atspi.StateType.CHECKED in n.states for n in s.named("Week")))

    a11y.log("== Alt+6 to Hydration; Space logs a glass")
    s.key("alt+6")
    s.tab_becomes("Hydration")
    s.tab_to("Log a glass")
    s.key("space")
    s.rows_become("hydrationLog", 1)

    a11y.log("== Alt+7 to Calories; the budget set up, then a meal typed in and added")
    s.key("alt+7")
    s.tab_becomes("Calories")
    s.tab_to("Start tracking")
    s.key("space")
    s.rows_become("calorieProfile", 1)
    s.tab_to("Meal name")
    s.xdotool("type", "--delay", "20", "Soup")
    s.tab_to("Calories")
    s.xdotool("type", "--delay", "20", "320")
    s.key("Return")
    s.rows_become("meal", 1, "name = 'Soup' AND kcal = 320")

    a11y.log("== Alt+8 to Breathe; Space starts a session")
    s.key("alt+8")
    s.tab_becomes("Breathe")
    s.tab_to("Start")
    s.key("space")
    s.wait_for("the session to run (its Pause button has the keyboard)", lambda: s.focused_name() == "Pause")
    # Escape ends the session, not the panel.
    s.key("Escape")
    s.wait_for("the session to end", lambda: not s.named("Pause"))
    s.tab_becomes("Breathe")

    a11y.log("== Alt+9 to Habits; a new habit typed in, then ticked")
    s.key("alt+9")
    s.tab_becomes("Habits")
    s.tab_to("New habit")
    s.key("Return")
    s.wait_for("the habit form's name field to have the keyboard", lambda: s.focused_name() == "Habit name")
    s.xdotool("type", "--delay", "20", "Read")
    s.tab_to("Save habit")
    s.key("space")
    s.rows_become("habit", 1, "name = 'Read'")
    s.tab_to("Mark Read done")
    s.key("space")
    s.rows_become("habitLog", 1, "count >= 1")

    a11y.log("== Ctrl+Page Up and Ctrl+Page Down move along the tabs")
    s.key("ctrl+Prior")
    s.tab_becomes("Breathe")
    s.key("ctrl+Next")
    s.tab_becomes("Habits")

    a11y.log("== Escape closes; typing reaches the xterm again")
    s.key("Escape")
    s.wait_for("the panel to close", lambda: not a11y.page_tabs(s.nodes()))
    s.xdotool("type", "--delay", "20", "back in the terminal")
    s.key("Return")
    s.wait_for("the xterm to have the typing", lambda: os.path.exists(s.typed)
               and "back in the terminal" in open(s.typed, errors="replace").read())


def prepare(s):
    """What the steps act on: a clip copied elsewhere."""
    xclip = a11y.require_program("xclip", "Debian package xclip")
    # In the foreground and kept with the session's programs: a selection
    # owner left behind would hold the test's output open.
    owner = subprocess.Popen([xclip, "-quiet", "-selection", "clipboard"], stdin=subprocess.PIPE,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=s.env)
    s.others.append(owner)
    owner.stdin.write(b"alpha beta gamma")
    owner.stdin.close()
    s.wait_for("the clip to be recorded", lambda: os.path.exists(s.database)
               and s.count("clipboardItem") >= 1)


def run(arguments):
    display = os.environ.get(a11y.DISPLAY_CARRIER) or os.environ.get("DISPLAY")
    if not display:
        raise a11y.AuditError("there is no X display (DISPLAY is not set)")
    os.environ["DISPLAY"] = display
    binary = os.path.abspath(arguments.binary)
    a11y.clear_display_bus_address(display)
    _, bus_address = a11y.start_accessibility_bus()
    os.environ["AT_SPI_BUS_ADDRESS"] = bus_address
    a11y.import_atspi()
    home = tempfile.mkdtemp(prefix="vantrel-keyboard-")
    session = Session(binary, home, display)
    try:
        session.start()
        prepare(session)
        steps(session)
        a11y.log("keyboard end to end: passed")
        return 0
    except StepFailed as error:
        a11y.log(f"keyboard end to end: FAILED: {error}\nvantrel's output:\n{session.app.log_tail()}")
        return 1
    finally:
        session.stop()
        shutil.rmtree(home, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True)
    arguments = parser.parse_args()
    try:
        if os.environ.get(a11y.PRIVATE_BUS_MARK) != "1":
            a11y.reexec_on_private_bus()
        code = run(arguments)
    except a11y.AuditError as error:
        a11y.log(f"keyboard end to end could not run: {error}")
        code = 2
    except Exception:
        a11y.log("keyboard end to end stopped on an unexpected error:\n" + traceback.format_exc())
        code = 2
    sys.exit(code)


if __name__ == "__main__":
    main()
