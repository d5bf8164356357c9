#!/usr/bin/env python3
"""Serves one file over HTTP on loopback, and can be told to misbehave as a device may.

Prints its port on the first line, then appends the method and path of every request that carries the login to
the request log; the failures asked for count those requests too. A client that offers its login only when asked
sends one more request each time, which is not logged.
"""
import argparse
import base64
import http.server
import shutil
import threading
import time


def arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--body", required=True, help="the file whose bytes every answer carries")
    parser.add_argument("--log", required=True, help="where each request is written, one a line")
    parser.add_argument("--fail", type=int, default=0, help="answer this many first requests with 500")
    parser.add_argument("--mode", choices=["ok", "stall", "cut"], default="ok",
                        help="stall: stop sending after half the body; cut: close the connection there")
    parser.add_argument("--auth", default="", help="user:password that the server asks for (basic)")
    parser.add_argument("--rate", type=int, default=0, help="bytes a second, 0 as fast as possible")
    return parser.parse_args()


OPTIONS = arguments()
LOCK = threading.Lock()
COUNT = [0]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def record(self):
        with LOCK:
            with open(OPTIONS.log, "a") as log:
                log.write(f"{self.command} {self.path}\n")
            COUNT[0] += 1
            return COUNT[0]

    def authorised(self):
        if not OPTIONS.auth:
            return True
        expected = "Basic " + base64.b64encode(OPTIONS.auth.encode()).decode()
        return self.headers.get("Authorization", "") == expected

    def answer(self, status, text=b""):
        self.send_response(status)
        if status == 401:
            self.send_header("WWW-Authenticate", 'Basic realm="recordings"')
        self.send_header("Content-Length", str(len(text)))
        self.end_headers()
        self.wfile.write(text)

    def send_body(self):
        with open(OPTIONS.body, "rb") as body:
            size = body.seek(0, 2)
            body.seek(0)
            self.send_response(200)
            self.send_header("Content-Type", "video/mp4")
            self.send_header("Content-Length", str(size))
            self.end_headers()
            limit = size // 2 if OPTIONS.mode != "ok" else size
            self.copy(body, limit)
            if OPTIONS.mode == "stall":
                time.sleep(3600)
            elif OPTIONS.mode == "cut":
                self.close_connection = True
                return
            self.copy(body, size - limit)

    def copy(self, body, count):
        if not OPTIONS.rate:
            shutil.copyfileobj(_Limited(body, count), self.wfile, 1 << 20)
            return
        chunk = max(1, OPTIONS.rate // 20)
        while count > 0:
            block = body.read(min(chunk, count))
            if not block:
                return
            self.wfile.write(block)
            self.wfile.flush()
            count -= len(block)
            time.sleep(len(block) / OPTIONS.rate)

    def serve(self):
        length = int(self.headers.get("Content-Length", "0") or 0)
        if length:
            self.rfile.read(length)
        if not self.authorised():
            self.answer(401)
        elif self.record() <= OPTIONS.fail:
            self.answer(500, b"busy")
        else:
            self.send_body()

    do_GET = serve
    do_POST = serve


class _Limited:
    def __init__(self, source, count):
        self.source, self.count = source, count

    def read(self, size=-1):
        size = self.count if size < 0 else min(size, self.count)
        block = self.source.read(size)
        self.count -= len(block)
        return block


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
server.serve_forever()
