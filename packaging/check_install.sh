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
desktop="$prefix/share/applications/net.veltoro.Veltoro.desktop"
[ -f "$desktop" ] || fail "desktop entry missing"
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/net.veltoro.Veltoro.metainfo.xml"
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
rm -rf "$home" "$fake_bin"
echo "install check passed"
