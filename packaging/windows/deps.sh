# The libraries the Windows build links, built for x86_64-w64-mingw32 from Debian 12's own
# source packages; sourced by scripts/windows.
# shellcheck shell=bash
#
# Every library is linked statically into veltoro.exe (and into the test programs): one program
# file and no DLLs beside it, so nothing can pick up another program's SDL2.dll from the search
# path, the C++ runtime (whose DLL alone is 24 MB unstripped) costs only what the game uses, and
# an uninstall is one folder. All of these licences allow it; their texts ship with the game.
#
# The sources come with apt-get source, by the exact version pinned here, through a private apt
# state (packaging/debian_sources.sh). Sources and the built libraries are kept in
# a cache folder named after a key of these versions, the compiler's and this file's text, and
# are reused as long as the key is the same.

source "$root/packaging/debian_sources.sh"

windows_host=x86_64-w64-mingw32
# Source package, version.
windows_sources=(
  "libsdl2 2.26.5+dfsg-1"
  "freetype 2.12.1+dfsg-5+deb12u4"
  "libsdl2-ttf 2.20.1+dfsg-2"
  "zlib 1:1.2.13.dfsg-1"
  "libpng1.6 1.6.39-2+deb12u5"
  "googletest 1.12.1-0.2"
)
# What the build machine needs from Debian: the cross compilers (posix threads: GCC 12's win32
# flavour has no std::thread), wine to run the tests, NSIS for the installer, and the tools.
windows_packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix
  binutils-mingw-w64-x86-64 wine64 wine nsis dpkg-dev cmake ninja-build pkg-config zip unzip
  python3 fonts-liberation2 xvfb xauth xdotool openbox imagemagick gcc libx11-dev
  build-essential libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libfontconfig-dev googletest
  libgtest-dev libgmock-dev)

# The cache folder for the current versions (printed).
windows_deps_dir() {
  local key
  key=$({
    printf '%s\n' "${windows_sources[@]}"
    "$windows_host-g++-posix" --version | head -1
    cat "${BASH_SOURCE[0]}" "$root/packaging/windows/toolchain.cmake"
  } | sha256sum | cut -c1-16)
  echo "${XDG_CACHE_HOME:-$HOME/.cache}/veltoro/windows-deps-$key"
}

# Fetches each source package at its pinned version into $1/src/<package>.
windows_fetch_sources() {
  debian_fetch_sources "$1" windows_sources
}

# Says that the library built into $1 is ready (the builds run side by side).
windows_built() {
  echo "   built $(basename "$1") ($(($(date +%s) - windows_deps_started)) s)"
}

# Configures, builds and installs one CMake source tree into the prefix.
windows_cmake_install() {
  local source=$1 build=$2
  shift 2
  echo "   building $(basename "$build") from $(basename "$source")"
  cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/packaging/windows/toolchain.cmake" \
    -DVELTORO_WINDOWS_PREFIX="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$build.log" 2>&1 ||
    { tail -30 "$build.log" >&2; return 1; }
  cmake --build "$build" -j "$(nproc)" >>"$build.log" 2>&1 || { tail -30 "$build.log" >&2; return 1; }
  cmake --install "$build" >>"$build.log" 2>&1 || { tail -30 "$build.log" >&2; return 1; }
  windows_built "$build"
}

# zlib's static library alone: Debian's source lacks the resource script its DLL wants.
windows_zlib() {
  local source=$1 build=$2
  echo "   building $(basename "$build") from $(basename "$source")"
  cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/packaging/windows/toolchain.cmake" \
    -DVELTORO_WINDOWS_PREFIX="$prefix" >"$build.log" 2>&1 &&
    cmake --build "$build" -j "$(nproc)" --target zlibstatic >>"$build.log" 2>&1 ||
    { tail -30 "$build.log" >&2; return 1; }
  mkdir -p "$prefix/include" "$prefix/lib"
  cp "$source/zlib.h" "$build/zconf.h" "$prefix/include/"
  cp "$build/libzlibstatic.a" "$prefix/lib/libz.a"
  windows_built "$build"
}

# Builds the libraries into $1/prefix (static), unless a finished build is there already.
windows_build_deps() {
  local cache=$1
  prefix="$cache/prefix"
  [ -f "$cache/built" ] && return 0
  rm -rf "$prefix" "$cache/build"
  mkdir -p "$cache/build"
  windows_deps_started=$(date +%s)
  local b="$cache/build" s="$cache/src"
  # zlib and libpng first: FreeType looks for them.
  windows_zlib "$s/zlib" "$b/zlib" &&
    windows_cmake_install "$s/libpng1.6" "$b/png" -DPNG_SHARED=OFF -DPNG_STATIC=ON \
      -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DZLIB_LIBRARY="$prefix/lib/libz.a" \
      -DZLIB_INCLUDE_DIR="$prefix/include" &
  local png=$!
  windows_cmake_install "$s/libsdl2" "$b/sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_STATIC_PIC=OFF &
  local sdl=$!
  windows_cmake_install "$s/googletest" "$b/googletest" -Dgtest_disable_pthreads=OFF &
  local gtest=$!
  wait "$png"
  # FreeType reads compressed fonts with the zlib above (its own copy would clash with it).
  windows_cmake_install "$s/freetype" "$b/freetype" -DFT_REQUIRE_ZLIB=ON \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  wait "$sdl"
  windows_cmake_install "$s/libsdl2-ttf" "$b/sdl2-ttf" -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  wait "$gtest"
  touch "$cache/built"
}
