# Sourced by play.sh and test.sh: the Debian packages that building, testing and playing need.
# Installs whatever is missing with one apt-get call (as root); otherwise prints that call and exits 2.
vantor_packages=(
  clang-19 lld-19 libclang-rt-19-dev cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  libyaml-cpp-dev libbullet-dev libopenal-dev libsqlite3-dev libmd-dev
  libglm-dev libfmt-dev libcli11-dev nlohmann-json3-dev libfreetype-dev fonts-league-spartan
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth locales
)

# The locale whose decimal separator is a comma, under which the number-text tests run.
vantor_test_locale=de_DE.UTF-8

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

# Builds the test locale (as root) when the machine lacks it; otherwise the tests that need it skip.
vantor_make_test_locale() {
  if locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    return 0
  fi
  local cmd="localedef -i de_DE -f UTF-8 $vantor_test_locale"
  if [ "$(id -u)" -ne 0 ]; then
    echo "The locale tests need $vantor_test_locale; run as root: $cmd" >&2
    return 0
  fi
  echo "Making the locale $vantor_test_locale" >&2
  $cmd || echo "Could not make $vantor_test_locale: the locale tests will skip" >&2
}
