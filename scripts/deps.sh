#!/usr/bin/env bash
# Installs the Debian packages that Quorvex needs and that are missing.
# Exit status: 0 when everything is there, 2 when packages are missing and cannot be installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libfreetype-dev libfontconfig-dev libicu-dev libpng-dev nlohmann-json3-dev
  fonts-dejavu-core fonts-wqy-microhei
  libgtest-dev libgmock-dev libbenchmark-dev
)
# The desktop smoke test drives a real window under a virtual X server.
if [ "${QV_DEPS_DESKTOP_TEST:-1}" = 1 ]; then
  packages+=(xvfb xdotool)
fi
# The benchmark summary is a small Python script; the process figures take peak memory from GNU time.
command -v python3 >/dev/null 2>&1 || packages+=(python3)
packages+=(time)
if [ "${QV_DEPS_FUZZ:-0}" = 1 ]; then
  packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "deps: installing ${missing[*]}" >&2
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as_root=(sudo)
else
  echo "deps: missing packages; run: sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 2
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq || true
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
