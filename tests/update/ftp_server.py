#!/usr/bin/python3
"""A loopback FTP server for the update tests and the download benchmark.

Binds a free port on 127.0.0.1, prints it on the first line of stdout and serves until it is
killed. Run it with /usr/bin/python3 (Debian's python3-pyftpdlib).

  ftp_server.py --root DIR --user NAME --password WORD [--throttle BYTES_PER_SECOND] [--silent]

--silent accepts connections but never greets, as a hung server would.
"""
import argparse
import logging
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import loopback_server  # noqa: E402  (tests/support)


def serve_silently():
    listener = loopback_server.listen()
    loopback_server.announce(listener.getsockname()[1])
    held = []
    while True:
        connection, _ = listener.accept()
        held.append(connection)


def serve(args):
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
    from pyftpdlib.servers import FTPServer

    logging.basicConfig(level=logging.CRITICAL)
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elr")
    handler = FTPHandler
    handler.authorizer = authorizer
    handler.auth_failed_timeout = 0
    handler.passive_ports = None
    if args.throttle > 0:
        dtp = ThrottledDTPHandler
        dtp.write_limit = args.throttle
        handler.dtp_handler = dtp
    server = FTPServer((loopback_server.LOOPBACK, 0), handler)
    loopback_server.announce(server.address[1])
    server.serve_forever(timeout=0.05)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=".")
    parser.add_argument("--user", default="user")
    parser.add_argument("--password", default="")
    parser.add_argument("--throttle", type=int, default=0)
    parser.add_argument("--silent", action="store_true")
    args = parser.parse_args()
    if args.silent:
        serve_silently()
    else:
        serve(args)


if __name__ == "__main__":
    loopback_server.run(main)
