#!/usr/bin/env bash
# Installs what is missing, builds and starts wallclient on the demo installation.
# Conventions and the other scripts: docs/DEVELOPING.md.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-deps.sh
./scripts/build.sh wallclient
exec "${BUILD_DIR:-build}/bin/wallclient" "$@"
