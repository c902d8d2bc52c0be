#!/usr/bin/env bash
# A fatal failure ends its test wherever it stands (tests/support/
# FatalFailures.h), tried on a program of planted failures: each planted test
# fails at once, without hanging and without crashing, never reaches the
# code after the point where it or the handler the failure was in should
# have stopped (that code prints "REACHED" and aborts), what it waited on or
# asked was cancelled, and no exception left through Qt's loop; the tests
# after them run as usual.
#   FatalFailuresEndTheirTestTest.sh <planted program>
set -uo pipefail
program=$1
# shellcheck source=ScriptChecks.sh
source "$(dirname "$0")/ScriptChecks.sh"

# Each planted test alone, with the lines its output must hold.
#   planted <test> <line>...
planted() {
  local name=$1 output status line
  shift
  output=$("$program" --gtest_filter="Planted.$name" 2>&1)
  status=$?
  [ $status -eq 1 ] || fail "$name ended with status $status, not 1 (a failed test): $output"
  grep -qF "[  FAILED  ] Planted.$name (" <<<"$output" || fail "$name did not fail: $output"
  grep -q "^REACHED" <<<"$output" && fail "$name went on past its failure: $(grep '^REACHED' <<<"$output")"
  for line in "$@"; do
    grep -qF -- "$line" <<<"$output" || fail "$name: no line \"$line\" in: $output"
  done
}
planted AHelpersAssertEndsTheTest "planted: a helper's check"
planted AnAssertInAFileDialogsHandlerClosesTheDialog "planted: a child renamed" "the dialog was cancelled"
planted AnAssertInADialogOpenedFromADialogClosesBoth "planted: a child renamed" "the printer dialog was cancelled" \
  "planted: a check at the test's level"
planted AnAssertInAScriptedDialogsAnswerCancelsIt "planted: a child renamed" \
  "answered 0 and 0, the script asked 1 time(s)" "the printer dialog was cancelled"
planted AnAssertAsADialogShowsEndsThere "planted: a child renamed" "the dialog was cancelled"
planted AnAssertInAQueuedCallClosesTheDialogOpen "planted: a helper's check" "the dialog ended with 0"
planted ADialogShownAfterAFailureIsClosed "planted: a helper's check" "the dialog shown after the failure was cancelled"
planted AnAssertInAMessageCallbackStaysThere "planted: a helper's check" "the callback ran 1 time(s)"
planted AnAssertInAQueuedCallEndsTheWait "planted: a helper's check" "the queued call went on"
planted AnAssertInTheClocksCallbackStaysThere "planted: a helper's check" "the wait returned"
planted ACheckInADestructorDuringTheEndIsNoSecondThrow "planted: a helper's check"

# All in one run: every planted test fails, the run reaches its end, and the
# test after them passes.
output=$("$program" 2>&1)
status=$?
[ $status -eq 1 ] || fail "the whole run ended with status $status, not 1"
grep -qF "[       OK ] Planted.ZLaterTestsRunAsUsual (" <<<"$output" ||
  fail "the test after the planted failures did not pass: $output"
count=$(grep -c '^\[  FAILED  \] Planted\..* ([0-9]* ms)$' <<<"$output")
[ "$count" = 11 ] || fail "$count planted tests failed, not 11: $output"

finish "every planted failure ended its test"
