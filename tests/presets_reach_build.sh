#!/usr/bin/env bash
# presets_reach_build.sh SETUP FOLDER: makes a small project in FOLDER that builds with the build() of SETUP,
# builds it, changes a cache variable of its preset, and builds it again: the build folder must have the new value.
set -euo pipefail
setup=$1 folder=$2
rm -rf "$folder"
mkdir -p "$folder/tools"
cp "$setup" "$folder/tools/setup.sh"
cat >"$folder/CMakeLists.txt" <<'PROJECT'
cmake_minimum_required(VERSION 3.25)
project(Presets NONE)
file(WRITE ${PROJECT_BINARY_DIR}/shade.txt "${SHADE}")
PROJECT
preset() {
  printf '{"version": 6, "configurePresets": [{"name": "default", "generator": "Ninja",
    "binaryDir": "${sourceDir}/build", "cacheVariables": {"SHADE": "%s"}}]}\n' "$1" >"$folder/CMakePresets.json"
}

source "$folder/tools/setup.sh"
preset red
build default >/dev/null
preset blue
build default >/dev/null
shade=$(cat "$folder/build/shade.txt")
[ "$shade" = blue ] || { echo "The build folder kept SHADE=$shade after its preset changed to blue"; exit 1; }
