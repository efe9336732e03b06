#!/usr/bin/env bash
# Builds the Debian package into a scratch folder and checks its name, version, dependencies
# and files.
# Usage: check_package.sh <CPackConfig.cmake> <scratch dir> <version> <expected files list>
set -euo pipefail
config=$1 scratch=$2/package version=$3 expected=$4

rm -rf "$scratch"
cpack --config "$config" -G DEB -B "$scratch" >/dev/null
deb=$(find "$scratch" -maxdepth 1 -name '*.deb')
[[ $(wc -l <<<"$deb") -eq 1 && -n $deb ]] || { echo "expected one package, found: $deb" >&2; exit 1; }

failed=0
expect() {
  if [[ $2 != "$3" ]]; then
    printf '%s: expected "%s", found "%s"\n' "$1" "$3" "$2" >&2
    failed=1
  fi
}

expect Package "$(dpkg-deb -f "$deb" Package)" mirvalen
expect Version "$(dpkg-deb -f "$deb" Version)" "$version"
# The Qt libraries the program and its printing module link (print support for the summary
# report), SQLite for the zakat book, the C and C++ runtimes under them, the font it asks for and
# Qt's Arabic button captions; nothing else.
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/(.*)//; s/ //g' | LC_ALL=C sort | xargs)
expect Depends "$depends" "fonts-noto-ui-core libc6 libgcc-s1 libqt6core6 libqt6gui6 libqt6printsupport6 libqt6widgets6 libsqlite3-0 libstdc++6 qt6-translations-l10n"

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\./usr/||' | LC_ALL=C sort)
expect Files "$files" "$(cat "$expected")"
exit $failed
