#!/bin/sh
# Runs a test command if the programs it drives are there, else reports the
# test as skipped with the package to install.
# Usage: run_if_found.sh SKIP_STATUS [SHOWN_NAME PATH PACKAGE]... -- COMMAND [ARG]...
skip_status=$1
shift
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    if [ $# -lt 3 ]; then
        echo "run_if_found.sh: expected SHOWN_NAME PATH PACKAGE before --" >&2
        exit 2
    fi
    if [ ! -x "$2" ] || [ -d "$2" ]; then
        echo "skipped: $1 not found (install $3)"
        exit "$skip_status"
    fi
    shift 3
done
if [ $# -lt 2 ]; then
    echo "run_if_found.sh: no command after --" >&2
    exit 2
fi
shift
exec "$@"
