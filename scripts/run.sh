#!/usr/bin/env bash
# Installs what is needed, builds the desktop program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja
cmake --build build -j2
exec build/src/app/lexiweave "$@"
