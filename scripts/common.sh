# Shared by scripts/run and scripts/test: installs what is missing, then configures and builds.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${ZANDORU_BUILD_DIR:-$ROOT/build}"

PACKAGES=(
  cmake g++ pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev libsqlite3-dev nlohmann-json3-dev libpugixml-dev
  libcurl4-openssl-dev libzip-dev zipcmp zipmerge ziptool libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev libfontconfig-dev libicu-dev libsndfile1-dev liblitehtml-dev
  libfluidsynth-dev timgm6mb-soundfont
  fonts-motoya-l-maruberi fonts-ipafont-gothic
  python3 librsvg2-bin
  xvfb xauth xdotool
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then return 0; fi
  echo "Installing: ${missing[*]}"
  local SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
}

# build [TARGET...]: configures and builds the targets named (all of them when none is).
build() {
  local jobs
  jobs="$(nproc)"
  cmake -S "$ROOT" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="${ZANDORU_BUILD_TYPE:-RelWithDebInfo}" >/dev/null
  if [ $# -gt 0 ]; then
    cmake --build "$BUILD_DIR" -j "$jobs" --target "$@"
  else
    cmake --build "$BUILD_DIR" -j "$jobs"
  fi
}
