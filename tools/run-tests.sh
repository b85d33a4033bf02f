#!/usr/bin/env bash
# Installs what is missing, builds the normal and the sanitizer configuration
# and runs every test in both, then the threaded tests under ThreadSanitizer
# (only their test binary is built). Exits non-zero on the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh

jobs=$(nproc)
for preset in default sanitize; do
  echo "== ${preset}: configure and build"
  cmake --preset "${preset}" >/dev/null
  cmake --build --preset "${preset}" -j "${jobs}"
  echo "== ${preset}: test"
  ctest --preset "${preset}" -j "${jobs}"
done

echo "== tsan: configure and build the threaded tests"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "${jobs}"
echo "== tsan: test"
ctest --preset tsan -j "${jobs}"
