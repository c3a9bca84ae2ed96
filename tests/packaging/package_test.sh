#!/usr/bin/env bash
# Builds the Debian package from the build folder, unpacks it into a temporary
# root with dpkg -x, checks its dependencies and files, and runs the unpacked
# program's --query without a display.
#   package_test.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
app_id=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/zuwubi_*.deb)
echo "package: $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6core6 libqt6gui6 libqt6widgets6 fonts-noto-cjk; do
  [[ "$depends" == *"$lib"* ]] || { echo "Depends lacks $lib"; exit 1; }
done

root="$work/root"
dpkg -x "$deb" "$root"
for f in usr/bin/zuwubi usr/share/zuwubi/wbdata.dll usr/share/zuwubi/pppict.dll usr/share/zuwubi/about.html \
         "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
         usr/share/icons/hicolor/scalable/apps/zuwubi.svg usr/share/icons/hicolor/48x48/apps/zuwubi.png \
         usr/share/icons/hicolor/256x256/apps/zuwubi.png usr/share/man/man1/zuwubi.1.gz \
         usr/share/doc/zuwubi/copyright usr/share/doc/zuwubi/licenses/ARPHICPL.TXT; do
  [ -s "$root/$f" ] || { echo "missing in the package: $f"; exit 1; }
done

# The unpacked program finds its data in ../share/zuwubi, not in the build folder.
home="$work/home"
mkdir -p "$home"
set +e
out=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" XDG_CONFIG_HOME="$home/.config" \
      "$root/usr/bin/zuwubi" --query 中 2>"$work/err")
status=$?
set -e
echo "$out"
[ "$status" -eq 0 ] || { echo "zuwubi --query 中 exited $status"; cat "$work/err"; exit 1; }
[[ "$out" == *"编码：khk"* && "$out" == *"拆分：口 K, 丨 H"* ]] || { echo "unexpected answer"; exit 1; }
echo "ok"
