#!/usr/bin/env bash
# The sanitizer pass's second chance (scripts/test): a test is run once more
# only when its output shows LeakSanitizer's tracer crashing at the end and
# nothing else, and any other failure fails the pass. And the list of skipped
# tests with their reasons that both passes print, read from ctest's log
# (ctest_listing_skipped runs the plain pass).
#   TracerCrashRerunTest.sh <scripts/test> <cmake> <ctest>
set -uo pipefail
# shellcheck source=../../scripts/test
source "$1"
cmake=$2
PATH=$(dirname "$3"):$PATH
# shellcheck source=ScriptChecks.sh
source "$(dirname "$0")/ScriptChecks.sh"

# What a test program prints.
passed='[==========] Running 1 test from 1 test suite.
[ RUN      ] Print.Twice
[       OK ] Print.Twice (12 ms)
[==========] 1 test from 1 test suite ran. (12 ms total)
[  PASSED  ] 1 test.'
failed='[==========] Running 1 test from 1 test suite.
[ RUN      ] Print.Twice
tests/reports/ui/PrintTest.cpp:40: Failure
Expected equality of these values:
[  FAILED  ] Print.Twice (12 ms)
[==========] 1 test from 1 test suite ran. (12 ms total)
[  PASSED  ] 0 tests.
[  FAILED  ] 1 test, listed below:
[  FAILED  ] Print.Twice'
tracer='Tracer caught signal 11: addr=0x7f3a2c000000 pc=0x55d0c1a2b3c4 sp=0x7f3a1bffed20
==4711==LeakSanitizer has encountered a fatal error.
==4711==HINT: For debugging, try setting environment variable LSAN_OPTIONS=verbosity=1:log_threads=1
==4711==HINT: LeakSanitizer does not work under ptrace (strace, gdb, etc)'
leak='==4711==ERROR: LeakSanitizer: detected memory leaks

Direct leak of 24 byte(s) in 1 object(s) allocated from:
    #0 0x7f3a2d8b in operator new(unsigned long)

SUMMARY: AddressSanitizer: 24 byte(s) leaked in 1 allocation(s).'
asan='==4711==ERROR: AddressSanitizer: heap-use-after-free on address 0x602000000010
READ of size 4 at 0x602000000010 thread T0
SUMMARY: AddressSanitizer: heap-use-after-free src/reports/ReportGrid.cpp:88'
ubsan='src/hydraulics/Search.cpp:120:17: runtime error: signed integer overflow: 2147483647 + 1'

# tracer_crash_only's verdict on each output, made of the pieces above.
#   verdict rerun|fail <what> <piece>...
verdict() {
  local expected=$1 what=$2 got
  shift 2
  if printf '%s\n' "$@" | tracer_crash_only; then got=rerun; else got=fail; fi
  [ "$got" = "$expected" ] || fail "$what: $got, not $expected"
}
verdict rerun "the tracer's crash after the test passed" "$passed" "$tracer"
verdict fail "the tracer's crash and a leak" "$passed" "$leak" "$tracer"
verdict fail "the tracer's crash and an invalid access" "$passed" "$asan" "$tracer"
verdict fail "the tracer's crash and undefined behaviour" "$passed" "$ubsan" "$tracer"
verdict fail "the tracer's crash after the test failed" "$failed" "$tracer"
verdict fail "the tracer's crash before the test program reported its tests" "$tracer"
verdict fail "LeakSanitizer's fatal error without the tracer's crash" "$passed" "${tracer#*$'\n'}"
verdict fail "an invalid access alone" "$passed" "$asan"
verdict fail "a leak alone" "$passed" "$leak"
verdict fail "a failed test alone" "$failed"

# What a skipped test prints: the reason after "Skipped", over one line or
# more, or none.
skipped='[==========] Running 1 test from 1 test suite.
[ RUN      ] Files.ReadOnly
tests/platform/TextFileTest.cpp:88: Skipped
this user may write a read-only file
(root); run as another user
[  SKIPPED ] Files.ReadOnly (0 ms)
[==========] 1 test from 1 test suite ran. (0 ms total)
[  PASSED  ] 0 tests.
[  SKIPPED ] 1 test, listed below:
[  SKIPPED ] Files.ReadOnly'
unexplained='[ RUN      ] Files.Quiet
tests/platform/TextFileTest.cpp:99: Skipped

[  SKIPPED ] Files.Quiet (0 ms)'

# ctest_skipped_tests on a log as ctest writes it: the skipped tests with
# their reasons, and none of the others, whatever their output says.
log_block() {
  printf '%s/3 Testing: %s\n%s/3 Test: %s\nCommand: "test" "--gtest_filter=%s"\nOutput:\n%s\n' \
    "$1" "$2" "$1" "$2" "$2" "----------------------------------------------------------"
  printf '%s<end of output>\nTest time =   0.01 sec\n%s\n\n' "$3" "----------------------------------------------------------"
}
{
  log_block 1 Files.ReadOnly "$skipped"
  log_block 2 Print.Twice "$passed
the word Skipped: Skipped"
  log_block 3 Files.Quiet "$unexplained"
} >"$work/LastTest.log"
expected='  Files.ReadOnly: this user may write a read-only file (root); run as another user
  Files.Quiet: (no reason given)'
got=$(ctest_skipped_tests <"$work/LastTest.log")
[ "$got" = "$expected" ] || fail "the skipped tests read from a log: [$got], not [$expected]"

# The whole round on a small ctest project: each test prints what a test
# program would (tracer: the tracer's crash after its tests passed; leak: a
# leak besides; failed: a failed test besides), every run of it counted in
# <name>.runs, and passes from the run given by <passes from> on.
#   scenario <folder> <name>:<output>:<passes from>...
scenario() {
  local dir=$work/$1 name kind from
  shift
  mkdir -p "$dir/outputs"
  printf '%s\n%s\n' "$passed" "$tracer" >"$dir/outputs/tracer"
  printf '%s\n%s\n%s\n' "$passed" "$leak" "$tracer" >"$dir/outputs/leak"
  printf '%s\n%s\n' "$failed" "$tracer" >"$dir/outputs/failed"
  printf '%s\n' "$passed" >"$dir/outputs/passed"
  printf '%s\n' "$skipped" >"$dir/outputs/skipped"
  cat >"$dir/run.sh" <<'EOF'
# run.sh <outputs folder> <name> <output> <passes from>
count=$1/../${2//\//_}.runs
runs=$(($(cat "$count" 2>/dev/null || echo 0) + 1))
echo "$runs" >"$count"
cat "$1/$3"
[ "$runs" -ge "$4" ]
EOF
  echo 'cmake_minimum_required(VERSION 3.25)
project(rerun NONE)
enable_testing()' >"$dir/CMakeLists.txt"
  for t in "$@"; do
    IFS=: read -r name kind from <<<"$t"
    echo "add_test(NAME \"$name\" COMMAND bash \"$dir/run.sh\" \"$dir/outputs\" \"$name\" $kind $from)" \
      >>"$dir/CMakeLists.txt"
    # As GoogleTest's discovery marks every test.
    echo "set_tests_properties(\"$name\" PROPERTIES SKIP_REGULAR_EXPRESSION \"\\\\[  SKIPPED \\\\]\")" \
      >>"$dir/CMakeLists.txt"
  done
  "$cmake" -S "$dir" -B "$dir/build" >/dev/null || fail "$dir: the configuration failed"
}
# runs <folder> <name>: how often the test ran.
runs() {
  local name=$2
  cat "$work/$1/${name//\//_}.runs" 2>/dev/null || echo 0
}
# round <folder>: ctest_rerunning_tracer_crashes's status there.
round() {
  (cd "$work/$1/build" && ctest_rerunning_tracer_crashes -j 4 >"$work/$1.log" 2>&1)
}

# The tracer crashed once: that test alone runs again (the name's '.' and
# '/' match themselves only), and the round passes.
scenario once "Print.Twice/0:tracer:2" "PrintXTwice/0:passed:1" "Save:passed:1"
round once || fail "a test whose tracer crashed once failed the round: $(cat "$work/once.log")"
[ "$(runs once Print.Twice/0)" = 2 ] || fail "a test whose tracer crashed ran $(runs once Print.Twice/0) times, not 2"
[ "$(runs once PrintXTwice/0)" = 1 ] || fail "another test ran $(runs once PrintXTwice/0) times, not 1"
[ "$(runs once Save)" = 1 ] || fail "a passed test ran $(runs once Save) times, not 1"
# The tests skipped are those of the whole run, though a second run wrote
# the log since.
scenario skips "Print.Twice/0:tracer:2" "Files.ReadOnly:skipped:1"
(cd "$work/skips/build" && ctest_rerunning_tracer_crashes -j 4 >"$work/skips.log" 2>&1 &&
  printf '%s' "$ctest_skipped" >"$work/skips.skipped") ||
  fail "a test whose tracer crashed once beside a skipped one failed the round: $(cat "$work/skips.log")"
[ "$(runs skips Print.Twice/0)" = 2 ] || fail "beside a skipped test, the tracer's test ran $(runs skips Print.Twice/0) times, not 2"
[ "$(cat "$work/skips.skipped")" = "  Files.ReadOnly: this user may write a read-only file (root); run as another user" ] ||
  fail "the skipped test and its reason over a second run: [$(cat "$work/skips.skipped")]"
# Each pass prints them after its run under a heading, and nothing when none
# was skipped.
[ "$(print_skipped_tests "$(cat "$work/skips.skipped")")" = "
Skipped tests, and why:
  Files.ReadOnly: this user may write a read-only file (root); run as another user" ] ||
  fail "the skipped tests as printed: [$(print_skipped_tests "$(cat "$work/skips.skipped")")]"
[ -z "$(print_skipped_tests "")" ] || fail "no skipped test printed as: [$(print_skipped_tests "")]"
scenario listed "Save:passed:1" "Files.ReadOnly:skipped:1"
(cd "$work/listed/build" && ctest_listing_skipped -j 4 >"$work/listed.log" 2>&1) ||
  fail "a passed and a skipped test failed the plain pass: $(cat "$work/listed.log")"
[ "$(sed -n '/^Skipped tests, and why:$/,$p' "$work/listed.log")" = "Skipped tests, and why:
  Files.ReadOnly: this user may write a read-only file (root); run as another user" ] ||
  fail "the plain pass did not end with the skipped test and its reason: $(cat "$work/listed.log")"
scenario unlisted "Save:failed:2"
(cd "$work/unlisted/build" && ctest_listing_skipped -j 4 >"$work/unlisted.log" 2>&1) &&
  fail "a failed test passed the plain pass"
grep -q '^Skipped tests' "$work/unlisted.log" && fail "the plain pass listed skipped tests where none was"

# Twice: a second chance only.
scenario twice "Print.Twice/0:tracer:3"
round twice && fail "a test whose tracer crashed at each of two runs passed the round"
[ "$(runs twice Print.Twice/0)" = 2 ] || fail "a test whose tracer crashed at each run ran $(runs twice Print.Twice/0) times, not 2"
# Another failure beside it fails at once: nothing runs again.
for kind in leak failed; do
  scenario "$kind" "Print.Twice/0:tracer:2" "Save:$kind:2"
  round "$kind" && fail "a $kind test beside a tracer's crash passed the round"
  [ "$(runs "$kind" Print.Twice/0)" = 1 ] && [ "$(runs "$kind" Save)" = 1 ] ||
    fail "beside a $kind test, tests ran again: $(runs "$kind" Print.Twice/0) and $(runs "$kind" Save) times"
done

finish "every verdict as expected"
