# Shell functions for tests that drive a real program in an X server of their own with xdotool.
# Source it, set `work` (a scratch folder) and `app_pid` when the program starts, then call
# start_x_server; cleanup_x_session ends both.

# Exits 77 (skipped) when a tool the session needs is missing.
require_x_tools() {
    local tool
    for tool in Xvfb xdotool "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$(basename "$0"): $tool is not installed" >&2
            exit 77
        fi
    done
}

fail() {
    echo "$(basename "$0"): $*" >&2
    [ -f "$work/app.log" ] && cat "$work/app.log" >&2
    exit 1
}

cleanup_x_session() {
    [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
}

# Starts Xvfb on a display number it picks itself (so tests running side by side never race for
# one) and exports DISPLAY.
start_x_server() {
    local number=""
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 100); do
        number=$(cat "$work/display" 2>/dev/null || true)
        [ -n "$number" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
        sleep 0.1
    done
    [ -n "$number" ] || fail "Xvfb did not start"
    export DISPLAY=":$number"
}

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

# Focuses a window and presses keys in it, slowly enough for the program to follow.
keys() {
    local window=$1
    shift
    xdotool windowfocus --sync "$window"
    sleep 0.3
    xdotool key --delay 150 "$@"
    sleep 0.5
}

# Types a path into the focused file dialog and confirms it.
choose_file() {
    local dialog=$1 path=$2
    xdotool windowfocus --sync "$dialog"
    sleep 0.3
    xdotool type --delay 20 "$path"
    xdotool key Return
}

# Waits for a file to appear.
wait_file() {
    for _ in $(seq 1 50); do
        [ -e "$1" ] && return 0
        sleep 0.1
    done
    fail "$1 did not appear"
}

# Asks the program to quit by File > Exit and waits for it to end with status 0.
exit_program() {
    keys "$1" alt+f x
    for _ in $(seq 1 50); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && fail "File > Exit left the program running"
    wait "$app_pid" || fail "the program ended with status $?"
    app_pid=""
}
