#!/bin/bash
# Builds and runs a tiny program of someone else's against console_io, in
# one of the three ways a C++ project takes a library: find_package of an
# install, pkg-config of an install, or add_subdirectory of the source tree.
#
#   package_test.sh find_package|pkg_config|add_subdirectory SOURCE_DIR BUILD_DIR CXX "CXXFLAGS" [17]
#
# With 17 the consumer is a C++17 project (find_package and add_subdirectory),
# whose main17.cpp fails to compile when the library raises it to C++20.
set -euo pipefail

way=$1
source_dir=$2
build_dir=$3
cxx=$4
cxx_flags=${5:-}
standard=${6:-20}
consumer="$source_dir/tests/package/consumer"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# With MANDREL_INSTALLED_PREFIX set, the consumer is built against that
# install (a package unpacked) instead of an install of the build.
prefix="$work/prefix"
install_into_prefix() {
  if [[ -n "${MANDREL_INSTALLED_PREFIX:-}" ]]; then
    prefix=$MANDREL_INSTALLED_PREFIX
  else
    cmake --install "$build_dir" --prefix "$prefix" >/dev/null
  fi
}

configure_consumer() {
  cmake -S "$consumer" -B "$work/build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$cxx_flags" \
    -DCONSUMER_STANDARD="$standard" "$@" \
    >/dev/null
  cmake --build "$work/build" --target consumer >/dev/null
  program="$work/build/consumer"
}

case "$way" in
  find_package)
    install_into_prefix
    configure_consumer -DCMAKE_PREFIX_PATH="$prefix"
    ;;
  pkg_config)
    install_into_prefix
    flags=$(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags --libs console_io)
    # shellcheck disable=SC2086 # the flags are words
    "$cxx" -std=c++20 $cxx_flags "$consumer/main.cpp" $flags -o "$work/consumer"
    program="$work/consumer"
    ;;
  add_subdirectory)
    configure_consumer -DCONSOLE_IO_SOURCE_DIR="$source_dir"
    ;;
  *)
    echo "unknown way: $way" >&2
    exit 2
    ;;
esac

expected=$'Spring length [1.25 in] ? Length = 2.5 in\ndone'
answers=$'2.5\n'
if [[ "$standard" == 17 ]]; then
  expected=$'Spring length [1.25 in] ? Length = 2.5 in\nCoils [VIN ERROR\nvpr ERROR\n'
  expected+=$'Typed [0 in] ? coils 8, refused 1, typed 3.5\ndone'
  answers=$'2.5\n3.5\n'
fi
actual=$(printf '%s' "$answers" | "$program")
if [[ "$actual" != "$expected" ]]; then
  printf 'the consumer wrote:\n%s\n' "$actual" >&2
  exit 1
fi
echo "$way: the C++$standard consumer builds and runs"
