"""A private desktop in which the program is read as a screen reader reads
it: an X server, a session bus and the accessibility bus with the screen-
reader switch on, then the program, all with a home and a runtime folder of
their own. Shared by the accessibility test (tests/e2e), the screen-reader
speech check and the accessibility query benchmark.

    with Session() as session:
        session.start_x_server()
        session.start_session_bus()
        session.start_accessibility_bus()
        zav = session.start_program(program)

Every wait is bounded and raises SetupFailure when its bound passes; the
session ends what it started, in reverse order, and removes its folders.
"""

import os
import shutil
import subprocess
import tempfile
import time

# How the suite starts a private X server.
X_SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "x-server.sh")

# Each wait while setting up, on a loaded machine.
START_SECONDS = 60
# How long a started process is given to end when asked.
END_SECONDS = 10


class SetupFailure(Exception):
    pass


def wait_for(what, probe, seconds, step=0.05, between=None):
    """Polls probe until it gives something truthy, and gives that; between,
    if given, runs before each poll (an event loop's pass)."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if between:
            between()
        found = probe()
        if found:
            return found
        time.sleep(step)
    raise SetupFailure(f"no {what} within {seconds} s")


def private_environment(home, runtime):
    """The caller's environment without anything of its own desktop, its
    language among it: the session speaks C.UTF-8, English, whatever the
    machine's locale."""
    env = {name: value for name, value in os.environ.items()
           if not name.startswith(("XDG_", "DBUS_", "WAYLAND_", "SPEECHD_", "QT_", "AT_SPI",
                                   "LC_"))
           and name not in ("DISPLAY", "NO_AT_BRIDGE", "GTK_MODULES", "SESSION_MANAGER",
                            "LANGUAGE")}
    env.update(HOME=home, XDG_RUNTIME_DIR=runtime,
               XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"),
               # No dconf service on the private bus: settings live in memory.
               GSETTINGS_BACKEND="memory", LANG="C.UTF-8")
    return env


class Session:
    """The processes of the private desktop and its environment, env, which
    each of them gets; home and runtime are its folders."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="zav-accessibility-session.")
        self.home = os.path.join(self.folder, "home")
        self.runtime = os.path.join(self.folder, "runtime")
        os.makedirs(self.home)
        os.makedirs(self.runtime, mode=0o700)
        self.env = private_environment(self.home, self.runtime)
        self.processes = []

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.end()

    def start(self, argv, **kwargs):
        """Starts argv in the session's environment; kwargs as Popen's."""
        kwargs.setdefault("stdin", subprocess.DEVNULL)
        kwargs.setdefault("env", self.env)
        process = subprocess.Popen(argv, **kwargs)
        self.processes.append(process)
        return process

    def end(self):
        # Asked first, not killed: the bus launcher then ends the bus it
        # started, which would otherwise outlive the session.
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=END_SECONDS)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self.processes = []
        shutil.rmtree(self.folder, ignore_errors=True)

    def start_x_server(self):
        read_end, write_end = os.pipe()
        self.start([X_SERVER, str(write_end)], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()  # written once it accepts clients
        if not number:
            raise SetupFailure("Xvfb did not start")
        self.env["DISPLAY"] = ":" + number

    def start_session_bus(self, log=subprocess.DEVNULL):
        bus = self.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                         stdout=subprocess.PIPE, text=True, stderr=log)
        address = bus.stdout.readline().strip()
        if not address:
            raise SetupFailure("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def start_accessibility_bus(self):
        """Starts the bus with the switches on that a desktop turns on for a
        screen reader; Qt reads them when it starts."""
        # Its output goes nowhere: the buses it starts inherit it, and an
        # open pipe would keep the session's caller waiting.
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("accessibility bus", lambda: "true" in self.gdbus(
            "org.freedesktop.DBus", "/org/freedesktop/DBus",
            "org.freedesktop.DBus.NameHasOwner", "org.a11y.Bus").stdout, START_SECONDS)
        for switch in ("IsEnabled", "ScreenReaderEnabled"):
            result = self.gdbus("org.a11y.Bus", "/org/a11y/bus",
                                "org.freedesktop.DBus.Properties.Set",
                                "org.a11y.Status", switch, "<true>")
            if result.returncode != 0:
                raise SetupFailure(f"could not set {switch}: {result.stderr.strip()}")

    def start_program(self, program, locale=None, **kwargs):
        """Starts the program as an X11 client of the session's server; locale,
        if given, holds the variables that choose its language (LANGUAGE,
        LC_ALL), on top of the session's C.UTF-8."""
        return self.start([program], env={**self.env, **(locale or {}), "QT_QPA_PLATFORM": "xcb"},
                          **kwargs)

    def gdbus(self, destination, path, method, *arguments):
        return subprocess.run(["gdbus", "call", "--session", "--dest", destination,
                               "--object-path", path, "--method", method, *arguments],
                              env=self.env, capture_output=True, text=True,
                              timeout=END_SECONDS)

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *arguments], check=True, capture_output=True,
                              text=True, timeout=END_SECONDS, env=self.env).stdout

    def enter(self):
        """Gives this process the session's environment, for the libraries it
        loads that read the environment (pyatspi, Gio's session bus)."""
        os.environ.clear()
        os.environ.update(self.env)
