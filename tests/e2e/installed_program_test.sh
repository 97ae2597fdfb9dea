#!/usr/bin/env bash
# The installed program: `cmake --install` into a fresh prefix puts the program, its two data
# files, the desktop entry and the icon there, and the program started from that prefix finds
# its data under share/orpa/bin and opens its main window on the X display.
# Usage: installed_program_test.sh BUILD_DIR   (needs DISPLAY and xdotool)
set -euo pipefail
build=$1
# Without a display (a plain ctest outside the test command's virtual X server) the test is
# skipped.
[ -n "${DISPLAY:-}" ] || { echo "no X display: skipped"; exit 77; }
work=$(mktemp -d)
app_pid=
cleanup() { [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/orpa share/orpa/bin/system.dat share/orpa/bin/systemsm.dat \
         share/applications/orpa.desktop share/icons/hicolor/scalable/apps/orpa.svg; do
    [ -f "$prefix/$f" ] || fail "$f is not installed"
done
[ -x "$prefix/bin/orpa" ] || fail "bin/orpa is not executable"
grep -qx 'Exec=orpa' "$prefix/share/applications/orpa.desktop" || fail "desktop entry does not start orpa"
grep -qx 'Icon=orpa' "$prefix/share/applications/orpa.desktop" || fail "desktop entry names no icon"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/orpa.desktop" || fail "desktop entry invalid"
fi

# Start it from the prefix with fresh settings and no build tree beside it: nothing may be found
# in the build folder (the copy lives elsewhere).
home="$work/home"; mkdir -p "$home/.config/ORPA"
# No language question and no system question: straight to the main window.
printf '[MultiLang]\nShowDialog=False\n[Options]\nShowNewQuery=False\n' > "$home/.config/ORPA/ORPA.ini"
HOME="$home" XDG_CONFIG_HOME="$home/.config" QT_QPA_PLATFORM=xcb "$prefix/bin/orpa" \
    >"$work/out.log" 2>&1 &
app_pid=$!

# The main window is titled "ORPA" and holds the four pages; a data file that could not be
# found would stop start-up with a message box instead (also titled ORPA, but small).
win=
for _ in $(seq 1 100); do
    kill -0 "$app_pid" 2>/dev/null || { cat "$work/out.log"; fail "the installed program ended"; }
    for w in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true); do
        eval "$(xdotool getwindowgeometry --shell "$w")"
        if [ "${WIDTH:-0}" -ge 900 ]; then win=$w; break 2; fi
    done
    sleep 0.2
done
[ -n "$win" ] || { cat "$work/out.log"; fail "no main window appeared"; }
name=$(xdotool getwindowname "$win"); [[ $name == ORPA* ]] || fail "main window title is \"$name\""

# File > Exit (the last entry of the menu) on the unchanged project ends the program and writes the settings (keys as a
# user presses them: there is no window manager to click a close button on).
xdotool windowfocus --sync "$win"
xdotool key --clearmodifiers alt+f
# The keys for the menu go once it is open: its list is a window of its own.
menu=
for _ in $(seq 1 100); do
    for w in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true); do
        if [ "$w" != "$win" ]; then menu=$w; break 2; fi
    done
    sleep 0.1
done
[ -n "$menu" ] || fail "the File menu did not open on alt+f"
xdotool key --clearmodifiers Up Return
for _ in $(seq 1 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.2; done
if kill -0 "$app_pid" 2>/dev/null; then fail "the program did not end after its window was closed"; fi
wait "$app_pid" || true
app_pid=
grep -q '^Units_Meters=' "$home/.config/ORPA/ORPA.ini" || fail "settings were not written at exit"
echo "installed program: 1 passed, 0 failed"
