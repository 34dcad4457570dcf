# Shared by ./play and ./test, which source it from the project's root.

# Prints the packages under the named sections of the package list.
listed_packages() {
    awk -v wanted=" $* " '
        /^\[/ { taking = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
        taking && /^[a-z]/' scripts/packages.txt
}

is_debian_12() {
    [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

# Installs whatever is missing from the named sections of the package list.
install_packages() {
    local package missing=() sudo=()
    if ! is_debian_12; then
        echo "This is not Debian 12. The build needs your system's equivalents of:" $(listed_packages "$@")
        return
    fi

    for package in $(listed_packages "$@"); do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing the missing packages: ${missing[*]}"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

source_files() {
    find src tests bench -name '*.h' -o -name '*.cpp'
}
