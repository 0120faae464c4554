#!/usr/bin/env bash
# Builds the Debian package of the game (build/gemhaven_VERSION_ARCH.deb) on
# a Debian 12 machine: installs what the build and the packaging need,
# builds, and runs CPack on the build folder.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
# dpkg-shlibdeps works out the package's library dependencies.
if ! command -v dpkg-shlibdeps > /dev/null; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get install -y --no-install-recommends dpkg-dev
fi
BUILD_DIR=${BUILD_DIR:-build}
(cd "$BUILD_DIR" && cpack -G DEB)
ls -l "$BUILD_DIR"/gemhaven_*.deb
