# A handheld that does not exist yet, for the checks of ./handheld's own
# commands: a new HANDHELD_STATE under the build folder (the build itself is
# the suite's, linked in) on an X display of its own, so the newcomer's
# default display stays out of it. Everything it starts ends with the check,
# however the check ends.
#
#   . new_handheld.sh; new_handheld BUILD_FOLDER NAME
# sets root (the checkout), state, HANDHELD_STATE and HANDHELD_DISPLAY, and
# the EXIT trap; the caller defines say() and fail().

new_handheld() {  # BUILD_FOLDER NAME
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
  local build
  build=$(cd "$1" && pwd)
  state="$build/$2"
  rm -rf "$state"
  mkdir -p "$state"
  ln -s "$build" "$state/build"

  : >"$state/display"
  setpriv --pdeathsig KILL Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp \
    3>"$state/display" </dev/null >/dev/null 2>&1 &
  new_handheld_xvfb=$!
  local n=""
  for _ in $(seq 1 600); do
    n=$(tr -dc 0-9 <"$state/display")
    [ -n "$n" ] && break
    kill -0 $new_handheld_xvfb 2>/dev/null || break
    sleep 0.05
  done
  [ -n "$n" ] || fail "Xvfb did not start"
  unset DISPLAY WINEPREFIX
  export HANDHELD_STATE="$state" HANDHELD_DISPLAY=":$n"
  # ctest kills a check's process tree at its time-out, and Wine's processes
  # are not in that tree: a watcher powers the handheld off then.
  (setsid bash -c 'tail --pid="$1" -f /dev/null 2>/dev/null; "$2/handheld" stop' guard $$ "$root" \
    </dev/null >/dev/null 2>&1 &)
  trap new_handheld_finish EXIT
  cd "$root"
}

new_handheld_finish() {
  local rc=$?
  "$root/handheld" stop >/dev/null 2>&1 || true
  kill $new_handheld_xvfb 2>/dev/null || true
  wait $new_handheld_xvfb 2>/dev/null || true
  # The new handheld's prefix is large; its shots stay for a look.
  [ $rc -eq 0 ] && rm -rf "$state/prefix"
  return $rc
}
