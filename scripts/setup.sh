#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Lexiweave needs.
# Idempotent; works as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libsqlite3-dev sqlite3 libssl-dev
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-svg-dev qt6-webengine-dev
  qt6-qpa-plugins qt6-image-formats-plugins libgl-dev libglx-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libmd4c-dev libmd4c-html0-dev libcmark-dev
  xvfb xauth imagemagick fonts-dejavu-core
  chromium tidy translate-toolkit gettext qt6-documentation-tools shared-mime-info
)

if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
