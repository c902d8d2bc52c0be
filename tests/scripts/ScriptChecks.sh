# What the script tests share, sourced by each: a work folder of the test's
# own, gone when it ends, and its failures counted; `finish MESSAGE` ends the
# test, failed when any check failed, else saying MESSAGE.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
  fi
  echo "$1"
  exit 0
}
