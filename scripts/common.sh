# What the scripts in this folder share. Sourced, not run.

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those of the given packages that are missing.
install_packages() {
    local package missing=() sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
}

# build <preset> [targets...]: installs, configures and builds, and leaves the build folder in $build.
build() {
    local preset=$1 packages
    shift
    mapfile -t packages < <(grep -Ev '^(#|$)' "$root/scripts/packages.txt")
    install_packages "${packages[@]}"
    build=$root/build-$preset
    [[ $preset != release ]] || build=$root/build
    [[ -f $build/build.ninja ]] || cmake -S "$root" --preset "$preset"
    ninja -C "$build" "$@"
}
