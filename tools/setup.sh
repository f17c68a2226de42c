# Shared set-up of tools/run, tools/test and tools/bench: the Debian packages the build needs, installed with
# apt-get when missing, and the builds, whose output goes to a log under build/ (a failure shows its tail).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PACKAGES=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libpugixml-dev zlib1g-dev libssl-dev libasio-dev libfmt-dev
  libcli11-dev libpng-dev clang lld locales python3)
# Only tools/bench needs these: the peers the benchmarks compare with.
BENCH_PACKAGES=(libbox2d-dev liblua5.4-dev)
# Memory one compiler job takes at most, in MiB: a sanitizer build's, and any other's.
SANITIZER_JOB_MIB=1536
JOB_MIB=1024
# Set to print what the set-up does (tools/test); tools/run keeps its output to the game's report.
SETUP_SAY="${SETUP_SAY:-}"

say() { if [ -n "$SETUP_SAY" ]; then echo "$@"; fi; }

# quietly LOG COMMAND...: the command's output goes to the log; when it fails, the log's last lines go to
# standard error and the script ends with the command's exit code.
quietly() {
  local log="$1"; shift
  mkdir -p "$(dirname "$log")"
  if "$@" >>"$log" 2>&1; then return 0; else
    local code=$?
    echo "failed ($code): $* -- the last lines of $log:" >&2
    tail -n 40 "$log" >&2
    exit "$code"
  fi
}

# ensure_packages [extra packages...]
ensure_packages() {
  local missing=()
  for p in "${PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -eq 0 ]; then return 0; fi
  if [ "$(id -u)" -eq 0 ]; then
    local log="$ROOT/build/packages.log"
    say "installing: ${missing[*]} (log: $log)"
    export DEBIAN_FRONTEND=noninteractive
    quietly "$log" apt-get update -qq
    quietly "$log" apt-get install -y -qq --no-install-recommends "${missing[@]}"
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

# jobs [MiB per job]: the parallel jobs that fit the machine now, one per core as far as the memory free now
# (MemAvailable of SETUP_MEMINFO, /proc/meminfo by default) holds a job each, at least one; JOBS=N chooses N
# instead.
jobs() {
  if [ -n "${JOBS:-}" ]; then
    if ! [[ "$JOBS" =~ ^[1-9][0-9]*$ ]]; then
      echo "JOBS takes a whole number of jobs from 1, not '$JOBS'" >&2
      exit 2
    fi
    echo "$JOBS"
    return 0
  fi
  local per="${1:-$JOB_MIB}" cores free fit
  cores="$(nproc 2>/dev/null || echo 4)"
  free="$(awk '/^MemAvailable:/ { print int($2 / 1024) }' "${SETUP_MEMINFO:-/proc/meminfo}" 2>/dev/null || true)"
  [ -n "$free" ] || { echo "$cores"; return 0; }
  fit=$((free / per))
  [ "$fit" -ge 1 ] || fit=1
  echo $((fit < cores ? fit : cores))
}

# configure_build DIR [cmake args...]: configures and builds the tree with jobs "$BUILD_JOB_MIB" (JOB_MIB when
# unset) each; the output goes to DIR/build.log.
configure_build() {
  local dir="$1"; shift
  local log="$dir/build.log" count
  mkdir -p "$dir"
  : >"$log"
  quietly "$log" cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
  count="$(jobs "${BUILD_JOB_MIB:-$JOB_MIB}")"
  say "building $dir with $count jobs (log: $log)"
  quietly "$log" cmake --build "$dir" -j "$count"
}
