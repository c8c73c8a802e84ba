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
    # Other installs may hold the package system's lock for a while: wait for it.
    apt-get -o DPkg::Lock::Timeout=900 update -qq &&
      apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}" \
        >/dev/null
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
