# GoogleTest built with emcc from Debian 12's source package, for the tests that run under node;
# sourced by scripts/web. Cached as the libraries are (packaging/web/deps.sh), under a key of its
# own, so the game's libraries do not depend on it.
# shellcheck shell=bash

web_test_sources=(
  "googletest 1.12.1-0.2"
)

# The cache folder for the current version (printed).
web_test_deps_dir() {
  local key
  key=$({
    printf '%s\n' "${web_test_sources[@]}"
    emcc --version | head -1
    cat "${BASH_SOURCE[0]}" "$root/packaging/web/toolchain.cmake"
  } | sha256sum | cut -c1-16)
  echo "${XDG_CACHE_HOME:-$HOME/.cache}/veltoro/web-test-deps-$key"
}

# Builds GoogleTest into $1/prefix, unless a finished build is there already.
web_build_test_deps() {
  local cache=$1
  [ -f "$cache/built" ] && return 0
  debian_fetch_sources "$cache" web_test_sources
  local prefix="$cache/prefix"  # where web_cmake_install installs
  rm -rf "$prefix" "$cache/build"
  mkdir -p "$cache/build"
  # One thread: the tests' programs have no pthreads.
  web_cmake_install "$cache/src/googletest" "$cache/build/googletest" -Dgtest_disable_pthreads=ON ||
    return 1
  touch "$cache/built"
}
