#!/usr/bin/env bash
# package_test.sh BUILD_DIR: makes the Debian package of the build with CPack in a fresh folder,
# checks its dependencies and files, unpacks it and runs the packaged editor from there.
set -euo pipefail
build="$1"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$stage/out" >"$stage/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$stage/cpack.log")"
deb="$(ls "$stage"/out/roomwright_*_amd64.deb)"

# The libraries the programs link (found by dpkg-shlibdeps) and those Qt and OpenGL load by name.
dpkg-deb -f "$deb" Package | grep -qx roomwright || fail "package name"
depends="$(dpkg-deb -f "$deb" Depends)"
for wanted in qt6-qpa-plugins libgl1-mesa-dri libjpeg62-turbo libqt6widgets6 libqt6gui6 \
    libqt6core6 zlib1g libglu1-mesa; do
    grep -q "$wanted" <<<"$depends" || fail "Depends lacks $wanted: $depends"
done

dpkg-deb -x "$deb" "$stage/root"
for file in usr/bin/roomyard usr/bin/cuecomp usr/bin/rwinfo usr/share/roomwright/solid.bmp \
    usr/share/roomwright/readme.txt usr/share/roomwright/about.jpg \
    usr/share/applications/roomwright.desktop usr/share/mime/packages/roomwright.xml \
    usr/share/icons/hicolor/scalable/apps/roomwright.svg; do
    [ -s "$stage/root/$file" ] || fail "the package lacks $file"
done

export XDG_CONFIG_HOME="$stage/config"
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
"$stage/root/usr/bin/roomyard" --check-data >"$stage/check.txt" 2>&1 ||
    fail "the packaged roomyard: $(cat "$stage/check.txt")"
grep -qx "about.jpg: $stage/root/usr/share/roomwright/about.jpg" "$stage/check.txt" ||
    fail "the packaged roomyard found its files elsewhere: $(cat "$stage/check.txt")"
echo "$(basename "$deb") made, unpacked and run"
