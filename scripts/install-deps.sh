#!/usr/bin/env bash
# Installs the Debian packages that are missing, using sudo when not root.
#   install-deps.sh tool   what building and running the tool needs
#   install-deps.sh test   that, and what the tests, the benchmarks and the
#                          package checks need (the default)
set -euo pipefail

tool_packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libqscintilla2-qt6-dev libfontconfig-dev nlohmann-json3-dev libicu-dev
  python3 python3-tk fonts-noto-cjk qt6-translations-l10n
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev libx11-dev libxdamage-dev libxcb1-dev
  xvfb xauth xdotool xclip x11-utils imagemagick
  dpkg-dev lintian desktop-file-utils appstream shared-mime-info
)

case "${1:-test}" in
  tool) packages=("${tool_packages[@]}") ;;
  test) packages=("${tool_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [tool|test]" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
