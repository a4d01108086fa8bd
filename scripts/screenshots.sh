#!/usr/bin/env bash
# Regenerates the editor's screenshots in docs/screenshots/ from a release build: the editor
# opens the sample project on a virtual X display (Xvfb), the windows are set out side by side
# and photographed from the display itself, so the OpenGL views come out as drawn. Settings go
# to a scratch folder, so your own layout, language and recent files are neither used nor
# touched. Usage: scripts/screenshots.sh [BUILD_DIR]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
out=docs/screenshots

# ---- What it needs ----
need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xdotool >/dev/null || need+=(xdotool)
[ -x /usr/bin/import ] && [ -x /usr/bin/convert ] || need+=(imagemagick)
if ((${#need[@]} > 0)); then
    echo "Installing: ${need[*]}"
    sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    export DEBIAN_FRONTEND=noninteractive
    $sudo apt-get update -q
    $sudo apt-get install -y -q --no-install-recommends "${need[@]}"
fi
# ImageMagick's own tools, never a stand-in earlier on the PATH.
import=/usr/bin/import
convert=/usr/bin/convert
if [ ! -x "$build/bin/roomyard" ] || [ ! -x "$build/bin/make_sample_project" ] ||
    [ ! -f "$build/samples/sample.tr4" ]; then
    scripts/build.sh release
fi
roomyard="$(cd "$build/bin" && pwd)/roomyard"
samples="$(cd "$build/samples" && pwd)"

# ---- A display of its own, and a scratch home for the settings ----
work="$(mktemp -d)"
mkdir -m 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8
unset WAYLAND_DISPLAY
screen_w=1280 screen_h=816
for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
        export DISPLAY=":$n"
        break
    fi
done
Xvfb "$DISPLAY" -screen 0 "${screen_w}x${screen_h}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
app_pid=""
cleanup() {
    if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
    kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 50); do
    xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
done

# ---- Windows by caption ----
# The id of the visible window whose caption matches the pattern (an extended regular
# expression), waiting up to 10 seconds; empty when none came.
window_id() {
    local id=""
    for _ in $(seq 40); do
        id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)" || true
        [ -n "$id" ] && break
        sleep 0.25
    done
    echo "$id"
}
main_window() { window_id '^Roomforge'; }

# Types keys into the main window (xdotool names: F7, alt+h, shift+Insert ...).
type_keys() {
    local main
    main="$(main_window)"
    xdotool windowraise "$main"
    xdotool windowfocus --sync "$main" 2>/dev/null || xdotool windowfocus "$main"
    for k in "$@"; do
        xdotool key "$k"
        sleep 0.4
    done
    sleep 1
}

# Closes a dialog as Escape does, when it is open.
dismiss() {
    local id
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)" || true
    [ -n "$id" ] || return 0
    xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
    xdotool key Escape
    sleep 1
}

place() {  # place PATTERN X Y: moves a window; a missing one is left out
    local id
    id="$(window_id "$1")"
    if [ -n "$id" ]; then xdotool windowmove "$id" "$2" "$3"; fi
}

# Writes the window as it is on the display to $out/NAME.png, optionally scaled to WIDTH.
shoot() {  # shoot PATTERN NAME [WIDTH]
    local id
    id="$(window_id "$1")"
    if [ -z "$id" ]; then
        echo "screenshots: no window matches '$1'; $2.png left as it was" >&2
        return 0
    fi
    xdotool windowraise "$id"
    # Active, as a user would have it: the animated textures preview only plays then.
    xdotool windowfocus "$id" 2>/dev/null || true
    sleep 1.5
    eval "$(xdotool getwindowgeometry --shell "$id")"
    crop "$X" "$Y" "$WIDTH" "$HEIGHT" "$2" "${3:-}"
}

crop() {  # crop X Y W H NAME [WIDTH]
    local x=$1 y=$2 w=$3 h=$4
    # Keep to the screen: a window may reach past its edge.
    if ((x < 0)); then w=$((w + x)) x=0; fi
    if ((y < 0)); then h=$((h + y)) y=0; fi
    if ((x + w > screen_w)); then w=$((screen_w - x)); fi
    if ((y + h > screen_h)); then h=$((screen_h - y)); fi
    local resize=()
    if [ -n "${6:-}" ]; then resize=(-resize "$6x>" -unsharp 0x0.6); fi
    "$import" -window root "$work/root.png"
    # 256 colours keep the files small and the pictures true enough; no time stamps or other
    # chunks that change with every run, so an unchanged window gives the same file.
    "$convert" "$work/root.png" -crop "${w}x${h}+${x}+${y}" +repage "${resize[@]}" \
        -dither FloydSteinberg -colors 256 -strip -define png:exclude-chunks=date,time \
        "PNG8:$out/$5.png"
    echo "$out/$5.png ($(stat -c %s "$out/$5.png") bytes)"
}

# ---- The editor with the sample project ----
mkdir -p "$out"
# The sample project made afresh in a folder of a short name, which the build window and the
# build log show (and the build writes its level there, not into the build tree). The same
# name every run keeps unchanged pictures the same.
levels=/tmp/roomwright-samples
if mkdir "$levels" 2>/dev/null; then
    trap 'cleanup; rm -rf "$levels"' EXIT
else
    levels="$work/samples"
    mkdir "$levels"
fi
cp "$samples"/sample.tr4 "$samples"/sample_project.scp "$levels/"
"$(dirname "$roomyard")/make_sample_project" "$levels"
(cd "$levels" && exec "$roomyard" sample.rmw --room 1 --neighbour 2) >"$work/editor.log" 2>&1 &
app_pid=$!
if [ -z "$(main_window)" ]; then
    echo "screenshots: the editor did not open a window:" >&2
    cat "$work/editor.log" >&2
    exit 1
fi
sleep 3

# Every tool window in a place of its own around a larger main window, left to right.
main="$(main_window)"
xdotool windowmove "$main" 418 0
xdotool windowsize "$main" 608 560
place '^Room Manager$' 0 0
place '^Primary geometry Edit$' 0 260
place '^Portals View Manager$' 0 483
place '^Secoundary Geometry Edit$' 214 0
place '^Sector Properties$' 214 322
place '^Tools Bar$' 214 668
place '^Render Options$' 418 566
place '^Selected Textures$' 1028 0
place '^Static Mesh Manager$' 1028 234
sleep 1
# The textured view, turned a little to look down into the room.
type_keys F7 Prior Prior Prior Prior Prior Prior
sleep 1

crop 0 0 "$screen_w" "$screen_h" editor 900

for pair in \
    '^Roomforge:main_window' \
    '^Room Manager$:room_manager' \
    '^Primary geometry Edit$:primary_geometry' \
    '^Secoundary Geometry Edit$:secondary_geometry' \
    '^Portals View Manager$:portal_views' \
    '^Sector Properties$:sector_properties' \
    '^Render Options$:render_options' \
    '^Tools Bar$:tools_bar' \
    '^Selected Textures$:selected_textures' \
    '^Static Mesh Manager$:static_mesh_manager'; do
    shoot "${pair%%:*}" "${pair##*:}"
done

# Windows opened from the menus. Modal ones are closed with Escape before the next.
type_keys alt+t 1
shoot '^(Texture Panel 1|TEXTURA# [0-9]+)$' texture_panel 440
type_keys alt+t a
shoot '^Animated Textures$' animated_textures

modal() {  # modal PATTERN NAME WIDTH KEYS...: opens a dialog, photographs it and closes it
    local pattern=$1 name=$2 width=$3
    shift 3
    type_keys "$@"
    shoot "$pattern" "$name" "$width"
    dismiss "$pattern"
}
modal '^Building new playable level$' build_window '' F10
modal '^freadme$' readme 640 F1
modal '^Config options$' config '' alt+f c
modal '^About Roomwright$' about '' alt+h a
modal '^Add New Room$' add_room '' shift+Insert
modal '^Enter the room range to render$' render_level '' alt+r Up Return
modal '^Automatic Room Linking$' room_linking '' alt+r Up Up Up Up Return

type_keys alt+h Down Return
shoot '^Keys Guide\.$' keys_guide 640

type_keys alt+h Up Return
shoot '^Select a language or Press Shift\+F2$' language 640
dismiss '^About Roomwright$'  # the last Help item, while Language is not there

# A build of the sample project into the scratch folder, and its log.
type_keys F10
dialog="$(window_id '^Building new playable level$')"
if [ -n "$dialog" ]; then
    xdotool windowfocus --sync "$dialog" 2>/dev/null || xdotool windowfocus "$dialog"
    xdotool key Return
    sleep 8
fi
shoot '^Building playable Level\.\.\.$' build_log

echo "screenshots: done; $(du -ch "$out"/*.png | tail -n 1 | cut -f1) in $out"
