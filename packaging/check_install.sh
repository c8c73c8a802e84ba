#!/usr/bin/env bash
# Installs the build into a temporary prefix and validates what lands there.
set -euo pipefail
build=$1
prefix=$2
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -x "$prefix/bin/veltoro" ] || fail "bin/veltoro missing"
[ -x "$prefix/bin/veltoro-launcher" ] || fail "bin/veltoro-launcher missing"
[ -f "$prefix/share/man/man6/veltoro.6" ] || fail "manual page missing"
[ "$(readlink "$prefix/share/man/man6/veltoro-launcher.6")" = veltoro.6 ] ||
  fail "the launcher's manual page is not a link to the game's"
desktop="$prefix/share/applications/net.veltoro.veltoro.desktop"
[ -f "$desktop" ] || fail "desktop entry missing"
desktop-file-validate "$desktop"
# Pedantic, and nothing at all to report (appstreamcli passes files with pedantic notes).
said=$(appstreamcli validate --pedantic --no-net \
  "$prefix/share/metainfo/net.veltoro.veltoro.metainfo.xml" 2>&1) ||
  fail "appstreamcli: $said"
! grep -qE '^[EWIP]: ' <<<"$said" || fail "appstreamcli --pedantic: $said"
for size in 16 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/veltoro.png"
  [ -f "$icon" ] || fail "icon ${size}x${size} missing"
  got=$(identify -format '%wx%h' "$icon")
  [ "$got" = "${size}x${size}" ] || fail "icon ${size}x${size} is $got"
done
# The launcher runs the game from the player's data directory, creating it.
home=$(mktemp -d)
fake_bin=$(mktemp -d)
cp "$prefix/bin/veltoro-launcher" "$fake_bin/"
printf '#!/bin/sh\npwd > "%s/ran-in"\n' "$home" > "$fake_bin/veltoro"
chmod +x "$fake_bin/veltoro"
HOME="$home" XDG_DATA_HOME= "$fake_bin/veltoro-launcher"
[ "$(cat "$home/ran-in")" = "$home/.local/share/veltoro" ] || fail "launcher ran in $(cat "$home/ran-in")"
HOME="$home" XDG_DATA_HOME="$home/xdg" "$fake_bin/veltoro-launcher"
[ "$(cat "$home/ran-in")" = "$home/xdg/veltoro" ] || fail "launcher ignored XDG_DATA_HOME"
# A relative XDG_DATA_HOME is ignored, as the base-directory rules say.
(cd "$home" && HOME="$home" XDG_DATA_HOME="relative/xdg" "$fake_bin/veltoro-launcher")
[ "$(cat "$home/ran-in")" = "$home/.local/share/veltoro" ] ||
  fail "launcher took a relative XDG_DATA_HOME: ran in $(cat "$home/ran-in")"
[ ! -e "$home/relative" ] || fail "launcher made the relative XDG_DATA_HOME"
# A data directory that cannot be made: the game starts anyway, in a fallback it names.
HOME="$home" XDG_DATA_HOME=/proc/no-data-here "$fake_bin/veltoro-launcher" 2>"$home/said"
ran_in=$(cat "$home/ran-in")
grep -q "cannot use the data directory /proc/no-data-here/veltoro" "$home/said" ||
  fail "launcher did not say it could not make the data directory: $(cat "$home/said")"
grep -qF "kept in $ran_in instead" "$home/said" || fail "launcher did not name $ran_in"
[ -d "$ran_in" ] && [ "$ran_in" != "/proc/no-data-here/veltoro" ] || fail "fallback $ran_in"
rm -rf "$ran_in"
# HOME unset: the home directory comes from the password database (nobody's cannot be made).
if command -v setpriv >/dev/null && [ "$(id -u)" = 0 ] &&
  nobody_home=$(getent passwd nobody | cut -d: -f6) && [ ! -e "$nobody_home" ]; then
  chmod 755 "$fake_bin" "$fake_bin/veltoro" "$fake_bin/veltoro-launcher"
  out=$(mktemp -d)
  chmod 777 "$out"
  printf '#!/bin/sh\npwd > "%s/ran-in"\n' "$out" > "$fake_bin/veltoro"
  env -u HOME -u XDG_DATA_HOME setpriv --reuid=nobody --regid=nogroup --clear-groups \
    "$fake_bin/veltoro-launcher" 2>"$out/said"
  grep -qF "cannot use the data directory $nobody_home/.local/share/veltoro" "$out/said" ||
    fail "HOME unset: launcher did not use the password database: $(cat "$out/said")"
  [ -d "$(cat "$out/ran-in")" ] || fail "HOME unset: the game did not start"
  rm -rf "$(cat "$out/ran-in")" "$out"
fi
# An existing data directory the player cannot write (someone else's): the fallback, and the
# game is told which directory could not be used, so it can tell the player.
if command -v setpriv >/dev/null && [ "$(id -u)" = 0 ]; then
  chmod 755 "$fake_bin" "$fake_bin/veltoro-launcher"
  theirs=$(mktemp -d)
  mkdir -p "$theirs/data/veltoro"
  chmod 755 "$theirs" "$theirs/data" "$theirs/data/veltoro"
  out=$(mktemp -d)
  chmod 777 "$out"
  printf '#!/bin/sh\npwd > "%s/ran-in"\nprintf %%s "$VELTORO_DATA_FALLBACK" > "%s/told"\n' \
    "$out" "$out" > "$fake_bin/veltoro"
  chmod 755 "$fake_bin/veltoro"
  env HOME="$theirs" XDG_DATA_HOME="$theirs/data" setpriv --reuid=nobody --regid=nogroup \
    --clear-groups "$fake_bin/veltoro-launcher" 2>"$out/said"
  ran_in=$(cat "$out/ran-in")
  [ "$ran_in" != "$theirs/data/veltoro" ] && [ -d "$ran_in" ] ||
    fail "launcher used a data directory the player cannot write: ran in $ran_in"
  [ "$(cat "$out/told")" = "$theirs/data/veltoro" ] ||
    fail "launcher did not tell the game which directory it could not use: $(cat "$out/told")"
  grep -qF "cannot use the data directory $theirs/data/veltoro" "$out/said" ||
    fail "launcher did not say it could not use the data directory: $(cat "$out/said")"
  rm -rf "$ran_in" "$out" "$theirs"
fi
rm -rf "$home" "$fake_bin"
# The manifest lists everything installed, and the uninstall target removes all of it.
listed=$(sort "$build/install_manifest.txt")
found=$(find "$prefix" \( -type f -o -type l \) | sort)
[ "$listed" = "$found" ] || fail "install manifest and prefix differ: $(diff <(echo "$listed") <(echo "$found"))"
cmake --build "$build" --target uninstall >/dev/null
left=$(find "$prefix" \( -type f -o -type l \))
[ -z "$left" ] || fail "left after the uninstall: $left"
echo "install check passed"
