#!/usr/bin/env bash
# Installs what the tool needs, builds it without the tests and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh tool
bash scripts/build.sh build -DBUILD_TESTING=OFF
exec build/quillform "$@"
