#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what .clang-format makes of it.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null 2>&1; then
    echo "format: clang-format not found" >&2
    exit 1
fi

mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -E '^(source|tests|bench|fuzz|tools)/')
# Starting clang-format costs far more than checking a file, so it checks the files in batches,
# shared out over every core; only a batch that fails is checked again file by file, to name
# each file that differs on a line of its own (a file deleted but not yet committed is skipped).
mapfile -t bad < <(printf '%s\0' "${files[@]}" | xargs -0 -r -n 64 -P "$(nproc)" sh -c '
    clang-format --dry-run --Werror "$@" >/dev/null 2>&1 && exit 0
    for f; do
        [ -f "$f" ] || continue
        clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || printf "%s\n" "$f"
    done' sh | sort)

if [ ${#bad[@]} -gt 0 ]; then
    printf 'format: not formatted (run clang-format -i on them):\n' >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
fi
echo "format: ${#files[@]} files clean"
