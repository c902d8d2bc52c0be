#!/usr/bin/env bash
# The layering check (cmake/LayeringCheck.sh) on planted builds: a ninja
# that answers with a planted list of targets and deps log stands for the
# real one. Each kind of header a core object may not read is refused with
# the header named, an object never compiled with the object named, and a
# clean build passes.
#   LayeringCheckRefusalsTest.sh <cmake/LayeringCheck.sh>
set -uo pipefail
check=$1
# shellcheck source=ScriptChecks.sh
source "$(dirname "$0")/ScriptChecks.sh"

# The planted tree: sources in $work/src, the build in $work/build, one core
# library (sheets), its ui library's folder and a ui test folder.
mkdir -p "$work/build"
cat >"$work/layering.txt" <<EOF
core sheets
core sheets_headers
ui $work/src/sheets/ui
ui $work/tests/sheets/ui
EOF
cat >"$work/ninja" <<'EOF'
#!/usr/bin/env bash
# The planted ninja: run in the build folder, it answers the two questions
# the check asks from the files beside it.
here=$(dirname "$0")
case "$*" in
  "-t targets all") cat "$here/targets" ;;
  "-t deps") cat "$here/deps" ;;
  *)
    echo "planted ninja: unexpected arguments: $*" >&2
    exit 2
    ;;
esac
EOF
chmod +x "$work/ninja"

qt=/usr/include/x86_64-linux-gnu/qt6
core_a=src/sheets/CMakeFiles/sheets.dir/Unity/unity_0_cxx.cxx.o
core_b=src/sheets/CMakeFiles/sheets_headers.dir/header_checks/sheets_Sheet_h.cpp.o
ui_object=src/sheets/ui/CMakeFiles/sheets_ui.dir/Unity/unity_0_cxx.cxx.o

# plant <header the first core object reads besides its own>: the targets and
# the deps log of a build of both core objects and one ui object (which reads
# the widgets, as a ui object may), as ninja prints them.
plant() {
  cat >"$work/targets" <<EOF
src/sheets/CMakeFiles/sheets.dir/sheets_autogen/mocs_compilation.cpp.o: CXX_COMPILER__sheets_RelWithDebInfo
$core_a: CXX_COMPILER__sheets_RelWithDebInfo
$core_b: CXX_COMPILER__sheets_headers_RelWithDebInfo
$ui_object: CXX_COMPILER__sheets_ui_RelWithDebInfo
src/sheets/libsheets.a: CXX_STATIC_LIBRARY_LINKER__sheets_RelWithDebInfo
all: phony
EOF
  cat >"$work/deps" <<EOF
src/sheets/CMakeFiles/sheets.dir/sheets_autogen/mocs_compilation.cpp.o: #deps 2, deps mtime 1797120368903402843 (VALID)
    src/sheets/sheets_autogen/mocs_compilation.cpp
    /usr/include/stdc-predef.h

$core_a: #deps 6, deps mtime 1797120368955813881 (VALID)
    src/sheets/CMakeFiles/sheets.dir/Unity/unity_0_cxx.cxx
    ../src/sheets/Sheet.cpp
    ../src/sheets/Sheet.h
    $qt/QtCore/qstring.h
    $qt/QtGui/qpainter.h
    $1

$core_b: #deps 3, deps mtime 1797120368955813881 (VALID)
    src/sheets/header_checks/sheets_Sheet_h.cpp
    ../src/sheets/Sheet.h
    $qt/QtCore/qstring.h

$ui_object: #deps 4, deps mtime 1797120368955813881 (VALID)
    src/sheets/ui/CMakeFiles/sheets_ui.dir/Unity/unity_0_cxx.cxx
    ../src/sheets/ui/SheetWindow.cpp
    ../src/sheets/ui/SheetWindow.h
    $qt/QtWidgets/qwidget.h
EOF
}

run() {
  (cd "$work/build" && bash "$check" "$work/ninja" "$work/build" "$work/layering.txt") >"$work/out" 2>&1
}

# Each header a core object may not read, as the compiler wrote its path:
# refused, and named.
while IFS='|' read -r what header named; do
  plant "$header"
  if run; then
    fail "$what passed: $(cat "$work/out")"
  elif ! grep -qF "reads the widget header $named" "$work/out"; then
    fail "$what refused without naming $named: $(cat "$work/out")"
  fi
done <<EOF
Qt Widgets' header|$qt/QtWidgets/qwidget.h|$qt/QtWidgets/qwidget.h
Qt Widgets' header reached through Qt's root folder|$qt/QtCore/../QtWidgets/QWidget|$qt/QtWidgets/QWidget
Qt Charts' header|$qt/QtCharts/qchartview.h|$qt/QtCharts/qchartview.h
Qt PrintSupport's header|$qt/QtPrintSupport/qprinter.h|$qt/QtPrintSupport/qprinter.h
a header of a ui library's folder|../src/sheets/ui/SheetWindow.h|$work/src/sheets/ui/SheetWindow.h
a header of a ui test folder|$work/tests/sheets/ui/WindowFixture.h|$work/tests/sheets/ui/WindowFixture.h
EOF

# A core object never compiled: its deps are not in the log.
plant ../src/sheets/Units.h
sed -i "/^${core_b//\//\\/}: #deps/,/^\$/d" "$work/deps"
if run; then
  fail "an object never compiled passed: $(cat "$work/out")"
elif ! grep -qF "$core_b (core target sheets_headers) has not been compiled" "$work/out"; then
  fail "an object never compiled refused without naming it: $(cat "$work/out")"
fi

# A build that holds no object of a core target: nothing checked is no pass.
# Its targets hold the ui object alone, or the list names no core target.
plant ../src/sheets/Units.h
sed -i "/^src\/sheets\/CMakeFiles\/sheets\(_headers\)\?\.dir\//d" "$work/targets"
if run; then
  fail "a build with no core object passed: $(cat "$work/out")"
elif ! grep -qF "no object of a core target is in the build" "$work/out"; then
  fail "a build with no core object refused without saying so: $(cat "$work/out")"
fi
plant ../src/sheets/Units.h
cp "$work/layering.txt" "$work/layering.full"
grep -v '^core ' "$work/layering.full" >"$work/layering.txt"
if run; then
  fail "a list without core targets passed: $(cat "$work/out")"
elif ! grep -qF "no object of a core target is in the build" "$work/out"; then
  fail "a list without core targets refused without saying so: $(cat "$work/out")"
fi
mv "$work/layering.full" "$work/layering.txt"

# A clean build: Qt Core and Gui, the core's own headers, and names that only
# begin like a ui folder or a widget module.
for header in ../src/sheets/Units.h "$work/src/sheets/uiText.h" "$qt/QtCore/qwidgetsdefs.h" \
  "$work/tests/sheets/Fixture.h"; do
  plant "$header"
  run || fail "a core object reading $header was refused: $(cat "$work/out")"
done
grep -qF "3 objects of the core targets read no widget header" "$work/out" ||
  fail "the clean build's summary: $(cat "$work/out")"

finish "every planted case as expected"
