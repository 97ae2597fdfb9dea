#!/usr/bin/env bash
# Set-up, build, start and test of ORPA on a Debian 12 machine.
#   scripts/orpa.sh run    install what is needed, build, start the program
#   scripts/orpa.sh soak   build, then the end-to-end session 20 times beside busy loops on
#                          every core and the main suite 10 times (counts at the end)
#   scripts/orpa.sh test   install what is needed, build, run every test once (also under
#                          AddressSanitizer/UBSan and ThreadSanitizer, and the fuzz targets
#                          for a bounded time); any failure fails it
set -euo pipefail
cd "$(dirname "$0")/.."
# with_xserver: a virtual X server of its own for each end-to-end run.
source scripts/xserver.sh

PACKAGES=(cmake ninja-build g++ clang clang-format libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev qt6-translations-l10n libgl-dev fonts-dejavu-core unrtf locales
          xvfb xauth xdotool desktop-file-utils libxcb1-dev libreoffice-writer-nogui poppler-utils)
JOBS=$(nproc)
FUZZ_SECONDS=${ORPA_FUZZ_SECONDS:-30}

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

install_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
    fi
}

build_main() {
    cmake -S . -B build -G Ninja >/dev/null
    cmake --build build -j "$JOBS"
}

run_tests() {
    local status=0
    # Every C++ file as the project's .clang-format has it.
    bash scripts/check_format.sh || status=1
    build_main
    # Every test runs once: a failure fails the gate.
    ctest --test-dir build --output-on-failure -j "$JOBS" --timeout 600 -LE e2e || status=1

    # The program as a user runs it, on a virtual X server of its own.
    with_xserver ctest --test-dir build --output-on-failure --timeout 600 -L e2e || status=1

    # The toolkit-free libraries and their tests again, under the sanitizers.
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORPA_WITH_QT=OFF \
          -DORPA_SANITIZE=ON -DORPA_BENCH=OFF >/dev/null
    cmake --build build-asan -j "$JOBS"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir build-asan --output-on-failure -j "$JOBS" --timeout 900 || status=1

    # The same again under ThreadSanitizer: the map passes, the map job and the optimizer
    # search run on threads of their own. A report fails the test it came up in.
    cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORPA_WITH_QT=OFF \
          -DORPA_TSAN=ON -DORPA_BENCH=OFF >/dev/null
    cmake --build build-tsan -j "$JOBS"
    TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/scripts/tsan.supp" \
        ctest --test-dir build-tsan --output-on-failure -j "$JOBS" --timeout 900 || status=1

    # The fuzz targets, each for a bounded time; a crash fails the run.
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
          -DORPA_WITH_QT=OFF -DORPA_FUZZ=ON -DORPA_BENCH=OFF >/dev/null
    cmake --build build-fuzz -j "$JOBS"
    local passed=0 failed=0
    for f in build-fuzz/tests/fuzz/fuzz_*; do
        [ -x "$f" ] || continue
        local name corpus
        name=$(basename "$f")
        corpus="build-fuzz/corpus/$name"
        mkdir -p "$corpus"
        [ -d "tests/fuzz/corpus/$name" ] && cp -r "tests/fuzz/corpus/$name/." "$corpus/"
        echo "Fuzzing $name for ${FUZZ_SECONDS}s"
        if "$f" -max_total_time="$FUZZ_SECONDS" -timeout=10 -rss_limit_mb=2048 \
                -artifact_prefix="build-fuzz/$name-" "$corpus" >"build-fuzz/$name.log" 2>&1; then
            passed=$((passed + 1))
        else
            failed=$((failed + 1)); status=1
            tail -n 40 "build-fuzz/$name.log"
        fi
    done
    echo "fuzz: $passed passed, $failed failed"
    return $status
}

# The end-to-end session again and again with every core busy beside it, then the main suite
# again and again at -j of the cores. Every run is counted; a failed one fails the soak.
soak() {
    build_main
    local e2eRuns=${ORPA_SOAK_E2E:-20} suiteRuns=${ORPA_SOAK_SUITE:-10}
    local e2ePassed=0 e2eFailed=0 suitePassed=0 suiteFailed=0 busy=()
    mkdir -p build/soak
    for _ in $(seq 1 "$JOBS"); do (while :; do :; done) & busy+=($!); done
    trap 'kill "${busy[@]}" 2>/dev/null || true' EXIT
    for i in $(seq 1 "$e2eRuns"); do
        if with_xserver ctest --test-dir build --output-on-failure --timeout 600 -L e2e \
                >"build/soak/e2e-$i.log" 2>&1; then
            e2ePassed=$((e2ePassed + 1))
        else
            e2eFailed=$((e2eFailed + 1)); echo "end-to-end run $i failed: build/soak/e2e-$i.log"
        fi
    done
    kill "${busy[@]}" 2>/dev/null || true
    wait "${busy[@]}" 2>/dev/null || true
    trap - EXIT
    for i in $(seq 1 "$suiteRuns"); do
        if ctest --test-dir build --output-on-failure -j "$JOBS" --timeout 600 -LE e2e \
                >"build/soak/suite-$i.log" 2>&1; then
            suitePassed=$((suitePassed + 1))
        else
            suiteFailed=$((suiteFailed + 1)); echo "suite run $i failed: build/soak/suite-$i.log"
        fi
    done
    echo "end-to-end beside $JOBS busy loops: $e2ePassed passed, $e2eFailed failed"
    echo "main suite at -j $JOBS: $suitePassed passed, $suiteFailed failed"
    [ "$e2eFailed" = 0 ] && [ "$suiteFailed" = 0 ]
}

case "${1:-}" in
    run)  install_packages; build_main; exec ./build/orpa ;;
    test) install_packages; run_tests ;;
    build) install_packages; build_main ;;
    soak) install_packages; soak ;;
    *) echo "usage: $0 run|test|build|soak" >&2; exit 2 ;;
esac
