#!/usr/bin/env bash
# A person's first run: Quorvel installed into a fresh prefix and started from there on a new X
# display, with an empty home (no ini file, no lexicons). A text file with three errors is checked
# through File > Check...: the first word is replaced by its first suggestion, the second ignored,
# the third added to the user lexicon; the statistics are closed. The corrected file, its backup
# and the user lexicon are checked on disk; screenshots of the main window with an error on display
# and of the statistics dialog are kept.
#   installed_end_to_end_test.sh BUILD_DIR SCREEN_GRAB ARTEFACT_DIR
# Exits 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail
build=$(realpath "$1")
screen_grab=$(realpath "$2")
artefacts=$3
# shellcheck source=../support/x_session.sh
source "$(dirname "$0")/../support/x_session.sh"
require_x_tools

work=$(mktemp -d)
app_pid=""
trap 'cleanup_x_session; rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
[ -x "$work/prefix/bin/quorvapp" ] || fail "quorvapp is not installed"
start_x_server

mkdir -p "$work/home" "$work/documents" "$artefacts"
printf 'This sentnce has a speling mistake about qworvel.\n' >"$work/documents/sample.txt"
unset QT_QPA_PLATFORM XDG_CONFIG_HOME
(cd "$work/documents" && exec env HOME="$work/home" "$work/prefix/bin/quorvapp") \
    >"$work/app.log" 2>&1 &
app_pid=$!

main=$(wait_window '^Quorvel$')
keys "$main" alt+f c
choose_file "$(wait_window '^Check File$')" "$work/documents/sample.txt"
main=$(wait_window '^Quorvel - sample.txt$')
sleep 0.5
"$screen_grab" "$artefacts/installed_main_window_error.png" || fail "no screenshot"

keys "$main" alt+r   # "sentnce": Replace with the first suggestion, "sentence"
keys "$main" alt+i   # "speling": Ignore
keys "$main" alt+a   # "qworvel": Add to Lex
statistics=$(wait_window '^Quorvel$')
sleep 0.5
"$screen_grab" "$artefacts/installed_statistics.png" || fail "no screenshot"
keys "$statistics" Return

wait_file "$work/documents/sample.bak"
[ "$(cat "$work/documents/sample.txt")" = "This sentence has a speling mistake about qworvel." ] ||
    fail "corrected file holds: $(cat "$work/documents/sample.txt")"
[ "$(cat "$work/documents/sample.bak")" = "This sentnce has a speling mistake about qworvel." ] ||
    fail "backup holds: $(cat "$work/documents/sample.bak")"
[ "$(cat "$work/documents/userlex.txt")" = $'qworvel\r' ] ||
    fail "user lexicon holds: $(od -c "$work/documents/userlex.txt" | head -n 3)"

exit_program "$(wait_window '^Quorvel$')"
echo "installed_end_to_end_test: passed"
