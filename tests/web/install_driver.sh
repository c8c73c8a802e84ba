# Installs the browser tests' driver (puppeteer-core, pinned by package-lock.json) into the
# cache, once per lock file, and prints the node_modules folder; sourced by tests/web/run.sh.
# shellcheck shell=bash
web_driver_modules() {
  local here key dir
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  key=$(cat "$here/package.json" "$here/package-lock.json" | sha256sum | cut -c1-16)
  dir="${XDG_CACHE_HOME:-$HOME/.cache}/veltoro/web-test-driver-$key"
  if [ ! -f "$dir/installed" ]; then
    rm -rf "$dir"
    mkdir -p "$dir"
    cp "$here/package.json" "$here/package-lock.json" "$dir/"
    # No install scripts: puppeteer-core downloads nothing; Debian's chromium is the browser.
    (cd "$dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >&2)
    touch "$dir/installed"
  fi
  echo "$dir/node_modules"
}
