#!/usr/bin/python3
"""The web build's tests, in real headless Chromium: the page is served from
build/web/ on a free loopback port and played through CDP, with touches, tilt
and driver scripts (?script=). Screenshots go to build/web-tests/."""
import argparse
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import traceback

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from browser import Browser, BrowserError  # noqa: E402
from image import Picture, largest_band, play_orange  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
OUTPUT = "((document.getElementById('script-output') || {}).textContent || '')"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Site:
    """build/web/ and the test scripts, served on loopback."""

    def __init__(self, build):
        self.root = tempfile.mkdtemp(prefix="trelvane-site-")
        os.rmdir(self.root)
        shutil.copytree(build, self.root)
        shutil.copytree(os.path.join(HERE, "scripts"), os.path.join(self.root, "scripts"),
                        dirs_exist_ok=True)
        self.port = free_port()
        self.server = subprocess.Popen([sys.executable, os.path.join(HERE, "serve.py"), "--root",
                                        self.root, "--port", str(self.port)],
                                       stdout=subprocess.PIPE, text=True)
        self.server.stdout.readline()
        self.url = f"http://127.0.0.1:{self.port}/index.html"

    def close(self):
        self.server.terminate()
        self.server.wait(10)
        shutil.rmtree(self.root, ignore_errors=True)


class Checks:
    def __init__(self, site, shots, desktop_play):
        self.site, self.shots, self.desktop_play = site, shots, desktop_play
        # Nothing listens here: the configuration server is off for every test.
        self.config_off = f"config=http://127.0.0.1:{free_port()}/game"

    def page(self, query):
        return f"{self.site.url}?{self.config_off}&{query}"

    def shot(self, b, name):
        return Picture(b.screenshot(os.path.join(self.shots, name + ".png")))

    def run_script(self, b, name, query="", timeout=240, watch=None):
        """Plays scripts/NAME.script; watch(lines) is called as lines arrive. Returns the lines."""
        b.goto(self.page(f"script=scripts/{name}.script&{query}"))
        end = time.time() + timeout
        while time.time() < end:
            try:
                text = b.evaluate(OUTPUT) or ""
            except BrowserError:  # between two pages
                text = ""
            lines = text.splitlines()
            if watch:
                watch(lines)
            if any(l.startswith("exit = ") for l in lines):
                return lines
            b.pump(0.05)
        raise AssertionError(f"{name}.script did not end in {timeout} s; it printed:\n{text}")

    def play_box(self, picture, what):
        box = largest_band(picture, play_orange, (0, picture.width // 2), 0.3)
        assert box, f"{what}: no PLAY button in the left half"
        return box

    # --- the tests -----------------------------------------------------------------------
    def test_main_menu_is_drawn_where_the_desktop_has_it(self, b):
        b.viewport(1280, 720)
        b.goto(self.page("fresh"))
        b.wait_for("window.trelvaneFirstFrame", 30, "no frame was drawn")
        b.pump(10)
        p = self.shot(b, "main-menu")
        assert p.spread() > 20, f"the screenshot is flat (spread {p.spread():.1f})"
        web = self.play_box(p, "the page")
        if self.desktop_play:
            d = self.desktop_play
            assert all(abs(a - c) <= 12 for a, c in zip(web, d)), \
                f"PLAY is at {web} in the page but at {d} on the desktop"

    def test_a_touch_on_play_opens_the_garage(self, b):
        b.emulate_phone(915, 412)
        tapped = []

        def watch(lines):
            if "scene = LevelScene" in lines and not tapped:
                box = self.play_box(self.shot(b, "phone-menu"), "the phone's menu")
                b.tap((box[0] + box[2]) / 2, (box[1] + box[3]) / 2)
                tapped.append(box)

            if "scene = Garage" in lines and len(tapped) == 1:
                tapped.append(self.shot(b, "phone-garage"))

        lines = self.run_script(b, "menu_then_garage", "fresh&devices", watch=watch)
        assert tapped, "the menu never came"
        assert lines[-2:] == ["scene = Garage", "exit = 0"], "\n".join(lines)

    def test_the_autopilot_plays_level_1_to_its_reward(self, b):
        b.viewport(480, 270)
        shown = []

        def watch(lines):
            if "prefs Level1 = 1" in lines and not shown:
                shown.append(self.shot(b, "level1-reward"))

        lines = self.run_script(b, "level1_autopilot", "fresh&fps=0", timeout=400, watch=watch)
        assert lines[-3:] == ["prefs Score = 300", "prefs Level1 = 1", "exit = 0"], "\n".join(lines)

    def test_saved_progress_survives_a_reload(self, b):
        # The level before left its progress in this browser profile's storage.
        b.viewport(480, 270)
        lines = self.run_script(b, "saved_progress", "fps=0", timeout=60)
        assert lines == ["prefs Score = 300", "prefs Level1 = 1",
                         'get @SceneManager.score text = "300"', "exit = 0"], "\n".join(lines)

    def test_a_tilt_steers_the_truck(self, b):
        b.viewport(640, 360)
        rotations = []

        def tilt(beta, gamma):
            b.evaluate("window.dispatchEvent(new DeviceOrientationEvent('deviceorientation', "
                       f"{{alpha: 0, beta: {beta}, gamma: {gamma}}})), 1")

        def watch(lines):
            got = [l for l in lines if l.startswith("get #Player rotation = ")]
            if len(got) > len(rotations):
                rotations[:] = got
                if len(got) == 1:
                    tilt(-35, 0)  # top away: throttle, level: straight on
                elif len(got) == 2:
                    tilt(-35, 25)  # right side down: steer right

        lines = self.run_script(b, "tilt_steers", "fresh&devices", timeout=120, watch=watch)
        assert lines[-1] == "exit = 0", "\n".join(lines)
        yaw = [float(r.split("=")[1].split()[1]) for r in rotations]
        turns = [((yaw[i + 1] - yaw[i] + 180) % 360) - 180 for i in range(2)]
        assert abs(turns[0]) < 3 and turns[1] > 5, \
            f"the heading turned by {turns[0]:.1f} while level, then {turns[1]:.1f} tilted right"

    def test_without_the_configuration_server_the_menu_comes_at_7_s(self, b):
        b.viewport(1280, 720)
        b.goto(self.page("fresh"))
        start = time.time()
        b.wait_for("window.trelvaneFirstFrame", 7, "no frame was drawn")
        b.pump(max(0, 7 - (time.time() - start)))
        self.play_box(self.shot(b, "menu-at-7s"), "at 7 s")


def desktop_play_box(program, shots):
    """Where PLAY is on the desktop: a screenshot of the game's own window."""
    if not program or not os.path.exists(program):
        return None
    data = tempfile.mkdtemp(prefix="trelvane-desktop-")
    shot = os.path.join(shots, "desktop-menu.png")
    try:
        subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", program, "--size",
                        "1280x720", "--network", "off", "--data-dir", data, "--fresh",
                        "--screenshot", shot, "--after", "10"], check=True, timeout=180,
                       # Only the picture is wanted here: the sanitizers' leak report at
                       # exit (which also counts the X server's libraries) is for the suite.
                       env={**os.environ, "SDL_AUDIODRIVER": "dummy", "ASAN_OPTIONS": "detect_leaks=0"},
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    finally:
        shutil.rmtree(data, ignore_errors=True)
    return largest_band(Picture(shot), play_orange, (0, 640), 0.3)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--build", default=os.path.join(ROOT, "build", "web"))
    ap.add_argument("--desktop", help="the desktop trelvane, for where PLAY is drawn")
    ap.add_argument("only", nargs="*", help="run only the tests whose names hold these words")
    a = ap.parse_args()
    shots = os.path.join(ROOT, "build", "web-tests")
    os.makedirs(shots, exist_ok=True)
    desktop = desktop_play_box(a.desktop, shots)
    site = Site(a.build)
    failed = []
    try:
        checks = Checks(site, shots, desktop)
        names = [n for n in dir(Checks) if n.startswith("test_")]
        order = sorted(names, key=lambda n: Checks.__dict__[n].__code__.co_firstlineno)
        with Browser() as b:
            for name in order:
                if a.only and not any(w in name for w in a.only):
                    continue
                started = time.time()
                try:
                    getattr(checks, name)(b)
                    print(f"web: PASS {name} ({time.time() - started:.0f} s)", flush=True)
                except (AssertionError, BrowserError) as e:
                    failed.append(name)
                    print(f"web: FAIL {name}: {e}", flush=True)
                    print("\n".join(b.console[-15:]))
                except Exception:
                    failed.append(name)
                    print(f"web: FAIL {name}:\n{traceback.format_exc()}", flush=True)
    finally:
        site.close()
    if failed:
        print(f"web: {len(failed)} failed: {' '.join(failed)} (screenshots in {shots})")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
