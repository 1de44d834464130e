#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: with g++ once plain and once
# under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer, then with clang;
# last, each fuzz target for a minute (scripts/fuzz.sh). STAVELL_JOBS caps the build jobs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen
jobs=${STAVELL_JOBS:-$(nproc)}
export STAVELL_JOBS=$jobs

start=$SECONDS
# Each stage's time, the last one's also when it fails.
stage() {
    if [[ -n ${stage_name:-} ]]; then
        echo "== $stage_name took $((SECONDS - start)) s"
    fi
    stage_name=$1
    start=$SECONDS
    [[ -z $stage_name ]] || echo "== $stage_name"
}
trap 'stage ""' EXIT

stage "g++"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTAVELL_BENCH=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

stage "g++ with sanitizers"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DSTAVELL_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
# Every report fails its test: the build stops at the first ASan or UBSan report
# (-fno-sanitize-recover=all), and a leak found at exit makes the exit status non-zero.
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"

stage "clang"
cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DSTAVELL_BENCH=ON >/dev/null
cmake --build build-clang -j "$jobs"
ctest --test-dir build-clang --output-on-failure -j "$jobs"

stage "fuzzing"
bash scripts/fuzz.sh
