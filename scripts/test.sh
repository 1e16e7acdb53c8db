#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless.
# Conventions and the other scripts: docs/DEVELOPING.md.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-deps.sh
./scripts/build.sh
export QT_QPA_PLATFORM=offscreen
cd "${BUILD_DIR:-build}"
# Many tests spend much of their time waiting (on timers, windows and the
# demo service), so a few more jobs than cores keep small machines busy.
ctest --output-on-failure -j"${CTEST_JOBS:-$(( $(nproc) + 4 ))}" "$@"
