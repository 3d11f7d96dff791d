#!/usr/bin/env bash
# Installs, builds and starts havrel_installer (arguments go to the program).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec build/app/havrel_installer "$@"
