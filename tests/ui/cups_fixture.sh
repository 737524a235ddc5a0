#!/usr/bin/env bash
# Starts or stops a CUPS scheduler with a cups-pdf queue "QuorvaneTest" as the default printer,
# for the printing tests.  Usage: cups_fixture.sh start|stop <state folder>
# The PDFs land in <state folder>/out. Whatever "start" set up, "stop" takes down again: the
# queue, its cups-pdf settings, the earlier default printer, and the scheduler if it started it.
# Without root (or without CUPS and cups-pdf) it does nothing; the tests then skip.
set -u
action="${1:?start or stop}"
state="${2:?state folder}"
queue=QuorvaneTest
queue_conf="/etc/cups/cups-pdf-${queue}.conf"
pid_file="$state/cupsd.pid"
default_file="$state/previous-default"

scheduler_running() { lpstat -r 2>/dev/null | grep -q "is running"; }

start() {
    mkdir -p "$state"
    rm -f "$state/ready"
    if [ "$(id -u)" -ne 0 ]; then
        echo "cups_fixture: not root, no test printer set up (printing tests will skip)"
        return 0
    fi
    if [ ! -x /usr/sbin/cupsd ] || [ ! -e /usr/lib/cups/backend/cups-pdf ]; then
        echo "cups_fixture: cups or printer-driver-cups-pdf missing (printing tests will skip)"
        return 0
    fi
    if ! scheduler_running; then
        setsid /usr/sbin/cupsd -f >"$state/cupsd.log" 2>&1 </dev/null &
        echo $! >"$pid_file"
        for _ in $(seq 1 100); do
            scheduler_running && break
            sleep 0.1
        done
        if ! scheduler_running; then
            echo "cups_fixture: cupsd did not start" >&2
            cat "$state/cupsd.log" >&2
            return 1
        fi
    fi
    lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p' >"$default_file"
    mkdir -p "$state/out"
    rm -f "$state/out"/*.pdf
    chmod 0777 "$state/out"
    printf 'Out %s\n' "$state/out" >"$queue_conf"
    lpadmin -p "$queue" -v "cups-pdf:/$queue" -E -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd \
        -o pdftops-renderer-default=pdftocairo || return 1
    lpadmin -d "$queue" || return 1
    touch "$state/ready"
    echo "cups_fixture: queue $queue is the default printer, output in $state/out"
}

stop() {
    rm -f "$state/ready"
    [ "$(id -u)" -eq 0 ] || return 0
    if scheduler_running; then
        lpadmin -x "$queue" 2>/dev/null
        previous="$(cat "$default_file" 2>/dev/null)"
        if [ -n "$previous" ] && [ "$previous" != "$queue" ]; then
            lpadmin -d "$previous" 2>/dev/null
        fi
    fi
    rm -f "$queue_conf" "$default_file"
    if [ -f "$pid_file" ]; then
        pid="$(cat "$pid_file")"
        rm -f "$pid_file"
        if kill "$pid" 2>/dev/null; then
            for _ in $(seq 1 50); do
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.1
            done
        fi
    fi
    return 0
}

case "$action" in
    start) start ;;
    stop) stop ;;
    *) echo "usage: $0 start|stop <state folder>" >&2; exit 2 ;;
esac
