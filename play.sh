#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in a window. Options go to build/vantor.
set -euo pipefail
cd "$(dirname "$0")"
. tools/deps.sh
vantor_install_missing
cmake --preset release >/dev/null
cmake --build --preset release --target vantor
exec build/vantor "$@"
