#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in build-fuzz/ and runs them all at
# once, each for FUZZ_SECONDS (60 unless set). A crash, a sanitizer report or a broken
# property fails the run; the input that did it is kept in build-fuzz/runs/<target>/.
# Names of targets as arguments run only those.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash scripts/install-deps.sh

seconds=${FUZZ_SECONDS:-60}
jobs=${STAVELL_JOBS:-$(nproc)}
build=build-fuzz
targets=("$@")
((${#targets[@]})) || targets=(settings load-file aircraft-cfg weight-answer)

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DSTAVELL_FUZZ=ON -DSTAVELL_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target stavell_fuzzers

# Seeds: the demo files and fuzz/corpus/. The aircraft.cfg target reads an aircraft.cfg,
# a NUL and a load file, so each demo aircraft.cfg also goes with one of the load files.
seed() {
    local target=$1 dir=$2
    rm -rf "$dir"
    mkdir -p "$dir"
    cp fuzz/corpus/"$target"/* "$dir"/
    case "$target" in
    settings) cp demo/stavell.ini "$dir"/demo-stavell.ini ;;
    aircraft-cfg)
        local loads=(fuzz/corpus/load-file/*) n=0 cfg name
        for cfg in demo/sim/aircraft/*/aircraft.cfg; do
            name=$(basename "$(dirname "$cfg")" | tr ' ' '-')
            cp "$cfg" "$dir/$name.cfg"
            { cat "$cfg"; printf '\0'; cat "${loads[n % ${#loads[@]}]}"; } >"$dir/$name-loaded.cfg"
            n=$((n + 1))
        done
        ;;
    esac
}

pids=()
for t in "${targets[@]}"; do
    run="$build/runs/$t"
    mkdir -p "$run/corpus"
    rm -f "$run"/crash-* "$run"/leak-* "$run"/timeout-* "$run"/oom-* "$run/log"
    seed "$t" "$run/seeds"
    # The corpus found so far stays in runs/<target>/corpus for the next run.
    "$build/fuzz/fuzz-$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -dict="fuzz/$t.dict" -artifact_prefix="$run/" -print_final_stats=1 \
        "$run/corpus" "$run/seeds" >"$run/log" 2>&1 &
    pids+=($!)
done

passed=0
failed=0
for i in "${!targets[@]}"; do
    t=${targets[i]}
    run="$build/runs/$t"
    if wait "${pids[i]}"; then
        passed=$((passed + 1))
        echo "fuzz-$t: passed, $(sed -n 's/^stat::number_of_executed_units: *//p' "$run/log") inputs in ${seconds} s"
    else
        failed=$((failed + 1))
        echo "fuzz-$t: FAILED"
        grep -E -A12 '^(==[0-9]+==ERROR|Property broken|.*runtime error)' "$run/log" | cut -c1-300 | head -30 || tail -30 "$run/log"
        for artifact in "$run"/crash-* "$run"/leak-* "$run"/timeout-* "$run"/oom-*; do
            [[ -e $artifact ]] || continue
            echo "input kept as $artifact; its first bytes:"
            head -c 400 "$artifact" | od -A d -c | head -20
            echo "again: $build/fuzz/fuzz-$t $artifact"
        done
    fi
done
echo "fuzz: $passed passed, $failed failed"
((failed == 0))
