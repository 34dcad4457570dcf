# Shared by ./play, ./test and the scripts, which source it from the project's root.

# Prints the needs under the named sections of the package list, one a line.
listed_needs() {
    awk -v wanted=" $* " '
        /^\[/ { taking = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
        taking && /^[a-z]/' scripts/packages.txt
}

# Debian and the systems built on it, Ubuntu among them, say so in ID or ID_LIKE.
is_debian_like() {
    [ -r /etc/os-release ] && command -v apt-get >/dev/null &&
        (. /etc/os-release && [[ " ${ID:-} ${ID_LIKE:-} " == *" debian "* ]])
}

installed_version() {
    { dpkg-query -W -f '${db:Status-Status} ${Version}\n' "$1" 2>/dev/null || true; } |
        awk '$1 == "installed" { print $2; exit }'
}

# Knows every name only after `apt-get update`: a new system's lists may be empty or old.
candidate_version() {
    apt-cache policy "$1" 2>/dev/null | awk '$1 == "Candidate:" && $2 != "(none)" { print $2; exit }'
}

# Prints the first name of a need, such as `a | b (>= 1.81)`, whose version as `$1` tells it is new enough.
first_fit() {
    local version_of=$1 need=$2 alternative name op wanted version
    local -a alternatives
    IFS='|' read -ra alternatives <<<"$need"
    for alternative in "${alternatives[@]}"; do
        read -r name op wanted <<<"${alternative//[()]/ }"
        version=$("$version_of" "$name")
        [ -n "$version" ] || continue
        [ -z "$op" ] || dpkg --compare-versions "$version" "$op" "$wanted" || continue
        echo "$name"
        return 0
    done
    return 1
}

# Prints the needs under the named sections that nothing installed meets.
missing_needs() {
    local need
    while IFS= read -r need; do
        first_fit installed_version "$need" >/dev/null || echo "$need"
    done < <(listed_needs "$@")
}

joined() {
    printf '%s, ' "$@" | sed 's/, $//'
}

# Installs whatever is missing from the named sections of the package list, choosing among a need's names.
install_packages() {
    local need package missing packages=() unknown=() sudo=()
    if ! is_debian_like; then
        echo "This is not a Debian-based system. The build needs your system's equivalents of these Debian packages:"
        listed_needs "$@" | sed 's/^/    /'
        return 0
    fi
    mapfile -t missing < <(missing_needs "$@")
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing what is missing: $(joined "${missing[@]}")"
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    for need in "${missing[@]}"; do
        if package=$(first_fit candidate_version "$need"); then packages+=("$package"); else unknown+=("$need"); fi
    done
    [ ${#unknown[@]} -eq 0 ] || echo "apt has nothing new enough for: $(joined "${unknown[@]}"). Install an equivalent."
    [ ${#packages[@]} -gt 0 ] || return 0
    echo "Installing the packages: ${packages[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${packages[@]}"
}

source_files() {
    find src tests bench -name '*.h' -o -name '*.cpp'
}
