#!/usr/bin/env bash
# Installs every Debian 12 package the build, the tests and the application need.
# Safe to run again: apt-get skips what is already there, and nothing runs when
# every package is installed.
set -euo pipefail

packages=(
  # toolchain
  g++ cmake ninja-build ccache pkg-config git lld
  # libraries
  qt6-base-dev qt6-base-dev-tools libqt6svg6 qt6-pdf-dev qt6-charts-dev qt6-positioning-dev
  qcoro-qt6-dev qtkeychain-qt6-dev
  libsqlite3-dev sqlite3 libssl-dev openssl libcsv-dev libicu-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev libgeographiclib-dev
  # run time: platform plug-ins, fonts
  qt6-qpa-plugins libqt6sql6-sqlite libsecret-1-0
  # image readers beyond png/jpeg/gif/bmp (the logo picker offers webp)
  qt6-image-formats-plugins
  fonts-noto-core fonts-roboto fonts-material-design-icons-iconfont fonts-dejavu-core
  # the toolkit's own texts (context menus, standard buttons) in the interface's language
  qt6-translations-l10n
  # tests and looking at what was built
  xvfb xauth x11-utils imagemagick poppler-utils python3
  # the real credential store's test: a session bus and a Secret Service
  dbus gnome-keyring
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
