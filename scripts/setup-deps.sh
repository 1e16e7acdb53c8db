#!/usr/bin/env bash
# Installs the Debian packages wallclient needs to build, run and test.
# Does nothing when everything is present already.
# Conventions and the other scripts: docs/DEVELOPING.md.
set -euo pipefail

PACKAGES=(
  cmake g++ make ninja-build pkg-config
  qtbase5-dev qtbase5-dev-tools libqt5sql5-sqlite libqt5svg5-dev
  qttools5-dev qttools5-dev-tools python3
  qtmultimedia5-dev libqt5multimedia5-plugins
  libqt5texttospeech5-dev qtspeech5-flite-plugin espeak-ng
  libqcustomplot-dev qtwebengine5-dev libqt5webchannel5-dev libjs-leaflet
  ccache xvfb xauth openbox fonts-dejavu-core fonts-wqy-microhei unicode-data bzip2
  libsodium-dev libsecret-1-dev libminizip-dev libxss-dev libx11-dev libsqlite3-dev libicu-dev
  libssl-dev libjpeg62-turbo-dev libxtst-dev qttranslations5-l10n
  libopencv-objdetect-dev libopencv-imgproc-dev opencv-data
  libavformat-dev libavcodec-dev libswscale-dev libavutil-dev libx264-dev
  appstream desktop-file-utils dpkg-dev lintian
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
