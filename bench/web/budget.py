#!/usr/bin/python3
"""The web build's budgets in headless Chromium with SwiftShader, beside the native level
benchmark measured in the same run:
  bench/web/budget.py [--native build/release/bench/level-render/bench_level_render]
- transfer: the site's files as the server sends them (gzip), against 12 MB;
- interactive: from the page's start to its first frame (the splash drawn), against 3 s;
- level 3 at 1280x720, driven by the autopilot with the frame cap off, against 0.5x native;
- the JS heap plus the wasm memory in that level, against 256 MB."""
import argparse
import gzip
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
from browser import Browser  # noqa: E402

COMPRESSED = (".wasm", ".js", ".data", ".html", ".webmanifest", ".svg")
MEMORY = ("(performance.memory ? performance.memory.usedJSHeapSize : 0) + "
          "(Module.HEAPU8 ? Module.HEAPU8.buffer.byteLength : 0)")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def transfer_bytes(site):
    total = 0
    for name in os.listdir(site):
        path = os.path.join(site, name)
        if not os.path.isfile(path):
            continue
        with open(path, "rb") as f:
            data = f.read()
        total += len(gzip.compress(data, 6)) if name.endswith(COMPRESSED) else len(data)
    return total


def native_fps(program, seconds):
    out = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x720x24", program, "--level", "3",
                          # the game's own default preset, which the page plays at
                          "--quality", "high", "--seconds", str(seconds)], capture_output=True, text=True, timeout=600,
                         env={**os.environ, "SDL_AUDIODRIVER": "dummy"}).stdout
    m = re.search(r"frames per second +([0-9.]+)", out)
    return (float(m.group(1)) if m else None), out.strip()


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    ap.add_argument("--build", default=os.path.join(ROOT, "build", "web"))
    ap.add_argument("--native", help="bench_level_render, for the native figure")
    ap.add_argument("--seconds", type=float, default=15)
    a = ap.parse_args()

    site = tempfile.mkdtemp(prefix="trelvane-budget-")
    os.rmdir(site)
    shutil.copytree(a.build, site)
    shutil.copy(os.path.join(HERE, "level3.script"), site)
    port = free_port()
    server = subprocess.Popen([sys.executable, os.path.join(ROOT, "tests", "web", "serve.py"),
                               "--root", site, "--port", str(port)], stdout=subprocess.PIPE, text=True)
    server.stdout.readline()
    url = f"http://127.0.0.1:{port}/index.html?config=http://127.0.0.1:{free_port()}/game"
    figures = {}
    try:
        figures["transfer"] = transfer_bytes(site) / 1e6
        with Browser() as b:
            b.viewport(1280, 720)
            b.goto(url + "&fresh")
            first = b.wait_for("window.trelvaneFirstFrame", 30, "no frame was drawn")
            figures["interactive"] = first / 1000
            b.goto(url + "&fresh&fps=0&script=level3.script")
            b.wait_for("(window.trelvaneLines || []).filter(l => l[1].startsWith('scene = ')).length >= 2"
                       " || (window.trelvaneLines || []).some(l => l[1].startsWith('exit = '))",
                       600, "level 3 did not finish")
            lines = b.evaluate("window.trelvaneLines")
            marks = [t for t, line in lines if line.startswith("scene = ")]
            if len(marks) < 2:
                raise SystemExit("budget: level 3 ended early:\n" + "\n".join(l for _, l in lines))
            figures["memory"] = b.evaluate(MEMORY) / 2**20
            figures["web_fps"] = a.seconds * 60 / ((marks[1] - marks[0]) / 1000)
            b.screenshot(os.path.join(ROOT, "build", "web-level3.png"))
    finally:
        server.terminate()
        server.wait(10)
        shutil.rmtree(site, ignore_errors=True)
    print(f"transfer (gzip)      {figures['transfer']:6.2f} MB   (budget 12 MB)")
    print(f"interactive          {figures['interactive']:6.2f} s    (budget 3 s)")
    print(f"JS heap + wasm       {figures['memory']:6.1f} MB   (budget 256 MB)")
    print(f"level 3 in the page  {figures['web_fps']:6.1f} fps")
    if a.native:
        fps, text = native_fps(a.native, a.seconds)
        if fps:
            print(f"level 3 native       {fps:6.1f} fps  (the page makes {figures['web_fps'] / fps:.2f}x;"
                  " budget 0.5x)")
        else:
            print("native: no figure:\n" + text)


if __name__ == "__main__":
    main()
