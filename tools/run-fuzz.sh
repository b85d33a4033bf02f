#!/usr/bin/env bash
# Builds every fuzz target with clang as HACKING.md gives it and runs each
# from its seed corpus for a bounded time, a few at once, one worker each.
# New inputs go to a scratch folder; the committed corpus is only read.
# Fails on a crash, a leak, a sanitizer report, a timeout or running out of
# memory, and names the input that did it.
#
#   bash tools/run-fuzz.sh [seconds per target, default 20] [targets at once, default 4]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
parallel=${2:-4}
build=build/fuzz
artifacts="${build}/artifacts"

bash tools/install-deps.sh

start=${SECONDS}
echo "== fuzz: configure and build"
CC=clang CXX=clang++ cmake -S . -B "${build}" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DXARC_FUZZ=ON -DXARC_BUILD_TESTS=OFF -DXARC_BUILD_BENCH=OFF >/dev/null
cmake --build "${build}" -j 8

scratch=$(mktemp -d)
trap 'rm -rf "${scratch}"' EXIT
rm -rf "${artifacts}"

targets=()
for source in fuzz/fuzz_*.cpp; do
  targets+=("$(basename "${source}" .cpp)")
done

# run <target>: its log and its exit code in the scratch folder.
run() {
  local target=$1 code=0
  mkdir -p "${scratch}/${target}" "${artifacts}/${target}"
  "${build}/fuzz/${target}" -max_total_time="${seconds}" -timeout=10 -rss_limit_mb=2048 \
    -error_exitcode=77 -timeout_exitcode=78 -print_final_stats=1 \
    -artifact_prefix="${artifacts}/${target}/" \
    "${scratch}/${target}" "fuzz/corpus/${target}" >"${scratch}/${target}.log" 2>&1 || code=$?
  echo "${code}" >"${scratch}/${target}.code"
}

echo "== fuzz: ${#targets[@]} targets, ${seconds} s each"
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "${parallel}" ]; do
    sleep 1
  done
  run "${target}" &
done
wait

passed=0
failed=0
for target in "${targets[@]}"; do
  code=$(cat "${scratch}/${target}.code")
  log="${scratch}/${target}.log"
  # A report that let the run go on still counts.
  if [ "${code}" -ne 0 ] || grep -qE 'ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|runtime error:' "${log}"; then
    failed=$((failed + 1))
    echo "FAILED: ${target} (exit ${code})"
    # The report from its first line on, or the end of the log.
    report=$(awk '/ERROR:|runtime error:/ { on = 1 } on && n++ < 60' "${log}")
    echo "${report:-$(tail -n 40 "${log}")}"
    find "${artifacts}/${target}" -type f -printf 'artifact: %p\n'
  else
    passed=$((passed + 1))
    echo "ok: ${target}: $(grep -oE 'Done [0-9]+ runs' "${log}" | tail -n 1)"
  fi
done
echo "== fuzz: $((SECONDS - start)) s for configure, build and runs"
echo "fuzz: ${passed} passed, ${failed} failed"
[ "${failed}" -eq 0 ]
