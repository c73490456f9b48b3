#!/usr/bin/env bash
# Rebuilds content/resources/Korvane/NameData.yaml from the four lists in data/: each list becomes a
# text asset whose bytes are the list's JSON in the framework's binary form. Run it after editing a
# list; the game tests check that the shipped asset still holds exactly these lists.
#   tools/jsonpack/make_name_data.sh [path to vantor-jsonpack, default build/vantor-jsonpack]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
pack="${1:-$root/build/vantor-jsonpack}"
out="$root/content/resources/Korvane/NameData.yaml"
lists=(names firstNames middleNames places)

{
  echo "# The name lists of the generated leaderboard. Each text asset holds {\"content\": {\"names\": [...]}}"
  echo "# in the framework's binary JSON form, as Base64. Made by tools/jsonpack/make_name_data.sh from"
  echo "# tools/jsonpack/data/*.json: edit those and run it again rather than editing this file."
  echo "assets:"
  echo "  - type: Korvane::NameData"
  echo "    name: NameData"
  for list in "${lists[@]}"; do echo "    $list: NameData.$list"; done
  for list in "${lists[@]}"; do
    echo "  - type: engine::TextAsset"
    echo "    name: NameData.$list"
    echo "    bytes: $("$pack" "$root/tools/jsonpack/data/$list.json")"
  done
} > "$out.tmp"
mv "$out.tmp" "$out"
echo "wrote $out"
