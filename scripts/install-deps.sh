#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the asset generator need.
# Quick and silent when everything is already present. `install-deps.sh web` adds what the browser
# build and its test need (emscripten, Chromium and its WebDriver, dpkg-source for the libraries).
set -euo pipefail

packages=(
    build-essential cmake pkg-config git
    clang libclang-rt-14-dev
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
    libpugixml-dev rapidjson-dev zlib1g-dev libpng-dev libcairo2-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    default-jdk-headless
    festival festvox-us-slt-hts sox libsox-fmt-mp3 lame
    pocketsphinx pocketsphinx-en-us
    fonts-dejavu-core fonts-comic-neue fonts-lobster fonts-freefont-ttf fonts-liberation2
    fonts-cantarell fonts-quicksand fonts-comfortaa fonts-league-spartan fonts-sil-andika
    fonts-linuxlibertine
)
if [ "${1:-}" = "web" ]; then
    packages+=(emscripten chromium chromium-driver dpkg-dev)
fi

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "install-deps: need root or sudo to install packages" >&2; exit 1; }
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
