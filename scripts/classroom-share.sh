#!/usr/bin/env bash
# Runs the classroom test (tests/logic/app/tst_classroom.cpp: eight processes changing one
# program folder at once, three of them killed) on a real SMB share: Samba serves a folder on
# the loopback (port 445, guest access, only for this run) and smbnetfs, a FUSE client, mounts
# it, since a machine without the kernel's SMB or NFS client (a sandbox, a container) cannot
# mount it otherwise. Needs root (Samba's port, FUSE) and builds into ./build first if needed.
# Ends the server and unmounts the share, whatever the test gives; exits with the test's
# status. The README's "What was tested where" says what it gave.
#   bash scripts/classroom-share.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${MOJIPIYO_BUILD_DIR:-$top/build}

missing=()
for package in samba smbnetfs; do
  dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if ((${#missing[@]})); then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
if [[ ! -x "$build/tests/test_logic_app_classroom" ]]; then
  cmake --build "$build" --target test_logic_app_classroom classroomhelper
fi
if ss -ltn 2>/dev/null | grep -q ':445 '; then
  echo "classroom-share: something already listens on port 445; stop it first" >&2
  exit 2
fi

work=$(mktemp -d /tmp/mojipiyo-share.XXXXXX)
mkdir -p "$work"/{share,mnt,home/.smb,samba}
cat > "$work/smb.conf" <<EOF
[global]
  server role = standalone server
  interfaces = lo
  bind interfaces only = yes
  smb ports = 445
  disable netbios = yes
  load printers = no
  map to guest = Bad User
  unix charset = UTF-8
  lock directory = $work/samba
  state directory = $work/samba
  cache directory = $work/samba
  private dir = $work/samba
  pid directory = $work/samba
  log file = $work/samba/%m.log
[mojipiyo]
  path = $work/share
  read only = no
  guest ok = yes
  force user = root
EOF
printf '[global]\n  client min protocol = SMB2\n' > "$work/home/.smb/smb.conf"
printf 'smb_query_browsers "false"\nauth "guest" ""\nhost 127.0.0.1 visible=true\n' \
  > "$work/home/.smb/smbnetfs.conf"
chmod 700 "$work/home/.smb"
chmod 600 "$work/home/.smb/"*

# In a session of its own: on its way out smbd ends its whole process group.
setsid smbd --foreground --no-process-group -s "$work/smb.conf" > "$work/smbd.out" 2>&1 &
server=$!
finish() {
  umount "$work/mnt" 2>/dev/null || umount -l "$work/mnt" 2>/dev/null || true
  kill "$server" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$server" 2>/dev/null || break; sleep 0.1; done
  rm -rf "$work"
}
trap finish EXIT
for _ in $(seq 50); do ss -ltn | grep -q ':445 ' && break; sleep 0.1; done
HOME="$work/home" smbnetfs "$work/mnt" \
  -o "config=$work/home/.smb/smbnetfs.conf,smb_query_browsers=false,log_file=$work/smbnetfs.log"
share="$work/mnt/127.0.0.1/mojipiyo"
for _ in $(seq 50); do [[ -d "$share" ]] && touch "$share/.ready" 2>/dev/null && break; sleep 0.2; done
rm -f "$share/.ready"
echo "classroom-share: the test runs in $share (Samba on the loopback, mounted by smbnetfs)"
status=0
TMPDIR="$share" QT_QPA_PLATFORM=offscreen "$build/tests/test_logic_app_classroom" || status=$?
echo "classroom-share: the classroom test on the SMB share exited with $status"
exit $status
