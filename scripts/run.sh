#!/usr/bin/env bash
# Installs, builds and starts Glebora.
#
# Without GLEBORA_API_BASE_URL, the application talks to glebora-standin, a
# local stand-in of the maker's web service on 127.0.0.1 (accounts kept, with
# hashed passwords, in ~/.local/share/Glebora/standin-accounts.json), so that
# registration and sign-in work on a machine that cannot reach the service.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
bin="${BUILD_DIR:-build}/bin"

if [ -z "${GLEBORA_API_BASE_URL:-}" ]; then
  url_file=$(mktemp)
  "$bin/glebora-standin" --url-file "$url_file" &
  standin_pid=$!
  trap 'kill "$standin_pid" 2>/dev/null || true; rm -f "$url_file"' EXIT
  for _ in $(seq 50); do
    [ -s "$url_file" ] && break
    kill -0 "$standin_pid" 2>/dev/null || { echo "glebora-standin did not start" >&2; exit 1; }
    sleep 0.1
  done
  [ -s "$url_file" ] || { echo "glebora-standin did not start in time" >&2; exit 1; }
  GLEBORA_API_BASE_URL=$(head -n1 "$url_file")
  export GLEBORA_API_BASE_URL
  echo "GLEBORA_API_BASE_URL is not set: using the local stand-in of the maker's service at $GLEBORA_API_BASE_URL"
  echo "(accounts created here exist only on this machine; set GLEBORA_API_BASE_URL to use the maker's service)"
  "$bin/Runner" "$@"
else
  exec "$bin/Runner" "$@"
fi
