#!/bin/bash
# Checks the Debian package as a user gets it: its dependencies (the C
# library only), its files, the program unpacked into a throw-away root
# with dpkg -x and installed into another with dpkg -i, and the consumer
# programs built against the unpacked root by find_package and pkg-config.
#
#   deb_test.sh PACKAGE SOURCE_DIR CXX
set -euo pipefail

package=$1
source_dir=$2
cxx=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

depends=$(dpkg-deb --field "$package" Depends)
if [[ ! "$depends" =~ ^libc6(\ \([^\)]*\))?$ ]]; then
  echo "the package depends on more than the C library: $depends" >&2
  exit 1
fi

dpkg -x "$package" "$root"
for file in usr/bin/mandrel usr/share/man/man1/mandrel.1 usr/share/doc/mandrel/LICENSE \
  usr/include/console_io/console_io.hpp usr/lib/libconsole_io.a usr/lib/cmake/console_io/console_io-config.cmake \
  usr/lib/pkgconfig/console_io.pc; do
  [[ -f "$root/$file" ]] || { echo "the package lacks $file" >&2; exit 1; }
done
grep -q "MIT License" "$root/usr/share/doc/mandrel/LICENSE" || { echo "the licence is not MIT's" >&2; exit 1; }

version=$(dpkg-deb --field "$package" Version)
actual=$("$root/usr/bin/mandrel" --version)
expected=$'mandrel '"$version"$'\nconsole_io '"$version"$'\nLicence: MIT (the LICENSE file); no warranty.'
if [[ "$actual" != "$expected" ]]; then
  printf 'mandrel --version wrote:\n%s\n' "$actual" >&2
  exit 1
fi
result=$(printf '0\n0.1\n1\n' | "$root/usr/bin/mandrel" | tail -n 1)
[[ "$result" == "Recommended mandrel diameter = 0.828 in" ]] || { echo "the program wrote: $result" >&2; exit 1; }

# dpkg -i installs it, here into a root of its own with its own database
# (where the C library is not registered, hence --force-depends).
installed=$(mktemp -d)
trap 'rm -rf "$root" "$installed"' EXIT
mkdir -p "$installed/var/lib/dpkg/info" "$installed/var/lib/dpkg/updates"
touch "$installed/var/lib/dpkg/status"
dpkg --root="$installed" --force-depends -i "$package" >/dev/null 2>&1 ||
  { echo "dpkg -i did not install the package" >&2; exit 1; }
dpkg --root="$installed" -s mandrel | grep -qx "Status: install ok installed" ||
  { echo "dpkg does not list the package as installed" >&2; exit 1; }
[[ "$("$installed/usr/bin/mandrel" --version)" == "$expected" ]] ||
  { echo "the installed mandrel does not run" >&2; exit 1; }

export MANDREL_INSTALLED_PREFIX="$root/usr"
"$source_dir/tests/package/package_test.sh" find_package "$source_dir" unused "$cxx" ""
"$source_dir/tests/package/package_test.sh" pkg_config "$source_dir" unused "$cxx" ""
"$source_dir/tests/package/package_test.sh" find_package "$source_dir" unused "$cxx" "" 17
echo "the package installs, runs and serves its consumers"
