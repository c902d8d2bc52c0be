#!/usr/bin/env bash
# The build-time drawing of the site-layout pictures (tools/SiteLayoutImages)
# from a desktop's environment: a theme that opens a display that is not
# there, scaling, warnings made fatal and an empty runtime folder exported,
# it draws every picture and leaves nothing in the temporary folder (Qt
# would make a runtime folder there and keep it).
#   SiteLayoutImagesTest.sh <SiteLayoutImages> <TDR.ini>
set -uo pipefail
tool=$1
settings=$2
# shellcheck source=ScriptChecks.sh
source "$(dirname "$0")/ScriptChecks.sh"

mkdir "$work/tmp"
for runtime in empty unset; do
  rm -rf "$work/out"
  if [ $runtime = empty ]; then
    output=$(env XDG_RUNTIME_DIR= TMPDIR="$work/tmp" QT_QPA_PLATFORMTHEME=gtk3 DISPLAY=:99 QT_SCALE_FACTOR=2 \
      QT_FATAL_WARNINGS=1 "$tool" "$work/out" "$settings" 2>&1)
  else
    output=$(env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" QT_QPA_PLATFORMTHEME=gtk3 DISPLAY=:99 QT_FATAL_WARNINGS=1 \
      "$tool" "$work/out" "$settings" 2>&1)
  fi
  status=$?
  [ $status -eq 0 ] || fail "runtime folder $runtime: status $status: $output"
  [ -s "$work/out/1Pump1Branch.jpg" ] && [ -s "$work/out/4Pump1Branch.jpg" ] ||
    fail "runtime folder $runtime: pictures missing: $(ls "$work/out" 2>&1)"
  [ -z "$(ls -A "$work/tmp")" ] || fail "runtime folder $runtime: left in TMPDIR: $(ls -A "$work/tmp")"
done

finish "every picture drawn, nothing left behind"
