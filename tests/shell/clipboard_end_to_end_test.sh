#!/usr/bin/env bash
# Starts the real program in an X server of its own, puts a sentence with one misspelled word on
# the X clipboard with xclip, checks it through Check > Clipboard with the keyboard (Replace by the
# first suggestion, then OK on the statistics), and reads the corrected text back from the
# clipboard. Saves a screenshot of the window with the error on display.
#
# usage: clipboard_end_to_end_test.sh QUORVAPP SCREEN_GRAB ARTEFACT_DIR
# Exits 77 (skipped) when Xvfb, xdotool or xclip is missing.
set -euo pipefail
quorvapp=$(realpath "$1")
screen_grab=$(realpath "$2")
artefacts=$3
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
require_x_tools xclip

work=$(mktemp -d)
app_pid=""
trap 'cleanup_x_session; rm -rf "$work"' EXIT
start_x_server

# The program runs on the real X server, with no ini file and no lexicon files of its own.
unset QT_QPA_PLATFORM
export XDG_CONFIG_HOME="$work/config"
clipboard_holds() { [ "$(xclip -selection clipboard -o 2>/dev/null || true)" = "$1" ]; }
# xclip serves the selection from a process of its own, which takes it over a moment later.
printf 'This sentnce is copied.' | xclip -selection clipboard -i
for _ in $(seq 1 50); do
    clipboard_holds "This sentnce is copied." && break
    sleep 0.1
done
clipboard_holds "This sentnce is copied." || fail "xclip could not set the clipboard"
(cd "$work" && exec "$quorvapp") >"$work/app.log" 2>&1 &
app_pid=$!

main=$(wait_window '^Quorvel$')
keys "$main" alt+c c
main=$(wait_window '^Quorvel - Clipboard$')
sleep 0.5
mkdir -p "$artefacts"
"$screen_grab" "$artefacts/clipboard_end_to_end_error.png" || fail "no screenshot"
keys "$main" alt+r   # Replace "sentnce" by the first suggestion, "sentence"
statistics=$(wait_window '^Quorvel$')
keys "$statistics" Return

for _ in $(seq 1 50); do
    clipboard_holds "This sentence is copied." && break
    sleep 0.1
done
clipboard_holds "This sentence is copied." ||
    fail "the clipboard holds: $(xclip -selection clipboard -o 2>/dev/null || true)"

exit_program "$(wait_window '^Quorvel$')"
echo "clipboard_end_to_end_test: passed"
