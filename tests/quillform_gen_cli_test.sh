#!/usr/bin/env bash
# quillform-gen's exits as a caller sees them: a good design gives exactly
# the golden program and status 0; bad input gives one line on stderr,
# nothing on stdout and status 2; a failed write gives status 1. What the
# messages say is the unit tests' business (tests/design_json_test.cpp).
set -u
gen=$1 golden=$2
failed=0 passed=0
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

pass() { passed=$((passed + 1)); }
fail() { echo "FAIL $1"; failed=$((failed + 1)); }

rejects() {  # description, expected stderr fragment, input
  local what=$1 message=$2 input=$3 status
  printf '%s' "$input" | "$gen" >"$out" 2>"$err"
  status=$?
  if [ "$status" -eq 2 ] && [ ! -s "$out" ] && [ "$(wc -l <"$err")" -eq 1 ] &&
     [ "$(head -c 15 "$err")" = "quillform-gen: " ] && grep -qF -- "$message" "$err"; then
    pass
  else
    fail "$what: status $status, stdout $(wc -c <"$out") bytes, stderr: $(cat "$err")"
  fi
}

if "$gen" <"$golden/worked_example.json" >"$out" 2>"$err" && cmp -s "$out" "$golden/worked_example.py" &&
   [ ! -s "$err" ]; then
  pass
else
  fail "good design: status or output differs from the golden program, stderr: $(cat "$err")"
fi

# A key with a line break in it still gives one line.
rejects "bad input" 'window: unknown field "ti\ntle"' '{"window": {"ti\ntle": 1}}'
rejects "invalid UTF-8" "ill-formed UTF-8" $'{"window": {"caption": "\xff"}}'

if [ -w /dev/full ]; then
  "$gen" <"$golden/worked_example.json" >/dev/full 2>/dev/null
  status=$?
  if [ "$status" -eq 1 ]; then pass; else fail "write to a full device: status $status"; fi
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
