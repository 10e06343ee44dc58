#!/usr/bin/env bash
# ./handheld gallery on a handheld of its own (its state beside the build,
# the build shared): every screen's picture at both sizes, of the screen's
# size, and none blank or the same as another (a screen that did not come
# leaves the one before it, or nothing).
#   gallery_test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
ROOT=$1 BUILD=$2
STATE="$BUILD/tests/handheld/gallery-state"
OUT="$BUILD/tests/handheld/gallery"
mkdir -p "$STATE"
ln -sfn "$BUILD" "$STATE/build"
rm -rf "$OUT"
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# Every screen a person meets: the Today screen with the bar (skin, GDI)
# and the item's menu, the popup without and with its menu bar, the torch,
# Cfg's five pages, a choice open, the input panel up, the value editors,
# and the English texts.
screens=(today today_gdi today_menu popup popup_menu_bar torch
         cfg_system cfg_view cfg_popup cfg_colours cfg_about cfg_choice cfg_input_panel
         editor_font editor_colour
         english_cfg_system english_cfg_view english_cfg_popup english_cfg_colours english_cfg_about
         english_cfg_choice english_editor_font english_today_menu english_popup_menu_bar)

HANDHELD_STATE=$STATE "$ROOT/handheld" gallery "$OUT" || fail "./handheld gallery exited with $?"
declare -A seen=()
for size in small:240x320 large:480x640; do
  for s in "${screens[@]}"; do
    f="$OUT/${s}_${size%%:*}.png"
    [ -f "$f" ] || { fail "no picture $f"; continue; }
    read -r geometry colours signature < <(identify -format '%wx%h %k %#\n' "$f")
    [ "$geometry" = "${size#*:}" ] || fail "$f is $geometry"
    # The torch is white all over; anything else shows more than one colour.
    if [ "$s" = torch ]; then
      [ "$(convert "$f" -format '%[fx:minima]' info:)" = 1 ] ||
        fail "$f is not the white screen"
    elif [ "$colours" -le 1 ]; then
      fail "$f is blank"
    fi
    [ -z "${seen[$signature]:-}" ] || fail "$f is the same as ${seen[$signature]}"
    seen[$signature]=$f
  done
done
echo "${#seen[@]} pictures checked"
[ $failures -eq 0 ]
