#!/usr/bin/env bash
# Runs the program on a virtual X server under the openbox window manager, from a temporary
# program folder with a configured settings file, and checks it as the window manager sees it:
#  - the start-up window is a splash screen;
#  - while the About box is open, the disabled main window ignores the window manager's close
#    request; once the About box is closed, the main window closes on it and the program ends
#    with status 0;
#  - started again, the program ends with status 0 on Ctrl+Q in the main window.
# Every wait has a time limit; a failure says which step failed.
set -euo pipefail
program=$1

main_title='Kestrune - Deathmatch Game'
about_title='About the Kestrune '
splash_title='Form1'
limit=20 # seconds for each wait

folder=$(mktemp -d)
server="" wm="" spy="" pid=""
cleanup() {
    for process in "$pid" "$spy" "$wm" "$server"; do
        if [ -n "$process" ]; then kill "$process" 2>/dev/null || true; fi
    done
    wait 2>/dev/null || true
    rm -rf "$folder"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    for log in openbox program; do
        if [ -s "$folder/$log.log" ]; then
            echo "--- $log output:" >&2
            cat "$folder/$log.log" >&2
        fi
    done
    exit 1
}

# The X server picks a free display itself, so that tests running side by side do not collide,
# and names it once it takes connections.
mkfifo "$folder/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" \
    >"$folder/xvfb.log" 2>&1 &
server=$!
read -r -t "$limit" display <"$folder/display" || fail "the X server did not start: $(cat "$folder/xvfb.log")"
export DISPLAY=":$display"

# The window manager says when it is ready by running its start-up command.
mkfifo "$folder/openbox"
openbox --sm-disable --startup "sh -c 'echo ready >$folder/openbox'" >"$folder/openbox.log" 2>&1 &
wm=$!
read -r -t "$limit" _ <"$folder/openbox" || fail "the window manager did not start"
echo "openbox runs on $DISPLAY"

# The window manager's list of its windows, _NET_CLIENT_LIST, as it changes: read from before
# the program starts, so that no change slips by, the half-second start-up window included.
mkfifo "$folder/clients"
xprop -root -spy _NET_CLIENT_LIST >"$folder/clients" 2>/dev/null &
spy=$!
exec {clients}<"$folder/clients"
clients_now="" # the last list read, window ids in decimal, blank-separated
window=""

# The window ids that xprop printed in $1, in decimal as xdotool gives them, blank-separated.
ids() {
    local id
    for id in $(grep -oE '0x[0-9a-fA-F]+' <<<"$1" || true); do
        printf ' %d' "$id"
    done
    echo " "
}

# Reads the list's next state; false when none comes within the time limit.
read_clients() {
    local line
    read -r -t "$limit" -u "$clients" line || return 1
    [[ $line == *"window id #"* ]] || fail "the window manager does not list its windows: $line"
    clients_now=$(ids "$line")
}

window_name() { xprop -id "$1" WM_NAME 2>/dev/null | sed -n 's/^WM_NAME([A-Z_]*) = "\(.*\)"$/\1/p'; }

# Waits until the window manager manages a window of this title; sets window to its id. Call it
# directly, not in a command substitution: the list it reads belongs to this shell.
wait_for_window() {
    local id
    while :; do
        for id in $clients_now; do
            if [ "$(window_name "$id")" = "$1" ]; then
                window=$id
                return 0
            fi
        done
        read_clients || return 1
    done
}

# Whether the window manager lists window $1 now.
listed() { [[ $(ids "$(xprop -root _NET_CLIENT_LIST)") == *" $1 "* ]]; }

# Waits until the window manager no longer lists window $1.
wait_until_gone() {
    while [[ $clients_now == *" $1 "* ]]; do
        read_clients || return 1
    done
}

# Waits for the program to end and checks its status.
expect_end_with_status_0() {
    timeout "$limit" tail --pid="$pid" -s 0.1 -f /dev/null || fail "the program did not end after $1"
    local status=0
    wait "$pid" || status=$?
    pid=""
    [ "$status" -eq 0 ] || fail "the program ended with status $status after $1"
    echo "the program ended with status 0 after $1"
}

# Asks the window manager to activate window $1 and waits until it has.
activate() { timeout "$limit" xdotool windowactivate --sync "$1" 2>/dev/null; }

start_program() {
    QT_QPA_PLATFORM=xcb "$folder/kestrune" >"$folder/program.log" 2>&1 &
    pid=$!
}

read_clients || fail "xprop did not report the window manager's list of windows"

mkdir -p "$folder/valve/maps"
touch "$folder/valve/maps/crossfire.bsp" "$folder/valve/maps/datacore.bsp"
cp "$program" "$folder/kestrune"
printf '[MISC]\r\nfirstuse=no\r\ntfc=false\r\n[GAMEDIR]\r\nprogram=%s\r\nmaps=%s\r\ntfcmaps=\r\n' \
    "$folder/hl.exe" "$folder/valve/maps" >"$folder/krun.ini"

echo "== The start-up window, the About box and the close request"
start_program
wait_for_window "$splash_title" || fail "the start-up window \"$splash_title\" did not appear"
splash=$window
types=$(xprop -id "$splash" _NET_WM_WINDOW_TYPE 2>/dev/null) ||
    fail "the start-up window was gone before its type could be read"
echo "start-up window $splash: $types"
[[ $types == *"= _NET_WM_WINDOW_TYPE_SPLASH" || $types == *"= _NET_WM_WINDOW_TYPE_SPLASH,"* ]] ||
    fail "the start-up window's first window type is not _NET_WM_WINDOW_TYPE_SPLASH: $types"

wait_for_window "$main_title" || fail "the main window did not appear"
main=$window
echo "main window: $main"
wait_until_gone "$splash" || fail "the start-up window did not close"

activate "$main" || fail "the window manager did not activate the main window"
xdotool key --clearmodifiers F1
wait_for_window "$about_title" || fail "F1 in the main window did not open the About box"
about=$window
echo "About box: $about"

activate "$about" || fail "the window manager did not activate the About box"
wmctrl -i -c "$main" || fail "wmctrl could not ask the window manager to close the main window"
# The window manager handles requests in order: once it has activated the main window, it has
# passed the close request on, and the program receives it before the key pressed below.
if ! activate "$main"; then
    listed "$main" || fail "the disabled main window closed on the close request"
    fail "the window manager did not activate the disabled main window"
fi
listed "$main" || fail "the disabled main window closed on the close request"
listed "$about" || fail "the About box closed when the main window was asked to close"
kill -0 "$pid" 2>/dev/null || fail "the program ended on a close request to the disabled main window"

if ! activate "$about"; then
    listed "$main" || fail "the disabled main window closed on the close request"
    fail "the window manager did not activate the About box"
fi
xdotool key --clearmodifiers Return
wait_until_gone "$about" || fail "Enter (its OK button) did not close the About box"
# The window manager saw the main window go, if it went, before the About box.
listed "$main" ||
    fail "the main window was gone once the About box closed: the disabled window took the close request"
kill -0 "$pid" 2>/dev/null || fail "the program ended when the About box closed"
echo "the disabled main window ignored the close request"

wmctrl -i -c "$main" || fail "wmctrl could not ask the window manager to close the main window"
wait_until_gone "$main" || fail "the enabled main window did not close on the close request"
expect_end_with_status_0 "the main window's close request"

echo "== Ctrl+Q"
start_program
wait_for_window "$main_title" || fail "the main window did not appear on the second start"
main=$window
activate "$main" || fail "the window manager did not activate the main window"
xdotool key --clearmodifiers ctrl+q
expect_end_with_status_0 "Ctrl+Q"
