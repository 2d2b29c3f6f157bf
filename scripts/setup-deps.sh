#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
# libqt6svg6 draws the toolbar icons; fonts-dejavu-core gives the offscreen tests and printing a font;
# dpkg-dev (dpkg-shlibdeps), file, desktop-file-utils, appstream and lintian make and check the Debian
# package. qt6-webengine-dev builds the preview's engine plugin, whose pages render in the helper process
# of libqt6webenginecore6-bin (on the offscreen platform too, so the tests need no X server).
packages=(cmake ninja-build g++ pkg-config qt6-base-dev libqscintilla2-qt6-dev libgl-dev
          libgtest-dev libbenchmark-dev libtidy-dev libzstd-dev poppler-utils libqt6svg6 fonts-dejavu-core
          qt6-qpa-plugins dpkg-dev file desktop-file-utils appstream lintian
          qt6-webengine-dev libqt6webenginecore6-bin)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
