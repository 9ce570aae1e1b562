#!/usr/bin/env bash
# A short headless run must end by itself, whatever the data folder: no web
# request may be left holding the exit up. Each form runs RUNS times.
set -uo pipefail
trelvane=$1
runs=${2:-50}
limit=5
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/writable"

one() {  # DATA-DIR INDEX
  timeout -k 1 "$limit" "$trelvane" --headless --seconds 1 --network off --data-dir "$1" \
    >/dev/null 2>&1
  local status=$?
  if [[ $status -eq 124 || $status -eq 137 ]]; then echo "run $2 with --data-dir $1 hung"; fi
}
export -f one
export trelvane limit

failed=0
for dir in /dev/null/x "$tmp/writable"; do
  hung=$(seq "$runs" | xargs -P 4 -I{} bash -c 'one "$0" {}' "$dir")
  if [[ -n "$hung" ]]; then
    echo "$hung"
    echo "$(wc -l <<<"$hung") of $runs runs with --data-dir $dir did not end within ${limit} s"
    failed=1
  fi
done
exit $failed
