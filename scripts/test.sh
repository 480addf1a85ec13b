#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once in a normal
# build (with the benchmarks, so that they keep building), once under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test

bash scripts/build.sh build -DBUILD_TESTING=ON -DQUILLFORM_BENCH=ON
ctest --test-dir build --output-on-failure

# The package and the build without the test rig check the build files, not
# the code: the normal build has run them.
bash scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUILLFORM_SANITIZE=ON -DQUILLFORM_BENCH=OFF \
  -DBUILD_TESTING=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure --label-exclude 'package|slow'
