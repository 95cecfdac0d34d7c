#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Random keys, clicks, drags, wheel turns, menus and shortcuts on the window, from a seed.

Run under a virtual X server (`xvfb-run`); this script starts openbox as the window manager and the
program, then sends EVENTS events through the X server's XTEST extension, so they take the path a
person's input takes: the window manager's focus, Qt's grabs, the clipboard and the selection.

After every event the window is pinged (_NET_WM_PING, which Qt answers from its event loop, also under
a modal dialog or an open menu); no answer within --hang-seconds is a hang. The program dying by a
signal, exiting with an unexpected code or writing a sanitizer report is a finding too. A Quit (exit
code 0), or Cancel in the report of uncaught errors (exit code 1 once the window was shown), starts the
program again and the count goes on. On a finding the run folder is kept, with the last events in
events.log and the program's standard error in program.stderr.

The program may save, export or print wherever its dialogs lead it, so it runs with its home,
configuration, data, cache and temporary folders and its working folder in the run folder, as nobody,
in a mount namespace of its own where /tmp is read-only but for the run folder and /var/tmp, /dev/shm
and /run/lock (the other folders nobody may write) are empty memory file systems. Only root can set
that up, so another user is refused: the program's dialogs would reach that user's files.
"""

import argparse
import collections
import os
import pwd
import random
import re
import resource
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from Xlib import X, XK, display, error
from Xlib.ext import xtest
from Xlib.protocol import event as xevent

# The events: kind and weight (out of the sum). Quit is rare so that most of the run is spent in one
# program: every start costs a second or more, several under the sanitizers.
EVENT_WEIGHTS = [
    ("key", 40),
    ("shortcut", 12),
    ("click", 16),
    ("double", 5),
    ("middle", 5),
    ("right", 5),
    ("drag", 6),
    ("wheel", 8),
    ("quit", 0.02),
]

KEYS = (
    list("abcdefghijklmnopqrstuvwxyz0123456789")
    + ["period", "comma", "minus", "plus", "space", "e", "E"]
    + ["Tab", "Return", "Escape", "BackSpace", "Delete", "Home", "End", "Page_Up", "Page_Down"]
    + ["Left", "Right", "Up", "Down"]
    + [f"F{n}" for n in range(1, 13)]
)

SHORTCUTS = (
    [("Control_L", k) for k in "zynosp"]
    + [("Control_L", "Shift_L", k) for k in "zsc"]
    + [("Control_L", k) for k in ("a", "c", "v", "x", "Tab", "Page_Up", "Page_Down")]
    + [("Control_L", "Shift_L", "Tab")]
    + [("Shift_L", k) for k in ("Tab", "Left", "Right", "Home", "End", "Up", "Down")]
    + [("Alt_L", k) for k in "fehabcdgiklmnoprstuvw"]
    + [("Alt_L",)]
)

SANITIZER_REPORT = re.compile(
    r"ERROR: (Address|Leak|Undefined|Thread|Memory)Sanitizer|runtime error: |SUMMARY: \w+Sanitizer"
)

# A window manager with no keys and no menus of its own: only focus and raise on a click.
OPENBOX_CONFIG = """<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <keyboard></keyboard>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Middle" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
      <mousebind button="Right" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
  </mouse>
</openbox_config>
"""

LSAN_SUPPRESSIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "lsan.supp")

# The folders nobody may write besides the run folder; each gets an empty memory file system.
SCRATCH_FOLDERS = ["/var/tmp", "/dev/shm", "/run/lock"]


class Finding(Exception):
    pass


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", help="the quenlor executable")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--events", type=int, default=10000)
    parser.add_argument("--hang-seconds", type=float, default=10.0)
    parser.add_argument("--start-seconds", type=float, default=60.0, help="for the window to appear")
    parser.add_argument("--log-events", type=int, default=2000, help="how many of the last events to keep")
    parser.add_argument(
        "--self-test",
        action="store_true",
        help="check the detectors instead: a stopped program must be a hang, a killed one a crash",
    )
    return parser.parse_args()


class RunFolder:
    """The folder the program may write in, and the user it runs as."""

    def __init__(self):
        self.path = tempfile.mkdtemp(prefix="quenlor-monkey-")
        self.home = os.path.join(self.path, "home")
        os.mkdir(self.home)
        for sub in ("config", "data", "cache", "tmp", "runtime", "Documents"):
            os.mkdir(os.path.join(self.home, sub), 0o700)
        nobody = pwd.getpwnam("nobody")
        self.uid, self.gid = nobody.pw_uid, nobody.pw_gid
        os.chmod(self.path, 0o711)  # nobody passes through to its home, and reads nothing else here
        for root, folders, _ in os.walk(self.home):
            os.chown(root, self.uid, self.gid)
            for folder in folders:
                os.chown(os.path.join(root, folder), self.uid, self.gid)

    def file(self, name):
        return os.path.join(self.path, name)

    def environment(self, xauthority):
        env = {
            "PATH": "/usr/bin:/bin",
            "DISPLAY": os.environ["DISPLAY"],
            "XAUTHORITY": xauthority,
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "XDG_DATA_HOME": os.path.join(self.home, "data"),
            "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
            "XDG_RUNTIME_DIR": os.path.join(self.home, "runtime"),
            "TMPDIR": os.path.join(self.home, "tmp"),
            "LANG": "C.UTF-8",
            "QT_QPA_PLATFORM": "xcb",
            # No message bus: through one, another process (a portal, a file manager) could write for the
            # program; and libdbus leaks the buffer of a failed session-bus connection at exit, which
            # LeakSanitizer reports as a finding that is not ours.
            "DBUS_SESSION_BUS_ADDRESS": "disabled:",
            "DBUS_SYSTEM_BUS_ADDRESS": "disabled:",
            # Leaks are findings as in `make test-sanitize`; the slow unwinder sees libgettextpo's frames.
            "ASAN_OPTIONS": "detect_leaks=1:fast_unwind_on_malloc=0:disable_coredump=1",
            "LSAN_OPTIONS": f"suppressions={LSAN_SUPPRESSIONS}:print_suppressions=0",
            "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1",
        }
        return env

    def command(self, program):
        """The program as nobody, in a mount namespace where it can write only below the run folder."""
        mounts = [
            f"mount --bind '{self.path}' '{self.path}'",
            "mount --rbind /tmp /tmp",
            "mount -o remount,bind,ro /tmp",
        ]
        mounts += [f"mount -t tmpfs -o size=16m tmpfs {folder}" for folder in SCRATCH_FOLDERS if os.path.isdir(folder)]
        drop = f"exec setpriv --reuid={self.uid} --regid={self.gid} --clear-groups --inh-caps=-all --"
        script = " && ".join(mounts) + f' && {drop} "$@"'
        return ["unshare", "--mount", "--propagation", "private", "--", "sh", "-ec", script, "sh", program]

    def remove(self):
        shutil.rmtree(self.path, ignore_errors=True)


class Program:
    """One start of the program, its standard error appended to program.stderr."""

    def __init__(self, folder, program):
        xauthority = os.environ.get("XAUTHORITY", "")
        copy = folder.file("Xauthority")
        if xauthority and os.path.exists(xauthority):
            shutil.copyfile(xauthority, copy)
            os.chown(copy, folder.uid, folder.gid)
        self.stderr_path = folder.file("program.stderr")
        self.stderr = open(self.stderr_path, "ab")
        self.report = None
        self.read_to = self.stderr.tell()
        self.unread_tail = ""
        self.process = subprocess.Popen(
            folder.command(os.path.abspath(program)),
            cwd=folder.home,
            env=folder.environment(copy),
            stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL,
            stderr=self.stderr,
            preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_CORE, (0, 0)),
        )
        self.pid = self.process.pid
        self.shown = False

    def sanitizer_report(self):
        """The start of the first sanitizer report, reading only what was written since the last look."""
        if self.report:
            return self.report
        with open(self.stderr_path, "rb") as log:
            log.seek(self.read_to)
            text = self.unread_tail + log.read().decode("utf-8", "replace")
            self.read_to = log.tell()
        match = SANITIZER_REPORT.search(text)
        if match:
            # The rest of the report: the sanitizer writes it before the process ends.
            try:
                self.process.wait(30)
            except subprocess.TimeoutExpired:
                pass
            with open(self.stderr_path, "rb") as log:
                log.seek(self.read_to)
                text += log.read().decode("utf-8", "replace")
            self.report = text[match.start() :][:8000]
        self.unread_tail = text[-200:]  # a mark cut in two by the last look
        return self.report

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            try:
                self.process.wait(30)
            except subprocess.TimeoutExpired:
                pass
        self.stderr.close()


class Screen:
    """The X server: the program's windows, input through XTEST and the ping."""

    def __init__(self):
        self.display = display.Display()
        self.display.set_error_handler(lambda *args: None)  # a window may close between two requests
        self.root = self.display.screen().root
        # Qt sends its answer to a ping to the root window for the structure-notify listeners.
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        atom = lambda name: self.display.intern_atom(name)
        self.WM_PROTOCOLS, self.PING = atom("WM_PROTOCOLS"), atom("_NET_WM_PING")
        self.CLIENTS, self.STACKING = atom("_NET_CLIENT_LIST"), atom("_NET_CLIENT_LIST_STACKING")
        self.PID = atom("_NET_WM_PID")
        self.serial = 0

    def keycode(self, name):
        return self.display.keysym_to_keycode(XK.string_to_keysym(name))

    def pid_of(self, window):
        try:
            value = window.get_full_property(self.PID, X.AnyPropertyType)
            return value.value[0] if value else None
        except error.XError:
            return None

    def windows(self, pid, prop):
        value = self.root.get_full_property(prop, X.AnyPropertyType)
        ids = value.value if value else []
        return [w for w in (self.display.create_resource_object("window", i) for i in ids) if self.pid_of(w) == pid]

    def main_window(self, pid):
        """The first window the program mapped, which lives as long as it does."""
        found = self.windows(pid, self.CLIENTS)
        return found[0] if found else None

    def target(self, pid):
        """Where events go: an open menu or other popup of the program, else its topmost window."""
        try:
            children = self.root.query_tree().children
        except error.XError:
            children = []
        for window in reversed(children):
            try:
                attributes = window.get_attributes()
            except error.XError:
                continue
            if attributes.override_redirect and attributes.map_state == X.IsViewable and self.pid_of(window) == pid:
                return window
        stacked = self.windows(pid, self.STACKING)
        return stacked[-1] if stacked else None

    def area(self, window):
        try:
            geometry = window.get_geometry()
            origin = window.translate_coords(self.root, 0, 0)
            return -origin.x, -origin.y, geometry.width, geometry.height
        except error.XError:
            return None

    def keys(self, names):
        codes = [self.keycode(n) for n in names]
        for code in codes:
            xtest.fake_input(self.display, X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(self.display, X.KeyRelease, code)
        self.display.sync()

    def move(self, x, y):
        xtest.fake_input(self.display, X.MotionNotify, x=x, y=y)

    def button(self, number, count=1):
        for _ in range(count):
            xtest.fake_input(self.display, X.ButtonPress, number)
            xtest.fake_input(self.display, X.ButtonRelease, number)
        self.display.sync()

    def drag(self, start, end, steps):
        self.move(*start)
        xtest.fake_input(self.display, X.ButtonPress, 1)
        for step in range(1, steps + 1):
            self.move(start[0] + (end[0] - start[0]) * step // steps, start[1] + (end[1] - start[1]) * step // steps)
        xtest.fake_input(self.display, X.ButtonRelease, 1)
        self.display.sync()

    def release_all(self):
        """Lets go of every key and button, so a finding leaves no modifier held for the next start."""
        for name in ("Control_L", "Shift_L", "Alt_L"):
            xtest.fake_input(self.display, X.KeyRelease, self.keycode(name))
        self.display.sync()

    def ping(self, window, alive, seconds):
        """True when the program answers within seconds; False when it does not; None when it ended."""
        self.serial += 1
        message = xevent.ClientMessage(
            window=window, client_type=self.WM_PROTOCOLS, data=(32, [self.PING, self.serial, window.id, 0, 0])
        )
        window.send_event(message, event_mask=0)
        self.display.flush()
        deadline = time.monotonic() + seconds
        while True:
            while self.display.pending_events():
                answer = self.display.next_event()
                if (
                    answer.type == X.ClientMessage
                    and answer.client_type == self.WM_PROTOCOLS
                    and answer.data[1][0] == self.PING
                    and answer.data[1][1] == self.serial
                ):
                    return True
            if not alive():
                return None
            left = deadline - time.monotonic()
            if left <= 0:
                return False
            select.select([self.display], [], [], min(left, 0.1))


class Monkey:
    def __init__(self, arguments, folder, screen):
        self.arguments = arguments
        self.folder = folder
        self.screen = screen
        self.random = random.Random(arguments.seed)
        self.log = collections.deque(maxlen=arguments.log_events)
        self.program = None
        self.starts = 0
        self.done = 0

    def describe(self):
        a = self.arguments
        return f"seed {a.seed}, events {a.events}, event {self.done}, start {self.starts}"

    def start(self):
        self.starts += 1
        self.program = Program(self.folder, self.arguments.program)
        deadline = time.monotonic() + self.arguments.start_seconds
        while time.monotonic() < deadline:
            self.check_ended()
            window = self.screen.main_window(self.program.pid)
            if window is not None and self.screen.ping(window, self.alive, self.arguments.hang_seconds):
                self.program.shown = True
                return
            time.sleep(0.2)
        raise Finding(f"no window within {self.arguments.start_seconds:.0f} s of start {self.starts}")

    def alive(self):
        return self.program.process.poll() is None

    def check_ended(self):
        """Raises on a sanitizer report or an unexpected end; True when the program ended as it may."""
        report = self.program.sanitizer_report()
        if report:
            raise Finding("sanitizer report:\n" + report)
        code = self.program.process.poll()
        if code is None:
            return False
        if code < 0:
            raise Finding(f"the program died by signal {signal.Signals(-code).name}")
        if code == 0 or (code == 1 and self.program.shown):
            return True  # Quit, or Cancel in the report of uncaught errors
        raise Finding(f"the program exited with code {code}")

    def point(self, window):
        """A random point inside the window, drawn as fractions so the draws do not depend on its size."""
        fx, fy = self.random.random(), self.random.random()
        area = self.screen.area(window)
        if area is None:
            return None
        x, y, width, height = area
        return x + int(fx * max(width - 1, 1)), y + int(fy * max(height - 1, 1))

    def one_event(self):
        kinds, weights = zip(*EVENT_WEIGHTS)
        kind = self.random.choices(kinds, weights)[0]
        window = self.screen.target(self.program.pid)
        detail = ""
        if kind == "key":
            name = self.random.choice(KEYS)
            self.screen.keys([name])
            detail = name
        elif kind == "shortcut":
            keys = self.random.choice(SHORTCUTS)
            self.screen.keys(list(keys))
            detail = "+".join(keys)
        elif kind == "quit":
            self.screen.keys(["Control_L", "q"])
            detail = "Control_L+q"
        elif kind == "drag":
            start = self.point(window) if window else None
            end = self.point(window) if window else None
            steps = self.random.randint(1, 8)
            if start and end:
                self.screen.drag(start, end, steps)
                detail = f"{start} -> {end} in {steps}"
        else:
            at = self.point(window) if window else None
            button, count = {"click": (1, 1), "double": (1, 2), "middle": (2, 1), "right": (3, 1)}.get(kind, (0, 1))
            if kind == "wheel":
                button, count = self.random.choice([4, 5, 6, 7]), self.random.randint(1, 5)
            if at:
                self.screen.move(*at)
                self.screen.button(button, count)
                detail = f"button {button} x{count} at {at}"
        self.log.append(f"{self.done} {kind} {detail}")

    def answer(self):
        """Waits for the program to take in the event; restarts it when it ended as it may."""
        window = self.screen.main_window(self.program.pid)
        answered = self.screen.ping(window, self.alive, self.arguments.hang_seconds) if window else None
        if answered is False and self.screen.main_window(self.program.pid) is not None:
            raise Finding(f"hang: no answer to a ping within {self.arguments.hang_seconds:.0f} s")
        if answered:
            return
        # No window: the program is ending (a Quit hides the window first), or it ended.
        try:
            self.program.process.wait(self.arguments.hang_seconds * 3)  # the leak check at exit takes time
        except subprocess.TimeoutExpired:
            raise Finding("hang: the window closed but the program did not end")
        if self.check_ended():
            self.log.append(f"{self.done} the program ended with code {self.program.process.returncode}; started again")
            self.program.stop()
            self.screen.release_all()
            self.start()

    def run(self):
        self.start()
        began = time.monotonic()
        while self.done < self.arguments.events:
            self.one_event()
            self.done += 1
            self.answer()
            self.check_ended()
            if self.done % 10000 == 0:
                rate = self.done / (time.monotonic() - began)
                print(f"monkey: {self.done} events, {self.starts} starts, {rate:.0f} events a second", flush=True)
        self.program.stop()
        report = self.program.sanitizer_report()
        if report:
            raise Finding("sanitizer report:\n" + report)

    def keep_log(self):
        with open(self.folder.file("events.log"), "w") as log:
            log.write(f"# seed {self.arguments.seed}, events {self.arguments.events}\n")
            log.write("\n".join(self.log) + "\n")


def self_test(arguments, folder, screen):
    """A stopped program must be reported as a hang, a killed one as a crash."""
    failures = []
    for name, how in (("hang", signal.SIGSTOP), ("signal", signal.SIGSEGV)):
        monkey = Monkey(arguments, folder, screen)
        monkey.start()
        os.kill(monkey.program.pid, how)
        try:
            monkey.answer()
            monkey.check_ended()
            failures.append(f"{how.name} went unnoticed")
        except Finding as finding:
            print(f"monkey self-test: {how.name}: {finding}")
            if name not in str(finding):
                failures.append(f"{how.name} was reported as: {finding}")
        if monkey.program.process.poll() is None:
            os.kill(monkey.program.pid, signal.SIGCONT)  # so that the kill that stops it is delivered
        monkey.program.stop()
    return failures


def main():
    arguments = parse_arguments()
    if os.geteuid() != 0:
        # Only root can run the program as nobody in a mount namespace of its own; as this user its dialogs
        # could save over, or print to, any file this user may write.
        print("monkey: run make monkey as root (in a container or a virtual machine): it confines the", file=sys.stderr)
        print("monkey: program as nobody there; as another user the program's dialogs reach that user's files.",
              file=sys.stderr)
        return 2
    folder = RunFolder()
    window_manager = None
    what = "self-test" if arguments.self_test else f"seed {arguments.seed}, {arguments.events} events"
    print(f"monkey: {what}, {arguments.program}, in {folder.path}", flush=True)
    began = time.monotonic()
    try:
        config = folder.file("openbox.xml")
        with open(config, "w") as out:
            out.write(OPENBOX_CONFIG)
        window_manager = subprocess.Popen(
            ["openbox", "--config-file", config],
            env=dict(os.environ, HOME=folder.path, XDG_CONFIG_HOME=folder.path, XDG_CACHE_HOME=folder.path),
            stdout=subprocess.DEVNULL,
            stderr=open(folder.file("openbox.stderr"), "wb"),
        )
        time.sleep(1)  # openbox takes the root window before the program maps its own
        screen = Screen()
        if arguments.self_test:
            failures = self_test(arguments, folder, screen)
            for failure in failures:
                print(f"monkey self-test: FAILED: {failure}")
            if not failures:
                folder.remove()
            return 1 if failures else 0
        monkey = Monkey(arguments, folder, screen)
        try:
            monkey.run()
        except Finding as finding:
            monkey.keep_log()
            if monkey.program:
                monkey.program.stop()
            print(f"monkey: FINDING at {monkey.describe()}: {finding}")
            print(f"monkey: reproduce with: make monkey MONKEY_SEED={arguments.seed} MONKEY_EVENTS={arguments.events}")
            print(f"monkey: the last events are in {folder.file('events.log')},")
            print(f"monkey: the program's standard error in {folder.file('program.stderr')}")
            return 1
        seconds = time.monotonic() - began
        print(f"monkey: seed {arguments.seed}: {monkey.done} events, {monkey.starts} starts,", f"{seconds:.0f} s, no finding")
        folder.remove()
        return 0
    finally:
        if window_manager:
            window_manager.terminate()
            window_manager.wait()


if __name__ == "__main__":
    sys.exit(main())
