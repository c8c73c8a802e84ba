#!/usr/bin/env bash
# The scripts' apt-get waits while another process holds a lock of the package system, says so
# and names the holder, and runs only once the lock is free. A lock file of its own stands in for
# dpkg's.
set -euo pipefail
source "$1/scripts/packages.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
apt_lock_files=("$work/lock-frontend")
: >"$work/lock-frontend"
# The holder marks when it lets go; the lock is held before the marker's absence is checked.
flock "$work/lock-frontend" sh -c "touch '$work/holding'; sleep 3; touch '$work/released'" &
while [ ! -e "$work/holding" ]; do sleep 0.1; done
[ -n "$(apt_lock_holders)" ] || { echo "FAIL: the held lock is not seen" >&2; exit 1; }
apt_get --version >/dev/null 2>"$work/said"
[ -e "$work/released" ] || { echo "FAIL: apt-get ran while the lock was held" >&2; exit 1; }
grep -q "^Waiting for the package system" "$work/said" ||
  { echo "FAIL: it did not say that it waits" >&2; cat "$work/said" >&2; exit 1; }
grep -q "flock (process [0-9]*) holds $work/lock-frontend" "$work/said" ||
  { echo "FAIL: it did not name the holder" >&2; cat "$work/said" >&2; exit 1; }
wait
# A free lock: no word of waiting.
apt_get --version >/dev/null 2>"$work/said"
[ ! -s "$work/said" ] || { echo "FAIL: it spoke of waiting with the lock free" >&2; exit 1; }
echo "apt-get waited for the held lock and said so"
