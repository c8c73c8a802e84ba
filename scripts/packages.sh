# Debian 12 packages the game and its tests need; sourced by scripts/play and scripts/test.
# shellcheck shell=bash

play_packages=(build-essential cmake ninja-build pkg-config libsdl2-dev libsdl2-ttf-dev
  libpng-dev libfontconfig-dev fonts-liberation2)
test_packages=("${play_packages[@]}" libsdl2-image-dev googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick libx11-dev python3 clang libclang-rt-14-dev
  desktop-file-utils appstream sox fonts-dejavu-core xfonts-base strace openbox reuse)
# What scripts/package needs to build the Debian package (its Build-Depends and the tools), and
# lintian for the test command's check of it.
package_packages=(build-essential dpkg-dev debhelper git cmake ninja-build libsdl2-dev
  libsdl2-ttf-dev libpng-dev libfontconfig-dev)

# The package system's locks, which another install may hold for minutes (a fresh Debian desktop
# runs its unattended upgrades at boot), and how long an apt-get of these scripts waits for them.
apt_lock_files=(/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock
  /var/cache/apt/archives/lock)
apt_lock_wait=1800

# Prints the command and path of each process holding one of the package system's locks; nothing
# when they are free.
apt_lock_holders() {
  local f
  for f in "${apt_lock_files[@]}"; do
    lslocks --noheadings --raw --output COMMAND,PID,PATH 2>/dev/null |
      awk -v path="$f" '$3 == path { print $1 " (process " $2 ") holds " $3 }'
  done
}

# apt-get with the given arguments, waiting (and saying so) while another install holds the
# package system's locks instead of failing; apt-get itself waits too, for the lock it takes.
apt_get() {
  local waited=0 holders
  holders=$(apt_lock_holders)
  if [ -n "$holders" ]; then
    echo "Waiting for the package system (up to $((apt_lock_wait / 60)) min):" >&2
    echo "$holders" | sed 's/^/  /' >&2
    while [ -n "$(apt_lock_holders)" ] && [ $waited -lt $apt_lock_wait ]; do
      sleep 2
      waited=$((waited + 2))
    done
    if [ -n "$(apt_lock_holders)" ]; then
      echo "  ... still held after ${waited} s; trying anyway" >&2
    else
      echo "  ... free after ${waited} s; going on" >&2
    fi
  fi
  apt-get -o DPkg::Lock::Timeout=$apt_lock_wait "$@"
}

# Installs the named packages that are missing: with apt-get as root, otherwise prints the
# exact command and stops.
ensure_packages() {
  local missing=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt_get update -qq &&
      apt_get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
}

# Configures and builds into the given directory with the given extra CMake arguments.
build_into() {
  local dir=$1
  shift
  local launcher=()
  command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$root" -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
  cmake --build "$dir"
}
