#!/usr/bin/env bash
# Plays a driver script in the window under Xvfb, its raw device events (key, mouse, pad,
# pad-axis) standing in for a player's, records the session, and replays the recording
# headless, which must pass the script's own checks and then the recording's.
#   window_script.sh TRELVANE WORKDIR SCRIPT
# Exit status 77 (skipped) without xvfb-run.
set -euo pipefail
trelvane=$1 work=$2 script=$3
command -v xvfb-run >/dev/null || exit 77
rm -rf "$work" && mkdir -p "$work"
rec="$work/session.script"
status=0
# The window's system libraries (the GL driver, D-Bus) keep allocations past the exit that a
# leak check built into the program would report; the headless replay below keeps its check.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x720x24' \
  "$trelvane" --script "$script" --fps 0 --fresh --data-dir "$work/data" --record "$rec" \
  > "$work/play.out" 2>&1 || status=$?
cat "$work/play.out"
echo "the played script ended with status $status"
test "$status" -eq 0
tail -1 "$rec" | grep -q '^expect clock = ' ||
  { echo "the recording was not closed with its final state"; exit 1; }
status=0
"$trelvane" --headless --script "$rec" > "$work/replay.out" 2>&1 || status=$?
cat "$work/replay.out"
echo "replay exit status $status; the recording ends:"
tail -8 "$rec"
echo "$(wc -c < "$rec") bytes, $(grep -c '^frames' "$rec") frame lines," \
  "$(grep -c '^key ' "$rec") key lines"
test "$status" -eq 0
