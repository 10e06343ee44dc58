#!/usr/bin/env bash
# The installation's view settings, on a handheld of its own (its state
# beside the build, the build shared): a large screen without view settings
# gets the large skin and the doubled font, a small one nothing, and stored
# settings stay as they are.
#   install_settings_test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
ROOT=$1 BUILD=$2
STATE="$BUILD/tests/handheld/install-state"
mkdir -p "$STATE"
ln -sfn "$BUILD" "$STATE/build"
export WINEPREFIX="$STATE/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
SETTINGS='HKLM\SOFTWARE\Microsoft\Today\Items\Lumora\Settings'
failures=0

# The installation is what ./handheld setup runs; everything around it
# reaches the handheld directly, so that only the case's setup installs.
install() { HANDHELD_STATE=$STATE "$ROOT/handheld" setup; }
store() {  # NAME TYPE DATA
  wine reg add "$SETTINGS" /v "$1" /t "$2" /d "$3" /f >/dev/null 2>&1
}
# The stored values, "name=data" each, sorted.
stored() {
  wine reg query "$SETTINGS" 2>/dev/null | tr -d '\r' |
    awk '$2 ~ /^REG_/ { print $1 "=" $3 }' | sort | tr '\n' ' '
}
check() {  # what expected found
  if [ "$2" = "$3" ]; then echo "ok: $1"
  else echo "FAILED: $1: expected '$2', found '$3'"; failures=$((failures + 1)); fi
}

install || { echo "FAILED: the handheld was not made"; exit 1; }
# Each case: the screen, what is stored before the installation (NAME TYPE
# DATA triples), what is stored after it. A profile written by a first
# Today screen is not a view setting.
cases=(
  "large screen, nothing stored|480x640||Fnt=0x1000116 Skn=large "
  "large screen, only a device profile|480x640|Dev REG_DWORD 0 Max REG_DWORD 10|Dev=0x0 Fnt=0x1000116 Max=0xa Skn=large "
  "large screen, a skin chosen|480x640|Skn REG_SZ small|Skn=small "
  "large screen, a font chosen|480x640|Fnt REG_DWORD 14|Fnt=0xe "
  "large screen, no skin chosen|480x640|Skn REG_SZ ''|Skn= "
  "small screen, nothing stored|240x320||"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name screen before after <<<"$c"
  wine 'C:\windows\hwctl.exe' "screen=$screen" >/dev/null || { check "$name: screen" ok failed; continue; }
  wine reg delete "$SETTINGS" /f >/dev/null 2>&1
  eval "set -- $before"
  while [ $# -ge 3 ]; do store "$1" "$2" "$3"; shift 3; done
  install || { check "$name: installation" ok failed; continue; }
  check "$name" "$after" "$(stored)"
done

wineserver -k 2>/dev/null
[ $failures -eq 0 ]
