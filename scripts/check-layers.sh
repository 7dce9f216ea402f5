#!/usr/bin/env bash
# Prints the include graph of the folders under src/ and fails when a folder includes one of a higher layer,
# or when folders of one layer include each other in a cycle (allowed only inside the battle layer).
# Layers, lowest first; folders on one line form one layer.
set -euo pipefail
cd "$(dirname "$0")/.."
layers=(
  "platform"
  "backend"
  "profile"
  "audio services shop"
  "battlefield combat ai match editor"
  "menus"
  "app"
)
cycles_allowed="battlefield combat ai match editor"

declare -A rank
for i in "${!layers[@]}"; do
  for folder in ${layers[$i]}; do rank[$folder]=$i; done
done

edges=$(for dir in src/*/; do
  from=$(basename "$dir")
  { grep -rhoE '^#include "[a-z_]+/' "$dir" || true; } | sed -E 's/^#include "([a-z_]+)\//\1/' | sort -u |
    while read -r to; do if [ "$to" != "$from" ]; then echo "$from $to"; fi; done
done | sort -u)

status=0
echo "folder include graph (from -> to):"
while read -r from to; do
  [ -n "$from" ] || continue
  mark=""
  if [ -z "${rank[$from]:-}" ] || [ -z "${rank[$to]:-}" ]; then
    mark="  <- folder not in a layer (add it to scripts/check-layers.sh)"
    status=1
  elif (( rank[$to] > rank[$from] )); then
    mark="  <- includes a higher layer"
    status=1
  elif (( rank[$to] == rank[$from] )) && [[ " $cycles_allowed " != *" $from "* ]] &&
       grep -qx "$to $from" <<<"$edges"; then
    mark="  <- cycle inside a layer"
    status=1
  fi
  echo "  $from -> $to$mark"
done <<<"$edges"

if (( status == 0 )); then
  echo "layers: no include goes upwards; cycles only inside the battle layer"
else
  echo "layers: FAILED, see the marked lines" >&2
fi
exit $status
