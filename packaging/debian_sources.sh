# Fetching Debian 12 source packages by pinned version through a private apt state; sourced by
# packaging/windows/deps.sh and packaging/web/deps.sh.
# shellcheck shell=bash
#
# The private state has its own deb-src list, lists folder and cache, so the machine's own lists
# stay as they are; apt checks every file against the signed .dsc.

# Fetches each "package version" of the array named $2 into $1/src/<package>, skipping those
# already there.
debian_fetch_sources() {
  local cache=$1
  local -n debian_entries=$2
  local apt_dir="$cache/apt"
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" \
    "$cache/src"
  # The machine's own entries, as source entries: the same URIs, suites and keys.
  sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
    >"$apt_dir/sources.list.d/debian-src.sources"
  local apt_options=(-o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o Dir::Etc::SourceList=/dev/null -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache" -o Debug::NoLocking=1 -o APT::Sandbox::User=root)
  apt-get "${apt_options[@]}" update -qq
  local entry package version
  for entry in "${debian_entries[@]}"; do
    read -r package version <<<"$entry"
    [ -d "$cache/src/$package" ] && continue
    local work="$cache/src/.fetch-$package"
    rm -rf "$work"
    mkdir -p "$work"
    if ! (cd "$work" && apt-get "${apt_options[@]}" source -qq "$package=$version" >/dev/null); then
      echo "FAIL: cannot fetch the source of $package $version; Debian offers:" >&2
      apt-cache "${apt_options[@]}" showsrc "$package" | grep '^Version:' >&2 || true
      return 1
    fi
    local tree
    tree=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -1)
    [ -n "$tree" ] || { echo "FAIL: $package $version unpacked nothing" >&2; return 1; }
    mv "$tree" "$cache/src/$package"
    rm -rf "$work"
  done
}
