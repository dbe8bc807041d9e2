#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_image, SDL2_ttf, SDL2_mixer, FreeType, zlib,
# libpng, pugixml, RapidJSON) with emscripten from the Debian source packages of the versions installed on
# this machine, into a prefix cached outside the clone. The cache is keyed by those versions, emscripten's
# and this script's, so a second run only prints the prefix.
#
# Usage: scripts/web-deps.sh            prints the prefix on its last line
# Cache: $SNUGGLE_WEB_CACHE, else $XDG_CACHE_HOME/snuggle-paws-gala/web-deps, else ~/.cache/…
#
# Emscripten's own ports download at build time (and its Debian cache is frozen), so none is used.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
jobs=${JOBS:-4}
export NODE_PATH=/usr/share/nodejs

# Source package per library, read from the -dev package the native build installs.
dev_packages=(libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfreetype-dev zlib1g-dev
              libpng-dev libpugixml-dev rapidjson-dev)
versions=$(dpkg-query -W -f='${source:Package}=${source:Version}\n' "${dev_packages[@]}" emscripten | sort)
key=$( { echo "$versions"; sha256sum "$0" | cut -d' ' -f1; } | sha256sum | cut -c1-16)
cache_root=${SNUGGLE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/snuggle-paws-gala/web-deps}
prefix=$cache_root/$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

log() { echo "web-deps: $*" >&2; }
log "building the browser libraries into $prefix (a few minutes, once)"
mkdir -p "$cache_root"
work=$(mktemp -d "$cache_root/work.XXXXXX")
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
mkdir -p "$prefix/lib/pkgconfig" "$work/apt/lists/partial" "$work/apt/archives/partial"

# A private deb-src list with the machine's Debian URIs and suites; the system's apt state is untouched.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
for sources in /etc/apt/sources.list.d/*.sources; do
    awk -v codename="$codename" 'BEGIN { RS = ""; ORS = "\n\n" }
        $0 ~ "Suites:[^\n]*" codename && $0 ~ /Types:[^\n]*deb/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$sources"
done > "$work/apt/deb-src.sources"
[ -s "$work/apt/deb-src.sources" ] || { log "no Debian sources for $codename in /etc/apt/sources.list.d"; exit 1; }
apt_opts=(-o Dir::Etc::SourceList="$work/apt/deb-src.sources" -o Dir::Etc::SourceParts=/dev/null
          -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache::Archives="$work/apt/archives"
          -o Debug::NoLocking=1 -qq)
# Files under this user's home cannot be fetched by apt's sandbox user.
[ "$(id -u)" -ne 0 ] || apt_opts+=(-o APT::Sandbox::User=root)
apt-get "${apt_opts[@]}" update
mkdir -p "$work/src"
# The installed version when the archive still has its source, else the newest the archive serves.
fetch_source() { (cd "$work/src" && apt-get "${apt_opts[@]}" source --download-only "$1" >/dev/null 2>&1); }
for wanted in $(grep -v '^emscripten=' <<<"$versions"); do
    name=${wanted%%=*}
    fetch_source "$wanted" && continue
    fetched=""
    for version in $(apt-cache "${apt_opts[@]}" showsrc "$name" | sed -n 's/^Version: //p' | sort -rVu); do
        if fetch_source "$name=$version"; then
            fetched=$version
            break
        fi
    done
    [ -n "$fetched" ] || { log "no source package of $name can be fetched"; exit 1; }
    log "the source of $name ${wanted#*=} is gone from the archive; built from $fetched"
done
for dsc in "$work"/src/*.dsc; do
    name=$(basename "$dsc" .dsc)
    dpkg-source --no-check -x "$dsc" "$work/src/${name%%_*}" >/dev/null
done

export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH=
cmake_common=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix"
              -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix")

build() { # name source-folder cmake-options…
    local name=$1 src=$2
    shift 2
    log "$name"
    emcmake cmake -S "$src" -B "$work/build/$name" "${cmake_common[@]}" "$@" >"$work/$name.log" 2>&1 &&
        cmake --build "$work/build/$name" -j "$jobs" >>"$work/$name.log" 2>&1 &&
        cmake --install "$work/build/$name" >>"$work/$name.log" 2>&1 ||
        { log "$name failed; its log:"; tail -40 "$work/$name.log" >&2; return 1; }
}

zlib() {
    log zlib
    (cd "$work/src/zlib" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j "$jobs" install) \
        >"$work/zlib.log" 2>&1 || { log "zlib failed"; tail -40 "$work/zlib.log" >&2; return 1; }
}

libpng() {
    build libpng "$work/src/libpng1.6" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
        -DPNG_HARDWARE_OPTIMIZATIONS=OFF -Dld-version-script=OFF
}

freetype() {
    build freetype "$work/src/freetype" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

sdl_family() {
    build sdl2 "$work/src/libsdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
    build sdl2-image "$work/src/libsdl2-image" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
        -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_AVIF=OFF \
        -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF \
        -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
        -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF &
    local image=$!
    build sdl2-mixer "$work/src/libsdl2-mixer" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
        -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF \
        -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
        -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF &
    local mixer=$!
    wait "$zlib_family_job"
    build sdl2-ttf "$work/src/libsdl2-ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
    wait "$image"
    wait "$mixer"
}

# SDL2's configure is the long pole and runs alone; the small libraries build beside it.
# FreeType and libpng both need zlib.
(zlib && { freetype & freetype_only=$!; libpng & libpng_only=$!; wait "$freetype_only" && wait "$libpng_only"; }) &
zlib_family_job=$!
build pugixml "$work/src/pugixml" -DPUGIXML_BUILD_TESTS=OFF &
pugixml_job=$!
build rapidjson "$work/src/rapidjson" -DRAPIDJSON_BUILD_DOC=OFF -DRAPIDJSON_BUILD_EXAMPLES=OFF \
    -DRAPIDJSON_BUILD_TESTS=OFF -DRAPIDJSON_BUILD_THIRDPARTY_GTEST=OFF &
rapidjson_job=$!
sdl_family
wait "$pugixml_job"
wait "$rapidjson_job"

# The SDL add-on libraries write no .pc files for static builds; the game's CMake finds them through these.
write_pc() { # name version libs requires
    cat >"$prefix/lib/pkgconfig/$1.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $1
Description: $1 (static, emscripten)
Version: $2
Requires: $4
Libs: -L\${libdir} $3
Cflags: -I\${includedir}/SDL2
EOF
}
version_of() { sed -n "s/^$1=\([0-9.]*\).*/\1/p" <<<"$versions"; }
write_pc SDL2_image "$(version_of libsdl2-image)" -lSDL2_image sdl2
write_pc SDL2_ttf "$(version_of libsdl2-ttf)" "-lSDL2_ttf -lfreetype -lz" sdl2
write_pc SDL2_mixer "$(version_of libsdl2-mixer)" -lSDL2_mixer sdl2

echo "$versions" >"$prefix/.complete"
log "done"
echo "$prefix"
