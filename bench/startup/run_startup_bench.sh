#!/usr/bin/env bash
# Start-up benchmark: time from process start to the main window being mapped,
# time to its first painted frame, and resident memory once start-up has
# settled, for quillform and for bare-qt-window (one empty QMainWindow: the
# floor of the toolkit), measured side by side on a private Xvfb. When it is
# built, bare-qt-text (the same window with one line of Chinese text measured
# before it shows: the floor of any window that lays out text) runs beside
# them, so the part of the gap that fonts cost any such window can be told
# from the tool's own. The map is the figure the aim is set on; the first
# frame shows whether time was saved or only moved past the map.
#
# usage: bash bench/startup/run_startup_bench.sh [BUILD_DIR] [RUNS]
#   BUILD_DIR  where quillform, bare-qt-window, bare-qt-text and map-watcher are
#              (default: build)
#   RUNS       timed runs of each program after one warm-up (default: 15, or $RUNS)
#
# Aim: quillform at most 1.2 times the bare program's start-up, under 60 MB resident.
# This is a benchmark, not a test: it reports and does not fail on a missed aim.
set -euo pipefail

build=${1:-build}
runs=${2:-${RUNS:-15}}
settle_ms=300
timeout_s=20

die() { echo "run_startup_bench: $*" >&2; exit 1; }

[[ $runs =~ ^[1-9][0-9]*$ ]] || die "RUNS must be a positive whole number, got '$runs'"
watcher=$build/map-watcher
bare=$build/bare-qt-window
quill=$build/quillform
text=$build/bare-qt-text
for exe in "$watcher" "$bare" "$quill"; do
    [[ -x $exe ]] || die "$exe is missing; build first: cmake -S . -B $build -G Ninja && ninja -C $build"
done
programs=(bare quill)
[[ -x $text ]] && programs+=(text)
command -v Xvfb >/dev/null || die "Xvfb is not installed (apt-get install xvfb)"

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb chooses a free display itself and writes its number to fd 3 once it
# accepts connections, so there is no guessing of display numbers and no race.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
display=
for _ in $(seq 100); do
    read -r display <"$work/display" || true
    [[ -n $display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; die "Xvfb exited at start-up"; }
    sleep 0.1
done
[[ -n $display ]] || die "Xvfb did not become ready within 10 s"

export DISPLAY=:$display
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
# A private runtime directory keeps Qt quiet and away from the user's session.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# measure NAME: one start-up; appends to $work/NAME.ms, NAME.frame and NAME.kb.
measure() {
    local name=$1 exe out
    case $name in
        bare) exe=$bare ;;
        quill) exe=$quill ;;
        text) exe=$text ;;
    esac
    if ! out=$("$watcher" --timeout "$timeout_s" --settle "$settle_ms" -- "$exe" 2>"$work/last.log"); then
        echo "run_startup_bench: $exe did not start and map a window; its output:" >&2
        sed 's/^/    /' "$work/last.log" >&2
        exit 1
    fi
    awk '$1 == "map_ms" { print $2 }' <<<"$out" >>"$work/$name.ms"
    awk '$1 == "frame_ms" { print $2 }' <<<"$out" >>"$work/$name.frame"
    awk '$1 == "rss_kb" { print $2 }' <<<"$out" >>"$work/$name.kb"
}

median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
minimum() { sort -g "$1" | head -n1; }
maximum() { sort -g "$1" | tail -n1; }

echo "start-up to window map and first frame on Xvfb $DISPLAY: 1 warm-up + $runs runs each, RSS read ${settle_ms} ms after the frame"

# The warm-up fills the page cache and font caches for all; it is not counted.
for name in "${programs[@]}"; do measure "$name"; done
rm -f "$work"/*.ms "$work"/*.frame "$work"/*.kb

# Turn the order about so no program always runs on another's heels.
for ((i = 1; i <= runs; i++)); do
    if ((i % 2)); then
        for ((p = 0; p < ${#programs[@]}; p++)); do measure "${programs[p]}"; done
    else
        for ((p = ${#programs[@]} - 1; p >= 0; p--)); do measure "${programs[p]}"; done
    fi
    printf '.' >&2
done
echo >&2

bare_ms=$(median "$work/bare.ms")
# A server without the DAMAGE extension reports no frames.
bare_frame=
[[ -s $work/bare.frame ]] && bare_frame=$(median "$work/bare.frame")

# VmRSS is in KiB; the aim is stated in MB (10^6 bytes).
row() {
    local frame=
    [[ -n $bare_frame && -s $work/$2.frame ]] && frame=$(median "$work/$2.frame")
    awk -v label="$1" -v m="$(median "$work/$2.ms")" -v lo="$(minimum "$work/$2.ms")" \
        -v hi="$(maximum "$work/$2.ms")" -v k="$(median "$work/$2.kb")" -v bm="$bare_ms" \
        -v f="$frame" -v bf="$bare_frame" 'BEGIN {
        printf "%-16s %8.1f %7.1f %7.1f %6.2f", label, m, lo, hi, m / bm
        if (f != "")
            printf " %9.1f %6.2f", f, f / bf
        else
            printf " %9s %6s", "-", "-"
        printf " %7.1f\n", k * 1024 / 1e6
    }'
}
echo "medians; 'x bare' is the ratio to bare-qt-window's median"
printf '%-16s %8s %7s %7s %6s %9s %6s %7s\n' program "map ms" "min" "max" "x bare" "frame ms" "x bare" "RSS MB"
row bare-qt-window bare
if [[ -f $work/text.ms ]]; then row bare-qt-text text; fi
row quillform quill

awk -v bm="$bare_ms" -v qm="$(median "$work/quill.ms")" -v qk="$(median "$work/quill.kb")" 'BEGIN {
    ratio = qm / bm
    printf "ratio quillform/bare: %.2f   (aim <= 1.20: %s)\n", ratio, ratio <= 1.2 ? "met" : "MISSED"
    printf "quillform RSS: %.1f MB   (aim < 60 MB: %s)\n", qk * 1024 / 1e6, qk * 1024 / 1e6 < 60 ? "met" : "MISSED"
}'
