#!/bin/sh
# Installs the Debian packages the game, its tools and its tests need, and only those that are missing.
# Safe to run again and again: when everything is there it prints nothing and changes nothing.
set -eu

PACKAGES="g++ make cmake pkg-config clang libclang-rt-14-dev \
libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev \
libbox2d-dev libpugixml-dev nlohmann-json3-dev libcli11-dev libvorbis-dev \
libgtest-dev libgmock-dev libbenchmark-dev \
fonts-dejavu-core xvfb xauth"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

echo "install-deps: installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    echo "install-deps: need root or sudo to install:$missing" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing
