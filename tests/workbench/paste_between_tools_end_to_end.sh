#!/usr/bin/env bash
# A paste between two running tools, on the X server in $DISPLAY, driven with
# xdotool: the first tool gets a button and an edit box, Ctrl+A and Ctrl+C
# put them on the clipboard; a second tool, started over the first while
# the first still owns the clipboard, takes them with Ctrl+V. Its program,
# copied from its code view, must be quillform-gen's program of the copied
# design with the widgets 10 pixels right and down, where a paste beside
# the originals puts them. Then, as from a text editor that offers plain
# text alone: a text that is no design pastes nothing, and the design's
# text pastes the widgets again.
#
# Usage: paste_between_tools_end_to_end.sh <quillform> <quillform-gen> <python3>
#
# The user's settings and data folders are folders of the test's own.
set -euo pipefail
tool=$1
generator=$2
python=$3

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    local shot=${TMPDIR:-/tmp}/quillform-paste-end-to-end.png
    import -window root "$shot" 2>/dev/null || true
    echo "FAIL: $*" >&2
    echo "screen at the failure: $shot" >&2
    exit 1
}

# Polls a command up to 20 s; the machine may be busy.
wait_for() {
    local what=$1
    shift
    for _ in $(seq 200); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    fail "timed out waiting for $what"
}

pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | tail -n 1 | grep -o '#[0-9A-F]\{6\}'
}
pixel_is() { [[ $(pixel "$1" "$2") == "$3" ]]; }

export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data

# Starts a tool and waits for its main window to be drawn; X, Y are its
# client area's. Each tool's window is found by its own process.
start_tool() {
    QT_QPA_PLATFORM=xcb "$tool" &
    local pid=$!
    pids+=("$pid")
    local window
    window=$(xdotool search --sync --onlyvisible --pid "$pid" --name '^Quillform  2\.0$' | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    client_x=$((X + 197))
    client_y=$((Y + 61))
    wait_for "the design window to be drawn" pixel_is "$client_x" "$client_y" '#F0F0F0'
}

click_at() { xdotool mousemove --sync "$1" "$2" click 1; }
click_design() { click_at $((client_x + $1)) $((client_y + $2)); }
choose_tool() { click_at $((X + WIDTH - 141 + 40)) $((Y + 66 + 20 * $1)); }
edit_box_tool=2
button_tool=3

clipboard_type_is() { xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx "$1"; }
clipboard_has_two() {
    xclip -o -selection clipboard -t application/x-quillform > "$work/copied" 2>/dev/null &&
        [[ $(grep -c '"kind"' "$work/copied") == 2 ]]
}

# --- the first tool: two widgets copied ----------------------------------------
start_tool
choose_tool "$button_tool"
click_design 30 40
choose_tool "$edit_box_tool"
click_design 30 100
click_design 250 180          # the empty design window: the keys are the design's
xdotool key ctrl+a ctrl+c
wait_for "the copied design on the clipboard" clipboard_has_two
clipboard_type_is text/plain || fail "the copy offers no plain text"

# What the second tool must make of it: the same widgets, 10 pixels right
# and down.
"$python" - "$work/copied" > "$work/shifted" <<'EOF'
import json, sys
design = json.load(open(sys.argv[1], encoding="utf-8"))
for component in design["components"]:
    component["left"] += 10
    component["top"] += 10
json.dump(design, sys.stdout, ensure_ascii=False)
EOF
"$generator" < "$work/shifted" > "$work/expected"
grep -q '按钮1' "$work/expected" || fail "the generator's program names no 按钮1"

# --- the second tool, over the first: the paste -----------------------------------
start_tool
click_design 250 180
xdotool key ctrl+v

program_copied() {
    click_at $((X + 119)) $((Y + 10))    # 代码按钮
    # Warped without --sync: the pointer may already be there.
    xdotool mousemove $((X + 500)) $((Y + 300)) click --repeat 2 --delay 80 1
}
clipboard_holds() {
    xclip -o -selection clipboard > "$work/pasted" 2>/dev/null && cmp -s "$1" "$work/pasted"
}
program_copied
for _ in $(seq 200); do
    clipboard_holds "$work/expected" && break
    sleep 0.1
done
if ! clipboard_holds "$work/expected"; then
    diff <(tr -d '\r' < "$work/expected") <(tr -d '\r' < "$work/pasted") >&2 || true
    fail "the second tool's program is not the pasted design's"
fi
echo "the second tool holds the pasted widgets ($(wc -c < "$work/pasted") bytes of program)"
cp "$work/pasted" "$work/after_paste"

# --- plain text from another program -----------------------------------------------
click_at $((X + 40)) $((Y + 10))         # 窗口按钮
printf 'no design at all' | xclip -selection clipboard
wait_for "the plain text on the clipboard" clipboard_type_is UTF8_STRING
click_design 250 180
xdotool key ctrl+v
program_copied
wait_for "the program after pasting text that is no design" clipboard_holds "$work/after_paste"
echo "text that is no design pasted nothing"

click_at $((X + 40)) $((Y + 10))
xclip -selection clipboard < "$work/copied"
wait_for "the design's text as plain text" clipboard_type_is UTF8_STRING
click_design 250 180
xdotool key ctrl+v
program_copied
has_second_copies() {
    xclip -o -selection clipboard > "$work/pasted" 2>/dev/null && grep -q '按钮2' "$work/pasted" &&
        grep -q '编辑框2' "$work/pasted"
}
wait_for "the widgets pasted from plain text" has_second_copies
echo "the design's text pasted from plain text"
