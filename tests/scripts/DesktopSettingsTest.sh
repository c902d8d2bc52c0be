#!/usr/bin/env bash
# A user's desktop settings do not reach the tests: with a desktop theme that
# opens a display that is not there, another style, scaling, font DPI,
# warnings made fatal, plugins, fonts and a printer of the user's, another
# language and an empty runtime folder exported, the tests of windows that
# fit their screens and their text pass, run by hand and through ctest, and
# the test program's environment is as ctest gives it and as its main sets
# it; the TMPDIR they were given holds nothing afterwards. And the folder
# they run from does not matter: a TMPDIR too long for a socket's path,
# with spaces and ':' in it, leaves the loopback print server's tests
# passing, and an empty one counts as none (the run's folder goes in /tmp).
#   DesktopSettingsTest.sh <test_platform_ui> <the build's tests folder> <ctest>
set -uo pipefail
program=$1
tests=$2
ctest=$3
# shellcheck source=ScriptChecks.sh
source "$(dirname "$0")/ScriptChecks.sh"

export QT_QPA_PLATFORMTHEME=gtk3 DISPLAY=:99 QT_STYLE_OVERRIDE=fusion QT_QPA_SYSTEM_ICON_THEME=none \
  QT_SCALE_FACTOR=2 QT_SCREEN_SCALE_FACTORS=2 QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR_ROUNDING_POLICY=Floor \
  QT_USE_PHYSICAL_DPI=1 QT_FONT_DPI=144 QT_IM_MODULE=none QT_ACCESSIBILITY=1 QT_LAYOUT_DIRECTION=RightToLeft \
  QT_PLUGIN_PATH=$work/plugins QT_QPA_PLATFORM_PLUGIN_PATH=$work/plugins QT_FATAL_WARNINGS=1 \
  QT_LOGGING_RULES='*=true' QT_MESSAGE_PATTERN=planted QT_NO_GLIB=1 FONTCONFIG_FILE=$work/no-fonts.conf \
  FONTCONFIG_PATH=$work LANGUAGE=de PRINTER=Desk LPDEST=Desk XDG_RUNTIME_DIR= TMPDIR=$work/tmp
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

# A long TMPDIR with spaces and ':': the loopback print server's socket is
# named by a short path all the same.
long="$work/a folder: named at length$(printf '/and deeper: %s' 1 2 3 4 5 6)/tmp"
mkdir -p "$long"
if ! output=$(TMPDIR=$long "$program" --gtest_filter='CupsPrintServer.*:UiTestEnvironment.*' 2>&1); then
  fail "from a long TMPDIR: $output"
fi
grep -q '\[  PASSED  \] [1-9]' <<<"$output" || fail "from a long TMPDIR, no test ran: $output"
[ -z "$(ls -A "$long")" ] || fail "left in the long TMPDIR: $(ls -A "$long")"
# An empty TMPDIR counts as none: the run's folder is made in /tmp.
if ! output=$(TMPDIR= "$program" --gtest_filter='UiTestEnvironment.TheRunHasFoldersOfItsOwn' 2>&1); then
  fail "with an empty TMPDIR: $output"
fi

finish "the desktop's settings reached no test"
