#!/usr/bin/env bash
# Configures and builds into build/ (or $VELMARK_BUILD_DIR). Warnings are errors under CI.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup-deps.sh"
build="${VELMARK_BUILD_DIR:-$root/build}"
werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMARK_WERROR=$werror >/dev/null
cmake --build "$build" "$@"
