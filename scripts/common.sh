# Shared by scripts/run, scripts/test, scripts/bench and scripts/fuzz:
# install what a fresh Debian 12 machine lacks, then configure and build
# into build/ (BUILD_DIR elsewhere; CMAKE_BUILD_PARALLEL_LEVEL caps the
# build's jobs on a shared machine).
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BUILD_DIR:-$ROOT/build}"
JOBS="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

# What building and running the programs needs.
RUN_PACKAGES=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-l10n-tools libgl-dev
              libx11-dev libcups2-dev fonts-dejavu-core)
# What the tests, the benchmarks, the sanitizer and fuzz builds and the
# printing tests need besides.
TEST_PACKAGES=(xvfb xauth libxcb1-dev libbenchmark-dev clang libclang-rt-14-dev xclip python3 fluxbox
               cups printer-driver-cups-pdf poppler-utils)
PACKAGES=("${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}")

# suite_install [PACKAGE...]: installs those of the packages (all of them
# when none is named) that are missing.
suite_install() {
    local wanted=("$@")
    [ ${#wanted[@]} -eq 0 ] && wanted=("${PACKAGES[@]}")
    local missing=()
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# suite_configure [CMAKE OPTION...]
suite_configure() {
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
}

# suite_build [CMAKE OPTION...]: configures and builds everything.
suite_build() {
    suite_configure "$@"
    cmake --build "$BUILD" --parallel "$JOBS"
}
