#!/usr/bin/env bash
# Runs a copy of the program from a temporary program folder with a configured settings file,
# waits for the main window, presses Ctrl+Q and expects the program to end with status 0.
set -euo pipefail
program=$1

folder=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$folder"' EXIT
mkdir -p "$folder/valve/maps"
touch "$folder/valve/maps/crossfire.bsp" "$folder/valve/maps/datacore.bsp"
cp "$program" "$folder/kestrune"
printf '[MISC]\r\nfirstuse=no\r\ntfc=false\r\n[GAMEDIR]\r\nprogram=%s\r\nmaps=%s\r\ntfcmaps=\r\n' \
    "$folder/hl.exe" "$folder/valve/maps" > "$folder/krun.ini"

QT_QPA_PLATFORM=xcb "$folder/kestrune" &
pid=$!

window=$(timeout 20 xdotool search --sync --name '^Kestrune - Deathmatch Game$' | head -n 1) || {
    echo "the main window did not appear"; exit 1; }
echo "main window: $window"
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+q

for _ in $(seq 1 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
        status=0
        wait "$pid" || status=$?
        echo "the program ended with status $status"
        exit "$status"
    fi
    sleep 0.1
done
echo "the program did not end after Ctrl+Q"
exit 1
