#!/usr/bin/env bash
# Installs what is needed, builds the desktop program with its demo project and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja
cmake --build build -j2 --target lexiweave
# The web views' sandbox refuses to run as root (containers, CI).
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
exec build/src/app/lexiweave "$@"
