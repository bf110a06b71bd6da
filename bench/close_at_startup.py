#!/usr/bin/python3
"""Does the first close right after start-up end the program?

Starts PROGRAM RUNS times on the X display in $DISPLAY, each with a settings
folder of its own, waits until its window is mapped, sends the window's close
DELAY seconds later and counts the starts whose process had not ended 3 s
after it. Such a start is then sent a second close, and killed if that one
does not end it either.

    xvfb-run -a -s '-screen 0 1920x1200x24' \\
        sh -c 'openbox & sleep 1; bench/close_at_startup.py build/tessaval 1 30 wm'

HOW is `wm` (the default): the window manager is asked to close the window
(`wmctrl -c`), which sends WM_DELETE_WINDOW as its close button does; it needs
a window manager running (openbox). `direct` sends WM_DELETE_WINDOW itself
and needs none. Needs the Debian packages python3-xlib and, for `wm`, wmctrl.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, display, protocol

GRACE_S = 3.0


def windows_below(window, depth=0):
    try:
        children = window.query_tree().children
    except Exception:  # gone meanwhile
        return
    for child in children:
        yield child
        if depth < 2:  # the client under a window manager's frame
            yield from windows_below(child, depth + 1)


def mapped_window_of(dpy, pid):
    pid_atom = dpy.intern_atom("_NET_WM_PID")
    for window in windows_below(dpy.screen().root):
        try:
            prop = window.get_full_property(pid_atom, X.AnyPropertyType)
            if prop and prop.value[0] == pid and window.get_attributes().map_state == X.IsViewable:
                return window
        except Exception:
            pass
    return None


def main():
    program, delay, runs = sys.argv[1], float(sys.argv[2]), int(sys.argv[3])
    how = sys.argv[4] if len(sys.argv) > 4 else "wm"
    dpy = display.Display()
    delete = protocol.event.ClientMessage
    wm_protocols = dpy.intern_atom("WM_PROTOCOLS")
    wm_delete = dpy.intern_atom("WM_DELETE_WINDOW")

    def send_close(window):
        if how == "wm":
            subprocess.run(["wmctrl", "-i", "-c", hex(window.id)], check=True)
        else:
            window.send_event(delete(window=window, client_type=wm_protocols,
                                     data=(32, [wm_delete, X.CurrentTime, 0, 0, 0])),
                              event_mask=X.NoEventMask)
            dpy.flush()

    ignored, shown_after = 0, []
    for run in range(runs):
        home = tempfile.mkdtemp(prefix="close_at_startup_")
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", HOME=home, XDG_CONFIG_HOME=home + "/config",
                   XDG_DATA_HOME=home + "/data", XDG_CACHE_HOME=home + "/cache")
        started = time.monotonic()
        process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        window = None
        while window is None and process.poll() is None and time.monotonic() - started < 60:
            window = mapped_window_of(dpy, process.pid)
            if window is None:
                time.sleep(0.02)
        if window is None:
            sys.exit(f"run {run}: no window within 60 s")
        shown_after.append(time.monotonic() - started)
        time.sleep(delay)
        send_close(window)
        try:
            process.wait(GRACE_S)
        except subprocess.TimeoutExpired:
            ignored += 1
            send_close(window)
            try:
                process.wait(GRACE_S)
                second = "a second close ended it"
            except subprocess.TimeoutExpired:
                second = "a second close was ignored too; killed"
                process.kill()
                process.wait()
            print(f"run {run}: window after {shown_after[-1]:.2f} s, first close ignored, {second}",
                  flush=True)
        shutil.rmtree(home, ignore_errors=True)
    print(f"close {delay} s after the window was mapped ({how}): {ignored}/{runs} ignored; "
          f"window mapped {min(shown_after):.2f}-{max(shown_after):.2f} s after the start; "
          f"load average {os.getloadavg()[0]:.1f}")


if __name__ == "__main__":
    main()
