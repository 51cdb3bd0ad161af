#!/usr/bin/python3
"""Serves a folder of static files on 127.0.0.1, as a web server serves
the page: .wasm as application/wasm, the manifest as a web app manifest,
and nothing cached by the browser, so that a new build shows at once.
Prints the address, then serves until stopped.

    serve.py FOLDER [PORT]     (PORT 0 or none: any free port)
"""
import functools
import http.server
import sys

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".html": "text/html",
         ".webmanifest": "application/manifest+json", ".png": "image/png",
         ".txt": "text/plain; charset=utf-8"}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = TYPES

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, *arguments):
        pass


def server(folder, port=0, handler=Handler):
    return http.server.ThreadingHTTPServer(("127.0.0.1", int(port)),
                                           functools.partial(handler, directory=folder))


def main(folder, port=0):
    with server(folder, port) as running:
        print(f"http://127.0.0.1:{running.server_address[1]}/", flush=True)
        running.serve_forever()


if __name__ == "__main__":
    try:
        main(*sys.argv[1:])
    except KeyboardInterrupt:
        pass
