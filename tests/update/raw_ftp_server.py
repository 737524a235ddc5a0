#!/usr/bin/python3
"""A small FTP server on raw sockets for the update tests, for misbehaviour that pyftpdlib
cannot show.

Binds a free port on --host (127.0.0.1 or ::1), prints it on the first line of stdout and serves
the files under --root (read only, passive mode only, no TLS: AUTH is refused) until it is
killed. Each command received is appended to --log when given.

  raw_ftp_server.py --root DIR --user NAME --password WORD [--host ADDRESS] [--log FILE]
                    [--no-size] [--drip BYTES_PER_SECOND] [--truncate BYTES]
                    [--stall-after-size] [--data-port-closed]

--no-size           SIZE is not understood (500) and the RETR reply names no size.
--drip N            file data goes out at N bytes a second.
--truncate N        a file longer than N bytes is sent only up to N, then 226 as if complete.
--stall-after-size  after the first SIZE reply the server answers nothing more.
--data-port-closed  EPSV is not understood and PASV names a port where nothing listens.
"""
import argparse
import os
import socket
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import loopback_server  # noqa: E402  (tests/support)


class Session:
    def __init__(self, args, control):
        self.args = args
        self.control = control
        self.reader = control.makefile("rb")
        self.cwd = "/"
        self.user = None
        self.logged_in = False
        self.listener = None
        self.silent = False

    def reply(self, line):
        if not self.silent:
            self.control.sendall((line + "\r\n").encode("utf-8"))

    def log(self, line):
        if self.args.log:
            with open(self.args.log, "a", encoding="utf-8") as log:
                log.write(line + "\n")

    def local_path(self, name):
        virtual = os.path.normpath(os.path.join(self.cwd, name))
        return virtual, os.path.join(self.args.root, virtual.lstrip("/"))

    def open_listener(self):
        family = socket.AF_INET6 if ":" in self.args.host else socket.AF_INET
        self.listener = socket.socket(family, socket.SOCK_STREAM)
        self.listener.bind((self.args.host, 0))
        self.listener.listen(1)
        self.listener.settimeout(10)
        return self.listener.getsockname()[1]

    def closed_port(self):
        probe = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        probe.bind(("127.0.0.1", 0))
        port = probe.getsockname()[1]
        probe.close()
        return port

    def send_file(self, path):
        with open(path, "rb") as source:
            data = source.read()
        size = "" if self.args.no_size else " (%d bytes)" % len(data)
        if self.args.truncate is not None and len(data) > self.args.truncate:
            data = data[: self.args.truncate]
        self.reply("150 Opening BINARY mode data connection%s." % size)
        connection, _ = self.listener.accept()
        self.listener.close()
        self.listener = None
        try:
            if self.args.drip > 0:
                for index in range(len(data)):
                    connection.sendall(data[index : index + 1])
                    time.sleep(1.0 / self.args.drip)
            else:
                connection.sendall(data)
        except OSError:
            connection.close()
            self.reply("426 Connection closed; transfer aborted.")
            return
        connection.close()
        self.reply("226 Transfer complete.")

    def handle(self, command, argument):
        if command == "USER":
            self.user = argument
            self.reply("331 Password required.")
        elif command == "PASS":
            if self.user == self.args.user and argument == self.args.password:
                self.logged_in = True
                self.reply("230 Login successful.")
            else:
                self.reply("530 Login incorrect.")
        elif command == "QUIT":
            self.reply("221 Goodbye.")
            return False
        elif not self.logged_in:
            self.reply("530 Log in first.")
        elif command == "PWD":
            self.reply('257 "%s" is the current folder.' % self.cwd)
        elif command == "CWD":
            virtual, local = self.local_path(argument)
            if os.path.isdir(local):
                self.cwd = virtual
                self.reply("250 Folder changed.")
            else:
                self.reply("550 No such folder.")
        elif command == "TYPE":
            self.reply("200 Type set.")
        elif command == "SIZE":
            _, local = self.local_path(argument)
            if self.args.no_size:
                self.reply("500 SIZE not understood.")
            elif os.path.isfile(local):
                self.reply("213 %d" % os.path.getsize(local))
                self.silent = self.args.stall_after_size
            else:
                self.reply("550 No such file.")
        elif command == "REST":
            self.reply("350 Restarting at %s." % argument)
        elif command == "EPSV" and not self.args.data_port_closed:
            self.reply("229 Entering Extended Passive Mode (|||%d|)." % self.open_listener())
        elif command == "PASV":
            port = self.closed_port() if self.args.data_port_closed else self.open_listener()
            self.reply("227 Entering Passive Mode (127,0,0,1,%d,%d)." % (port // 256, port % 256))
        elif command == "RETR":
            _, local = self.local_path(argument)
            if not os.path.isfile(local):
                self.reply("550 No such file.")
            elif self.listener is None:
                self.reply("425 Use PASV first.")
            else:
                self.send_file(local)
        else:
            self.reply("500 %s not understood." % command)
        return True

    def run(self):
        try:
            self.reply("220 Raw test server ready.")
            for raw in self.reader:
                line = raw.decode("utf-8", "replace").rstrip("\r\n")
                command, _, argument = line.partition(" ")
                command = command.upper()
                self.log("PASS ****" if command == "PASS" else line)
                if not self.handle(command, argument):
                    break
        except OSError:
            pass  # the client went away
        self.control.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", default=".")
    parser.add_argument("--user", default="user")
    parser.add_argument("--password", default="")
    parser.add_argument("--host", default=loopback_server.LOOPBACK)
    parser.add_argument("--log")
    parser.add_argument("--no-size", action="store_true")
    parser.add_argument("--drip", type=float, default=0)
    parser.add_argument("--truncate", type=int)
    parser.add_argument("--stall-after-size", action="store_true")
    parser.add_argument("--data-port-closed", action="store_true")
    args = parser.parse_args()

    listener = loopback_server.listen(args.host)
    loopback_server.announce(listener.getsockname()[1])
    while True:
        control, _ = listener.accept()
        session = Session(args, control)
        threading.Thread(target=session.run, daemon=True).start()


if __name__ == "__main__":
    loopback_server.run(main)
