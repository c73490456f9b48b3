# Sourced by play.sh and test.sh: the Debian packages that building, testing and playing need.
# Installs whatever is missing with one apt-get call (as root); otherwise prints that call and exits 2.
vantor_packages=(
  clang-19 lld-19 libclang-rt-19-dev cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  libyaml-cpp-dev libbullet-dev libopenal-dev libsqlite3-dev libmd-dev
  libglm-dev libfmt-dev libcli11-dev nlohmann-json3-dev libfreetype-dev fonts-league-spartan
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
)

vantor_install_missing() {
  local missing=()
  local p
  for p in "${vantor_packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local cmd="apt-get install -y --no-install-recommends ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Vantor needs these packages; run as root: $cmd" >&2
    exit 2
  fi
  echo "Installing: ${missing[*]}" >&2
  if ! DEBIAN_FRONTEND=noninteractive $cmd; then
    DEBIAN_FRONTEND=noninteractive apt-get update && DEBIAN_FRONTEND=noninteractive $cmd || exit 2
  fi
}
