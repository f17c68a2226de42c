# Shared set-up of tools/run, tools/test and tools/bench: the Debian packages
# the build needs, installed with apt-get when missing.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PACKAGES=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libpugixml-dev zlib1g-dev libssl-dev libasio-dev libfmt-dev
  libcli11-dev libpng-dev clang lld locales python3)
# Only tools/bench needs these: the peers the benchmarks compare with.
BENCH_PACKAGES=(libbox2d-dev liblua5.4-dev)

# ensure_packages [extra packages...]
ensure_packages() {
  local missing=()
  for p in "${PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -eq 0 ]; then return 0; fi
  if [ "$(id -u)" -eq 0 ]; then
    echo "installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "missing packages; run as root:" >&2
    echo "  apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
}

# The conversion tests check that a comma-decimal locale changes nothing.
ensure_test_locale() {
  locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return 0
  if [ "$(id -u)" -eq 0 ]; then
    localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "could not make de_DE.UTF-8; its test will skip" >&2
  fi
}

jobs() { nproc 2>/dev/null || echo 4; }

# configure_build DIR [cmake args...]
configure_build() {
  local dir="$1"; shift
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$(jobs)"
}
