#!/usr/bin/env bash
# Configures and builds the tool as a machine without the test rig would:
# tests off, benchmarks at their default, and the rig's programs and
# libraries out of reach, so that any lookup of them fails the configure or
# shows in its cache. Then both programs must have been built.
#
# Usage: build_without_rig_test.sh <cmake> <generator> <make program> <c++ compiler> <source dir> <scratch dir>
#
# The scratch folder is kept between runs: its cache and compiler checks are
# thrown away so the configure is a fresh one, while objects whose commands
# have not changed are not rebuilt.
set -euo pipefail
cmake=$1 generator=$2 make_program=$3 compiler=$4 source=$5 build=$6

rig_programs=(xvfb-run Xvfb xdotool xclip import python python3 'python3.*' lintian desktop-file-validate
              appstreamcli update-mime-database dpkg-shlibdeps)

# A PATH holding everything of the current one but the rig. CMake's own
# search of the system folders is switched off by ignoring those folders.
farm=$build.bin
rm -rf "$farm"
mkdir -p "$farm" "$build"
ignored=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin:$PATH
IFS=: read -r -a path_dirs <<<"$PATH"
for (( i = ${#path_dirs[@]} - 1; i >= 0; i-- )); do   # earlier folders win
    dir=${path_dirs[i]}
    [ -d "$dir" ] && ln -sf "$dir"/* "$farm"/ 2>/dev/null || true
done
for program in "${rig_programs[@]}"; do
    rm -f "$farm"/$program
done

rm -rf "$build/CMakeCache.txt" "$build"/CMakeFiles/[0-9]*
# CMake then warns that the CMAKE_DISABLE_FIND_PACKAGE_* it was given went
# unused: the tool's configure never asked for those packages.
env PATH="$farm" "$cmake" -S "$source" -B "$build" -G "$generator" \
    -DCMAKE_MAKE_PROGRAM="$make_program" -DCMAKE_CXX_COMPILER="$compiler" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_IGNORE_PATH="${ignored//:/;}" \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON

# Whatever configure looked up is in its cache, found or not.
if grep -iE '^[^#/]*(gtest|gmock|benchmark|xvfb|xdotool|xclip|import|python|lintian|appstream|desktop_file|update_mime|dpkg|qt6test)[^:]*:' \
        "$build/CMakeCache.txt" | grep -v '^CMAKE_DISABLE_FIND_PACKAGE_'; then
    echo "FAIL configure looked up the test rig (cache entries above)"
    exit 1
fi

env PATH="$farm" "$cmake" --build "$build" --parallel 2

for program in quillform quillform-gen; do
    [ -x "$build/$program" ] || { echo "FAIL $program was not built"; exit 1; }
done
echo '{}' | "$build/quillform-gen" | grep -q '^import tkinter' || { echo "FAIL quillform-gen does not run"; exit 1; }
echo "built without the test rig: quillform, quillform-gen"
