#!/usr/bin/env bash
# Installs what is missing, builds the client and the local demo game server, starts the
# server on loopback and runs the client against it. Extra arguments go to the client;
# PORTAL_DEMO_SERVER_ARGS go to the server (for example "--pace fast --seed 7"). With
# "--tlmn-controller BoardManager" the server's Tiến lên tables speak that controller's reading.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/release"

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPORTAL_TESTS=OFF >/dev/null
cmake --build "$build" --target portal-client portal-demo-server

port=${PORTAL_DEMO_PORT:-8765}
# The demo's web side (the country lookup, the version file, the bundles, its pages) on the next port.
web_port=$((port + 1))
reading=()
args=("$@")
for ((i = 0; i + 1 < ${#args[@]}; i++)); do
  if [[ ${args[i]} == --tlmn-controller && ${args[i + 1]} == BoardManager ]]; then
    reading=(--tlmn-reading board)
  fi
done
# shellcheck disable=SC2086 # the server's options are split into words on purpose
"$build/tools/demo_server/portal-demo-server" --port "$port" --web-port "$web_port" "${reading[@]}" ${PORTAL_DEMO_SERVER_ARGS:-} &
server=$!
trap 'kill $server 2>/dev/null || true; wait $server 2>/dev/null || true' EXIT
sleep 0.3
"$build/app/portal-client" --server "ws://127.0.0.1:$port/ws/gameServer" \
  --game-data "http://127.0.0.1:$web_port/gamedata/" "$@"
