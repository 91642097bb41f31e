# Shared by the scripts in this folder: moves to the project's root and defines their common steps.
set -euo pipefail
cd "$(dirname "$(realpath "${BASH_SOURCE[0]}")")/.."

# Prints the packages of the named sections of packages.txt.
listed_packages() {
    awk -v wanted=" $* " '
        /^\[/ { active = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        active && NF && !/^#/ { print $1 }' scripts/packages.txt
}

install_packages() {
    local package missing=() as_root=()
    for package in $(listed_packages "$@"); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing Debian packages: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

build_everything() {
    install_packages run test
    cmake --preset release --log-level=WARNING -DTOLVANE_TESTS=ON
    cmake --build --preset release
}
