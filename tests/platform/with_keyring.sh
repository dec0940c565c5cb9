#!/bin/sh
# Runs a command under a D-Bus session of its own with an unlocked keyring (secret service),
# in a throwaway HOME, so keychain tests never touch the user's real keyring.
set -eu

for tool in dbus-run-session gnome-keyring-daemon; do
    command -v "$tool" >/dev/null || { echo "with_keyring.sh: $tool is not installed" >&2; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
trap 'exit 130' INT TERM
mkdir -m 700 "$tmp/home" "$tmp/run"
export HOME="$tmp/home" XDG_RUNTIME_DIR="$tmp/run" PORTAL_TEST_KEYRING=1
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_CURRENT_DESKTOP DESKTOP_SESSION DISPLAY WAYLAND_DISPLAY \
    DBUS_SESSION_BUS_ADDRESS GNOME_KEYRING_CONTROL

status=0
dbus-run-session -- sh -ec '
    printf testpass | gnome-keyring-daemon --unlock --daemonize --components=secrets >/dev/null
    exec "$@"' sh "$@" || status=$?
exit "$status"
