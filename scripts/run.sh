#!/usr/bin/env bash
# Builds the editor and starts it; arguments are passed on (files to open).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/build.sh" --target velmark
exec "${VELMARK_BUILD_DIR:-$root/build}/velmark" "$@"
