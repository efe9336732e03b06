#!/usr/bin/env bash
# Runs screen_reader_test.py, or the test script named second, on a private D-Bus session bus,
# with home, runtime, cache and config folders of its own; skips (status 77) with one line where
# the stack cannot start.
set -euo pipefail
program=$1
script=${2:-screen_reader_test.py}
here=$(cd "$(dirname "$0")" && pwd)
skip() {
  echo "${script%.py}: skipped: $*"
  exit 77
}
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || skip "$tool is missing (scripts/install-deps installs it)"
done
manager=${MIRVALEN_WINDOW_MANAGER:-}
if [[ -n "$manager" ]]; then
  command -v "$manager" >/dev/null || skip "$manager is missing (scripts/install-deps installs it)"
fi
# Debian's own Python, which has the GObject bindings; another python3 on PATH may not.
python=/usr/bin/python3
"$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  skip "no AT-SPI bindings for Python (python3-gi, gir1.2-atspi-2.0)"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -m 700 "$root/home" "$root/runtime" "$root/cache" "$root/config"
export HOME=$root/home XDG_RUNTIME_DIR=$root/runtime XDG_CACHE_HOME=$root/cache
export XDG_CONFIG_HOME=$root/config
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM
exec dbus-run-session -- "$python" "$here/$script" "$program"
