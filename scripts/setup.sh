#!/usr/bin/env bash
# Installs what building, running and testing Kestrune need on a Debian machine, when missing.
set -euo pipefail

packages=(g++ clang cmake ninja-build qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev
          libclang-rt-14-dev xvfb xauth xdotool x11-utils wmctrl openbox)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
