#!/usr/bin/env bash
# The main job: builds the plugin and xarc-check (installing the Debian
# packages first when any is missing) and checks a sample request with it.
#
#   bash tools/run-main.sh [xarc-check options] [REQUEST.xml]
#
# Without arguments it checks tests/data/requests/anfrage_12.xml. Paths in
# the arguments are taken from the folder the command is called in.
# XARC_MAIN_BUILD names another build folder (default build/main).
set -euo pipefail
caller="$(pwd)"
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "${root}"

bash tools/install-deps.sh

build="${XARC_MAIN_BUILD:-build/main}"
case "${build}" in
  /*) ;;
  *) build="${root}/${build}" ;;
esac
cmake -S . -B "${build}" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DXARC_BUILD_TESTS=OFF -DXARC_BUILD_BENCH=OFF >/dev/null
cmake --build "${build}" --target xarc-check -j "${XARC_JOBS:-$(nproc)}" >/dev/null

if [ $# -eq 0 ]; then
  set -- "${root}/tests/data/requests/anfrage_12.xml"
fi

cd "${caller}"
exec "${build}/bin/xarc-check" "$@"
