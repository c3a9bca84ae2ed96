#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UBSan) in
# build-fuzz and runs each one for a while, two at a time.
#
#   scripts/fuzz.sh [seconds per target, default 60] [target …]
#
# Each target starts from the seeds it writes itself (plus tests/fuzz/corpus/<name>
# when there is one) and keeps what it finds in build-fuzz/fuzz/<name>/corpus.
# An input that crashes, leaks, hangs or trips a sanitizer is saved as
# build-fuzz/fuzz/<name>/crash-… (or leak-, timeout-, oom-) and makes the script
# fail. The last lines give each target's executions and findings.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift || true
build=${FUZZ_BUILD:-build-fuzz}
jobs=${FUZZ_JOBS:-2}

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DZU_FUZZ=ON \
  "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$jobs" --target fuzzers

targets=("$@")
[ ${#targets[@]} -gt 0 ] || mapfile -t targets < "$build/tests/fuzz/fuzzers.txt"

out=$(realpath "$build")/fuzz
for t in "${targets[@]}"; do
  mkdir -p "$out/$t/corpus"
  rm -rf "$out/$t/seeds" "$out/$t"/crash-* "$out/$t"/leak-* "$out/$t"/timeout-* "$out/$t"/oom-*
  ZU_FUZZ_WRITE_SEEDS="$out/$t/seeds" "$build/tests/fuzz/fuzz_$t"
  if [ -d "tests/fuzz/corpus/$t" ]; then cp -r "tests/fuzz/corpus/$t/." "$out/$t/seeds/"; fi
done

run_one() {
  local t=$1 dir=$out/$1
  # The target's own exit status is read from its log below.
  "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$dir/" "$dir/corpus" "$dir/seeds" >"$dir/log" 2>&1 || true
  echo "fuzz_$t done"
}
export -f run_one
export build out seconds
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'

failed=0
bad=0
echo
printf '%-8s %12s %8s %8s\n' target executions corpus findings
for t in "${targets[@]}"; do
  dir=$out/$t
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log" | tail -1)
  findings=$(find "$dir" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  corpus=$(find "$dir/corpus" -type f | wc -l)
  if [ -z "$execs" ]; then
    # No final statistics: the target died in a way libFuzzer could not report.
    findings=$((findings + 1))
    execs=?
  fi
  printf '%-8s %12s %8s %8s\n' "$t" "$execs" "$corpus" "$findings"
  if [ "$findings" -gt 0 ]; then
    failed=1
    bad=$((bad + 1))
    echo "--- fuzz_$t log (end) ---"; tail -40 "$dir/log"
  fi
done
echo "${seconds} s a target; a target with findings fails"
echo "fuzzing: $((${#targets[@]} - bad)) passed, $bad failed"
exit $failed
