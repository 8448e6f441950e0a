#!/usr/bin/env bash
# Starts the real program in an X server of its own, checks a text file through File > Check...
# with the keyboard as a user would (Replace, then Ignore, then OK on the statistics), quits by
# File > Exit, and checks the corrected file and its backup. Saves a screenshot of the window
# with the first error on display.
#
# usage: end_to_end_test.sh QUORVAPP SCREEN_GRAB ARTEFACT_DIR
# Exits 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail
quorvapp=$(realpath "$1")
screen_grab=$(realpath "$2")
artefacts=$3
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
require_x_tools

work=$(mktemp -d)
app_pid=""
trap 'cleanup_x_session; rm -rf "$work"' EXIT
start_x_server

# The program runs on the real X server, with no ini file and no lexicon files of its own.
unset QT_QPA_PLATFORM
export XDG_CONFIG_HOME="$work/config"
printf 'This sentnce has a speling mistake.\n' >"$work/sample.txt"
(cd "$work" && exec "$quorvapp") >"$work/app.log" 2>&1 &
app_pid=$!

main=$(wait_window '^Quorvel$')
keys "$main" alt+f c
choose_file "$(wait_window '^Check File$')" "$work/sample.txt"
main=$(wait_window '^Quorvel - sample.txt$')
sleep 0.5
mkdir -p "$artefacts"
"$screen_grab" "$artefacts/end_to_end_error.png" || fail "no screenshot"

keys "$main" alt+r   # Replace "sentnce" by the first suggestion, "sentence"
keys "$main" alt+i   # Ignore "speling"
statistics=$(wait_window '^Quorvel$')
keys "$statistics" Return

wait_file "$work/sample.bak"
[ "$(cat "$work/sample.txt")" = "This sentence has a speling mistake." ] ||
    fail "corrected file holds: $(cat "$work/sample.txt")"
[ "$(cat "$work/sample.bak")" = "This sentnce has a speling mistake." ] ||
    fail "backup holds: $(cat "$work/sample.bak" 2>/dev/null)"

exit_program "$(wait_window '^Quorvel$')"
echo "end_to_end_test: passed"
