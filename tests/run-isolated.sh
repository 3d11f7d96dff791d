#!/usr/bin/env bash
# Runs one test program with its own home, settings folder and temporary folder,
# so that no test reads or writes the user's real settings.
set -u
scratch=$(mktemp -d "${TMPDIR:-/tmp}/havrel-test.XXXXXX")
mkdir -p "$scratch/home" "$scratch/config" "$scratch/tmp"
export HOME="$scratch/home"
export XDG_CONFIG_HOME="$scratch/config"
export XDG_DATA_HOME="$scratch/home/.local/share"
export XDG_CACHE_HOME="$scratch/home/.cache"
export TMPDIR="$scratch/tmp"
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# Nothing a test starts may reach past this machine: the outside services and the
# broadcast and multicast targets point at loopback unless the test sets its own
# (port 9 on loopback refuses at once).
export HAVREL_GITHUB_API_URL="${HAVREL_GITHUB_API_URL:-http://127.0.0.1:9}"
export HAVREL_IMAGE_LIST_URL="${HAVREL_IMAGE_LIST_URL:-http://127.0.0.1:9/update?versions=all}"
export HAVREL_API_ADDR="${HAVREL_API_ADDR:-http://127.0.0.1:9/images}"
export HAVREL_DISCOVERY_ADDR="${HAVREL_DISCOVERY_ADDR:-127.0.0.1}"
export HAVREL_SQUEEZE_DISCOVERY_ADDR="${HAVREL_SQUEEZE_DISCOVERY_ADDR:-127.0.0.1}"
export HAVREL_HUE_SSDP_ADDR="${HAVREL_HUE_SSDP_ADDR:-127.0.0.1}"
# The program's own UDP sockets listen on loopback only.
export HAVREL_UDP_BIND_ADDR="${HAVREL_UDP_BIND_ADDR:-127.0.0.1}"
"$@"
rc=$?
rm -rf "$scratch"
exit $rc
