#!/usr/bin/env bash
# quillform-gen's exits as a caller sees them: a good design gives exactly
# the golden program and status 0, and with --user-module the user's module
# importing from the module named; bad input or a bad argument gives one
# line on stderr, nothing on stdout and status 2; a failed write gives
# status 1; --help and --version answer on stdout. The messages in full are
# the unit tests' business (tests/files/design_file_test.cpp).
set -u
gen=$1 golden=$2 version=$3
failed=0 passed=0
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

pass() { passed=$((passed + 1)); }
fail() { echo "FAIL $1"; failed=$((failed + 1)); }

rejects() {  # description, expected stderr fragment, input, arguments...
  local what=$1 message=$2 input=$3 status
  shift 3
  printf '%s' "$input" | "$gen" "$@" >"$out" 2>"$err"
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
rejects "newer format" 'format: 3 is newer than this tool reads (2)' '{"format": 3, "window": {"x": 1}}'
rejects "a later key in format 1" 'components[0]: unknown field "parent"' \
  '{"format": 1, "components": [{"kind": "按钮", "parent": 0}]}'
rejects "a parent that is no container" 'components[1].parent: component 1 is not a container' \
  '{"format": 2, "components": [{"kind": "按钮"}, {"kind": "标签", "parent": 1}]}'
rejects "a ring of containers" 'components[0].parent: a ring of containers' \
  '{"format": 2, "components": [{"kind": "框架", "parent": 2}, {"kind": "分组框", "parent": 1}]}'
rejects "line break in the window's name" 'window.name: holds a control character or line break' \
  '{"window": {"name": "w\nimport os"}}'
rejects "line break in a component's name" 'components[1].name: holds a control character or line break' \
  '{"components": [{"kind": "按钮"}, {"kind": "标签", "name": "a\u2028b"}]}'
rejects "visible and deleted" 'components[0].deleted: not allowed together with "visible"' \
  '{"components": [{"kind": "按钮", "visible": false, "deleted": true}]}'

# Arguments: --help and --version alone; anything else is refused.
refusesArguments() {  # expected stderr fragment, arguments...
  local message=$1 status
  shift
  "$gen" "$@" </dev/null >"$out" 2>"$err"
  status=$?
  if [ "$status" -eq 2 ] && [ ! -s "$out" ] && [ "$(wc -l <"$err")" -eq 1 ] && grep -qF -- "$message" "$err"; then
    pass
  else
    fail "arguments $*: status $status, stdout $(wc -c <"$out") bytes, stderr: $(cat "$err")"
  fi
}
refusesArguments 'quillform-gen: unknown argument "-x" (see --help)' -x
refusesArguments 'quillform-gen: unknown argument "design.json" (see --help)' design.json
refusesArguments 'quillform-gen: unexpected argument "--version" (see --help)' --help --version
refusesArguments 'quillform-gen: unknown argument "a\nb" (see --help)' $'a\nb'
refusesArguments 'quillform-gen: --user-module needs a module name (see --help)' --user-module
refusesArguments 'quillform-gen: --user-module: the module name is empty' --user-module ''
refusesArguments 'quillform-gen: --user-module: "a/b_ui" is not a module name' --user-module a/b_ui
refusesArguments 'quillform-gen: --user-module: the module name is not UTF-8' --user-module $'\xff_ui'
refusesArguments 'quillform-gen: unexpected argument "more" (see --help)' --user-module x_ui more
refusesArguments 'quillform-gen: unexpected argument "--user-module" (see --help)' --version --user-module

# The user's module: the generated class imported from the module named, the
# subclass with the program's handler methods in its order, the main block
# starting the subclass; CR LF throughout. Its lines in full are the unit
# tests' business (tests/user_module_test.cpp).
"$gen" --user-module 登录_ui <"$golden/worked_example.json" >"$out" 2>"$err"
status=$?
if [ "$status" -eq 0 ] && [ ! -s "$err" ] && grep -qx $'from 登录_ui import Quillform\r' "$out" &&
   grep -qx $'class 用户程序(Quillform):\r' "$out" && grep -qx $'    app = 用户程序(root)\r' "$out" &&
   [ "$(grep -c $'[^\r]$' "$out")" -eq 1 ] &&
   cmp -s <(grep '^    def ' "$out") <(grep '^    def ' "$golden/worked_example.py" | grep -v '__init__\|信息框'); then
  pass
else
  fail "--user-module: status $status, stderr: $(cat "$err")"
fi
"$gen" --user-module "it's 登录_ui" <"$golden/empty.json" >"$out" 2>"$err"
if [ $? -eq 0 ] && grep -qF "'it\\'s 登录_ui.py'" "$out" && grep -qx $'    pass\r' "$out"; then
  pass
else
  fail "--user-module with a name Python cannot import: $(cat "$err")"
fi
rejects "bad input for the user's module" 'window: unknown field "x"' '{"window": {"x": 1}}' --user-module x_ui
if [ -w /dev/full ]; then
  "$gen" --user-module x_ui <"$golden/worked_example.json" >/dev/full 2>/dev/null
  status=$?
  if [ "$status" -eq 1 ]; then pass; else fail "the user's module to a full device: status $status"; fi
fi

if "$gen" --version >"$out" 2>"$err" && [ "$(cat "$out")" = "quillform-gen $version" ] &&
   [ "$(wc -l <"$out")" -eq 1 ] && [ ! -s "$err" ]; then
  pass
else
  fail "--version: $(cat "$out") $(cat "$err")"
fi
if "$gen" --help </dev/null >"$out" 2>"$err" && [ "$(head -n 1 "$out")" = \
   "Usage: quillform-gen [--help | --version] < DESIGN.quillform > PROGRAM.py" ] &&
   [ "$(sed -n 2p "$out")" = "       quillform-gen --user-module MODULE < DESIGN.quillform > USER.py" ] &&
   grep -q '^  2  bad input or bad arguments' "$out" && [ ! -s "$err" ]; then
  pass
else
  fail "--help: $(head -n 3 "$out") $(cat "$err")"
fi

# Files the tool wrote: format, window position and deleted components; in
# format 2 a container numbered after what it holds.
for format in 1 2; do
  printf '%s' '{"format": '$format', "window": {"left": 5, "top": -9},
    "components": [{"kind": "按钮", "deleted": true}, {"kind": "按钮"}]}' | "$gen" >"$out" 2>"$err"
  if [ $? -eq 0 ] && grep -q 'self.按钮2 = tk.Button' "$out" && ! grep -q '按钮1' "$out" && [ ! -s "$err" ]; then
    pass
  else
    fail "a design in format $format: $(cat "$err")"
  fi
done
printf '%s' '{"format": 2, "components": [{"kind": "按钮", "parent": 2}, {"kind": "框架", "valueChanged": 0}]}' |
  "$gen" >"$out" 2>"$err"
if [ $? -eq 0 ] && grep -q 'self.按钮1 = tk.Button' "$out" && [ ! -s "$err" ]; then
  pass
else
  fail "a container after what it holds: $(cat "$err")"
fi

if [ -w /dev/full ]; then
  "$gen" <"$golden/worked_example.json" >/dev/full 2>/dev/null
  status=$?
  if [ "$status" -eq 1 ]; then pass; else fail "write to a full device: status $status"; fi
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
