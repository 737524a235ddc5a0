#!/usr/bin/python3
"""A loopback HTTPS server for the download tests.

Serves the files of --root over TLS with --cert and --key on a free port of 127.0.0.1 and
prints the port on its first line of output. Besides plain files (and 404 for missing ones):
  /stall/<anything>    sends the headers and one line of a long body, then nothing more;
  /chunked/<name>      sends the file <name> in chunks, without announcing its length.
"""
import argparse
import functools
import http.server
import os
import ssl
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import loopback_server  # noqa: E402  (tests/support)

STALL_SECONDS = 3600
CHUNK_BYTES = 4096


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        if self.path.startswith("/stall/"):
            self.send_response(200)
            self.send_header("Content-Type", "text/csv")
            self.send_header("Content-Length", "1000000")
            self.end_headers()
            self.wfile.write(b"Lotto Texas,1,3,2024,1,2,3,4,5,6\n")
            self.wfile.flush()
            time.sleep(STALL_SECONDS)
            return
        if self.path.startswith("/chunked/"):
            path = os.path.join(self.directory, os.path.basename(self.path))
            if not os.path.isfile(path):
                self.send_error(404)
                return
            with open(path, "rb") as source:
                data = source.read()
            self.send_response(200)
            self.send_header("Content-Type", "text/csv")
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            for start in range(0, len(data), CHUNK_BYTES):
                chunk = data[start:start + CHUNK_BYTES]
                self.wfile.write(b"%x\r\n" % len(chunk) + chunk + b"\r\n")
            self.wfile.write(b"0\r\n\r\n")
            return
        super().do_GET()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    options = parser.parse_args()

    handler = functools.partial(Handler, directory=options.root)
    server = http.server.ThreadingHTTPServer((loopback_server.LOOPBACK, 0), handler)
    server.daemon_threads = True
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(options.cert, options.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    loopback_server.announce(server.server_address[1])
    server.serve_forever()
    return 0


if __name__ == "__main__":
    loopback_server.run(main)
