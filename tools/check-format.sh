#!/usr/bin/env bash
# Checks that every C++ source of the repository is formatted by .clang-format.
# Files whose first lines carry the marker "@generated" are written by a script
# and left as it writes them.
set -euo pipefail
cd "$(dirname "$0")/.."

format=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "${format}" ]; then
  echo "clang-format is not installed (bash tools/install-deps.sh installs it)" >&2
  exit 2
fi

files=()
while IFS= read -r -d '' file; do
  if ! head -n 3 "${file}" | grep -q "@generated"; then
    files+=("${file}")
  fi
done < <(git ls-files -z -- '*.h' '*.hpp' '*.cpp' '*.cc')

"${format}" --dry-run -Werror "${files[@]}"
echo "format check: ${#files[@]} files formatted"
