#!/bin/bash
# Drives the window under a virtual X server: 国 by strokes and 中 by pinyin,
# with clicks and with keys, then 中国 into the typing pad, and takes a
# screenshot after each step.
#
#   xvfb-run -a -s "-screen 0 1280x1024x24" tests/finder/finder_screenshots.sh BUILD OUTDIR
set -u
BUILD=$(realpath "$1"); OUT=$(realpath "$2")
mkdir -p "$OUT"
cd "$BUILD"
export XDG_CONFIG_HOME=$(mktemp -d)   # saved settings of this run only
./zuwubi & APP=$!
sleep 3
WID=$(xdotool search --name "zu五笔助手" | head -1)
px() { echo $(( ($1 + 7) / 15 )); }
clk() { xdotool mousemove --window $WID $(px $1) $(px $2) click 1; sleep 0.3; }
shot() { import -window root "$OUT/$1.png"; }
stroke() { clk $((2520 + 1440 * $1)) 1540; }
cand() { clk $((780 + 380 * ($1 - 1) + 165)) 2692; }
# letter positions in the QWERTY keypad
letter() {
  local rows=(QWERTYUIOP ASDFGHJKL ZXCVBNM) lefts=(1080 1440 1800) tops=(0 480 960)
  for r in 0 1 2; do
    local row=${rows[$r]}
    local i=${row%%$1*}
    if [ ${#i} -lt ${#row} ]; then clk $((765 + ${lefts[$r]} + 720 * ${#i} + 307)) $((900 + ${tops[$r]} + 225)); return; fi
  done
}
# 1. clicks: 国 by strokes 丨乙一一丨一丶一
clk 1125 465
for s in 1 4 0 0 1 0 3 0; do stroke $s; done
shot 1-strokes-guo
cand 1; shot 2-strokes-guo-picked
# 2. clicks: 中 by pinyin
clk 2430 465
for l in Z H O N G; do letter $l; done
shot 3-pinyin-zhong
cand 1; shot 4-pinyin-zhong-picked
# 3. keys: 国 by strokes, 中 by pinyin (the focus is on the last clicked letter)
clk 1125 465
clk 900 1100    # the keypad panel: the keys go to the finder
xdotool key --window $WID --delay 100 s z h h s h n h; sleep 0.3
shot 5-keys-strokes-guo
xdotool key --window $WID 1; sleep 0.5
shot 6-keys-strokes-guo-picked
clk 2430 465
clk 900 1100
xdotool key --window $WID --delay 100 z h o n g; sleep 0.3
xdotool key --window $WID 1; sleep 0.5
shot 7-keys-pinyin-zhong-picked
# 4. typing edition: 中国 into the pad by picking (中 is still on the page)
clk 9667 555
clk 900 1100
xdotool key --window $WID 1; sleep 0.3
xdotool key --window $WID --delay 100 BackSpace BackSpace BackSpace BackSpace BackSpace g u o; sleep 0.3
shot 8-typing-guo-page
xdotool key --window $WID 1; sleep 0.5
shot 9-typing-zhongguo
kill $APP
rm -rf "$XDG_CONFIG_HOME"
