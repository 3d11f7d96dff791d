#!/usr/bin/env bash
# Installs, builds and runs every test with CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
# Each test runs once: a test that fails the first time has found a fault, in
# the program or in the test, and a retry would hide it.
ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 600
