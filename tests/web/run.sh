#!/usr/bin/env bash
# The browser tests, after scripts/web has built build/web: the page end to end in Debian's
# headless chromium (e2e.cjs), against the Linux build's main menu frame and read with its
# table_dump. The driver (puppeteer-core, pinned by package-lock.json) is installed into the
# cache; node_modules never lands in the clone.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/packages.sh"
source "$root/tests/web/install_driver.sh"
modules=$(web_driver_modules)
# The Linux build whose frame and table reader the page is checked with.
linux=${VELTORO_LINUX_BUILD:-$root/build/test}
build_into "$linux" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTORO_WERROR=ON >/dev/null
shots=$(mktemp -d /tmp/veltoro-web-shots.XXXXXX)
trap 'rm -rf "$shots"' EXIT
SDL_VIDEODRIVER=dummy "$linux/tests/screenshots" "$shots" >/dev/null
NODE_PATH="$modules" node "$root/tests/web/e2e.cjs" "$root/build/web" "$shots/main_menu.png" \
  "$linux/tests/table_dump" "$@"
