#!/usr/bin/env bash
# Builds everything and runs every test without a display.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "${VELMARK_BUILD_DIR:-$root/build}"
ctest --output-on-failure -j "$(nproc)"
