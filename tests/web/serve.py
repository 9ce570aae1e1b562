#!/usr/bin/python3
"""Serves the web build's folder as a site's root on loopback, gzipped where the
browser takes it, with the types a browser needs for wasm and the manifest."""
import argparse
import functools
import gzip
import http.server
import os
import threading

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".webmanifest": "application/manifest+json",
    ".data": "application/octet-stream",
    ".svg": "image/svg+xml",
    ".script": "text/plain; charset=utf-8",
}
COMPRESSED = (".wasm", ".js", ".data", ".html", ".webmanifest", ".svg", ".script")


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    gz_cache = {}
    lock = threading.Lock()

    def log_message(self, *args):
        pass

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    @classmethod
    def compressed(cls, path):
        """The file gzipped, made once for each version of it."""
        stamp = os.stat(path).st_mtime_ns
        with cls.lock:
            cached = cls.gz_cache.get(path)
            if not cached or cached[0] != stamp:
                with open(path, "rb") as f:
                    cached = (stamp, gzip.compress(f.read(), 6))
                cls.gz_cache[path] = cached
        return cached[1]

    def send_head(self):
        path = self.translate_path(self.path)
        if (os.path.isfile(path) and path.endswith(COMPRESSED)
                and "gzip" in self.headers.get("Accept-Encoding", "")):
            body = self.compressed(path)
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)
            return None
        return super().send_head()


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--root", required=True)
    ap.add_argument("--port", type=int, default=8080)
    ap.add_argument("--bind", default="127.0.0.1")
    a = ap.parse_args()
    # Compressed before the first visit, as a site's server keeps its files, so that
    # no visit waits for it.
    for name in os.listdir(a.root):
        path = os.path.join(a.root, name)
        if os.path.isfile(path) and name.endswith(COMPRESSED):
            Handler.compressed(path)
    handler = functools.partial(Handler, directory=a.root)
    server = http.server.ThreadingHTTPServer((a.bind, a.port), handler)
    print(f"serving {a.root} on http://{a.bind}:{server.server_address[1]}/", flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
