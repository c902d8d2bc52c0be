#!/usr/bin/env bash
# A user's desktop settings do not reach the tests: with a desktop theme that
# opens a display that is not there, another style, scaling, font DPI,
# warnings made fatal and an empty runtime folder exported, the tests of
# windows that fit their screens and their text pass, run by hand and
# through ctest, and the test program's environment is as ctest gives it and
# as its main sets it; the TMPDIR they were given holds nothing afterwards.
#   DesktopSettingsTest.sh <test_platform_ui> <the build's tests folder> <ctest>
set -uo pipefail
program=$1
tests=$2
ctest=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

export QT_QPA_PLATFORMTHEME=gtk3 DISPLAY=:99 QT_STYLE_OVERRIDE=fusion QT_SCALE_FACTOR=2 QT_FONT_DPI=144 \
  QT_FATAL_WARNINGS=1 XDG_RUNTIME_DIR= TMPDIR=$work/tmp
mkdir "$TMPDIR"
suites='FirstShowFit MessageBox Chart UiTestEnvironment'

if ! output=$("$program" --gtest_filter="$(sed 's/ /.*:/g; s/$/.*/' <<<"$suites")" 2>&1); then
  fail "run by hand: $output"
fi
if ! output=$("$ctest" --test-dir "$tests" --no-tests=error --output-on-failure \
  -R "^($(tr ' ' '|' <<<"$suites"))\\." 2>&1); then
  fail "through ctest: $output"
fi
# The environment as ctest gives it was checked, not skipped.
grep -q 'UiTestEnvironment.AsCtestGivesIt .*Passed' <<<"$output" || fail "ctest's environment went unchecked: $output"
[ -z "$(ls -A "$TMPDIR")" ] || fail "left in TMPDIR: $(ls -A "$TMPDIR")"

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "the desktop's settings reached no test"
