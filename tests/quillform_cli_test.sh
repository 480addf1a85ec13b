#!/usr/bin/env bash
# The tool's command line as a caller sees it, with no display at all:
# --help and --version answer on stdout with status 0 before any window
# could be opened; an unknown option or two files give one line on stderr,
# nothing on stdout and status 2. Starting with a file is the end-to-end
# tests' business (tests/workbench/design_end_to_end.sh).
set -u
tool=$1 version=$2
failed=0 passed=0
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

pass() { passed=$((passed + 1)); }
fail() { echo "FAIL $1"; failed=$((failed + 1)); }

# No display and no platform: Qt could not start a window if it tried.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$tool" "$@" </dev/null >"$out" 2>"$err"; }

run --help
status=$?
if [ "$status" -eq 0 ] && [ ! -s "$err" ] && [ "$(head -n 1 "$out")" = "Usage: quillform [FILE]" ] &&
   grep -qF -- "--version" "$out"; then pass; else fail "--help: status $status, stdout: $(cat "$out"), stderr: $(cat "$err")"; fi

run --version
status=$?
if [ "$status" -eq 0 ] && [ ! -s "$err" ] && [ "$(cat "$out")" = "quillform $version" ]; then
  pass
else
  fail "--version: status $status, stdout: $(cat "$out"), stderr: $(cat "$err")"
fi

refuses() {  # what, expected stderr fragment, arguments...
  local what=$1 message=$2 status
  shift 2
  run "$@"
  status=$?
  if [ "$status" -eq 2 ] && [ ! -s "$out" ] && [ "$(wc -l <"$err")" -eq 1 ] &&
     [ "$(head -c 11 "$err")" = "quillform: " ] && grep -qF -- "$message" "$err"; then
    pass
  else
    fail "$what: status $status, stdout $(wc -c <"$out") bytes, stderr: $(cat "$err")"
  fi
}

refuses "an unknown option" 'unknown option "--frobnicate"' --frobnicate
refuses "a Qt option" 'unknown option "-platform"' -platform offscreen
refuses "an unknown option beside --help" 'unknown option "-x"' --help -x
refuses "two files" 'more than one file: "a.quillform" and "b.quillform"' a.quillform b.quillform
refuses "a line break in an option" 'unknown option "--a\nb"' $'--a\nb'

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
