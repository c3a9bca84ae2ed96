#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks what a packager,
# a software centre and a user of the package see:
#   - the control fields: Depends (the libraries, the font, the SQLite driver),
#     a Maintainer with an e-mail address, a description within 80 columns;
#   - the licence: the program's own (GPL-3.0-or-later) in LICENSE, the
#     metainfo and the copyright file, whose Files stanzas name files that the
#     package holds;
#   - the hardening of the program: BIND_NOW, full RELRO, fortified calls, no
#     RUNPATH; lintian, when installed, with no error or warning;
#   - unpacked with dpkg -x, the program answers --query without a display;
#   - installed with --no-install-recommends into a throw-away Debian root
#     (debootstrap, as root; the root is kept in BUILD_DIR/package-root between
#     runs): --query answers, practice stores its progress, purge leaves
#     nothing of the package. Without debootstrap or root, the Qt plugins the
#     program loads (the window's platform, the SQLite driver) are checked
#     against Depends instead.
#   package_test.sh SOURCE_DIR BUILD_DIR APP_ID FORTIFY_PROBE
set -euo pipefail
source_dir=$1
build=$2
app_id=$3
probe=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/zuwubi_*.deb)
echo "package: $(basename "$deb")"

# Control fields.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for p in libqt6core6 libqt6gui6 libqt6widgets6 libqt6sql6 libqt6sql6-sqlite fonts-noto-cjk; do
  [[ ", $depends," == *", $p"[\ ,]* ]] || fail "Depends lacks $p"
done
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[[ "$maintainer" =~ ^[^\<]+\ \<[^@\ ]+@[^@\ ]+\>$ ]] || fail "Maintainer without an e-mail address: $maintainer"
width=$(dpkg-deb -f "$deb" Description | LC_ALL=C.UTF-8 wc -L)
[ "$width" -le 80 ] || fail "the description is $width columns wide"

root="$work/root"
dpkg -x "$deb" "$root"
for f in usr/bin/zuwubi usr/share/zuwubi/wbdata.dll usr/share/zuwubi/pppict.dll usr/share/zuwubi/about.html \
         "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
         usr/share/icons/hicolor/scalable/apps/zuwubi.svg usr/share/icons/hicolor/48x48/apps/zuwubi.png \
         usr/share/icons/hicolor/256x256/apps/zuwubi.png usr/share/man/man1/zuwubi.1.gz \
         usr/share/doc/zuwubi/copyright usr/share/doc/zuwubi/changelog.gz usr/share/doc/zuwubi/licenses/ARPHICPL.TXT; do
  [ -s "$root/$f" ] || fail "missing in the package: $f"
done
[ ! -e "$root/usr/share/doc/zuwubi/README.md" ] || fail "the developers' README is shipped"

# The licence.
cmp -s "$source_dir/LICENSE" /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the GPL-3 text"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metainfo's project_license is not GPL-3.0-or-later"
copyright="$root/usr/share/doc/zuwubi/copyright"
[ "$(head -1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  fail "the copyright file is not machine-readable"
grep -q '^License: GPL-3+$' "$copyright" || fail "the copyright file does not license the program"
stanzas=0
while read -r pattern; do
  [ "$pattern" = "*" ] && continue
  [ -e "$root/$pattern" ] || fail "the copyright file names $pattern, which the package lacks"
  stanzas=$((stanzas + 1))
done < <(awk '/^Files:/ { sub(/^Files: */, ""); files = 1 } /^[A-Z][A-Za-z-]*:/ && !/^Files:/ { files = 0 }
              files { gsub(/^ +/, ""); n = split($0, f, " "); for (i = 1; i <= n; i++) print f[i] }' "$copyright")
[ "$stanzas" -ge 8 ] || fail "the copyright file names only $stanzas files of the data sources"

# Hardening of the installed program.
program="$root/usr/bin/zuwubi"
dynamic=$(readelf -d "$program")
grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic" || fail "not linked with BIND_NOW"
segments=$(readelf -lW "$program")
grep -q GNU_RELRO <<<"$segments" || fail "no RELRO segment"
! grep -Eq '\((RUNPATH|RPATH)\)' <<<"$dynamic" || fail "the installed program has a RUNPATH"
# _FORTIFY_SOURCE shows as checked imports (__memcpy_chk …). A program that
# calls no fortifiable C library function has none; then a probe built with the
# same options must.
imports=$(readelf --dyn-syms -W "$program")
if ! grep -Eq ' __[a-z0-9_]+_chk@' <<<"$imports"; then
  probe_imports=$(readelf --dyn-syms -W "$probe")
  grep -q ' __memcpy_chk@' <<<"$probe_imports" || fail "not built with _FORTIFY_SOURCE"
  echo "the program calls no fortifiable function; the probe built with its options is fortified"
fi
grep -q ' __stack_chk_fail@' <<<"$imports" || fail "no stack protector"

if command -v lintian >/dev/null 2>&1; then
  lintian --no-cfg "$deb" >"$work/lintian.log" 2>&1 || true
  cat "$work/lintian.log"
  ! grep -Eq '^(E|W): ' "$work/lintian.log" || fail "lintian reports errors or warnings"
else
  echo "lintian not installed: skipped"
fi

# The unpacked program finds its data in ../share/zuwubi, not in the build folder.
home="$work/home"
mkdir -p "$home"
set +e
out=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" XDG_CONFIG_HOME="$home/.config" \
      "$program" --query 中 2>"$work/err")
status=$?
set -e
echo "$out"
[ "$status" -eq 0 ] || { cat "$work/err"; fail "zuwubi --query 中 exited $status"; }
[[ "$out" == *"编码：khk"* && "$out" == *"拆分：口 K, 丨 H"* ]] || fail "unexpected answer"

# The window opened in practice mode: the settings that reopen it there.
practice_settings() {
  mkdir -p "$1/.config"
  printf '[wbdict]\nPracticeyes=1\n' >"$1/.config/varerir.conf"
}

# Waits (at most 30 s) for the running window, process $1, to create the
# progress file $2; then ends it.
wait_for_progress() {
  local pid=$1 file=$2 i
  for i in $(seq 60); do
    [ -s "$file" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.5
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -s "$file" ] && [ "$(head -c 15 "$file")" = "SQLite format 3" ]
}

if [ "$(id -u)" -eq 0 ] && command -v debootstrap >/dev/null 2>&1; then
  cache="$build/package-root"
  target="$cache/root"
  suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-stable}")
  if [ ! -f "$cache/ready-$suite" ]; then
    echo "making a throw-away Debian $suite root in $target (once)"
    rm -rf "$cache"
    mkdir -p "$cache"
    debootstrap --variant=minbase "$suite" "$target" ${ZU_DEBOOTSTRAP_MIRROR:-} >"$cache/debootstrap.log" 2>&1 ||
      { tail -20 "$cache/debootstrap.log"; fail "debootstrap failed"; }
    touch "$cache/ready-$suite"
  fi
  # chroot and env each replace themselves by the command: run in the
  # background, its process id is the command's own.
  root_env=(chroot "$target" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8
            DEBIAN_FRONTEND=noninteractive)
  in_root() { "${root_env[@]}" "$@"; }
  cp /etc/resolv.conf "$target/etc/resolv.conf"
  # The package lists, fetched again once a day.
  if [ -z "$(find "$target/var/lib/apt/lists" -maxdepth 1 -name '*Packages*' -mtime -1 2>/dev/null)" ]; then
    in_root apt-get update -qq >"$work/update.log" 2>&1 || { cat "$work/update.log"; fail "apt-get update failed"; }
  fi
  # Back to the bare root: whatever an earlier run installed is removed, so
  # that each dependency must come from this package's Depends (the downloaded
  # packages stay in apt's cache).
  in_root apt-get purge -y -qq zuwubi >/dev/null 2>&1 || true
  in_root apt-get autoremove --purge -y -qq >"$work/autoremove.log" 2>&1 ||
    { cat "$work/autoremove.log"; fail "apt-get autoremove failed"; }
  rm -rf "$target/root/.config" "$target/root/.local"
  cp "$deb" "$target/tmp/zuwubi.deb"
  in_root apt-get install -y -qq --no-install-recommends /tmp/zuwubi.deb >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "the package does not install with --no-install-recommends"; }
  rm -f "$target/tmp/zuwubi.deb"
  in_root dpkg -L zuwubi | sort >"$work/files"
  out=$(in_root zuwubi --query 中) || fail "zuwubi --query 中 fails in the installed root"
  [[ "$out" == *"编码：khk"* ]] || fail "unexpected answer in the installed root: $out"

  practice_settings "$target/root"
  "${root_env[@]}" QT_QPA_PLATFORM=offscreen zuwubi >"$work/window.log" 2>&1 &
  wait_for_progress $! "$target/root/.local/share/zuwubi/progress.sqlite" ||
    { cat "$work/window.log"; fail "practice stores no progress in the installed root"; }
  [ -z "$(find "$target/root/.local/share/zuwubi/" -name '*unusable*')" ] || fail "the progress file was found unusable"
  echo "installed with --no-install-recommends: --query and practice work"

  in_root apt-get purge -y -qq zuwubi >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; fail "purge failed"; }
  in_root apt-get autoremove --purge -y -qq >>"$work/purge.log" 2>&1 || { cat "$work/purge.log"; fail "autoremove failed"; }
  while read -r f; do
    [ -d "$target$f" ] || [ ! -e "$target$f" ] || fail "purge left $f"
  done <"$work/files"
  for d in /usr/share/zuwubi /usr/share/doc/zuwubi; do
    [ ! -e "$target$d" ] || fail "purge left $d"
  done
  rm -rf "$target/root/.config" "$target/root/.local"
  echo "purged: nothing of the package is left"
else
  # No throw-away root: the plugins the window needs (its platform and, for
  # practice, the SQLite driver) must come from packages in Depends. Qt also
  # loads every image-format plugin it finds when it probes a picture; the
  # program's pictures are PNG, which Qt reads without one, so those are left
  # out.
  echo "no debootstrap or not root: checking the loaded plugins against Depends"
  practice_settings "$home"
  env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
      QT_QPA_PLATFORM=offscreen "$program" >"$work/window.log" 2>&1 &
  pid=$!
  wait_for_progress_plugins() {
    local i
    for i in $(seq 60); do
      [ -s "$home/.local/share/zuwubi/progress.sqlite" ] && break
      sleep 0.5
    done
    grep -Eo '/[^ ]*/qt6/plugins/(platforms|sqldrivers)/[^ ]*\.so' "/proc/$pid/maps" | sort -u
  }
  plugins=$(wait_for_progress_plugins)
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  grep -q sqldrivers/libqsqlite <<<"$plugins" || fail "the window did not load the SQLite driver"
  for plugin in $plugins; do
    package=$(dpkg -S "$plugin" | sed -n '1s/:.*//p')
    echo "plugin $plugin: $package"
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "$package (for $plugin) is not in Depends"
  done
fi
echo "ok"
