#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package zela_<version>_<arch>.deb the way Debian packages
# are built (dpkg-buildpackage with debhelper driving the CMake build), in a
# copy of the source inside the output folder, where the package lands.
#   tools/package.sh [output folder]     (default: build-package)
# DEB_BUILD_OPTIONS passes through: nocheck leaves out the tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$(realpath -m "${1:-$root/build-package}")

# The version is the CMake project's; the package's changelog is written
# from it here, so the package can carry no other.
version=$(sed -n 's/^project(zela VERSION \([0-9][0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
if [ -z "$version" ]; then
  echo "package.sh: no version in the project() line of CMakeLists.txt" >&2
  exit 1
fi

tree="$out/zela-$version"
rm -rf "$tree"
mkdir -p "$tree"
# The source as the repository has it, new files included, without what it
# ignores (the build folders); outside a repository, all but build folders.
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$root" && git ls-files -z --cached --others --exclude-standard |
     while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
     tar --null -T - -cf -) | tar -xf - -C "$tree"
  date=$(git -C "$root" log -1 --format=%cD 2>/dev/null || date -R)
else
  (cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name 'build*' -exec cp -a {} "$tree/" \;)
  date=$(date -R)
fi

maintainer=$(sed -n 's/^Maintainer: //p' "$tree/debian/control")
cat > "$tree/debian/changelog" <<EOF
zela ($version) unstable; urgency=medium

  * ZELA $version, built from its source.

 -- $maintainer  $date
EOF

cd "$tree"
dpkg-buildpackage --build=binary --no-sign
echo "Built $out/zela_${version}_$(dpkg --print-architecture).deb"
