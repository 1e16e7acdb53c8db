#!/usr/bin/env bash
# Configures and builds wallclient into ./build (or $BUILD_DIR).
# Arguments name the targets to build (default: everything, tests included).
# Conventions and the other scripts: docs/DEVELOPING.md.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
source scripts/generator.sh
# shellcheck disable=SC2046
cmake $(wc_generator_args "$BUILD_DIR") -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-Release}" ${WC_CMAKE_ARGS:-} >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$BUILD_DIR" -j"$(nproc)" "${targets[@]}"
