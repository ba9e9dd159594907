#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when one is missing.
# Sourced by scripts/play, scripts/test, scripts/cross-arm64 and .ci/run.
set -euo pipefail

WW_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libgles-dev libegl-dev
  libglm-dev nlohmann-json3-dev libcurl4-openssl-dev libbullet-dev
  libimgui-dev libcpp-httplib-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core libpng-dev
  librecast-dev libicu-dev ccache
  clang-19 libclang-rt-19-dev
)
# The CI checks: formatting (clang-format-14, the version `clang-format` names on Debian 12) and
# clang-tidy.
if [[ "${WW_WITH_CHECKS:-0}" == 1 ]]; then
  WW_PACKAGES+=(clang-format-14 clang-tidy-19)
fi

# The arm64 cross build (scripts/cross-arm64): the emulator and the linker. Its
# libraries come from Debian's arm64 packages into a sysroot of its own (scripts/arm64-sysroot).
if [[ "${WW_WITH_CROSS:-0}" == 1 ]]; then
  WW_PACKAGES+=(qemu-user lld-19)
fi

ww_install_deps() {
  local missing=()
  for p in "${WW_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if ((${#missing[@]} == 0)); then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [[ "$(id -u)" != 0 ]]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}
