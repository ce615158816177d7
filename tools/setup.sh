# Shared by ./play, ./check and .ci/run. Source it; it sets $root to the project's folder.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages LIST: installs those Debian packages of the list that are missing. With none missing it
# needs neither root nor a network.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: taking it that the packages in $1 are installed." >&2
    return
  fi
  local missing=() package as_root=()
  for package in $(grep -v '^#' "$1"); do
    dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "That takes root, and there is no sudo here." >&2; exit 1; }
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: configures when needed, then builds the targets, or everything. A build folder is
# configured again when the presets changed since, because CMake does not watch them itself.
build() {
  local preset=$1 folder=$root/build
  shift
  [ "$preset" = default ] || folder=$folder/$preset
  if [ ! -f "$folder/build.ninja" ] || [ "$root/CMakePresets.json" -nt "$folder/CMakeCache.txt" ]; then
    cmake -S "$root" --preset "$preset" --log-level WARNING
    touch "$folder/CMakeCache.txt"
  fi
  cmake --build "$folder" --target "${@:-all}"
}
