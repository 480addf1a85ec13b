#!/usr/bin/env bash
# The tool as a user meets it, on the X server in $DISPLAY, driven with
# xdotool: widgets are placed from the toolbox, edited in the sheet, ticked
# in the event list, dragged and deleted; then "代码" is pressed, the code is
# double-clicked and the clipboard must hold, byte for byte, what
# quillform-gen makes of the same design.
#
# Usage: design_end_to_end.sh <quillform> <quillform-gen> <python3> <case>
#   caption  one button, its caption typed into the sheet, its left click ticked
#   drag     three buttons: one resized by its right edge, one moved by its
#            middle, one deleted by a key; the program must also compile
#   undo     place, edit, tick, drag, place, delete, copying the program after
#            each step; then Ctrl+Z step by step, the clipboard after each
#            undo holding the program copied before that step; then Ctrl+Y
#            back to the end
#   files    the design of "caption" saved with Ctrl+S through the file
#            dialog, the window closed, "quillform FILE" started: the
#            program copied then equals the one copied before and
#            quillform-gen's for the file
#   recover  the design of "caption", its recovery copy waited for, the tool
#            killed with SIGKILL and started again: 恢复, clicked at the
#            right end of the status bar, brings the design
#            back, program for program
#   discard  the same, answered 丢弃: an empty design, and the copy is gone
#   bad_file "quillform FILE" with a file that is not a design: the tool
#            starts, says so in a box titled 打开设计, and shows an empty
#            design
#
# The user's data folder (the recovery copies) and settings folder (the
# grid's preference) are folders of the test's own.
set -euo pipefail
tool=$1
generator=$2
python=$3
case=$4

work=$(mktemp -d)
tool_pid=
cleanup() {
    if [[ -n $tool_pid ]]; then kill "$tool_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    local shot=${TMPDIR:-/tmp}/quillform-end-to-end-$case.png
    import -window root "$shot" 2>/dev/null || true
    echo "FAIL: $*" >&2
    echo "screen at the failure: $shot" >&2
    exit 1
}

# With QUILLFORM_SHOTS set to a folder, the screen is kept at each step.
shot() {
    if [[ -n ${QUILLFORM_SHOTS:-} ]]; then import -window root "$QUILLFORM_SHOTS/$case-$1.png"; fi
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

# The colour of one screen pixel as #RRGGBB.
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | tail -n 1 | grep -o '#[0-9A-F]\{6\}'
}
pixel_is() { [[ $(pixel "$1" "$2") == "$3" ]]; }

# A fingerprint of a screen rectangle: x y width height.
region() {
    import -window root -crop "$3x$4+$1+$2" -depth 8 rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
}
region_changed() { [[ $(region "$1" "$2" "$3" "$4") != "$5" ]]; }

export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
recovery=$XDG_DATA_HOME/Quillform/recovery

# Starts the tool with the arguments and waits for its main window, titled
# as the pattern says; X, Y, WIDTH and HEIGHT are its client area.
start_tool() {
    local title=$1
    shift
    QT_QPA_PLATFORM=xcb "$tool" "$@" &
    tool_pid=$!
    window=$(xdotool search --sync --onlyvisible --name "$title" | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

start_tool '^Quillform  2\.0$'

# Where things are laid out, in screen pixels. The page control starts 23
# below the window's top; the design window sits 12, 12 into the grey frame,
# its client area 3, 26 into it.
client_x=$((X + 197))
client_y=$((Y + 61))
tool_x=$((X + WIDTH - 141 + 40))          # the toolbox hugs the right edge
tool_y() { echo $((Y + 66 + 20 * $1)); }  # rows 20 high: 指针 标签 编辑框 按钮 单选框 复选框
cell_x=$((X + 110))                       # the sheet's value column
cell_y() { echo $((Y + 62 + 26 * $1)); }  # rows 26 high, the header row first
tick_x=$((X + 12))                        # the event list's check boxes
tick_y() { echo $((Y + HEIGHT - 281 + 18 * $1)); }  # it sits 375 above the outer bottom

# The design window's client area is drawn where it is expected: its own
# light grey inside the blue frame.
wait_drawn() {
    wait_for "the design window to be drawn" pixel_is "$client_x" "$client_y" '#F0F0F0'
    pixel_is $((client_x - 1)) $((client_y - 1)) '#0078D7' || fail "no design window frame at $((client_x - 1)),$((client_y - 1))"
}
wait_drawn

click_at() { xdotool mousemove --sync "$1" "$2" click 1; }
# A press on the design window's client area at client coordinates.
click_design() { click_at $((client_x + $1)) $((client_y + $2)); }
choose_tool() { click_at "$tool_x" "$(tool_y "$1")"; }
button_tool=3

# Replaces a value cell's text and commits with Return: the clipboard's
# text pasted, then ASCII typed. (xdotool types other characters by
# remapping a key for a moment; on a busy machine the tool may read the key
# after the mapping is gone, so those come by the clipboard.)
edit_cell() {
    local row=$1 pasted=$2 typed=$3
    printf '%s' "$pasted" | xclip -selection clipboard
    xdotool mousemove --sync "$cell_x" "$(cell_y "$row")" click --repeat 2 --delay 80 1
    xdotool key ctrl+a ctrl+v
    xdotool type --delay 20 "$typed"
    xdotool key Return
}

tick_event() { click_at "$tick_x" "$(tick_y "$1")"; }

# Presses at a client point, waits until the tool has drawn the press (the
# button under it sinks), moves in steps by dx, dy and releases there.
drag_design() {
    local x=$((client_x + $1)) y=$((client_y + $2)) dx=$3 dy=$4
    xdotool mousemove --sync "$x" "$y"
    # The pointer's arrival may repaint the button (hover): wait until the
    # picture holds still before taking it as the one to compare with.
    local before again
    before=$(region $((x - 10)) $((y - 10)) 20 20)
    for _ in $(seq 50); do
        sleep 0.1
        again=$(region $((x - 10)) $((y - 10)) 20 20)
        [[ $again == "$before" ]] && break
        before=$again
    done
    xdotool mousedown 1
    wait_for "the press to be drawn" region_changed $((x - 10)) $((y - 10)) 20 20 "$before"
    for step in 1 2 3 4 5; do
        xdotool mousemove --sync $((x + dx * step / 5)) $((y + dy * step / 5))
    done
    xdotool mouseup 1
}

# Double-clicks the code view. xdotool's --sync waits for the pointer to
# leave where it was, forever when it is already at the target, as it is on
# the second copy in a row: the pointer is warped without it (the server
# takes the move before the clicks).
double_click_code() {
    xdotool mousemove $((X + 500)) $((Y + 300)) click --repeat 2 --delay 80 1
}

copied_program() {
    click_at $((X + 119)) $((Y + 10))      # 代码按钮
    double_click_code
}

clipboard_holds() {
    xclip -o -selection clipboard > "$work/pasted" 2>/dev/null && cmp -s "$work/expected" "$work/pasted"
}

expect_clipboard() {
    for _ in $(seq 200); do
        if clipboard_holds; then
            echo "clipboard holds the program of the design ($(wc -c < "$work/pasted") bytes)"
            return 0
        fi
        sleep 0.1
    done
    diff <(tr -d '\r' < "$work/expected") <(tr -d '\r' < "$work/pasted") >&2 || true
    fail "clipboard differs from quillform-gen's program"
}

# Copies the program and keeps it in a file once the clipboard holds a new one.
keep_program() {
    local file=$work/$1 previous=${2:-}
    copied_program
    for _ in $(seq 200); do
        if xclip -o -selection clipboard > "$file" 2>/dev/null && [[ -s $file ]] &&
            { [[ -z $previous ]] || ! cmp -s "$file" "$work/$previous"; }; then
            click_at $((X + 40)) $((Y + 10))   # 窗口按钮: back to the design page
            return 0
        fi
        sleep 0.1
    done
    fail "the clipboard never held a new program for $1"
}

# With the code page shown, a key, then the program copied must be this one.
key_gives() {
    xdotool key "$1"
    cp "$work/$2" "$work/expected"
    double_click_code
    expect_clipboard
}

flags() {  # the sixteen event flags with the given rows ticked
    local out=() row
    for row in $(seq 0 15); do
        if [[ " $* " == *" $row "* ]]; then out+=(1); else out+=(0); fi
    done
    local IFS=,
    echo "[${out[*]}]"
}

# The design of the caption case: one button, its caption typed, its left
# click ticked; quillform-gen's program for it in $work/expected.
caption_design() {
    choose_tool $button_tool
    click_design 40 50
    edit_cell 2 "确定" " it's"   # 标题
    tick_event 0                # 鼠标左键单击
    cat > "$work/design.json" <<EOF
{ "components": [ { "kind": "按钮", "caption": "确定 it's", "left": 40, "top": 50, "events": $(flags 0) } ] }
EOF
    "$generator" < "$work/design.json" > "$work/expected"
}

title_is() { [[ $(xdotool getwindowname "$window") == "$1" ]]; }

# Waits for the dialog with this title to show and hold the keyboard focus:
# keys typed before would go elsewhere.
await_dialog() {
    local dialog
    dialog=$(xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
    wait_for "the dialog $1 to take the keys" bash -c "[[ \$(xdotool getwindowfocus) == $dialog ]]"
}
copies() { find "$recovery" -name '*.quillform-recovery' 2>/dev/null | sort; }
has_copy() { [[ -n $(copies) ]]; }
# The copy holds the design as it stands: its design part, after two lines
# of its own, gives the program copied last.
copy_is_current() {
    local copy
    copy=$(copies | head -n 1)
    [[ -n $copy ]] && tail -n +3 "$copy" | "$generator" 2> /dev/null | cmp -s - "$work/before"
}

end_tool() {
    kill "-$1" "$tool_pid"
    wait "$tool_pid" 2>/dev/null || true
    tool_pid=
}

case $case in
caption)
    caption_design
    shot designed
    grep -q "self.按钮1_被鼠标左键单击" "$work/expected" || fail "the expected program has no click handler"
    copied_program
    expect_clipboard
    ;;
drag)
    for top in 20 80 140; do
        choose_tool $button_tool
        click_design 20 $top
    done
    drag_design $((20 + 85)) $((20 + 16)) 60 0      # 按钮1 by its right edge
    drag_design $((20 + 44)) $((80 + 16)) 150 20    # 按钮2 by its middle
    click_design $((20 + 44)) $((140 + 16))         # 按钮3 takes the focus...
    xdotool key x                                   # ...and a key deletes it
    shot designed
    cat > "$work/design.json" <<EOF
{ "components": [ { "kind": "按钮", "left": 20, "top": 20, "width": 148 },
                  { "kind": "按钮", "left": 170, "top": 100 },
                  { "kind": "按钮", "left": 20, "top": 140, "visible": false } ] }
EOF
    "$generator" < "$work/design.json" > "$work/expected"
    grep -q "place(x=20,y=20,width=148,height=32)" "$work/expected" || fail "unexpected program for the design"
    if grep -q "按钮3" "$work/expected"; then fail "the deleted button is in the expected program"; fi
    copied_program
    expect_clipboard
    shot copied
    "$python" -c "import sys; compile(open(sys.argv[1], encoding='utf-8').read(), 'pasted', 'exec')" "$work/pasted" \
        || fail "the pasted program does not compile"
    echo "the pasted program compiles"
    ;;
undo)
    keep_program step0
    choose_tool $button_tool
    click_design 20 20
    keep_program step1 step0
    edit_cell 2 "确定" " ok"      # 标题
    keep_program step2 step1
    tick_event 0                 # 鼠标左键单击
    keep_program step3 step2
    drag_design $((20 + 44)) $((20 + 16)) 100 40
    keep_program step4 step3
    choose_tool $button_tool
    click_design 20 150
    keep_program step5 step4
    click_design $((20 + 44)) $((150 + 16))   # it takes the focus...
    xdotool key x                             # ...and a key deletes it
    keep_program step6 step5
    shot designed
    copied_program                            # the code page shows the end
    for step in 5 4 3 2 1 0; do
        key_gives ctrl+z "step$step"
    done
    shot undone
    for step in 1 2 3 4 5 6; do
        key_gives ctrl+y "step$step"
    done
    grep -q "确定 ok" "$work/pasted" || fail "the redone program lost the caption"
    ;;
files)
    caption_design
    keep_program before
    cmp -s "$work/before" "$work/expected" || fail "the program copied differs from quillform-gen's"
    xdotool key ctrl+s
    await_dialog 保存设计
    shot save-dialog
    xdotool type --delay 20 "$work/login"   # no extension: the dialog adds it
    xdotool key Return
    wait_for "the design file" test -s "$work/login.quillform"
    wait_for "the title to name the file" title_is "login.quillform - Quillform  2.0"
    shot saved
    # Closed as a window manager's close button closes it: saved, it asks
    # nothing, and a normal end leaves no recovery copy or lock behind.
    "$python" "$(dirname "$0")/close_window.py" "$window"
    wait "$tool_pid" || fail "the tool ended with status $?"
    tool_pid=
    if [[ -n $(find "$recovery" -type f 2>/dev/null) ]]; then fail "left in the recovery folder: $(ls "$recovery")"; fi
    "$generator" < "$work/login.quillform" > "$work/from-file" || fail "quillform-gen refused the saved file"
    cmp -s "$work/from-file" "$work/before" || fail "quillform-gen's program of the saved file differs"

    start_tool '^login\.quillform - Quillform  2\.0$' "$work/login.quillform"
    wait_drawn
    shot reopened
    cp "$work/before" "$work/expected"
    copied_program
    expect_clipboard
    ;;
recover | discard)
    caption_design
    keep_program before
    wait_for "the recovery copy of the last change" copy_is_current
    crashed=$(copies)
    end_tool KILL
    start_tool '^Quillform  2\.0$'
    # The offer waits at the right end of the status bar: 恢复, then 丢弃,
    # 48 pixels wide each, against the window's right edge.
    offer_y=$((Y + HEIGHT - 10))
    wait_for "the offer to be drawn" pixel_is $((X + WIDTH - 2 - 24)) "$offer_y" '#007ACC'
    shot offered
    if [[ $case == recover ]]; then
        click_at $((X + WIDTH - 2 - 48 - 2 - 24)) "$offer_y"   # 恢复
        cp "$work/before" "$work/expected"
    else
        click_at $((X + WIDTH - 2 - 24)) "$offer_y"            # 丢弃
        echo '{}' | "$generator" > "$work/expected"
    fi
    wait_drawn
    wait_for "the old copy to go" test ! -e "$crashed"
    shot answered
    copied_program
    expect_clipboard
    if [[ $case == discard ]] && has_copy; then fail "a copy is left after 丢弃: $(copies)"; fi
    ;;
bad_file)
    end_tool TERM
    printf '{"window": {"outerWidth": "wide"}}' > "$work/bad.quillform"
    start_tool '^Quillform  2\.0$' "$work/bad.quillform"
    await_dialog 打开设计
    shot told
    xdotool key Return
    wait_drawn
    echo '{}' | "$generator" > "$work/expected"
    copied_program
    expect_clipboard
    ;;
*)
    echo "unknown case $case" >&2
    exit 2
    ;;
esac
