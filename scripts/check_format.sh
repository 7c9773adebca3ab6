#!/usr/bin/env bash
# Fails when clang-format (clang-format 14, the repository's .clang-format) would change a tracked
# C++ file, and prints each difference it finds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh clang-format
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
