#!/usr/bin/env bash
# The layering as the compiler read it: every object of a core target (listed
# with the widget folders in <list>, written by the configuration) must have
# been compiled, and none may have read a header of a ui folder or of Qt
# Widgets, Charts or PrintSupport. The headers are the ones the compiler
# wrote into each object's dependency file, which ninja keeps in its deps log.
#   LayeringCheck.sh <ninja> <build folder> <list>
# <list> holds lines "core <target>" and "ui <folder>".
set -euo pipefail
ninja=$1
list=$3
cd "$2"
{
  "$ninja" -t targets all
  echo "--- deps"
  "$ninja" -t deps
} | awk -v build="$PWD" -v list="$list" '
# The path as one absolute path: a compiler cache may have made the compile
# relative to the build folder, and ninja keeps a path as the compiler wrote it.
function absolute(p,    n, parts, out, i, k, r) {
  if (substr(p, 1, 1) != "/")
    p = build "/" p
  n = split(p, parts, "/")
  k = 0
  for (i = 1; i <= n; i++) {
    if (parts[i] == "" || parts[i] == ".")
      continue
    if (parts[i] == "..") {
      if (k > 0)
        k--
      continue
    }
    out[++k] = parts[i]
  }
  r = ""
  for (i = 1; i <= k; i++)
    r = r "/" out[i]
  return r
}
# The target an object is compiled for: CMake puts it in CMakeFiles/<target>.dir/.
function targetOf(object) {
  if (!match(object, /CMakeFiles\/[^\/]+\.dir\//))
    return ""
  return substr(object, RSTART + 11, RLENGTH - 16)
}
function widgetHeader(h,    i) {
  if (h ~ /\/Qt(Widgets|Charts|PrintSupport)\//)
    return 1
  for (i = 1; i <= folders; i++)
    if (index(h, uiFolder[i]) == 1)
      return 1
  return 0
}
BEGIN {
  while ((getline line < list) > 0) {
    if (line ~ /^core /)
      core[substr(line, 6)] = 1
    else if (line ~ /^ui /)
      uiFolder[++folders] = substr(line, 4) "/"
  }
  section = "targets"
}
section == "targets" {
  if ($0 == "--- deps") {
    section = "deps"
    next
  }
  # "<output>: <rule>"; the compiles are the objects.
  rule = $0
  sub(/.*: /, "", rule)
  object = substr($0, 1, length($0) - length(rule) - 2)
  if (rule ~ /^CXX_COMPILER__/ && (targetOf(object) in core))
    expected[object] = 1
  next
}
/^[^ ]/ {
  object = $0
  sub(/: #deps [0-9]+, deps mtime .*$/, "", object)
  checking = (object in expected)
  if (checking) {
    delete expected[object]
    ++objects
  }
  named = 0
  source = ""
  next
}
checking && /^    / {
  header = absolute(substr($0, 5))
  # The file list runs in the order the compile first opened each file, so
  # a header was reached from the last source before it (the object holds
  # several sources when they are compiled as one unit).
  if (header ~ /\.(cpp|cxx|cc)$/) {
    source = header
    next
  }
  if (!widgetHeader(header))
    next
  if (!named)
    printf "%s, compiled into %s (core target %s), reads the widget header %s\n", source, object,
           targetOf(object), header
  ++named
  ++failures
}
END {
  for (object in expected) {
    printf "%s (core target %s) has not been compiled: build every target first\n", object, targetOf(object)
    ++failures
  }
  if (objects == 0) {
    print "no object of a core target is in the build: build every target first"
    exit 1
  }
  if (failures) {
    print "A core target may read no header of a ui folder, nor of Qt Widgets, Charts or PrintSupport."
    exit 1
  }
  printf "%d objects of the core targets read no widget header\n", objects
}'
