#!/usr/bin/env bash
# Builds the Debian package of Cobaltquill into build-package/ with Debian's hardening flags,
# only what the package holds (no tests, no benchmarks), and checks it with lintian: any error or
# warning fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --package
folder=build-package
# Every hardening feature: fortify, stack protector, relro and bind-now. CMake reads no CPPFLAGS,
# so they go with the compiler's flags.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS=$CPPFLAGS $CXXFLAGS" "-DCMAKE_EXE_LINKER_FLAGS=$LDFLAGS" \
  -DCOBALTQUILL_TESTS=OFF -DCOBALTQUILL_BENCH=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$folder" --target cobaltquill
rm -f "$folder"/*.deb
cpack --config "$folder/CPackConfig.cmake" -B "$folder"
lintian --fail-on error,warning "$folder"/*.deb
