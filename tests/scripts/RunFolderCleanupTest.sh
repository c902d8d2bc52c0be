#!/usr/bin/env bash
# The run's temporary folder (tests/support/RunTempFolder.h) as whatever
# starts a test program sees it: a run that leaves a file there fails and
# names it, and the folder goes however the program ends, normally, by a
# crash, an abort or killed at ctest's time limit (a small ctest project of
# the three), or killed with its whole process group as at a terminal,
# so that the TMPDIR it was given holds nothing afterwards.
#   RunFolderCleanupTest.sh <run_endings program> <ctest>
set -uo pipefail
program=$1
ctest=$2
# shellcheck source=ScriptChecks.sh
source "$(dirname "$0")/ScriptChecks.sh"

# Whether the folder $1 is empty, waited for a minute at most: the folder of
# a program that did not end normally goes once the program is gone.
emptied() {
  local tries
  for ((tries = 0; tries < 600; tries++)); do
    [ -z "$(ls -A "$1")" ] && return 0
    sleep 0.1
  done
  return 1
}

# A normal end, a file left: the run fails and names the file.
mkdir "$work/normal"
output=$(TMPDIR=$work/normal "$program" --gtest_filter=Ends.Normally 2>&1)
status=$?
[ "$status" -ne 0 ] || fail "a run that left a file passed"
grep -q "^Left behind in the run's temporary folder: left-by-the-test$" <<<"$output" ||
  fail "a run that left a file did not name it: $output"
[ -z "$(ls -A "$work/normal")" ] || fail "a normal end left $(ls -A "$work/normal")"

# The three other ends, each a test of a small ctest project.
mkdir "$work/project" "$work/ends"
{
  for end in Crashing Aborting Hanging; do
    printf 'add_test(%s [==[%s]==] --gtest_filter=Ends.%s)\n' "$end" "$program" "$end"
  done
  printf 'set_tests_properties(Hanging PROPERTIES TIMEOUT 3)\n'
} >"$work/project/CTestTestfile.cmake"
(cd "$work/project" && TMPDIR=$work/ends "$ctest" >"$work/ctest.out" 2>&1)
[ $? -ne 0 ] || fail "the crash, the abort and the time limit passed"
for end in Crashing Aborting Hanging; do
  grep -q ":$end\$" "$work/project/Testing/Temporary/LastTestsFailed.log" 2>/dev/null ||
    fail "$end did not fail: $(cat "$work/ctest.out")"
done
grep -q 'Hanging .*Timeout' "$work/ctest.out" || fail "Hanging did not reach the time limit: $(cat "$work/ctest.out")"
emptied "$work/ends" || fail "left after a crash, an abort and a time limit: $(cd "$work/ends" && find . | sort)"

# Its whole process group killed, as a terminal's interrupt or hang-up
# reaches every process of the group in the foreground (here one of the
# program's own; a shell without job control would have the program ignore
# an interrupt): the reaper must not be in it.
mkdir "$work/interrupted"
TMPDIR=$work/interrupted setsid "$program" --gtest_filter=Ends.Hanging >"$work/interrupted.out" 2>&1 &
pid=$!
for ((tries = 0; tries < 600; tries++)); do
  [ -n "$(find "$work/interrupted" -name left-by-the-test)" ] && break
  sleep 0.1
done
# The process group: the third field after the command's name in its stat.
group=$(sed 's/.*) //' "/proc/$pid/stat" | cut -d' ' -f3)
if [ "$group" != "$pid" ]; then
  fail "the program is not the leader of a process group of its own ($group, not $pid)"
  kill -KILL "$pid"
else
  kill -KILL -- "-$group"
fi
wait "$pid"
emptied "$work/interrupted" ||
  fail "left after the process group was interrupted: $(cd "$work/interrupted" && find . | sort)"

finish "every run's folder went, and the file left was named"
