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
"$@"
rc=$?
rm -rf "$scratch"
exit $rc
