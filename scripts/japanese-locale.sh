# shellcheck shell=bash
# The Japanese locale ja_JP.UTF-8, for scripts/setup.sh and scripts/clean-install-check.sh
# (sourced). Each function runs its commands through the words it is given first: nothing
# for this system as root, `sudo`, or `chroot DIR` for the system in DIR.

# Whether the system has the locale.
has_japanese_locale() { "$@" locale -a 2>/dev/null | grep -qix 'ja_JP.utf-\{0,1\}8'; }

# Makes the locale as Debian does: its line in /etc/locale.gen (uncommented where the file has
# it commented out, added where it has none), then locale-gen builds what the file lists.
# Fails when the system has no such locale afterwards.
make_japanese_locale() {
  "$@" sh -c 'set -e
    if [ -f /etc/locale.gen ]; then
      sed -i "s/^# *ja_JP\.UTF-8 UTF-8\$/ja_JP.UTF-8 UTF-8/" /etc/locale.gen
    fi
    grep -qx "ja_JP.UTF-8 UTF-8" /etc/locale.gen 2>/dev/null || echo "ja_JP.UTF-8 UTF-8" >>/etc/locale.gen
    locale-gen' && has_japanese_locale "$@"
}
