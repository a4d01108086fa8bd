#!/usr/bin/env bash
# install_test.sh BUILD_DIR VERSION: installs the build under a fresh DESTDIR with the prefix
# /usr, as the Debian package does, and checks what landed there and that it runs there.
set -euo pipefail
build="$1"
version="$2"
stage="$(mktemp -d)"
trap 'rm -rf "$stage"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

DESTDIR="$stage/root" cmake --install "$build" --prefix /usr >"$stage/install.log"
usr="$stage/root/usr"

# Exactly the three programs, and everything the editor and the desktop need.
[ "$(ls "$usr/bin" | sort | tr '\n' ' ')" = "cuecomp roomyard rwinfo " ] ||
    fail "bin holds: $(ls "$usr/bin" | tr '\n' ' ')"
for file in share/roomwright/solid.bmp share/roomwright/readme.txt share/roomwright/about.jpg \
    share/roomwright/en.lng share/roomwright/fr.lng share/roomwright/de.lng share/roomwright/es.lng \
    share/applications/roomwright.desktop share/icons/hicolor/scalable/apps/roomwright.svg \
    share/mime/packages/roomwright.xml; do
    [ -s "$usr/$file" ] || fail "$file is missing or empty"
done
cmp -s "$usr/share/roomwright/about.jpg" "$build/bin/about.jpg" || fail "about.jpg differs"

# Each program answers --version and --help with success.
for program in roomyard cuecomp rwinfo; do
    "$usr/bin/$program" --version | grep -q "$version" || fail "$program --version"
    "$usr/bin/$program" --help | grep -q -- "--version" || fail "$program --help"
done
# cuecomp without arguments keeps its own usage text and exit code.
set +e
"$usr/bin/cuecomp" >"$stage/usage.txt"
code=$?
set -e
[ "$code" = 2 ] || fail "cuecomp without arguments exited $code"
grep -q "^Sintax: Cuecomp EmptyLevel Scriptfile Newlevel$" "$stage/usage.txt" || fail "usage"

# The installed editor starts (on the display when there is one) with settings of its own, and
# finds its files in the share folder, nothing being beside it.
export XDG_CONFIG_HOME="$stage/config"
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
"$usr/bin/roomyard" --check-data >"$stage/check.txt" 2>"$stage/check.err" ||
    fail "roomyard --check-data: $(cat "$stage/check.txt" "$stage/check.err")"
for name in solid.bmp readme.txt about.jpg en.lng fr.lng de.lng es.lng; do
    grep -qx "$name: $usr/share/roomwright/$name" "$stage/check.txt" ||
        fail "roomyard found $name elsewhere: $(cat "$stage/check.txt")"
done

# The file type: shared-mime-info reads the package's XML and maps *.rmw to it.
if command -v update-mime-database >/dev/null; then
    mkdir -p "$stage/mime/packages"
    cp "$usr/share/mime/packages/roomwright.xml" "$stage/mime/packages/"
    update-mime-database "$stage/mime"
    grep -q "application/x-roomwright-project:\*\.rmw" "$stage/mime/globs2" ||
        fail "the MIME database has no *.rmw"
fi
grep -qx "MimeType=application/x-roomwright-project;" "$usr/share/applications/roomwright.desktop" ||
    fail "the desktop entry does not open projects"
grep -qx "Exec=roomyard %f" "$usr/share/applications/roomwright.desktop" || fail "Exec"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$usr/share/applications/roomwright.desktop" || fail "desktop entry"
fi
echo "installed and ran from $usr"
