#!/usr/bin/env bash
# Runs the test of the real credential store against a Secret Service: a
# session bus and a gnome-keyring unlocked for this run only, kept in a
# temporary folder so the machine's own keyring is never touched.
#   scripts/test-keyring.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-${BUILD_DIR:-build}}
keyring_home=$(mktemp -d)
trap 'rm -rf "$keyring_home"' EXIT
export XDG_DATA_HOME="$keyring_home/data" XDG_CONFIG_HOME="$keyring_home/config" XDG_RUNTIME_DIR="$keyring_home/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
dbus-run-session -- bash -c '
  set -euo pipefail
  # A new login keyring, created and unlocked with a password of this run.
  eval "$(head -c 24 /dev/urandom | base64 | gnome-keyring-daemon --unlock --components=secrets)"
  export GNOME_KEYRING_CONTROL
  GLEBORA_KEYCHAIN_TEST=1 QT_QPA_PLATFORM=offscreen "$0/bin/tests_account" --gtest_filter="KeychainCredentialStoreTest.*"
' "$build"
