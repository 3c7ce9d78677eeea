#!/usr/bin/python3
"""What a Linux screen reader gets from the widgets, read over AT-SPI.

The client starts the host program (atspi_host.cpp) on a private X server
inside a private D-Bus session with its own AT-SPI bus, then reads and drives
it the way a screen reader does: pyatspi for the tree, states, the Value and
Action interfaces and events, xdotool for keys. It prints one line per check,
"PASS <check>" or "FAIL <check>: <why>", and closes with "N passed, N failed".
Exit status: 0 when everything passed, 1 when a check failed, 77 (a CTest
skip) with a "SKIP:" line when the session bus, the X server, the AT-SPI bus
or Qt's bridge cannot start, or pyatspi is missing.

By hand, from a build folder (Debian: at-spi2-core python3-pyatspi dbus-x11
xdotool xauth xvfb):

    cmake --build . --target kwc_atspi_host
    /usr/bin/python3 ../tests/atspi/atspi_client.py tests/atspi/kwc_atspi_host

or through CTest: ctest -L atspi --output-on-failure. With --inner the client
assumes it already runs inside the session and on the X server, e.g. to watch
the host on a display of your own:

    dbus-run-session -- env DISPLAY=:0 /usr/bin/python3 atspi_client.py --inner HOST

The host answers to "notify <text>" and "quit" on its stdin.
"""

import importlib.util
import os
import select
import shutil
import subprocess
import sys
import tempfile
import threading
import time

SKIP = 77
HOST_APP = "kwc-atspi-host"
XVFB_SERVER_ARGS = "-noreset -screen 0 1280x1024x24"
BUS_LAUNCHERS = ("/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher")
# How long one wait may take at most; every wait polls and ends as soon as
# what it waits for is there.
WAIT = 5.0
# How long events of one step may still trickle in once the step is seen done.
SETTLE = 0.4


def skip(why):
    print("SKIP: " + why, flush=True)
    sys.exit(SKIP)


# --- outside the session ---------------------------------------------------

def run_outer(host):
    for tool in ("dbus-run-session", "xvfb-run", "xauth", "xdotool"):
        if shutil.which(tool) is None:
            skip(tool + " is missing (packages dbus-x11 xvfb xauth xdotool)")
    if not any(os.access(path, os.X_OK) for path in BUS_LAUNCHERS):
        skip("at-spi-bus-launcher is missing (package at-spi2-core)")
    if importlib.util.find_spec("pyatspi") is None:
        skip("pyatspi is missing for " + sys.executable + " (package python3-pyatspi)")
    if not os.access(host, os.X_OK):
        print("FAIL host program: " + host + " is not there")
        return 1

    with tempfile.TemporaryDirectory(prefix="kwc-atspi-") as scratch:
        marker = os.path.join(scratch, "started")
        env = dict(os.environ)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
            env.pop(name, None)
        command = ["dbus-run-session", "--", "xvfb-run", "-a", "-s", XVFB_SERVER_ARGS,
                   sys.executable, os.path.abspath(__file__), "--inner", host, "--marker", marker]
        # Parallel runs may pick the same free display at once; the loser's
        # X server fails at start, so it tries again on another.
        for attempt in range(3):
            result = subprocess.run(command, env=env, stdout=sys.stdout, stderr=subprocess.PIPE,
                                    timeout=110)
            if os.path.exists(marker):
                sys.stderr.write(result.stderr.decode(errors="replace"))
                return result.returncode
            time.sleep(0.5 + attempt)
        sys.stderr.write(result.stderr.decode(errors="replace"))
        skip("the private session bus or X server did not start (dbus-run-session, xvfb-run)")


# --- inside the session ----------------------------------------------------

def poll(condition, timeout=WAIT):
    """Pumps AT-SPI events until condition() holds or timeout passes."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    deadline = time.monotonic() + timeout
    while True:
        while context.pending():
            context.iteration(False)
        value = condition()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(0.02)


def settle():
    poll(lambda: False, SETTLE)


def start_bus_launcher():
    launcher = next(path for path in BUS_LAUNCHERS if os.access(path, os.X_OK))
    process = subprocess.Popen([launcher, "--launch-immediately"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        import gi
        gi.require_version("Gio", "2.0")
        from gi.repository import Gio
    except (ImportError, ValueError) as error:
        process.kill()
        skip("PyGObject, which pyatspi needs, does not load: %s" % error)

    def bus_address():
        try:
            proxy = Gio.DBusProxy.new_for_bus_sync(Gio.BusType.SESSION, Gio.DBusProxyFlags.NONE, None,
                                                   "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", None)
            return proxy.call_sync("GetAddress", None, Gio.DBusCallFlags.NONE, 1000, None).unpack()[0]
        except Exception:
            return None

    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        if process.poll() is not None and bus_address() is None:
            skip("at-spi-bus-launcher exited with status %d" % process.returncode)
        if bus_address():
            return process
        time.sleep(0.05)
    process.kill()
    skip("the AT-SPI bus did not come up within %.0f s" % WAIT)


class Host:
    """The host program, its commands, and what it writes to stdout and stderr."""

    def __init__(self, path):
        # Widgets draw without OpenGL; left on, Qt loads the GL driver, whose
        # own start-up allocations LeakSanitizer reports in the sanitizer build.
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   QT_XCB_GL_INTEGRATION="none")
        self.process = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, env=env)
        self.errors = []
        self.reader = threading.Thread(target=self._read_errors, daemon=True)
        self.reader.start()
        self.window = None
        deadline = time.monotonic() + WAIT
        while self.window is None and time.monotonic() < deadline:
            ready, _, _ = select.select([self.process.stdout], [], [], 0.1)
            if ready:
                line = self.process.stdout.readline().decode().split()
                if not line:
                    break
                if line[0] == "ready":
                    self.window = line[1]
        self.output = []
        self.writer = threading.Thread(target=self._read_output, daemon=True)
        self.writer.start()

    def _read_output(self):
        for raw in self.process.stdout:
            self.output.append(raw.decode(errors="replace").split())

    def _read_errors(self):
        for raw in self.process.stderr:
            line = raw.decode(errors="replace").rstrip("\n")
            self.errors.append(line)

    def send(self, command):
        self.process.stdin.write((command + "\n").encode())
        self.process.stdin.flush()

    def warnings(self):
        return [line for line in self.errors if line.startswith("QT-WARNING:")]

    def quit(self):
        if self.process.poll() is None:
            try:
                self.send("quit")
            except BrokenPipeError:
                pass
        try:
            return self.process.wait(timeout=WAIT * 2)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            return None
        finally:
            self.reader.join(timeout=WAIT)


class Events:
    """The AT-SPI events of the host, recorded as they arrive."""

    TYPES = ("object:property-change:accessible-value", "object:property-change:accessible-name",
             "object:state-changed:focused", "object:state-changed:checked",
             "object:state-changed:showing", "window:create", "window:activate")

    def __init__(self, pyatspi):
        self.pyatspi = pyatspi
        self.log = []
        pyatspi.Registry.registerEventListener(self._record, *self.TYPES)

    def _record(self, event):
        source = event.source
        entry = {"type": event.type, "source": source, "path": source.path if source else None,
                 "detail1": event.detail1}
        # What a screen reader says as the event comes, while it is still so.
        # libatspi has cached a name change's new name by then; pyatspi hands
        # the source, not the name, as any_data.
        try:
            entry["name"] = source.name
            entry["showing"] = source.getState().contains(self.pyatspi.STATE_SHOWING)
        except Exception:
            entry["name"], entry["showing"] = None, False
        self.log.append(entry)

    def mark(self):
        return len(self.log)

    def since(self, mark, kind=None, source=None):
        return [e for e in self.log[mark:]
                if (kind is None or e["type"].startswith(kind))
                and (source is None or e["path"] == source.path)]


class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, name, ok, why=""):
        if ok:
            self.passed += 1
            print("PASS " + name, flush=True)
        else:
            self.failed += 1
            print("FAIL %s: %s" % (name, why), flush=True)
        return ok


def descendants(root):
    pending = [root]
    while pending:
        node = pending.pop(0)
        if node is None:
            continue
        yield node
        try:
            pending.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        except Exception:
            pass


def find(root, role=None, name=None, where=None):
    for node in descendants(root):
        try:
            if role is not None and node.getRole() not in (role if isinstance(role, tuple) else (role,)):
                continue
            if name is not None and node.name != name:
                continue
            if where is not None and not where(node):
                continue
            return node
        except Exception:
            continue
    return None


def is_inside(node, ancestor):
    while node is not None:
        if node.path == ancestor.path:
            return True
        try:
            node = node.parent
        except Exception:
            return False
    return False


def has_state(node, state):
    return node.getState().contains(state)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True, timeout=WAIT)


def click_at(node, pyatspi):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2),
                    "click", "1"], check=True, timeout=WAIT)


def action_index(node, *names):
    """Index of the first of the named actions the node offers, or -1."""
    try:
        action = node.queryAction()
    except NotImplementedError:
        return -1
    offered = [action.getName(i).lower() for i in range(action.nActions)]
    for name in names:
        if name in offered:
            return offered.index(name)
    return -1


class Session:
    def __init__(self, pyatspi, host, events, checks):
        self.pyatspi = pyatspi
        self.host = host
        self.events = events
        self.checks = checks
        self.app = None
        self.window = None

    def focused(self, mark):
        """The object focus last went to after mark, as the events tell it."""
        gained = [e for e in self.events.since(mark, "object:state-changed:focused") if e["detail1"]]
        return gained[-1]["source"] if gained else None

    def press_and_follow_focus(self, name):
        mark = self.events.mark()
        key(name)
        poll(lambda: self.focused(mark) is not None)
        settle()
        return self.focused(mark)

    def grab_focus(self, node):
        mark = self.events.mark()
        node.queryComponent().grabFocus()
        return poll(lambda: self.focused(mark) is not None and self.focused(mark).path == node.path)

    # -- the timeline -------------------------------------------------------

    def check_timeline(self):
        p, check = self.pyatspi, self.checks.check
        slider = find(self.window, p.ROLE_SLIDER)
        if not check("timeline is a slider", slider is not None, "no slider in the window"):
            return
        check("timeline is named", slider.name == "Timeline", "name %r" % slider.name)
        value = slider.queryValue()
        check("timeline range is 0..86399",
              (value.minimumValue, value.maximumValue) == (0, 86399),
              "range %r..%r" % (value.minimumValue, value.maximumValue))

        edit = find(self.window, p.ROLE_TEXT, "Search")
        self.grab_focus(edit)
        check("timeline reports focus", self.grab_focus(slider) and has_state(slider, p.STATE_FOCUSED),
              "no focus event for the slider, or no focused state")

        step = int(value.minimumIncrement)
        for key_name, delta in (("Right", step), ("Page_Up", 3600)):
            before = int(value.currentValue)
            mark = self.events.mark()
            key(key_name)
            poll(lambda: int(value.currentValue) == before + delta)
            settle()
            after = int(value.currentValue)
            changes = len(self.events.since(mark, "object:property-change:accessible-value", slider))
            check("%s moves the timeline to %d" % (key_name, before + delta), after == before + delta,
                  "value %d after %d" % (after, before))
            check("%s sends exactly one value event" % key_name, changes == 1, "%d value events" % changes)

        for asked, expected in ((40000, 40000), (100000, 86399), (-50, 0)):
            value.currentValue = asked
            reached = poll(lambda: int(value.currentValue) == expected)
            check("setting the value %d seeks to %d" % (asked, expected), reached,
                  "value reads %d" % int(value.currentValue))

    # -- the checkable pixmap button ----------------------------------------

    def check_button(self):
        p, check = self.pyatspi, self.checks.check
        button = find(self.window, name="Record", where=lambda n: n.getRole() in (p.ROLE_PUSH_BUTTON,
                                                                                   p.ROLE_CHECK_BOX,
                                                                                   p.ROLE_TOGGLE_BUTTON))
        if not check("pixmap button is named by its caption", button is not None, "no button named Record"):
            return
        check("checkable pixmap button is a check box", button.getRole() == p.ROLE_CHECK_BOX,
              "role %s" % button.getRoleName())
        self.toggle_twice("pixmap button", button)

    def toggle_twice(self, what, node, follows=None):
        """Toggles an unchecked node on and then off through its action;
        follows(checked, since), when given, tells whether the host heard of
        it in its output after line `since`."""
        p, check = self.pyatspi, self.checks.check
        check("%s starts unchecked" % what, not has_state(node, p.STATE_CHECKED), "it reads checked")
        index = action_index(node, "toggle", "press", "click")
        if not check("%s has a toggle action" % what, index >= 0, "no toggle, press or click action"):
            return
        for checked in (True, False):
            state = "checked" if checked else "unchecked"
            mark, since = self.events.mark(), len(self.host.output)
            node.queryAction().doAction(index)
            reached = poll(lambda: has_state(node, p.STATE_CHECKED) == checked)
            check("%s reads %s after a toggle" % (what, state), reached,
                  "it reads %s" % ("checked" if has_state(node, p.STATE_CHECKED) else "unchecked"))
            sent = poll(lambda: [e for e in self.events.since(mark, "object:state-changed:checked", node)
                                 if bool(e["detail1"]) == checked])
            check("%s sends a state event when it turns %s" % (what, state), sent,
                  "no checked-state event with detail %d" % checked)
            if follows is not None:
                check("%s toggle reaches the host as a click does (%s)" % (what, state),
                      poll(lambda: follows(checked, since)), "the host did not follow")

    # -- the check-box header -----------------------------------------------

    def check_header(self):
        p, check = self.pyatspi, self.checks.check
        header = find(self.window, (p.ROLE_TABLE_COLUMN_HEADER, p.ROLE_COLUMN_HEADER), "Select")
        if not check("header section with a box is there", header is not None, "no column header Select"):
            return
        table = find(self.window, p.ROLE_TABLE, where=lambda n: find(n, p.ROLE_TABLE_CELL, "Camera 1") is not None)
        check("header box is a header cell of its table", table is not None and is_inside(header, table),
              "not inside the table of the cameras")
        # A click asks the host to check or uncheck the section's rows.
        def follows(checked, since):
            return ["checkAllRows", "0", str(int(checked))] in self.host.output[since:]
        self.toggle_twice("header box", header, follows)
        if table is not None:
            self.check_table_focus(table)

    def check_table_focus(self, table):
        """The view's own focus events name the cell that is current."""
        p, check = self.pyatspi, self.checks.check
        cell = find(table, p.ROLE_TABLE_CELL, "Camera 1")
        mark = self.events.mark()
        click_at(cell, p)
        poll(lambda: self.focused(mark) is not None and self.focused(mark).name == "Camera 1")
        check("a clicked table cell reports focus on itself", describe(self.focused(mark)) == describe(cell),
              "focus went to %s" % describe(self.focused(mark)))
        went = self.press_and_follow_focus("Down")
        check("Down moves the table's focus to the cell below", went is not None and went.name == "Camera 2",
              "focus went to %s" % describe(went))

    # -- the calendar -------------------------------------------------------

    def check_calendar(self):
        p, check = self.pyatspi, self.checks.check
        days = find(self.window, p.ROLE_TABLE, "December 2026")
        if not check("calendar day table is named after its month", days is not None,
                     "no table named December 2026"):
            return
        calendar = days.parent
        names = {n.name for n in descendants(days) if n.getRole() == p.ROLE_TABLE_CELL}
        for name in ("Thursday, 24 December 2026, has recordings", "Thursday, 3 December 2026, has recordings",
                     "Friday, 25 December 2026", "Thursday, 31 December 2026"):
            check("day cell reads %r" % name, name in names, "no such cell")

        selected = self.selected_day(days)
        button = find(self.window, name="Record")
        edit = find(self.window, p.ROLE_TEXT, "Search")
        self.grab_focus(button)
        inside = self.press_and_follow_focus("Tab")
        check("Tab enters the calendar", inside is not None and is_inside(inside, calendar),
              "focus went to %s" % describe(inside))
        # The navigation buttons before the grid are Tab stops of their own,
        # each named; the grid is one stop, so one Tab from it leaves.
        stops = 0
        while inside is not None and is_inside(inside, calendar) and not is_inside(inside, days) and stops < 6:
            check("calendar Tab stop %d is named" % (stops + 1), bool(inside.name), describe(inside))
            inside = self.press_and_follow_focus("Tab")
            stops += 1
        check("Tab reaches the day grid", inside is not None and is_inside(inside, days),
              "focus went to %s" % describe(inside))
        out = self.press_and_follow_focus("Tab")
        check("one Tab leaves the calendar for the line edit", out is not None and out.path == edit.path,
              "focus went to %s" % describe(out))
        check("Tab leaves the selected day as it was", self.selected_day(days) == selected,
              "selected %r, was %r" % (self.selected_day(days), selected))
        back = self.press_and_follow_focus("shift+Tab")
        check("Shift+Tab goes back into the calendar", back is not None and is_inside(back, calendar),
              "focus went to %s" % describe(back))

        self.check_month_step(days)

    def selected_day(self, days):
        for node in descendants(days):
            if node.getRole() == self.pyatspi.ROLE_TABLE_CELL and has_state(node, self.pyatspi.STATE_SELECTED):
                return node.name
        return None

    def check_month_step(self, days):
        p, check = self.pyatspi, self.checks.check
        # A click on the selected day puts the keys in the grid and keeps the day.
        cell = find(days, p.ROLE_TABLE_CELL, "Thursday, 24 December 2026, has recordings")
        click_at(cell, p)
        poll(lambda: has_state(cell, p.STATE_FOCUSED) or self.focused_in(days))
        names = {}
        for node in descendants(self.app):
            try:
                names[node.path] = node.name
            except Exception:
                pass
        mark = self.events.mark()
        key("Page_Down")
        stepped = poll(lambda: days.name == "January 2027")
        settle()
        renamed = self.events.since(mark, "object:property-change:accessible-name")
        check("Page_Down in the grid steps to January 2027",
              stepped and any(e["path"] == days.path and e["name"] == "January 2027" for e in renamed),
              "the day table reads %r; %d name events" % (days.name, len(renamed)))
        unchanged, repeated, seen = [], [], set()
        for event in renamed:
            if names.get(event["path"]) == event["name"]:
                unchanged.append(event["name"])
            if event["path"] in seen:
                repeated.append(event["name"])
            seen.add(event["path"])
            names[event["path"]] = event["name"]
        check("a month step sends no unchanged-name event", stepped and not unchanged and not repeated,
              "%d name events, %d unchanged %r, %d repeated for one object"
              % (len(renamed), len(unchanged), unchanged[:5], len(repeated)))

    def focused_in(self, node):
        return any(is_inside(n, node) and has_state(n, self.pyatspi.STATE_FOCUSED)
                   for n in descendants(node))

    # -- the notification popup ---------------------------------------------

    def check_popup(self):
        p, check = self.pyatspi, self.checks.check
        messages = ("Motion on camera 2", "Disk almost full")
        mark = self.events.mark()
        for message in messages:
            self.host.send("notify " + message)

        def popup():
            for i in range(self.app.childCount):
                child = self.app.getChildAtIndex(i)
                if child is not None and child.path != self.window.path and has_state(child, p.STATE_SHOWING):
                    return child
            return None

        window = poll(popup)
        if not check("popup shows as a window of its own", window is not None, "no second top-level window"):
            return
        poll(lambda: window.name == messages[0], 1.0)
        check("popup is named after its message", window.name == messages[0], "name %r" % window.name)

        def announced(message):
            for e in self.events.since(mark):
                if e["type"].startswith("object:property-change:accessible-name"):
                    if e["name"] == message and e["showing"]:
                        return True
                elif e["detail1"] and e["name"] == message and (
                        e["type"].startswith("object:state-changed:showing") or e["type"].startswith("window:")):
                    return True
            return False

        # The second message follows once the first has risen, held and fallen.
        for message in messages:
            check("popup announces %r" % message, poll(lambda: announced(message), 2 * WAIT),
                  "no name change to it on a showing object and no show of an object so named")


def describe(node):
    if node is None:
        return "nothing (no focus event)"
    try:
        return "%s %r" % (node.getRoleName(), node.name)
    except Exception:
        return "an object that went away"


def run_inner(host_path, marker):
    if marker:
        open(marker, "w").close()
    runtime = tempfile.TemporaryDirectory(prefix="kwc-atspi-runtime-")
    os.environ["XDG_RUNTIME_DIR"] = runtime.name
    # No desktop settings daemon here: the bus launcher reads defaults only.
    os.environ["GSETTINGS_BACKEND"] = "memory"
    launcher = start_bus_launcher()
    try:
        import pyatspi
    except Exception as error:
        skip("pyatspi does not load: %s" % error)

    checks = Checks()
    events = Events(pyatspi)
    host = Host(host_path)
    try:
        session = Session(pyatspi, host, events, checks)
        desktop = pyatspi.Registry.getDesktop(0)

        def host_app():
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == HOST_APP:
                    return app
            return None

        session.app = poll(lambda: host.process.poll() is not None or host_app()) and host_app()
        if session.app is None:
            status = host.quit()
            text = "\n".join(host.errors)
            sys.stderr.write(text + "\n")
            if "Could not load the Qt platform plugin" in text or "could not connect to display" in text:
                skip("the host found no X11 platform plug-in or display")
            if status not in (0, None) and host.window is None:
                checks.check("host starts", False, "it exited with status %r" % status)
                return 1
            skip("Qt's AT-SPI bridge did not register the host on the bus")
        session.window = poll(lambda: find(session.app, name="KWC AT-SPI host"))
        subprocess.run(["xdotool", "windowfocus", "--sync", host.window], timeout=WAIT, check=False)

        for section in (session.check_timeline, session.check_button, session.check_header,
                        session.check_calendar, session.check_popup):
            try:
                section()
            except Exception as error:
                # An object that vanished or a call the bridge refused.
                checks.check(section.__name__, False, "raised %r" % error)
    finally:
        status = host.quit()
        launcher.terminate()
        launcher.wait(timeout=WAIT)
        runtime.cleanup()
    warnings = host.warnings()
    checks.check("host printed no Qt warning", not warnings, "; ".join(warnings[:5]))
    checks.check("host ran and quit cleanly", status == 0, "exit status %r" % status)
    for line in host.errors:
        if not line.startswith("QT-WARNING:"):
            sys.stderr.write(line + "\n")
    print("%d passed, %d failed" % (checks.passed, checks.failed), flush=True)
    return 0 if checks.failed == 0 else 1


def main(argv):
    if len(argv) >= 3 and argv[1] == "--inner":
        marker = argv[argv.index("--marker") + 1] if "--marker" in argv else None
        return run_inner(argv[2], marker)
    if len(argv) != 2:
        print("usage: %s HOST-PROGRAM" % argv[0], file=sys.stderr)
        return 2
    return run_outer(os.path.abspath(argv[1]))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
