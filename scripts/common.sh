# Shared by the scripts in this folder; leaves the shell in the project's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: install the equivalents of scripts/packages.txt yourself." >&2
    return
  fi
  local package missing=() root=()
  while read -r package; do
    [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
  done <scripts/packages.txt
  ((${#missing[@]})) || return 0
  echo "Installing ${missing[*]}"
  ((EUID == 0)) || root=(sudo)
  "${root[@]}" apt-get update -qq
  "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET...: sets `folder` to where the programs are.
build() {
  local preset=$1
  shift
  [[ $preset == release ]] && folder=build || folder=build-$preset
  install_missing_packages
  [[ -f $folder/build.ninja ]] || cmake --preset "$preset"
  cmake --build "$folder" --parallel "${JOBS:-$(nproc)}" --target "$@"
}
