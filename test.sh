#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# builds the release programs, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
vantor_install_missing
vantor_make_test_locale
jobs=$(nproc)
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs" "$@"
