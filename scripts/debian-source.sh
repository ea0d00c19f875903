# Sourced by the Windows cross-build scripts: the cache folder they build
# into and Debian's source packages they build from.

# Prints progress on stderr; stdout carries only a script's result.
say() { echo "$(basename "$0"): $*" >&2; }

# Installs Debian packages by name, only those missing.
need_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  say "installing ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq >&2
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq \
    --no-install-recommends "${missing[@]}" >/dev/null
}

# apt-get source needs a deb-src entry. Debian's images list only binary
# packages (Types: deb); the same archives serve the sources, so the entry is
# made from the machine's own list.
ensure_deb_src() {
  local list=/etc/apt/sources.list.d/debian.sources
  local src=/etc/apt/sources.list.d/zelmor-deb-src.sources
  if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return 0
  fi
  [ -r "$list" ] || { say "no deb-src entry and no $list to make one from"; return 1; }
  say "adding deb-src entries from $list"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  sed -n -e 's/^Types:.*/Types: deb-src/' -e '/^#/d' -e p "$list" | $sudo tee "$src" >/dev/null
  $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq >&2
}

# fetch_source PACKAGE VERSION DIR: Debian's source of exactly that version,
# unpacked without Debian's patches into DIR/src.
fetch_source() {
  local pkg=$1 ver=$2 dir=$3
  ensure_deb_src
  mkdir -p "$dir"
  say "fetching the source of $pkg $ver"
  (cd "$dir" && apt-get source --download-only -qq "$pkg=$ver" >&2)
  rm -rf "$dir/src"
  dpkg-source --skip-patches -x "$dir"/*.dsc "$dir/src" >/dev/null
}

# apply_code_patches DIR: Debian's fixes to the code (its cve* and upstream*
# patches); the rest of debian/patches is packaging.
apply_code_patches() {
  local dir=$1 p n=0
  [ -f "$dir/debian/patches/series" ] || return 0
  while read -r p _; do
    case "$p" in
      cve*|upstream*)
        patch -d "$dir" -p1 --forward --quiet <"$dir/debian/patches/$p" >&2
        n=$((n + 1)) ;;
    esac
  done <"$dir/debian/patches/series"
  say "applied $n of Debian's code patches"
}

# cache_key FILE...: the first 12 hex digits of the files' SHA-256, so a
# change to a script or the toolchain makes a new cache folder.
cache_key() { cat "$@" | sha256sum | cut -c1-12; }

ZELMOR_CACHE=${ZELMOR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelmor}
MINGW_CXX=x86_64-w64-mingw32-g++-posix
MINGW_CC=x86_64-w64-mingw32-gcc-posix
