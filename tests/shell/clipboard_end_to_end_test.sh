#!/usr/bin/env bash
# Starts the real program in an X server of its own, puts a sentence with one misspelled word on
# the X clipboard with xclip, checks it through Check > Clipboard with the keyboard (Replace by the
# first suggestion, then OK on the statistics), and reads the corrected text back from the
# clipboard. Saves a
# screenshot of the window with the error on display.
#
# usage: clipboard_end_to_end_test.sh QUORVAPP SCREEN_GRAB ARTEFACT_DIR
# Exits 77 (skipped) when Xvfb, xdotool or xclip is missing.
set -euo pipefail

quorvapp=$(realpath "$1")
screen_grab=$(realpath "$2")
artefacts=$3
for tool in Xvfb xdotool xclip; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "clipboard_end_to_end_test: $tool is not installed" >&2
        exit 77
    fi
done

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "clipboard_end_to_end_test: $*" >&2
    [ -f "$work/app.log" ] && cat "$work/app.log" >&2
    exit 1
}

# A display number of our own: the first whose lock file does not exist.
display=""
for number in $(seq 90 130); do
    if [ ! -e "/tmp/.X${number}-lock" ] && [ ! -e "/tmp/.X11-unix/X${number}" ]; then
        display=":$number"
        break
    fi
done
[ -n "$display" ] || fail "no free display number"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
socket="/tmp/.X11-unix/X${display#:}"
for _ in $(seq 1 100); do
    [ -S "$socket" ] && break
    sleep 0.1
done
[ -S "$socket" ] || fail "Xvfb did not start"

# The program runs on the real X server, with no ini file and no lexicon files of its own.
unset QT_QPA_PLATFORM
export XDG_CONFIG_HOME="$work/config"
printf 'This sentnce is copied.' | xclip -selection clipboard -i
[ "$(xclip -selection clipboard -o)" = "This sentnce is copied." ] || fail "xclip could not set the clipboard"
(cd "$work" && exec "$quorvapp") >"$work/app.log" 2>&1 &
app_pid=$!

# Waits for a visible window whose name matches, and prints its id.
wait_window() {
    local pattern=$1 id=""
    for _ in $(seq 1 100); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | tail -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        kill -0 "$app_pid" 2>/dev/null || fail "the program ended early"
        sleep 0.1
    done
    fail "no window named '$pattern'"
}
keys() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window"
    sleep 0.3
    xdotool key --delay 150 "$@"
    sleep 0.5
}

main=$(wait_window '^Quorvel$')
keys "$main" alt+c c
main=$(wait_window '^Quorvel - Clipboard$')
sleep 0.5
mkdir -p "$artefacts"
"$screen_grab" "$artefacts/clipboard_end_to_end_error.png" || fail "no screenshot"
keys "$main" alt+r   # Replace "sentnce" by the first suggestion, "sentence"
statistics=$(wait_window '^Quorvel$')
keys "$statistics" Return

corrected=""
for _ in $(seq 1 50); do
    corrected=$(xclip -selection clipboard -o 2>/dev/null || true)
    [ "$corrected" = "This sentence is copied." ] && break
    sleep 0.1
done
[ "$corrected" = "This sentence is copied." ] || fail "the clipboard holds: $corrected"

main=$(wait_window '^Quorvel$')
keys "$main" alt+f x
for _ in $(seq 1 50); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "File > Exit left the program running"
wait "$app_pid" || fail "the program ended with status $?"
app_pid=""
echo "clipboard_end_to_end_test: passed"
