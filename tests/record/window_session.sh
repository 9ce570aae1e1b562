#!/usr/bin/env bash
# Plays a session in the window under Xvfb with real key events (xdotool), records it,
# and replays the recording headless, which must end where the session ended.
#   window_session.sh TRELVANE WORKDIR PLAN [SIGNAL]
# PLAN is a file of steps, one a line:
#   scene NAME        wait until the recording reaches that scene (it is flushed there)
#   sleep SECONDS     let the game run
#   key NAME...       press and release keys (xdotool names)
#   down NAME / up NAME   hold or let go of a key
# SIGNAL (TERM, INT or KILL; default TERM) ends the game after the last step.
# Exit status 77 (skipped) without xvfb-run or xdotool.
set -euo pipefail
trelvane=$1 work=$2 plan=$3 signal=${4:-TERM}
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || exit 77
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"
xvfb-run -a -s '-screen 0 1280x720x24' "$here/play_plan.sh" "$trelvane" "$work" "$plan" "$signal" \
  > "$work/play.out" 2>&1 || { cat "$work/play.out"; exit 1; }
cat "$work/play.out"
test -s "$work/session.script" || { echo "no recording was written"; exit 1; }
# The replay: every expect line (the scenes on the way, the end) must pass.
status=0
"$trelvane" --headless --script "$work/session.script" > "$work/replay.out" 2>&1 || status=$?
cat "$work/replay.out"
echo "replay exit status $status; the recording:"
head -12 "$work/session.script"
echo "..."
tail -8 "$work/session.script"
echo "$(wc -c < "$work/session.script") bytes, $(grep -c '^frames' "$work/session.script") frame lines"
test "$status" -eq 0
if [ "$signal" = KILL ]; then
  # Killed: the file ends whole at the last scene change it reached.
  tail -1 "$work/session.script" | grep -q '^expect scene = ' ||
    { echo "the cut recording does not end at a scene change"; exit 1; }
else
  tail -1 "$work/session.script" | grep -q '^expect clock = ' ||
    { echo "the recording was not closed with its final state"; exit 1; }
fi
