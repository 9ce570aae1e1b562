#!/usr/bin/env bash
# Inside the X server: starts the game recording into WORKDIR, carries out PLAN, then
# ends the game with SIGNAL. See window_session.sh.
set -euo pipefail
trelvane=$1 work=$2 plan=$3 signal=$4
rec="$work/session.script"
SDL_AUDIODRIVER=dummy "$trelvane" --data-dir "$work/data" --fresh --network off --record "$rec" \
  > "$work/game.out" 2>&1 &
pid=$!
window=$(xdotool search --sync --onlyvisible --name 'Trelvane' | head -1)
xdotool windowfocus --sync "$window" 2>/dev/null || true
wait_scene() {
  for _ in $(seq 1 600); do
    grep -q "^expect scene = $1\$" "$rec" 2>/dev/null && return 0
    kill -0 "$pid" 2>/dev/null || { echo "the game ended before $1"; cat "$work/game.out"; exit 1; }
    sleep 0.1
  done
  echo "the recording never reached $1"; exit 1
}
while read -r step args; do
  case "$step" in
    ''|'#'*) ;;
    scene) wait_scene "$args" ;;
    sleep) sleep "$args" ;;
    key) for k in $args; do xdotool keydown "$k"; sleep 0.15; xdotool keyup "$k"; sleep 0.1; done ;;
    down) xdotool keydown "$args" ;;
    up) xdotool keyup "$args" ;;
    *) echo "unknown step $step"; exit 1 ;;
  esac
done < "$plan"
kill "-$signal" "$pid"
status=0
wait "$pid" || status=$?
echo "the game ended with status $status on SIG$signal"
