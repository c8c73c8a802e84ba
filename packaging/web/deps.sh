# The libraries the browser build links, built with emcc from Debian 12's own source packages;
# sourced by scripts/web.
# shellcheck shell=bash
#
# Every library is static and goes into veltoro.wasm. The sources come with apt-get source, by
# the exact version pinned here, through a private apt state (packaging/debian_sources.sh). Sources
# and the built libraries are kept in a cache folder named after a key of these versions, emcc's
# version and the recipe's text, and are reused as long as the key is the same.

source "$root/packaging/debian_sources.sh"

# Source package, version.
web_sources=(
  "libsdl2 2.26.5+dfsg-1"
  "freetype 2.12.1+dfsg-5+deb12u4"
  "libsdl2-ttf 2.20.1+dfsg-2"
  "zlib 1:1.2.13.dfsg-1"
  "libpng1.6 1.6.39-2+deb12u5"
)
# What the build machine needs from Debian: emscripten (which brings its node), the browser for
# the tests (npm, for their driver, comes with whichever node the machine has),
# brotli and zip for the output, fonttools to cut the fonts down, and the tools.
web_packages=(emscripten chromium brotli zip python3 python3-fonttools
  fonts-liberation2 dpkg-dev cmake ninja-build pkg-config)

# Debian's emcc loads its JavaScript helpers (acorn) from Debian's node folder, also when
# another node comes first on the PATH.
export NODE_PATH=/usr/share/nodejs

# The cache folder for the current versions (printed).
web_deps_dir() {
  local key
  key=$({
    printf '%s\n' "${web_sources[@]}"
    emcc --version | head -1
    cat "${BASH_SOURCE[0]}" "$root/packaging/debian_sources.sh" \
      "$root/packaging/web/toolchain.cmake"
  } | sha256sum | cut -c1-16)
  echo "${XDG_CACHE_HOME:-$HOME/.cache}/veltoro/web-deps-$key"
}

# Configures, builds and installs one CMake source tree into the prefix.
web_cmake_install() {
  local source=$1 build=$2
  shift 2
  cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/packaging/web/toolchain.cmake" \
    -DVELTORO_WEB_PREFIX="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$build.log" 2>&1 ||
    { tail -30 "$build.log" >&2; return 1; }
  cmake --build "$build" -j "$(nproc)" >>"$build.log" 2>&1 || { tail -30 "$build.log" >&2; return 1; }
  cmake --install "$build" >>"$build.log" 2>&1 || { tail -30 "$build.log" >&2; return 1; }
}

# zlib compiled file by file: its CMake build names a Windows resource script that Debian's
# source lacks, and its configure script does not know emcc.
web_zlib() {
  local source=$1 build=$2
  mkdir -p "$build" "$prefix/include" "$prefix/lib"
  # The header as shipped (zlib's CMake build, when it has run, keeps it under another name).
  local zconf="$source/zconf.h"
  [ -f "$zconf" ] || zconf="$source/zconf.h.included"
  cp "$zconf" "$build/zconf.h"
  local objects=() file
  for file in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast \
    inflate inftrees trees uncompr zutil; do
    emcc -O2 -DHAVE_UNISTD_H -I"$build" -c "$source/$file.c" -o "$build/$file.o" \
      >>"$build.log" 2>&1 || { tail -30 "$build.log" >&2; return 1; }
    objects+=("$build/$file.o")
  done
  rm -f "$prefix/lib/libz.a"
  emar rcs "$prefix/lib/libz.a" "${objects[@]}"
  cp "$source/zlib.h" "$build/zconf.h" "$prefix/include/"
}

# Builds the libraries into $1/prefix (static), unless a finished build is there already.
web_build_deps() {
  local cache=$1
  prefix="$cache/prefix"
  [ -f "$cache/built" ] && return 0
  rm -rf "$prefix" "$cache/build"
  mkdir -p "$cache/build"
  local b="$cache/build" s="$cache/src"
  # SDL2 with its Emscripten video and audio drivers; no threads (the game has one), and none of
  # what the game never asks for: the renderers and OpenGL ES (it draws into the window's
  # surface), haptics, sensors, power and HID pads (the browser's pads come through its
  # Gamepad API).
  web_cmake_install "$s/libsdl2" "$b/sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DSDL_RENDER=OFF -DSDL_OPENGLES=OFF \
    -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_HIDAPI=OFF &
  local sdl=$!
  web_zlib "$s/zlib" "$b/zlib" &&
    web_cmake_install "$s/libpng1.6" "$b/png" -DPNG_SHARED=OFF -DPNG_STATIC=ON \
      -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
      -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" &&
    web_cmake_install "$s/freetype" "$b/freetype" -DFT_REQUIRE_ZLIB=ON \
      -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
      -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON ||
    return 1
  wait "$sdl" || return 1
  web_cmake_install "$s/libsdl2-ttf" "$b/sdl2-ttf" -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF || return 1
  touch "$cache/built"
}
