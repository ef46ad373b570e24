#!/usr/bin/env bash
# Installs what is needed, configures, builds and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DLEXIWEAVE_BUILD_BENCH=ON
cmake --build build -j2
cd build
ctest --output-on-failure -j2 --timeout 600
