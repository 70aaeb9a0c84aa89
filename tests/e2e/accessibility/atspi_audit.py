#!/usr/bin/python3
"""Reads the real Vantrel's accessibility tree as a screen reader does.

Starts the binary in a home of its own on a private session bus with the
accessibility bus running, shows each tab in turn and then the settings
window, and walks what the application publishes over AT-SPI: every control
a person can act on must have a name, and exactly one tab button must say
it is the selected one, the tab that was asked for.

By hand:
    tests/e2e/accessibility/atspi_audit.py --binary build/src/vantrel
    tests/e2e/accessibility/atspi_audit.py --binary build/src/vantrel --tabs hydration,habits --dump
    tests/e2e/accessibility/atspi_audit.py --binary build/src/vantrel --keyboard

Other tests can import it (sys.path to this folder) and use App, walk(),
focused() and focused_name() to follow the keyboard focus over the bus.

Exits 0 when everything is named, 1 when something is not, 2 when the audit
itself could not run (a missing program, no display, the app never showed).
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

# (id, title) in tab order.
TABS = [
    ("scratchpad", "Scratchpad"),
    ("clipboard", "Clipboard"),
    ("timers", "Timers"),
    ("projects", "Hours"),
    ("screentime", "Screen Time"),
    ("hydration", "Hydration"),
    ("calories", "Calories"),
    ("breathe", "Breathe"),
    ("habits", "Habits"),
]
SETTINGS_TITLE = "Vantrel Settings"
# Set once this script runs inside the session bus it started for itself.
PRIVATE_BUS_MARK = "VANTREL_AUDIT_PRIVATE_BUS"
# The display, carried past the bus daemon so that the accessibility bus
# it starts never announces itself on the display's root window.
DISPLAY_CARRIER = "VANTREL_AUDIT_DISPLAY"
POLL = 0.1

# The app's texts in the language it runs in (--language): English source
# text to its translation, from the catalogue.
WORDS = {}

Atspi = None  # imported once the accessibility bus address is known
GLib = None


class AuditError(Exception):
    """The audit itself could not run."""


def log(line=""):
    print(line, flush=True)


def eventually(what, probe, timeout):
    """Polls probe until it returns something true; raises AuditError after timeout seconds."""
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = probe()
            if value:
                return value
        except AuditError:
            raise
        except Exception as error:  # a D-Bus call into a window that is changing
            last_error = error
        if time.monotonic() > deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise AuditError(f"timed out after {timeout:g} s waiting for {what}{detail}")
        time.sleep(POLL)
        pump_events()


def pump_events():
    """Lets the client library take in what the bus said meanwhile (applications joining, leaving)."""
    if GLib is not None:
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)


def require_program(name, hint):
    path = shutil.which(name)
    if not path:
        raise AuditError(f"{name} is not installed ({hint})")
    return path


# The buses -----------------------------------------------------------------

def reexec_on_private_bus():
    """Runs this script again inside a session bus of its own.

    Vantrel takes a well-known name on the session bus and the accessibility
    bus belongs to a session bus, so a private one keeps the audit from
    meeting the person's own Vantrel or screen reader.
    """
    runner = shutil.which("dbus-run-session")
    if not runner:
        raise AuditError("dbus-run-session is not installed (Debian package dbus-daemon)")
    env = dict(os.environ)
    env[PRIVATE_BUS_MARK] = "1"
    if "DISPLAY" in env:
        env[DISPLAY_CARRIER] = env.pop("DISPLAY")
    env.pop("AT_SPI_BUS_ADDRESS", None)
    command = [runner, "--", sys.executable, os.path.abspath(sys.argv[0])] + sys.argv[1:]
    sys.stdout.flush()
    os.execve(runner, command, env)


def session_call(bus, name, path, interface, method, args, reply_type, timeout_ms=5000):
    from gi.repository import Gio  # noqa: PLC0415 — GI only after the bus is known
    return bus.call_sync(name, path, interface, method, args,
                         GLib.VariantType.new(reply_type) if reply_type else None,
                         Gio.DBusCallFlags.NONE, timeout_ms, None)


def start_accessibility_bus():
    """Starts the accessibility bus (by asking for its address) and switches it on."""
    global GLib
    try:
        from gi.repository import Gio, GLib as glib  # noqa: PLC0415
    except ImportError as error:
        raise AuditError(f"PyGObject is missing ({error}; Debian package python3-gi)")
    GLib = glib
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher") and not shutil.which("at-spi-bus-launcher"):
        raise AuditError("at-spi-bus-launcher is not installed (Debian package at-spi2-core)")
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def address():
        reply = session_call(bus, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, "(s)")
        return reply.unpack()[0]

    found = eventually("the accessibility bus to start", address, 10)
    # Toolkits that follow the desktop's switch turn their bridge on here.
    session_call(bus, "org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                 GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))), None)
    return bus, found


def clear_display_bus_address(display):
    """Qt looks for the accessibility bus on the display's root window first:
    a bus another session left there would take the app elsewhere."""
    xprop = require_program("xprop", "Debian package x11-utils")
    subprocess.run([xprop, "-display", display, "-root", "-remove", "AT_SPI_BUS"], check=False)


def import_atspi():
    global Atspi
    import gi  # noqa: PLC0415
    try:
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi as atspi  # noqa: PLC0415
    except (ImportError, ValueError) as error:
        raise AuditError(f"the AT-SPI client library is missing ({error}; Debian package gir1.2-atspi-2.0)")
    Atspi = atspi
    Atspi.init()


# The tree ------------------------------------------------------------------

def interactive(role, states):
    """Roles a person acts on: each must have a name."""
    R = Atspi.Role
    if role in (R.PUSH_BUTTON, R.TOGGLE_BUTTON, R.CHECK_BOX, R.RADIO_BUTTON, R.PAGE_TAB, R.COMBO_BOX,
                R.SPIN_BUTTON, R.SLIDER, R.ENTRY, R.PASSWORD_TEXT, R.LIST_ITEM, R.MENU_ITEM,
                R.CHECK_MENU_ITEM, R.RADIO_MENU_ITEM, R.LINK, R.PUSH_BUTTON_MENU, R.DIAL, R.SCROLL_BAR):
        return True
    # Static text is published as text too; only text one can edit is a control.
    return role == R.TEXT and Atspi.StateType.EDITABLE in states


class Node:
    __slots__ = ("obj", "role", "role_name", "name", "description", "states", "depth", "path", "extents")

    def label(self):
        return f"{self.role_name} \"{self.name}\"" if self.name else f"{self.role_name} (no name)"

    def state_names(self):
        return sorted(s.value_nick for s in self.states)

    def where(self):
        x, y, w, h = self.extents
        return f"at {x},{y} {w}x{h}" if w or h else "no extents"


def read_node(obj, depth, path):
    node = Node()
    node.obj = obj
    node.role = obj.get_role()
    node.role_name = obj.get_role_name()
    node.name = (obj.get_name() or "").strip()
    node.description = (obj.get_description() or "").strip()
    node.states = set(obj.get_state_set().get_states())
    node.depth = depth
    node.path = path
    node.extents = (0, 0, 0, 0)
    try:
        if "Component" in obj.get_interfaces():
            r = Atspi.Component.get_extents(obj, Atspi.CoordType.SCREEN)
            node.extents = (r.x, r.y, r.width, r.height)
    except GLib.Error as error:
        log(f"  note: no extents for {node.label()}: {error.message}")
    return node


def walk(root, max_depth=64):
    """Every object under root, depth first; the children of a hidden object are left out."""
    nodes = []

    def visit(obj, depth, path):
        try:
            node = read_node(obj, depth, path)
        except GLib.Error as error:
            # An object that went away while it was read: said, not hidden.
            log(f"  note: an object under {path or 'the root'} went away while it was read: {error.message}")
            return
        nodes.append(node)
        if depth >= max_depth:
            log(f"  note: stopped below {path}: deeper than {max_depth}")
            return
        if depth > 0 and Atspi.StateType.VISIBLE not in node.states:
            return
        here = f"{path} > {node.label()}" if path else node.label()
        for i in range(obj.get_child_count()):
            child = obj.get_child_at_index(i)
            if child is not None:
                visit(child, depth + 1, here)

    visit(root, 0, "")
    return nodes


def showing(node):
    return Atspi.StateType.SHOWING in node.states


def unnamed(nodes):
    return [n for n in nodes if showing(n) and interactive(n.role, n.states) and not n.name]


def selected_tabs(nodes):
    S = Atspi.StateType
    return [n for n in nodes if n.role == Atspi.Role.PAGE_TAB and showing(n)
            and (S.SELECTED in n.states or S.CHECKED in n.states)]


def page_tabs(nodes):
    return [n for n in nodes if n.role == Atspi.Role.PAGE_TAB and showing(n)]


def signature(nodes):
    return [(n.role, n.name, showing(n)) for n in nodes]


def dump(nodes):
    for n in nodes:
        extra = f" — {n.description}" if n.description else ""
        log(f"{'  ' * n.depth}{n.label()}{extra} [{', '.join(n.state_names())}] {n.where()}")


# The application -------------------------------------------------------------

class App:
    def __init__(self, binary, env, workdir):
        self.binary = binary
        self.env = env
        self.log_path = os.path.join(workdir, "vantrel.log")
        self.log_file = open(self.log_path, "w")
        self.process = subprocess.Popen([binary], env=env, stdout=self.log_file, stderr=subprocess.STDOUT)
        self.accessible = None

    def command(self, *args, timeout=10):
        return subprocess.run([self.binary, *args], env=self.env, capture_output=True, text=True, timeout=timeout)

    def alive(self):
        return self.process.poll() is None

    def log_tail(self, lines=40):
        self.log_file.flush()
        with open(self.log_path, errors="replace") as f:
            return "".join(f.readlines()[-lines:])

    def find_accessible(self, timeout):
        def probe():
            if not self.alive():
                raise AuditError(f"vantrel exited with {self.process.returncode}:\n{self.log_tail()}")
            desktop = Atspi.get_desktop(0)
            desktop.clear_cache()
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                if app is not None and app.get_process_id() == self.process.pid:
                    return app
            return None

        self.accessible = eventually("vantrel to join the accessibility bus", probe, timeout)
        # Nothing listens to its change events here, so nothing it says is kept.
        self.accessible.set_cache_mask(Atspi.Cache.NONE)
        return self.accessible

    def windows(self):
        self.accessible.clear_cache()
        found = []
        for i in range(self.accessible.get_child_count()):
            window = self.accessible.get_child_at_index(i)
            if window is not None:
                found.append(window)
        return found

    def settings_window(self):
        for window in self.windows():
            if (window.get_name() or "") == words(SETTINGS_TITLE):
                return window
        return None

    def panel_nodes(self):
        nodes = []
        for window in self.windows():
            if (window.get_name() or "") != words(SETTINGS_TITLE):
                nodes.extend(walk(window))
        return nodes

    def run_until_answered(self, args, timeout):
        """A command, again while the app is still starting and cannot answer yet."""
        def probe():
            if not self.alive():
                raise AuditError(f"vantrel exited with {self.process.returncode}:\n{self.log_tail()}")
            done = self.command(*args)
            if done.returncode == 0:
                return done
            if "not running" in done.stderr or "starting" in done.stderr or "busy" in done.stderr:
                return None
            raise AuditError(f"vantrel {' '.join(args)} failed ({done.returncode}): {done.stderr.strip()}")

        return eventually(f"vantrel {' '.join(args)} to be answered", probe, timeout)

    def stop(self):
        """SIGTERM, which it answers by saving and quitting as from its menu."""
        if self.alive():
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                log("note: vantrel did not quit within 10 s of SIGTERM; killing it")
                self.process.kill()
                self.process.wait()
        self.log_file.close()


def settle(read, timeout, ready=lambda nodes: True):
    """Reads until two readings in a row agree and ready() holds; the last reading."""
    previous = None

    def probe():
        nonlocal previous
        nodes = read()
        same = previous is not None and signature(nodes) == signature(previous)
        previous = nodes
        return nodes if same and ready(nodes) else None

    return eventually("the tree to settle", probe, timeout)


def words(text):
    """The text as the app shows it in the language it runs in."""
    return WORDS.get(text, text)


def read_catalogue(path):
    import xml.etree.ElementTree as ElementTree
    texts = {}
    for message in ElementTree.parse(path).getroot().iter("message"):
        source, translation = message.findtext("source"), message.find("translation")
        if source and translation is not None and translation.text and translation.get("type") != "unfinished":
            texts.setdefault(source, translation.text)
    return texts


def isolated_environment(home, display, language=None):
    env = dict(os.environ)
    for variable in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        env.pop(variable, None)
    env["LANG"] = f"{language}.UTF-8" if language else "C.UTF-8"
    # Qt given the accessibility bus's address by the environment never
    # joins it: it finds the bus through the session bus, as on a desktop.
    for variable in (PRIVATE_BUS_MARK, DISPLAY_CARRIER, "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE",
                     "XDG_CURRENT_DESKTOP", "SWAYSOCK"):
        env.pop(variable, None)
    runtime = os.path.join(home, "runtime")
    os.makedirs(runtime, mode=0o700)
    env.update({
        "HOME": home,
        "XDG_DATA_HOME": os.path.join(home, "data"),
        "XDG_CONFIG_HOME": os.path.join(home, "config"),
        "XDG_CACHE_HOME": os.path.join(home, "cache"),
        "XDG_STATE_HOME": os.path.join(home, "state"),
        "XDG_RUNTIME_DIR": runtime,
        "DISPLAY": display,
        "QT_QPA_PLATFORM": "xcb",
        "QT_ACCESSIBILITY": "1",
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
    })
    return env


# Checks ----------------------------------------------------------------------

class Report:
    def __init__(self):
        self.rows = []  # (what, unnamed count, problems)

    def add(self, what, nodes, problems):
        missing = unnamed(nodes)
        log(f"== {what}: {len(missing)} unnamed of {sum(1 for n in nodes if showing(n) and interactive(n.role, n.states))}"
            f" controls shown")
        for n in missing:
            extra = f" — description \"{n.description}\"" if n.description else ""
            log(f"   unnamed {n.role_name} {n.where()}{extra}")
            log(f"      in {n.path}")
        for problem in problems:
            log(f"   problem: {problem}")
        self.rows.append((what, len(missing), problems))

    def failed(self):
        return any(count or problems for _, count, problems in self.rows)

    def summary(self):
        log()
        log("Summary (unnamed controls, problems):")
        for what, count, problems in self.rows:
            log(f"  {what:<22} {count:>3} unnamed  {len(problems)} problem(s)")


def tab_problems(nodes, tab_id, title):
    tabs = page_tabs(nodes)
    if not tabs:
        return ["no page tab is shown: the tab buttons must have the page tab role"]
    chosen = selected_tabs(nodes)
    if len(chosen) != 1:
        names = ", ".join(n.name or "(no name)" for n in chosen) or "none"
        return [f"{len(chosen)} page tabs say they are selected ({names}); exactly one should"]
    if chosen[0].name != title:
        index = tabs.index(chosen[0]) if chosen[0] in tabs else -1
        asked = [t for t, _ in TABS].index(tab_id)
        return [f"the selected page tab is \"{chosen[0].name or '(no name)'}\" (number {index + 1}),"
                f" not \"{title}\" (number {asked + 1})"]
    return []


def tab_is_shown(nodes, title):
    chosen = selected_tabs(nodes)
    return len(chosen) == 1 and chosen[0].name == title


def show_tab(app, tab_id, title, timeout):
    # toggle closes the panel when it already shows that tab.
    if not tab_is_shown(app.panel_nodes(), title):
        app.run_until_answered(["toggle", tab_id], timeout)
    named_tabs = any(n.name for n in page_tabs(app.panel_nodes()))
    # Unnamed tab buttons cannot say which tab shows: then it is enough that
    # the tree stops changing.
    return settle(app.panel_nodes, timeout, (lambda nodes: tab_is_shown(nodes, title)) if named_tabs else
                  (lambda nodes: True))


def open_settings(app, timeout):
    """Through the panel's Settings button, as a screen reader would press it; Ctrl+comma otherwise."""
    if app.settings_window() is None:
        buttons = [n for n in app.panel_nodes()
                   if n.role == Atspi.Role.PUSH_BUTTON and n.name == words("Settings") and showing(n)]
        if buttons:
            press(buttons[0].obj)
        else:
            log("note: no button named Settings in the panel; pressing Ctrl+comma")
            xdotool(app.env, "key", "--clearmodifiers", "ctrl+comma")
    window = eventually("the settings window", app.settings_window, timeout)
    return settle(lambda: walk(window), timeout,
                  lambda nodes: bool(nodes) and showing(nodes[0]) and len(nodes) > 1)


def press(obj):
    """Its press action, as a screen reader would do it."""
    if "Action" not in obj.get_interfaces():
        raise AuditError(f"{obj.get_role_name()} \"{obj.get_name()}\" has no action to press it")
    names = [Atspi.Action.get_action_name(obj, i).lower() for i in range(Atspi.Action.get_n_actions(obj))]
    index = next((i for i, n in enumerate(names) if n in ("press", "click", "activate")), 0)
    if not Atspi.Action.do_action(obj, index):
        raise AuditError(f"{obj.get_role_name()} \"{obj.get_name()}\" refused its action {names[index:index + 1]}")


def xdotool(env, *args):
    program = require_program("xdotool", "Debian package xdotool")
    done = subprocess.run([program, *args], env=env, capture_output=True, text=True, timeout=10)
    if done.returncode != 0:
        raise AuditError(f"xdotool {' '.join(args)} failed: {done.stderr.strip()}")


def focused(app):
    """The object in the app that has the keyboard focus, or None.

    Qt marks a focus scope focused beside the control in it that has the
    keyboard: the deepest focused object is the control."""
    found = None
    for window in app.windows():
        for node in walk(window):
            if Atspi.StateType.FOCUSED in node.states and showing(node):
                if found is None or node.depth > found.depth:
                    found = node
    return found


def focused_name(app):
    """The name of the object in the app that has the keyboard focus, or None.

    "(no name)" for a focused object without one, so a test can tell it from no focus.
    """
    node = focused(app)
    return None if node is None else (node.name or "(no name)")


def keyboard_self_test(app, timeout):
    """Tab in the open panel moves the focus, as focused() and focused_name() see it."""
    def identity(node):
        return None if node is None else (node.role, node.name, node.extents)

    problems = []
    before = eventually("an object with the keyboard focus in the panel", lambda: focused(app), timeout)
    log(f"   focus before Tab: {before.label()} {before.where()} (focused_name: {focused_name(app)})")
    xdotool(app.env, "key", "Tab")
    try:
        after = eventually("the focus to move", lambda: (lambda now: now if identity(now) not in (
            None, identity(before)) else None)(focused(app)), timeout)
        log(f"   focus after Tab: {after.label()} {after.where()}")
    except AuditError as error:
        problems.append(f"Tab did not move the focus: {error}")
    return problems


# Main --------------------------------------------------------------------------

def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--binary", default=os.environ.get("VANTREL_BINARY"),
                        help="the vantrel program (default: $VANTREL_BINARY)")
    parser.add_argument("--tabs", default=",".join(t for t, _ in TABS),
                        help="comma-separated tab ids, in the order to show them (default: all)")
    parser.add_argument("--no-settings", action="store_true", help="leave the settings window out")
    parser.add_argument("--dump", action="store_true", help="print the whole tree (role, name, states) of each")
    parser.add_argument("--keyboard", action="store_true",
                        help="also check that Tab in the open panel moves the focus the tree reports")
    parser.add_argument("--timeout", type=float, default=15, help="seconds to wait for each step (default 15)")
    parser.add_argument("--keep-home", action="store_true", help="keep the app's home folder afterwards")
    parser.add_argument("--language", help="run the app in this locale (such as de_DE) and expect the tab names"
                                           " and the Settings button in it, as --catalogue translates them")
    parser.add_argument("--catalogue", help="the translation catalogue (.ts) of --language")
    arguments = parser.parse_args()
    if not arguments.binary:
        parser.error("--binary is needed (or $VANTREL_BINARY)")
    if bool(arguments.language) != bool(arguments.catalogue):
        parser.error("--language and --catalogue go together")
    titles = dict(TABS)
    arguments.tab_list = [t.strip() for t in arguments.tabs.split(",") if t.strip()]
    unknown = [t for t in arguments.tab_list if t not in titles]
    if unknown:
        parser.error(f"unknown tab ids: {', '.join(unknown)} (known: {', '.join(titles)})")
    return arguments


def audit(arguments):
    display = os.environ.get(DISPLAY_CARRIER) or os.environ.get("DISPLAY")
    if not display:
        raise AuditError("there is no X display (DISPLAY is not set)")
    os.environ["DISPLAY"] = display
    binary = os.path.abspath(arguments.binary)
    if not os.access(binary, os.X_OK):
        raise AuditError(f"{binary} is not an executable program")

    clear_display_bus_address(display)
    _, bus_address = start_accessibility_bus()
    os.environ["AT_SPI_BUS_ADDRESS"] = bus_address
    import_atspi()
    log(f"accessibility bus: {bus_address}")

    home = tempfile.mkdtemp(prefix="vantrel-a11y-")
    app = None
    report = Report()
    try:
        if arguments.catalogue:
            WORDS.update(read_catalogue(arguments.catalogue))
            untranslated = [t for t in [t for _, t in TABS] + ["Settings"] if t not in WORDS]
            if untranslated:
                raise AuditError(f"the catalogue has no translation of {', '.join(untranslated)}")
        env = isolated_environment(home, display, arguments.language)
        app = App(binary, env, home)
        app.find_accessible(arguments.timeout)
        log(f"vantrel (process {app.process.pid}) is on the accessibility bus as \"{app.accessible.get_name()}\"")
        titles = {tab_id: words(title) for tab_id, title in TABS}
        for tab_id in arguments.tab_list:
            title = titles[tab_id]
            nodes = show_tab(app, tab_id, title, arguments.timeout)
            if arguments.dump:
                log(f"-- tree with the {tab_id} tab shown")
                dump(nodes)
            report.add(f"tab {tab_id}", nodes, tab_problems(nodes, tab_id, title))
        if arguments.keyboard:
            if not arguments.tab_list:
                raise AuditError("--keyboard needs a tab to be shown")
            log("== keyboard: Tab in the open panel")
            report.rows.append(("keyboard", 0, keyboard_self_test(app, arguments.timeout)))
            for problem in report.rows[-1][2]:
                log(f"   problem: {problem}")
        if not arguments.no_settings:
            nodes = open_settings(app, arguments.timeout)
            if arguments.dump:
                log("-- tree of the settings window")
                dump(nodes)
            report.add("settings window", nodes, [])
    except AuditError:
        if app is not None:
            log("vantrel's output so far:\n" + app.log_tail())
        raise
    finally:
        if app is not None:
            app.stop()
        if arguments.keep_home:
            log(f"the app's home is kept at {home}")
        else:
            shutil.rmtree(home, onerror=lambda _f, path, info: log(f"note: could not remove {path}: {info[1]}"))
    report.summary()
    return 1 if report.failed() else 0


def main():
    arguments = parse_arguments()
    try:
        if os.environ.get(PRIVATE_BUS_MARK) != "1":
            reexec_on_private_bus()
        code = audit(arguments)
    except AuditError as error:
        log(f"accessibility audit could not run: {error}")
        code = 2
    except Exception:  # a bus or toolkit error mid-walk: shown whole, and a failure
        log("accessibility audit stopped on an unexpected error:\n" + traceback.format_exc())
        code = 2
    log("accessibility audit: " + {0: "passed", 1: "FAILED (unnamed controls or wrong tab state)",
                                   2: "FAILED (could not run)"}[code])
    sys.exit(code)


if __name__ == "__main__":
    main()
