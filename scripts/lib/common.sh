# What the commands in scripts/ share: packages, the two builds, and Wine.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
jobs=${JOBS:-$(nproc)}
windows_bin=$root/build/windows/bin

build_packages=(cmake ninja-build g++ ccache googletest)
linux_packages=("${build_packages[@]}" mold python3-ezdxf python3-openpyxl)
windows_packages=("${build_packages[@]}" g++-mingw-w64-x86-64-posix lld wine wine64)

fail() {
  echo "$*" >&2
  exit 2
}

# Installs those of the named Debian packages that are missing.
need_packages() {
  local installed missing as_root=()
  installed=$(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "$@" 2>/dev/null |
    sed -n 's/ installed$//p' || true)
  mapfile -t missing < <(printf '%s\n' "$@" | sort -u | grep -vxF "$installed")
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2
}

# Runs a command, showing its output only if it fails.
quietly() {
  local output
  output=$("$@" 2>&1) || {
    echo "$output" >&2
    return 1
  }
}

configure() {
  local preset=$1 folder=$root/build/$1
  if [[ -f $folder/build.ninja ]]; then
    quietly ninja -C "$folder" build.ninja
  else
    echo "Building for $preset; the first time takes some minutes" >&2
    quietly cmake -S "$root" --preset "$preset"
  fi
}

# build PRESET [TARGET...]: brings the targets, or all, up to date. Prints nothing on stdout.
build() {
  local preset=$1 folder=$root/build/$1
  shift
  mkdir -p "$folder"
  (
    # One build at a time in a folder. A Wine that the build starts must not inherit the lock.
    flock 9
    {
      configure "$preset"
      ninja -C "$folder" -j "$jobs" -k 0 --quiet "$@" | sed -uE '/^ninja: (no work|Entering)/d' >&2
    } 9>&-
  ) 9>"$folder/.lock"
}

# Starts Wine in a prefix of this checkout's own, which is made on first use.
start_wine() {
  export WINEPREFIX=$root/build/wine WINEDEBUG=${WINEDEBUG:--all} LC_ALL=C.UTF-8
  # No offers to download, no debugger waiting after a crash, and nothing in the user's menus.
  export WINEDLLOVERRIDES='mscoree,mshtml,winedbg.exe,winemenubuilder.exe='
  unset DISPLAY

  local idle_seconds=10
  mkdir -p "$WINEPREFIX"
  # Wine's services outlive the command that starts them, and must not hold its output open.
  if wineserver "-p$idle_seconds" </dev/null &>/dev/null; then
    wine cmd /c exit </dev/null &>/dev/null || fail "Wine does not start in $WINEPREFIX"
  fi
}

# register_server NAME: makes the classes of NAME.dll known in the prefix.
register_server() {
  local stamp=$WINEPREFIX/$1_registered server=$windows_bin/$1.dll
  [[ $stamp -nt $server ]] && return
  # Only a path with backslashes makes Wine look for the C++ runtime next to the DLL.
  quietly wine regsvr32 /s "Z:${server//\//\\}" </dev/null || fail "$server could not be registered"
  touch "$stamp"
}

# Makes Calvora.Host known in the prefix.
register_host() {
  register_server calvora_host
}
