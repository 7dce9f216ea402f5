#!/usr/bin/env bash
# Sets up, builds and starts the game. Without a display it says so and plays the headless demo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh release
game=build/release/orvello
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$game" "$@"
fi
echo "run: no display (neither DISPLAY nor WAYLAND_DISPLAY is set): playing the headless demo instead"
exec "$game" --headless --frames 1800 "$@"
