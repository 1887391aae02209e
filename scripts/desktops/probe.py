#!/usr/bin/python3
"""Helpers that mutter.sh and kwin.sh use to watch zav on a headless compositor.

  probe.py mutter-cast
      Opens a screen cast of mutter's primary monitor through
      org.gnome.Mutter.ScreenCast, prints "node N" (the PipeWire node) and
      keeps the cast open until its standard input closes or SIGTERM comes.

  probe.py start --source SRC [--env K=V ...] [--log FILE] [--hold S]
                 [--shot PNG] [--dump DIR] PROGRAM
      Starts PROGRAM, finds the first screen image that shows the engine
      picture, waits until HOLD seconds (default 2) after the start, reads the
      process's peak resident memory (VmHWM), which OpenGL libraries are
      mapped and through which window system Qt shows it, saves a screenshot to PNG if asked, stops the program and
      prints one JSON line. DIR gets every frame looked at, for checking. SRC is "pipewire:NODE" (a continuous
      PipeWire stream, each frame looked at as it arrives) or "kwin" (KWin's
      ScreenShot2 D-Bus interface, polled as fast as it answers).

  probe.py kwin-shot FILE
      Saves one PNG of KWin's whole workspace through ScreenShot2.

  probe.py has-picture FILE
      Exits 0 when the PNG FILE shows the engine picture.

  probe.py table MODE=FILE ...
      Prints the result table from the JSON lines that "start" printed into
      each FILE, one row a MODE: medians over the starts.

  probe.py settings-table FILE
      Prints the table of mutter.sh's scale settings from FILE: for each start
      a line "SETTING MODE", then what "start" and "picture-kind" printed.

  probe.py mutter-scale SCALE
      Scales mutter's monitor by the supported scale nearest SCALE, through
      org.gnome.Mutter.DisplayConfig, and prints the scale it has then and
      the scale mutter gives X11 clients (its legacy UI scaling factor,
      which GNOME's settings daemon turns into Xft.dpi).

  probe.py picture-kind SHOT FRAMES SCALE
      Finds the engine picture in the screenshot SHOT of a monitor at SCALE
      and prints, as one JSON line, which of the pictures in FRAMES
      (frame-NN.jpg and frame-NN@2x.jpg) it is and how: the 96-dpi one or
      the one drawn at twice the density, pixel for pixel or resized
      smoothly to its size on that monitor (or left at its own size).

  probe.py mutter-bar --frames DIR --scale S --shot PNG [--env K=V ...] PROGRAM
      On mutter, with its own screen cast and remote desktop session (real
      pointer input through org.gnome.Mutter.RemoteDesktop): starts PROGRAM,
      finds its picture and the caption bar of its own above it, saves the
      bar to PNG, and checks that the caption starts at the bar's left edge,
      that a drag of the bar moves the window, that a double-click on the
      bar and a click where a maximise button would be move nothing, and
      that the close button ends the program with status 0. Prints one JSON
      line, with the peak memory and the OpenGL libraries mapped before the
      close.

The engine picture is recognised by its colours: the light green of the
cylinder block and the orange of the connecting rods cover some 35,000 and
14,000 of its 370,000 pixels, and a plain desktop has neither. A compositor
may fade or zoom a new window in; the first frame that differs enough from
the screen before the start is when the window first shows, and the first
with the picture's own colours at full strength is when it shows whole
(WHOLE_SCREEN, MIDDLE_BAND).
"""

import json
import os
import signal
import subprocess
import sys
import time

import numpy

GREEN = (168, 208, 106)
ORANGE = (230, 150, 70)
WHITE = (255, 255, 255)
TOLERANCE = 28
# What a whole screen (1280 x 1024) shows once the window is there: the
# picture's own colours in these numbers of pixels at least, and this many
# pixels changed from the screen before the start (nothing else on these
# screens moves, so any such change is the window, whole or in part).
WHOLE_SCREEN = {"colours": ((GREEN, 20000), (ORANGE, 5000)), "changed": 10000}
# The same for a band of the screen 1280 x 32 pixels across its middle, which
# a window that the compositor centres covers: there the cylinder block, the
# pistons and the crank case cross it whichever frame is on.
BAND = (0, 496, 1280, 32)
MIDDLE_BAND = {"colours": ((GREEN, 2000), (WHITE, 3000)), "changed": 2000}

OPENGL_LIBRARIES = ("libGL.so", "libGLX", "libEGL", "libOpenGL", "libGLdispatch",
                    "libLLVM", "libgallium", "_dri.so", "libglapi")
# Qt Gui itself links GLVND's dispatch libraries (libEGL.so.1, libGLX.so.0,
# libOpenGL.so.0), so they are always there; OpenGL is in use once one of
# these, Mesa's driver or LLVM, is loaded.
OPENGL_DRIVERS = ("_mesa", "_dri.so", "libgallium", "libLLVM", "libglapi")


# Counting every other pixel of every other row keeps a frame's check to a
# few milliseconds, so that frames are looked at as they come.
STEP = 2


def colour_count(rgb, colour):
    sample = rgb[::STEP, ::STEP].astype(numpy.int16)
    diff = numpy.abs(sample - numpy.array(colour, numpy.int16))
    return int(numpy.count_nonzero(diff.max(axis=2) <= TOLERANCE)) * STEP * STEP


def shows_picture(rgb, look=None):
    look = look or WHOLE_SCREEN
    return all(colour_count(rgb, colour) >= least for colour, least in look["colours"])


def changed_pixels(rgb, before):
    diff = numpy.abs(rgb[::STEP, ::STEP].astype(numpy.int16)
                     - before[::STEP, ::STEP].astype(numpy.int16))
    return int(numpy.count_nonzero(diff.max(axis=2) > 24)) * STEP * STEP


def load_pixbuf(path):
    import gi
    gi.require_version("GdkPixbuf", "2.0")
    from gi.repository import GdkPixbuf
    return GdkPixbuf, GdkPixbuf.Pixbuf.new_from_file(path)


def pixbuf_rgb(pixbuf):
    """A pixbuf's pixels as an RGB array of bytes."""
    channels, width, height = pixbuf.get_n_channels(), pixbuf.get_width(), pixbuf.get_height()
    data = numpy.frombuffer(pixbuf.get_pixels(), numpy.uint8)
    stride = pixbuf.get_rowstride()
    # The last row need not be padded to the stride.
    rows = [data[row * stride: row * stride + width * channels] for row in range(height)]
    return numpy.stack(rows).reshape(height, width, channels)[:, :, :3]


def read_png(path):
    return pixbuf_rgb(load_pixbuf(path)[1])


def write_png(rgb, path):
    import gi
    gi.require_version("GdkPixbuf", "2.0")
    from gi.repository import GdkPixbuf, GLib
    rgb = numpy.ascontiguousarray(rgb[:, :, :3])
    height, width, _ = rgb.shape
    pixbuf = GdkPixbuf.Pixbuf.new_from_bytes(
        GLib.Bytes.new(rgb.tobytes()), GdkPixbuf.Colorspace.RGB, False, 8,
        width, height, width * 3)
    pixbuf.savev(path, "png", [], [])


# ---------------------------------------------------------------- mutter cast

def mutter_cast():
    import dbus
    import dbus.mainloop.glib
    from gi.repository import GLib

    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    service = "org.gnome.Mutter.ScreenCast"
    cast = dbus.Interface(bus.get_object(service, "/org/gnome/Mutter/ScreenCast"),
                          service)
    session_path = cast.CreateSession(dbus.Dictionary({}, signature="sv"))
    session = dbus.Interface(bus.get_object(service, session_path),
                             service + ".Session")
    stream_path = session.RecordMonitor(
        "", dbus.Dictionary({"cursor-mode": dbus.UInt32(0)}, signature="sv"))
    loop = GLib.MainLoop()

    def stream_added(node):
        print("node %d" % node, flush=True)

    bus.add_signal_receiver(stream_added, "PipeWireStreamAdded",
                            service + ".Stream", service, stream_path)
    session.Start()

    def stdin_closed(*_):
        loop.quit()
        return False

    GLib.io_add_watch(sys.stdin.fileno(), GLib.IO_IN | GLib.IO_HUP, stdin_closed)
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, stdin_closed)
    loop.run()
    try:
        session.Stop()
    except dbus.DBusException:
        pass


# ---------------------------------------------------------------- frame sources

class PipeWireFrames:
    """A live PipeWire stream: yields (arrival time, RGB array) per frame."""

    def __init__(self, node):
        import gi
        gi.require_version("Gst", "1.0")
        from gi.repository import Gst
        Gst.init(None)
        self.Gst = Gst
        self.pipeline = Gst.parse_launch(
            # BGRx is what mutter sends: the conversion passes it through.
            "pipewiresrc path=%d always-copy=true ! videoconvert ! "
            "video/x-raw,format=BGRx ! appsink name=sink sync=false "
            "max-buffers=4 drop=false emit-signals=false" % node)
        self.sink = self.pipeline.get_by_name("sink")
        self.pipeline.set_state(Gst.State.PLAYING)

    def next(self, timeout):
        sample = self.sink.emit("try-pull-sample", int(timeout * 1e9))
        if sample is None:
            return None
        arrived = time.monotonic()
        structure = sample.get_caps().get_structure(0)
        width = structure.get_value("width")
        height = structure.get_value("height")
        buffer = sample.get_buffer()
        data = numpy.frombuffer(buffer.extract_dup(0, buffer.get_size()), numpy.uint8)
        stride = len(data) // height
        bgrx = data.reshape(height, stride)[:, : width * 4].reshape(height, width, 4)
        return arrived, bgrx[:, :, 2::-1]

    def close(self):
        self.pipeline.set_state(self.Gst.State.NULL)


class KWinShots:
    """KWin's ScreenShot2 interface, asked for the whole workspace or for
    one area each time. With llvmpipe KWin gives the whole 1280 x 1024
    workspace in some 140 ms and a 1280 x 32 band in some 15 ms."""

    def __init__(self, area=None):
        self.area = area
        import dbus
        self.dbus = dbus
        bus = dbus.SessionBus()
        self.shot = dbus.Interface(bus.get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2"),
                                   "org.kde.KWin.ScreenShot2")

    def grab(self, area=None):
        read_end, write_end = os.pipe()
        options = self.dbus.Dictionary({"native-resolution": True}, signature="sv")
        try:
            if area:
                meta = self.shot.CaptureArea(*area, options, self.dbus.types.UnixFd(write_end))
            else:
                meta = self.shot.CaptureWorkspace(options, self.dbus.types.UnixFd(write_end))
        finally:
            os.close(write_end)
        chunks = []
        with os.fdopen(read_end, "rb") as stream:
            while True:
                chunk = stream.read(1 << 20)
                if not chunk:
                    break
                chunks.append(chunk)
        data = numpy.frombuffer(b"".join(chunks), numpy.uint8)
        width, height, stride = int(meta["width"]), int(meta["height"]), int(meta["stride"])
        image = data[: stride * height].reshape(height, stride)[:, : width * 4]
        image = image.reshape(height, width, 4)
        # QImage::Format_ARGB32 / RGB32 (little-endian BGRA in memory) or RGBA8888.
        if int(meta.get("format", 5)) in (4, 5, 6):
            return image[:, :, 2::-1]
        return image[:, :, :3]

    def next(self, timeout):
        image = self.grab(self.area)
        return time.monotonic(), image

    def close(self):
        pass


# ---------------------------------------------------------------- one start

def mapped_names(pid):
    """The names of the files the process has mapped."""
    names = set()
    with open("/proc/%d/maps" % pid) as maps:
        for line in maps:
            fields = line.split()
            if len(fields) >= 6:
                names.add(os.path.basename(fields[-1]))
    return names


def opengl_mapped(names):
    return sorted(name for name in names if any(library in name for library in OPENGL_LIBRARIES))


def peak_rss_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return None


def window_system(names):
    """The window system whose plugin Qt loaded."""
    for plugin, system in (("libqxcb.so", "XWayland"), ("libqwayland-", "native")):
        if any(plugin in name for name in names):
            return system
    return None


def start(args):
    import argparse
    parser = argparse.ArgumentParser(prog="probe.py start")
    parser.add_argument("--source", required=True)
    parser.add_argument("--env", action="append", default=[])
    parser.add_argument("--log", default=os.devnull)
    parser.add_argument("--hold", type=float, default=2.0)
    parser.add_argument("--shot")
    parser.add_argument("--dump", help="save every frame looked at here, for checking")
    parser.add_argument("program", nargs=argparse.REMAINDER)
    options = parser.parse_args(args)
    env = dict(os.environ)
    env.update(item.partition("=")[::2] for item in options.env)

    if options.source.startswith("pipewire:"):
        frames = PipeWireFrames(int(options.source.split(":", 1)[1]))
        look = WHOLE_SCREEN
        # Mutter sends one frame when the stream starts, then one each time
        # it paints the screen.
        before = frames.next(3.0)
    elif options.source == "kwin":
        # Polled: the band, as often as KWin answers.
        frames = KWinShots(BAND)
        look = MIDDLE_BAND
        before = frames.next(1.0)
    else:
        raise SystemExit("unknown source %r" % options.source)
    if before is None:
        raise SystemExit("no frame came before the start")
    if shows_picture(before[1], look):
        raise SystemExit("the engine picture is on screen before the start")

    result = {"shows_ms": None, "whole_ms": None, "frames_seen": 0}
    dump = []
    with open(options.log, "ab") as log_file:
        started = time.monotonic()
        process = subprocess.Popen(options.program, env=env, stdout=log_file, stderr=log_file)
        while time.monotonic() - started < 10.0 and process.poll() is None:
            frame = frames.next(0.5)
            if frame is None:
                continue
            result["frames_seen"] += 1
            at = round((frame[0] - started) * 1000.0, 1)
            if options.dump:
                dump.append((at, frame[1].copy()))
            if (result["shows_ms"] is None
                    and changed_pixels(frame[1], before[1]) >= look["changed"]):
                result["shows_ms"] = at
            if shows_picture(frame[1], look):
                result["whole_ms"] = at
                if result["shows_ms"] is None:
                    result["shows_ms"] = at
                break
        frames.close()
        for at, rgb in dump:
            write_png(rgb, os.path.join(options.dump, "%07.1f.png" % at))
        remaining = started + options.hold - time.monotonic()
        if remaining > 0:
            time.sleep(remaining)
        if process.poll() is None:
            result["peak_rss_kib"] = peak_rss_kib(process.pid)
            names = mapped_names(process.pid)
            result["opengl"] = opengl_mapped(names)
            result["window_system"] = window_system(names)
            if options.shot:
                result["shot"] = options.shot
                result["shot_ok"] = take_shot(options.source, options.shot)
            process.terminate()
            process.wait(5)
        else:
            result["exited"] = process.returncode
    print(json.dumps(result), flush=True)


def take_shot(source, path):
    if source.startswith("pipewire:"):
        node = source.split(":", 1)[1]
        # A still screen sends no frames: the pipeline's first frame comes
        # when mutter paints next, which the running engine makes soon.
        command = ["gst-launch-1.0", "-q", "pipewiresrc", "path=" + node, "num-buffers=1",
                   "!", "videoconvert", "!", "pngenc", "!", "filesink", "location=" + path]
        done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              timeout=20, check=False)
        return done.returncode == 0 and os.path.getsize(path) > 0
    write_png(KWinShots().grab(), path)
    return True


def median(values):
    values = sorted(v for v in values if v is not None)
    if not values:
        return None
    middle = len(values) // 2
    return values[middle] if len(values) % 2 else (values[middle - 1] + values[middle]) / 2


def table(pairs):
    header = ("mode", "starts", "window shows ms", "picture whole ms",
              "peak RSS MiB", "OpenGL loaded", "screenshot")
    # Each figure is the median over the starts.
    rows = [header]
    notes = []
    for pair in pairs:
        mode, _, path = pair.partition("=")
        runs = []
        with open(path) as lines:
            for line in lines:
                line = line.strip()
                if line.startswith("{"):
                    runs.append(json.loads(line))
        shows = median(r.get("shows_ms") for r in runs)
        whole = median(r.get("whole_ms") for r in runs)
        rss = median(r.get("peak_rss_kib") for r in runs)
        libraries = sorted({name for r in runs for name in r.get("opengl", [])})
        loaded = [any(driver in name for name in r["opengl"] for driver in OPENGL_DRIVERS)
                  for r in runs if "opengl" in r]
        drivers = [name for name in libraries
                   if any(driver in name for driver in OPENGL_DRIVERS)]
        if not loaded:
            opengl = "?"
        elif all(loaded):
            opengl = "yes (%s)" % ", ".join(
                label for label, part in (("Mesa", "_dri.so"), ("Mesa", "libgallium"),
                                          ("LLVM", "libLLVM"))
                if any(part in name for name in drivers))
            opengl = opengl.replace("Mesa, Mesa", "Mesa")
        elif any(loaded):
            opengl = "%d of %d starts" % (sum(loaded), len(loaded))
        else:
            opengl = "no"
        shots = [r for r in runs if r.get("shot")]
        if not shots:
            shot = "-"
        elif shots[0].get("shot_ok"):
            shot = shots[0]["shot"]
        else:
            shot = "failed"
        missed = sum(1 for r in runs if r.get("whole_ms") is None)
        rows.append((mode, "%d" % len(runs),
                     "-" if shows is None else "%.0f" % shows,
                     "-" if whole is None else "%.0f" % whole,
                     "-" if rss is None else "%.1f" % (rss / 1024.0),
                     opengl, shot))
        notes.append("%s: shows %s ms; whole %s ms; peak RSS %s MiB%s" % (
            mode,
            " ".join("-" if r.get("shows_ms") is None else "%.0f" % r["shows_ms"] for r in runs),
            " ".join("-" if r.get("whole_ms") is None else "%.0f" % r["whole_ms"] for r in runs),
            " ".join("-" if r.get("peak_rss_kib") is None else "%.1f" % (r["peak_rss_kib"] / 1024.0)
                     for r in runs),
            "; %d start(s) never showed the picture" % missed if missed else ""))
        if libraries:
            notes.append("%s: mapped %s" % (mode, " ".join(libraries)))
    notes.append("OpenGL loaded: Mesa's driver or LLVM mapped; the GLVND dispatch libraries "
                 "(libEGL.so.1, libGLX.so.0, libOpenGL.so.0) come with Qt Gui and do not count")
    widths = [max(len(row[i]) for row in rows) for i in range(len(header))]
    for row in rows:
        print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
    for note in notes:
        print("  " + note)


# ---------------------------------------------------------------- scales

def mutter_scale(wanted):
    import dbus
    bus = dbus.SessionBus()
    config = dbus.Interface(
        bus.get_object("org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig"),
        "org.gnome.Mutter.DisplayConfig")
    serial, monitors, _, _ = config.GetCurrentState()
    logical_monitors = []
    # Each monitor: (connector, vendor, product, serial), its modes, its properties.
    for monitor_id, modes, _ in monitors:
        for mode_id, _, _, _, _, scales, mode_properties in modes:
            if mode_properties.get("is-current"):
                scale = min(scales, key=lambda s: abs(float(s) - wanted))
                logical_monitors.append((
                    dbus.Int32(0), dbus.Int32(0), dbus.Double(scale), dbus.UInt32(0), True,
                    [(monitor_id[0], mode_id, dbus.Dictionary({}, signature="sv"))]))
    # Method 1: for this session only, with no confirmation asked.
    config.ApplyMonitorsConfig(serial, dbus.UInt32(1), logical_monitors,
                               dbus.Dictionary({}, signature="sv"))
    _, _, logical, properties = config.GetCurrentState()
    print(float(logical[0][2]), int(properties["legacy-ui-scaling-factor"]))


def picture_rgb(path, size=None):
    """A picture file as float RGB, resized smoothly to SIZE if it differs."""
    GdkPixbuf, pixbuf = load_pixbuf(path)
    if size and (pixbuf.get_width(), pixbuf.get_height()) != size:
        pixbuf = pixbuf.scale_simple(size[0], size[1], GdkPixbuf.InterpType.BILINEAR)
    return pixbuf_rgb(pixbuf).astype(numpy.float32)


def locate(grey, template):
    """Where TEMPLATE best matches GREY: zero-mean cross-correlation."""
    height, width = template.shape
    shot = grey - grey.mean()
    padded = numpy.zeros_like(shot)
    padded[:height, :width] = template - template.mean()
    correlation = numpy.fft.irfft2(numpy.fft.rfft2(shot) * numpy.conj(numpy.fft.rfft2(padded)),
                                   s=shot.shape)
    correlation[shot.shape[0] - height + 1:, :] = -numpy.inf
    correlation[:, shot.shape[1] - width + 1:] = -numpy.inf
    y, x = numpy.unravel_index(numpy.argmax(correlation), correlation.shape)
    return int(y), int(x)


def closest_frame(shot, frames, suffix, size):
    """The mean difference per channel between SHOT and the nearest of the
    eighteen frames resized to SIZE, at the best place near where the first
    one matches."""
    grey = shot.mean(axis=2)
    best = None
    for k in range(18):
        picture = picture_rgb(os.path.join(frames, "frame-%02d%s.jpg" % (k, suffix)), size)
        if best is None:
            top, left = locate(grey, picture.mean(axis=2))
        for y in range(max(top - 2, 0), top + 3):
            for x in range(max(left - 2, 0), left + 3):
                area = shot[y:y + size[1], x:x + size[0]]
                if area.shape[:2] != (size[1], size[0]):
                    continue
                difference = float(numpy.abs(area - picture).mean())
                if best is None or difference < best[0]:
                    best = (difference, y, x)
    return best


# A picture pixel for pixel differs by less than this, per channel: JPEG
# decoders of the same library agree exactly.
EXACT = 0.5


def picture_kind(shot_path, frames, scale):
    shot = read_png(shot_path).astype(numpy.float32)
    candidates = []
    for density, suffix in ((1, ""), (2, "@2x")):
        for on_screen in sorted({scale, 1.0, 2.0}):
            size = (round(1000 * on_screen), round(370 * on_screen))
            found = closest_frame(shot, frames, suffix, size)
            if found:
                candidates.append((found[0], density, on_screen, found[1], found[2], size))
    difference, density, on_screen, y, x, size = min(candidates)
    name = "1x" if density == 1 else "2x"
    if abs(on_screen - 1) < 0.01 and scale > 1.01:
        kind = "%s unscaled on a scaled monitor: small" % name
    elif abs(on_screen - density) < 0.01:
        kind = "%s pixel for pixel" % name
    else:
        kind = "%s %s" % (name, "reduced" if on_screen < density else "enlarged")
    area = shot[y:y + size[1], x:x + size[0]].mean(axis=2)
    gradient = numpy.sqrt((numpy.diff(area, axis=1)[:-1, :] ** 2
                           + numpy.diff(area, axis=0)[:, :-1] ** 2).mean())
    print(json.dumps({"kind": kind, "difference": round(difference, 2),
                      "rms_gradient": round(float(gradient), 1),
                      "others": {"%dx at %.2f" % (d, o): round(c, 2)
                                 for c, d, o, *_ in candidates}}))


def settings_table(path):
    with open(path) as lines:
        entries = [line.strip() for line in lines]
    rows = [("setting", "mode", "runs", "picture", "sharpness", "peak RSS MiB", "OpenGL")]
    for index in range(0, len(entries) - 2, 3):
        setting, mode = entries[index].split()
        run, kind = json.loads(entries[index + 1]), json.loads(entries[index + 2])
        loaded = any(driver in name for name in run.get("opengl", [])
                     for driver in OPENGL_DRIVERS)
        rows.append((setting, mode, run.get("window_system") or "?", kind.get("kind", "?"),
                     "%.1f" % kind["rms_gradient"] if "rms_gradient" in kind else "?",
                     "%.1f" % (run["peak_rss_kib"] / 1024.0) if "peak_rss_kib" in run else "?",
                     "yes" if loaded else "no"))
    widths = [max(len(row[i]) for row in rows) for i in range(len(rows[0]))]
    for row in rows:
        print("  " + "  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
    print("  sharpness: the RMS of the picture's brightness gradient; the picture enlarged "
          "by the compositor has less")


# ---------------------------------------------------------------- own caption bar

# The bar's face (Qt's palette for Window) and what counts as the caption's
# ink on it.
BAR_FACE = (239, 239, 239)
INK = 128
BTN_LEFT = 0x110


class MutterPointer:
    """A remote desktop session of mutter with a screen cast of its monitor:
    pointer input at positions of the cast's frames, and the frames."""

    def __init__(self):
        import dbus
        import dbus.mainloop.glib
        from gi.repository import GLib
        dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
        self.dbus = dbus
        bus = dbus.SessionBus()
        remote = "org.gnome.Mutter.RemoteDesktop"
        desktop = dbus.Interface(bus.get_object(remote, "/org/gnome/Mutter/RemoteDesktop"),
                                 remote)
        path = desktop.CreateSession()
        session_object = bus.get_object(remote, path)
        self.session = dbus.Interface(session_object, remote + ".Session")
        session_id = session_object.Get(remote + ".Session", "SessionId",
                                        dbus_interface="org.freedesktop.DBus.Properties")
        service = "org.gnome.Mutter.ScreenCast"
        cast = dbus.Interface(bus.get_object(service, "/org/gnome/Mutter/ScreenCast"), service)
        cast_path = cast.CreateSession(dbus.Dictionary(
            {"remote-desktop-session-id": session_id}, signature="sv"))
        cast_session = dbus.Interface(bus.get_object(service, cast_path), service + ".Session")
        self.stream = cast_session.RecordMonitor(
            "", dbus.Dictionary({"cursor-mode": dbus.UInt32(0)}, signature="sv"))
        nodes = []
        bus.add_signal_receiver(nodes.append, "PipeWireStreamAdded", service + ".Stream",
                                service, self.stream)
        self.session.Start()
        context = GLib.MainContext.default()
        deadline = time.monotonic() + 10
        while not nodes and time.monotonic() < deadline:
            context.iteration(False)
            time.sleep(0.01)
        if not nodes:
            raise SystemExit("no screen cast node")
        self.frames = PipeWireFrames(int(nodes[0]))
        # Mutter adds its virtual pointer with the first motion, and a
        # press that comes while clients learn of it is lost.
        self.move(0, 0)
        time.sleep(1.0)

    def move(self, x, y):
        self.session.NotifyPointerMotionAbsolute(self.stream, self.dbus.Double(x),
                                                 self.dbus.Double(y))
        time.sleep(0.02)

    def button(self, pressed):
        self.session.NotifyPointerButton(self.dbus.Int32(BTN_LEFT), pressed)
        time.sleep(0.02)

    def click(self, x, y, times=1):
        self.move(x, y)
        for _ in range(times):
            self.button(True)
            self.button(False)

    def drag(self, start, by, steps=10):
        """Presses, holds, moves and releases as a person does: the program
        answers a press only at its next event-pump pass, a tenth of a
        second away at the start speed, and the compositor moves a window
        only while the button that asked for it is down."""
        self.move(*start)
        self.button(True)
        time.sleep(0.6)
        for step in range(1, steps + 1):
            self.move(start[0] + by[0] * step / steps, start[1] + by[1] * step / steps)
            time.sleep(0.05)
        time.sleep(0.3)
        self.button(False)

    def latest(self, settle=0.5):
        """The newest frame once the screen has had SETTLE seconds."""
        deadline = time.monotonic() + settle
        frame = None
        while time.monotonic() < deadline or frame is None:
            got = self.frames.next(0.5)
            if got is not None:
                frame = got[1]
        return frame

    def stop(self):
        try:
            self.session.Stop()
        except self.dbus.DBusException:
            pass


def picture_place(rgb, frames, scale):
    """The top-left corner of the engine picture on the screen, from the
    picture of the density mutter's scale calls for, at its size there."""
    suffix = "" if scale < 1.01 else "@2x"
    size = (round(1000 * scale), round(370 * scale))
    _, y, x = closest_frame(rgb.astype(numpy.float32), frames, suffix, size)
    return x, y


def settled_place(pointer, frames, scale, limit=15.0):
    """Where the picture stands once two looks a second apart agree: the
    stream can trail the screen by a few frames, more so at 2x."""
    deadline = time.monotonic() + limit
    place = None
    while time.monotonic() < deadline:
        seen = picture_place(pointer.latest(1.0), frames, scale)
        if seen == place:
            break
        place = seen
    return place


def bar_strip(rgb, corner, scale):
    """The bar above the client area, whose inner corner is CORNER: from
    the client's left to right edge, up to where the face ends, as its
    margin before the caption shows."""
    edge = round(2 * scale)
    left, top = corner[0] - edge, corner[1] - edge
    width = round(1004 * scale)
    height = 0
    while top - height - 1 >= 0:
        row = rgb[top - height - 1, left:left + round(6 * scale)].astype(numpy.int16)
        face = numpy.abs(row - numpy.array(BAR_FACE, numpy.int16)).max(axis=1) <= 4
        if face.mean() < 0.5:
            break
        height += 1
    return left, top - height, width, height


def mutter_bar(args):
    import argparse
    parser = argparse.ArgumentParser(prog="probe.py mutter-bar")
    parser.add_argument("--frames", required=True)
    parser.add_argument("--scale", type=float, required=True)
    parser.add_argument("--shot", required=True)
    parser.add_argument("--env", action="append", default=[])
    parser.add_argument("--log", default=os.devnull)
    parser.add_argument("program", nargs=argparse.REMAINDER)
    options = parser.parse_args(args)
    env = dict(os.environ)
    env.update(item.partition("=")[::2] for item in options.env)
    pointer = MutterPointer()
    result = {}
    with open(options.log, "ab") as log_file:
        process = subprocess.Popen(options.program, env=env, stdout=log_file, stderr=log_file)
        try:
            deadline = time.monotonic() + 30
            rgb = None
            while time.monotonic() < deadline:
                got = pointer.frames.next(0.5)
                if got is not None and shows_picture(got[1]):
                    rgb = got[1]
                    break
            if rgb is None:
                raise SystemExit("no picture on the screen")
            corner = settled_place(pointer, options.frames, options.scale)
            rgb = pointer.latest(0.5)
            left, top, width, height = bar_strip(rgb, corner, options.scale)
            result["bar_height_px"] = height
            strip = rgb[top:top + height, left:left + width]
            write_png(strip, options.shot)
            ink = numpy.nonzero((strip.mean(axis=2) < INK).any(axis=0))[0]
            first = int(ink[0]) if len(ink) else None
            # The caption's first stroke stands a margin in from the bar's
            # left edge, as drawn: not cut off by it.
            result["caption_first_ink_px"] = first
            result["caption_start_in_view"] = (
                height > 0 and first is not None and 4 * options.scale <= first <= 20 * options.scale)
            middle = top + height / 2
            grab = (left + width * 0.4, middle)
            pointer.drag(grab, (120, 80))
            moved_to = settled_place(pointer, options.frames, options.scale)
            result["drag_moved_by"] = [moved_to[0] - corner[0], moved_to[1] - corner[1]]
            result["drag_moves"] = (abs(moved_to[0] - corner[0] - 120) <= 3
                                    and abs(moved_to[1] - corner[1] - 80) <= 3)
            dx, dy = moved_to[0] - corner[0], moved_to[1] - corner[1]
            # Where Qt's bar would have its maximise button, and a
            # double-click, which maximises with mutter's own bars.
            still = moved_to
            pointer.click(left + dx + width - 1.5 * height, middle + dy)
            pointer.click(left + dx + width * 0.4, middle + dy, times=2)
            after = settled_place(pointer, options.frames, options.scale)
            result["no_maximise_no_jump"] = after == still and process.poll() is None
            result["peak_rss_kib"] = peak_rss_kib(process.pid)
            result["opengl"] = opengl_mapped(mapped_names(process.pid))
            result["window_system"] = window_system(mapped_names(process.pid))
            pointer.click(left + dx + width - height / 2, middle + dy)
            try:
                result["close_status"] = process.wait(10)
            except subprocess.TimeoutExpired:
                result["close_status"] = None
        finally:
            if process.poll() is None:
                process.terminate()
                process.wait(5)
            pointer.frames.close()
            pointer.stop()
    print(json.dumps(result), flush=True)


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    command = sys.argv[1]
    if command == "mutter-cast":
        mutter_cast()
    elif command == "start":
        start(sys.argv[2:])
    elif command == "kwin-shot":
        write_png(KWinShots().grab(), sys.argv[2])
    elif command == "table":
        table(sys.argv[2:])
    elif command == "settings-table":
        settings_table(sys.argv[2])
    elif command == "mutter-bar":
        mutter_bar(sys.argv[2:])
    elif command == "mutter-scale":
        mutter_scale(float(sys.argv[2]))
    elif command == "picture-kind":
        picture_kind(sys.argv[2], sys.argv[3], float(sys.argv[4]))
    elif command == "has-picture":
        sys.exit(0 if shows_picture(read_png(sys.argv[2])) else 1)
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main()
