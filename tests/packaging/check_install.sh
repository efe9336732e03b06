#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that exactly the expected files land there
# and that the metadata, the desktop entry and the icons agree with each other.
# Usage: check_install.sh <build dir> <scratch dir> <version> <expected files list>
set -euo pipefail
build=$1 prefix=$2/prefix version=$3 expected=$4

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

if ! diff -u "$expected" <(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); then
  echo "the installed files differ from $expected" >&2
  exit 1
fi
appstreamcli validate-tree --no-net --pedantic "$prefix"

metainfo=$prefix/share/metainfo/org.example.mirvalen.metainfo.xml
if ! grep -q "<release version=\"$version\"" "$metainfo"; then
  echo "$metainfo does not carry the release $version" >&2
  exit 1
fi
