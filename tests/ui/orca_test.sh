#!/usr/bin/env bash
# Runs orca_test.py on a private D-Bus session bus, with home, runtime, cache and config folders of
# its own and a null audio device; skips (status 77) with one line where Orca cannot start.
# ORCA_TEST_LOG=FILE keeps a copy of Orca's debug log there.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
skip() {
  echo "orca_test: skipped: $*"
  exit 77
}
for tool in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher speech-dispatcher espeak-ng; do
  command -v "$tool" >/dev/null || skip "$tool is missing (scripts/install-deps installs it)"
done
# Debian's own Python, which has Orca and the GObject bindings; another python3 on PATH may not.
python=/usr/bin/python3
"$python" -c 'import orca.orca_platform, pyatspi' 2>/dev/null ||
  skip "Orca is missing (scripts/install-deps installs it)"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -m 700 "$root/home" "$root/runtime" "$root/cache" "$root/config" "$root/data"
# Without an audio device speech-dispatcher stalls after the first utterance.
printf 'pcm.!default { type null }\n' >"$root/home/.asoundrc"
# ... and it tries the sound server and PulseAudio before ALSA only when told to.
mkdir "$root/config/speech-dispatcher"
{
  cat /etc/speech-dispatcher/speechd.conf
  echo 'AudioOutputMethod "alsa"'
} >"$root/config/speech-dispatcher/speechd.conf"
export HOME=$root/home XDG_RUNTIME_DIR=$root/runtime XDG_CACHE_HOME=$root/cache
export XDG_CONFIG_HOME=$root/config XDG_DATA_HOME=$root/data
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS QT_QPA_PLATFORM
export PYTHONPATH=$here${PYTHONPATH:+:$PYTHONPATH}
exec dbus-run-session -- "$python" "$here/orca_test.py" "$program"
