#!/usr/bin/env bash
# Sets up, builds and starts the game. Without a display it says so and plays the headless demo.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh release orvello
game=build/release/orvello
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$game" "$@"
fi
echo "run: no display (neither DISPLAY nor WAYLAND_DISPLAY is set): the scripted player plays one match headless instead"
exec "$game" --headless --autoplay --map 0 --seed 12 "$@"
