#!/usr/bin/env bash
# Runs the README's test command on a fresh, minimal Debian 12: a `debootstrap --variant=minbase
# bookworm` chroot made from this machine's own apt source, with nothing in it but the base
# system and a clone of the committed HEAD, in which ./test.sh installs, builds and tests; then
# ctest once more on that build, with two fonts of an ordinary desktop installed.
#
#   tools/test_in_fresh_debian.sh            run it; the exit code is that of ./test.sh or,
#                                            when it passed, of the second ctest
#   tools/test_in_fresh_debian.sh --can-run  exit 0 when this machine can run it, otherwise
#                                            print the reason in one line and exit 1
#
# Needs root, unshare (util-linux) and debootstrap, which it installs when it is missing.
# The base system is cached as a tarball in ${XDG_CACHE_HOME:-~/.cache}/corvane_ferrow/ (remove
# it to start from a new one); the chroot itself lives in a temporary folder that is removed
# whatever happens. Everything that mounts (debootstrap, and the chroot's /proc, /dev and /sys)
# runs in a mount and PID namespace of its own: its mounts and processes vanish with it, and no
# clean-up here ever unmounts anything, so nothing of the host's can be unmounted or deleted
# through a mount point.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
suite=bookworm
variant=minbase
cache=${XDG_CACHE_HOME:-$HOME/.cache}/corvane_ferrow

say() { echo "fresh-debian: $*"; }

# Why this machine cannot run the check, or nothing when it can.
cannot_run_reason() {
    [ "$(id -u)" -eq 0 ] || { echo "needs root (debootstrap and chroot)"; return; }
    command -v unshare >/dev/null || { echo "unshare (util-linux) is missing"; return; }
    unshare --mount --propagation private --pid --fork true 2>/dev/null \
        || { echo "this machine does not allow private mount and PID namespaces"; return; }
    command -v dpkg-query >/dev/null && command -v apt-get >/dev/null \
        || { echo "not a Debian system (no apt)"; return; }
    [ -n "$(debian_sources)" ] || { echo "no apt source for Debian $suite is configured"; return; }
    command -v debootstrap >/dev/null \
        || { apt-get update -qq && DEBIAN_FRONTEND=noninteractive \
                 apt-get install -y -qq --no-install-recommends debootstrap; } >/dev/null 2>&1 \
        || { echo "debootstrap is missing and could not be installed"; return; }
}

# The Debian archives this machine's apt uses for the suite and its updates, one
# "URI SUITE COMPONENT..." line each (main before its updates and security).
debian_sources() {
    apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' 2>/dev/null \
        | awk -v suite="$suite" '$2 == suite || index($2, suite "-") == 1 {
              key = $1 " " $2
              if (!(key in seen)) { order[++n] = key; seen[key] = "" }
              if (index(" " seen[key] " ", " " $3 " ") == 0) seen[key] = seen[key] " " $3
          }
          END { for (i = 1; i <= n; i++) print order[i] seen[order[i]] }' \
        | sort -k2,2
}

if [ "${1:-}" = "--can-run" ]; then
    reason=$(cannot_run_reason)
    [ -z "$reason" ] || { echo "$reason"; exit 1; }
    exit 0
fi
[ $# -eq 0 ] || { echo "usage: $0 [--can-run]" >&2; exit 2; }

reason=$(cannot_run_reason)
[ -z "$reason" ] || { say "cannot run: $reason" >&2; exit 1; }

sources=$(debian_sources)
mirror=$(awk -v suite="$suite" '$2 == suite { print $1; exit }' <<<"$sources")
[ -n "$mirror" ] || { say "no apt source for $suite itself" >&2; exit 1; }
arch=$(dpkg --print-architecture)
repo=$(git -C "$here" rev-parse --show-toplevel)
head=$(git -C "$repo" rev-parse HEAD)
started=$SECONDS

# Runs a command in a mount and PID namespace of its own. It runs in the background so that a
# signal to this script ends it at once: unshare passes no INT or TERM on, so it is killed, its
# child (the namespace's first process) is killed with it, and the kernel then kills every other
# process of the namespace and drops its mounts.
child=
in_namespace() {
    unshare --mount --propagation private --pid --fork --kill-child --mount-proc "$@" &
    child=$!
    local status=0
    wait "$child" || status=$?
    child=
    return "$status"
}

work=$(mktemp -d "${TMPDIR:-/var/tmp}/corvane-fresh-debian.XXXXXX")
# Only the host's view of the folder is removed: the namespace's mounts were never visible here.
trap 'rm -rf --one-file-system "$work"' EXIT
trap '[ -z "$child" ] || { kill -KILL "$child"; wait "$child" || true; } 2>/dev/null; exit 130' INT TERM
root=$work/root
mkdir -p "$root" "$cache"

# The base system, from the cache or made anew.
key=$(printf '%s %s %s %s\n' "$suite" "$variant" "$arch" "$mirror" | sha256sum | cut -c1-16)
base=$cache/debian-$suite-$variant-$arch-$key.tar.gz
if [ -f "$base" ]; then
    say "base system from $base"
    tar -C "$root" -xzpf "$base"
else
    say "making the base system with debootstrap ($suite, $variant, $mirror)"
    in_namespace debootstrap --variant="$variant" --arch="$arch" "$suite" "$root" "$mirror" \
        >"$work/debootstrap.log" 2>&1 \
        || { tail -n 30 "$work/debootstrap.log" >&2; say "debootstrap failed" >&2; exit 1; }
    rm -rf "$root/var/cache/apt/archives/"*.deb
    tar -C "$root" --one-file-system -czpf "$work/base.tar.gz" .
    mv "$work/base.tar.gz" "$base"
    say "cached the base system as $base"
fi

# The same archives as this machine, with the same acquire settings (proxy, release dates);
# no service starts inside the chroot.
awk '{ printf "deb %s %s", $1, $2; for (i = 3; i <= NF; i++) printf " %s", $i; print "" }' \
    <<<"$sources" >"$root/etc/apt/sources.list"
: >"$root/etc/apt/apt.conf.d/50host-acquire"
eval "$(apt-config shell proxy Acquire::http::Proxy valid Acquire::Check-Valid-Until date Acquire::Check-Date)"
[ -z "${proxy:-}" ] || echo "Acquire::http::Proxy \"$proxy\";" >>"$root/etc/apt/apt.conf.d/50host-acquire"
[ -z "${valid:-}" ] || echo "Acquire::Check-Valid-Until \"$valid\";" >>"$root/etc/apt/apt.conf.d/50host-acquire"
[ -z "${date:-}" ] || echo "Acquire::Check-Date \"$date\";" >>"$root/etc/apt/apt.conf.d/50host-acquire"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

# The committed HEAD, as a newcomer's clone would have it.
git clone --quiet --no-local "$repo" "$root/root/corvane_ferrow_preview"
git -C "$root/root/corvane_ferrow_preview" -c advice.detachedHead=false checkout --quiet "$head"
say "testing $head in a fresh Debian $suite"

# Inside the namespace: the chroot's mounts, then ./test.sh as root with a fresh login's
# environment (no display, no locale). When it passes, fonts that an ordinary desktop has are
# installed (fonts-linuxlibertine comes with LibreOffice; both draw characters that the set-up's
# fonts lack) and ctest runs once more on the same build: a test that depends on the machine's
# other fonts fails here. apt's line for every package it unpacks and sets up is left out of the
# output.
inside=$(cat <<'EOF'
set -eu
root=$1
mount -t proc proc "$root/proc"
mount -t sysfs -o ro sysfs "$root/sys" 2>/dev/null || mount --rbind -o ro /sys "$root/sys"
mount -t tmpfs -o mode=755,nosuid dev "$root/dev"
for node in null zero full random urandom tty; do
    touch "$root/dev/$node"
    mount --bind "/dev/$node" "$root/dev/$node"
done
mkdir -p "$root/dev/pts" "$root/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666,mode=620 devpts "$root/dev/pts"
ln -s pts/ptmx "$root/dev/ptmx"
mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
ln -s /proc/self/fd "$root/dev/fd"
ln -s /proc/self/fd/0 "$root/dev/stdin"
ln -s /proc/self/fd/1 "$root/dev/stdout"
ln -s /proc/self/fd/2 "$root/dev/stderr"
set +e
chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    /bin/bash -c 'set -e
        cd /root/corvane_ferrow_preview
        ./test.sh
        echo "fresh-debian: ctest again, with fonts-linuxlibertine and fonts-unifont installed"
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            fonts-linuxlibertine fonts-unifont
        cd build
        ctest --output-on-failure --parallel "$(nproc)"' 2>&1 \
    | grep --line-buffered -Ev '^(Selecting previously unselected|Preparing to unpack|Unpacking |Setting up |\(Reading database|Processing triggers|debconf: delaying)'
exit "${PIPESTATUS[0]}"
EOF
)
status=0
in_namespace bash -c "$inside" inside "$root" || status=$?

minutes=$(( (SECONDS - started) / 60 ))
seconds=$(( (SECONDS - started) % 60 ))
if [ "$status" -eq 0 ]; then
    say "./test.sh, and ctest with a desktop's fonts, passed in a fresh Debian $suite (${minutes} min ${seconds} s)"
else
    say "./test.sh or ctest with a desktop's fonts FAILED with exit code $status in a fresh Debian $suite (${minutes} min ${seconds} s)"
fi
exit "$status"
