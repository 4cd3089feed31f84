# What the scripts beside it and .ci/run share. Sourced; leaves the shell in the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages GROUP...: installs whatever is missing of these groups of scripts/packages.
install_packages() {
  local package missing=() as_root=()
  for package in $(awk -v groups=" $* " '
      /^\[/ { wanted = index(groups, " " substr($0, 2, length($0) - 2) " "); next }
      wanted && !/^#/' scripts/packages); do
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing: ${missing[*]}"
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -q
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
}

# A compiler needs up to a gigabyte, so a small machine runs fewer than it has cores. MORVANE_JOBS overrides.
build_jobs() {
  [ -z "${MORVANE_JOBS:-}" ] || { echo "$MORVANE_JOBS"; return; }
  awk -v cores="$(nproc)" '/^MemTotal/ { n = int($2 / 1048576); print n < 1 ? 1 : n < cores ? n : cores }' /proc/meminfo
}

# build PRESET [CMAKE OPTION...] [-- TARGET...]
build() {
  local preset=$1 options=()
  shift
  while [ $# -gt 0 ] && [ "$1" != -- ]; do options+=("$1") && shift; done
  cmake --preset "$preset" --log-level=WARNING "${options[@]}" >/dev/null
  ninja -C "build/$preset" -j "$(build_jobs)" "${@:2}"
}
