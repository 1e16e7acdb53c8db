#!/usr/bin/env bash
# Vendors the geographic map's base layer into resources/html/gis/lib/ once:
# Natural Earth's 1:50m land outline (world-atlas, public domain) wrapped as a
# script, so that the page needs no fetch from file://, and topojson-client.
# The results are committed; a build needs no network.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
OUT="$ROOT/resources/html/gis/lib"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

mkdir -p "$OUT"
cd "$WORK"
npm pack --silent world-atlas@2.0.2 topojson-client@3.1.0 >/dev/null
mkdir atlas client
tar -xzf world-atlas-2.0.2.tgz -C atlas
tar -xzf topojson-client-3.1.0.tgz -C client

{
  printf '// Natural Earth 1:50m land, world-atlas 2.0.2 (public domain).\n'
  printf 'var WORLD_TOPO = '
  tr -d '\n' < atlas/package/land-50m.json
  printf ';\n'
} > "$OUT/world-land-50m.js"
cp client/package/dist/topojson-client.min.js "$OUT/topojson-client.min.js"
cp atlas/package/LICENSE "$OUT/LICENSE.world-atlas"
cp client/package/LICENSE "$OUT/LICENSE.topojson-client"
echo "vendored into $OUT"
