#!/usr/bin/env bash
# Installs the Debian packages Tomary needs to build, test and run, when some
# are missing. Safe to run again: it does nothing when all are there.
# With --fuzz, also what the fuzz targets need (clang, libFuzzer and the
# sanitizers' runtime, the symbolizer of their reports): scripts/fuzz.sh and
# scripts/test.sh ask for them.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config python3
  qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  libqt6svg6 qt6-image-formats-plugins libgl-dev
  libcurl4-openssl-dev qtkeychain-qt6-dev libquazip1-qt6-dev
  libbenchmark-dev python3-aiosmtpd fonts-dejavu-core tango-icon-theme ccache
  openssl libssl-dev
  fonts-liberation2 poppler-utils
  tidy libqscintilla2-qt6-dev chromium-headless-shell
)

# clang 14 finds libclang_rt.fuzzer*.a in libclang-rt-14-dev.
FUZZ_PACKAGES=(clang libclang-rt-14-dev llvm)
if [ "${1:-}" = "--fuzz" ]; then
  PACKAGES+=("${FUZZ_PACKAGES[@]}")
fi

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
