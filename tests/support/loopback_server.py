"""What the loopback test servers share: the address they listen on, the port handshake with
the test that starts them (tests/support/loopback_test_server.h), and the way they end.

A server binds a free port (port 0) of the loopback address, so that no two runs race for one,
tells the test the port it got on its first line of output, and serves until the test kills it.
A script outside this folder imports this module with:

    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
"""
import socket
import sys

LOOPBACK = "127.0.0.1"


def listen(host=LOOPBACK, backlog=16):
    """A socket listening on a free port of `host` (an IPv4 or IPv6 address)."""
    family = socket.AF_INET6 if ":" in host else socket.AF_INET
    listener = socket.socket(family, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind((host, 0))
    listener.listen(backlog)
    return listener


def announce(port):
    """Tells the test the port: the first line of output, flushed at once."""
    print(port, flush=True)


def run(main):
    """Runs the server's `main` until it returns or the server is interrupted, then exits with
    its status (0 when interrupted)."""
    try:
        status = main()
    except KeyboardInterrupt:
        status = 0
    sys.exit(status or 0)
