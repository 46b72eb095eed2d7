# Shared by ./play, ./test, ./bench and .ci/run. Sourcing it moves to the project's root.
set -euo pipefail
called_from=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."

say() { printf '\033[1;36m==>\033[0m %s\n' "$*" >&2; }
fail() { printf 'error: %s\n' "$*" >&2; exit 1; }

# Prints the packages of the given groups of packages.txt.
packages_of() {
    awk -v wanted=" $* " '
        /^#/ { next }
        /^\[/ { on = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
        on { for (i = 1; i <= NF; i++) print $i }' scripts/packages.txt
}

is_debian_12() { grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; }

# Installs whatever is missing of the given groups. Other systems are only told what is needed.
install_packages() {
    if ! is_debian_12; then
        say "This is not Debian 12. The build needs your system's equivalents of: $(packages_of "$@" | xargs)"
        return
    fi
    local package missing=() as_root=()
    for package in $(packages_of "$@"); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "install these packages as root first: ${missing[*]}"
        as_root=(sudo)
    fi
    say "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: configures the preset when it is new, then builds the targets (all by default).
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >&2
    cmake --build --preset "$preset" ${1:+--target "$@"} >&2
}

# Has the release build make the benchmarks too.
with_benchmarks() {
    install_packages play bench
    cmake --preset release --log-level=WARNING -DGULLHAVEN_BENCHMARKS=ON >/dev/null
}

# Builds the site into build/browser/site, from the release's baked content.
build_site() {
    install_packages browser
    is_debian_12 || fail "the browser build takes its libraries from Debian 12's source packages"
    scripts/fetch-sources build/sources freetype minizip pugixml zlib
    build browser
}

# Ends whatever this script has started, when the script ends.
stop_jobs() {
    local pids
    pids=$(jobs -p)
    [[ -z $pids ]] || kill $pids 2>/dev/null || true
    wait
}

is_listening() { (: <"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

# start_server PROGRAM: runs the local server until this script ends, and sets server_port.
# When one already listens on its port, as for a second player's window, that one serves.
start_server() {
    server_port=8087
    trap stop_jobs EXIT
    trap 'exit 130' INT
    trap 'exit 0' TERM
    if is_listening "$server_port"; then
        say "Using the server that is already on port $server_port"
        return
    fi
    coproc SERVER { exec "$1" --port "$server_port"; }
    local ready
    read -r ready <&"${SERVER[0]}" || fail "the local server did not start"
    say "$ready"
}
