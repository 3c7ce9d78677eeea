#!/usr/bin/env bash
# Builds the benchmarks in Release, runs every program several times on the
# offscreen platform and prints the table of medians that README.md keeps.
#
#   benchmarks/run-benchmarks.sh [runs]      (default 5 runs)
#
# KWC_BENCH_BUILD names the build folder (default build-bench at the top of
# the checkout). A failed check or any Qt warning in a run stops the script.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=${KWC_BENCH_BUILD:-$top/build-bench}
runs=${1:-5}
programs=(bench_timeline bench_playbacktimeline bench_pixmapbutton bench_checkboxheader bench_calendar bench_combobox bench_slider
          bench_notifyflood bench_textcut)

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKWC_BUILD_TESTS=OFF -DKWC_BUILD_EXAMPLES=OFF -DKWC_BUILD_BENCHMARKS=ON \
  -DKWC_BUILD_DESIGNER_PLUGIN=OFF -DKWC_BUILD_TRANSLATIONS=OFF >/dev/null
cmake --build "$build" --target "${programs[@]}" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export QT_QPA_PLATFORM=offscreen TZ=Europe/Berlin LC_ALL=C.UTF-8 XDG_RUNTIME_DIR="$work/runtime"

# One line per measurement: program|function|data tag|milliseconds.
for program in "${programs[@]}"; do
  for ((run = 1; run <= runs; ++run)); do
    echo "$program, run $run of $runs" >&2
    if ! "$build/benchmarks/$program" -minimumvalue 250 \
         -o "$work/run.csv,csv" -o "$work/run.txt,txt" >/dev/null 2>"$work/stderr"; then
      cat "$work/run.txt" "$work/stderr" >&2
      exit 1
    fi
    if grep -E '^(QWARN|QCRITICAL|QFATAL|QSYSTEM)' "$work/run.txt" >&2; then
      exit 1
    fi
    sed -E 's/^"([^"]*)","([^"]*)","[^"]*",([^,]*),.*$/\1|\2|\3/' "$work/run.csv" \
      | sed "s/^/$program|/" >>"$work/all"
  done
done

# Path | program | measured function:tag | floor function[:tag] | peer (or -) | target in ms, x peer,
# x floor, or -
table='timeline drag step, 1920 x 60, 1440 sections, 200 tags|bench_timeline|dragStep:1920, 1440 sections, 200 tags|floor:1920|-|10 xfloor
timeline drag step, 1920 x 60, 86400 sections, 1000 tags|bench_timeline|dragStep:1920, 86400 sections, 1000 tags|floor:1920|-|15 xfloor
timeline wheel step, 1920 x 60, 1440 sections, 200 tags|bench_timeline|wheelStep:1920, 1440 sections, 200 tags|floor:1920|-|40 xfloor
timeline wheel step, 1920 x 60, 86400 sections, 1000 tags|bench_timeline|wheelStep:1920, 86400 sections, 1000 tags|floor:1920|-|150 xfloor
timeline BeginToDraw from scratch, 1920 x 60, 1440 sections, 200 tags|bench_timeline|beginToDraw:1920, 1440 sections, 200 tags|floor:1920|-|80 xfloor
timeline CloseVideo + BeginToDraw, 1920 x 60, 1440 sections, 200 tags|bench_timeline|beginToDraw:1920, 1440 sections, 200 tags, after CloseVideo|floor:1920|-|-
timeline drag step, 3840 x 60, 1440 sections, 200 tags|bench_timeline|dragStep:3840, 1440 sections, 200 tags|floor:3840|-|10 xfloor
timeline drag step, 3840 x 60, 86400 sections, 1000 tags|bench_timeline|dragStep:3840, 86400 sections, 1000 tags|floor:3840|-|15 xfloor
timeline wheel step, 3840 x 60, 1440 sections, 200 tags|bench_timeline|wheelStep:3840, 1440 sections, 200 tags|floor:3840|-|40 xfloor
timeline wheel step, 3840 x 60, 86400 sections, 1000 tags|bench_timeline|wheelStep:3840, 86400 sections, 1000 tags|floor:3840|-|150 xfloor
timeline BeginToDraw from scratch, 3840 x 60, 1440 sections, 200 tags|bench_timeline|beginToDraw:3840, 1440 sections, 200 tags|floor:3840|-|80 xfloor
timeline CloseVideo + BeginToDraw, 3840 x 60, 1440 sections, 200 tags|bench_timeline|beginToDraw:3840, 1440 sections, 200 tags, after CloseVideo|floor:3840|-|-
timeline 1000000 sections added|bench_timeline|millionSections:|floor:1920|-|1000 ms
timeline wheel step after 1000000 sections, 1920 x 60|bench_timeline|wheelStepAfterMillionSections:|floor:1920|-|150 xfloor
timeline repaint, caption of 1000000 characters|bench_timeline|longChannelTextRepaint:|floor:1920|-|5 ms
playback timeline wheel step, linear, 1920 x 60|bench_playbacktimeline|wheelStep:linear|floor|-|40 xfloor
playback timeline wheel step, proportional, 1920 x 60|bench_playbacktimeline|wheelStep:proportional|floor|-|40 xfloor
playback timeline resize by one pixel|bench_playbacktimeline|resizeByOnePixel:|floor|wheelStep:linear|1 xpeer
pixmap button stretch 40x20 to 400x40|bench_pixmapbutton|stretch:|floor|-|1 ms
pixmap button paint 400x40|bench_pixmapbutton|paint:|floor|peerPaint:|1 xpeer
check-box header repaint, 20 sections, 10 boxes|bench_checkboxheader|repaint:|floor|peerRepaint:|1.5 xpeer
calendar month step and repaint|bench_calendar|monthStep:|floor|peerMonthStep:|1 xpeer
combo box showPopup + hidePopup, 1000 items|bench_combobox|popup:|floor|peerPopup:|1.2 xpeer
skinned slider paint|bench_slider|paint:|floor|peerPaint:|1 xpeer
popup flood, 100000 pushes from 16 threads|bench_notifyflood|pushFlood:|floor|peerPushFlood:|1000 ms
popup slowest tick during the flood|bench_notifyflood|worstTickDuringFlood:|floor|peerWorstTickBesideFlood:|5 ms
text cut, 1 MB of letters|bench_textcut|cut:letters|floor|peerElide:letters|100 ms
text cut, 1 MB of zero-width spaces|bench_textcut|cut:zero-width|floor|peerElide:zero-width|100 ms
text cut, 1 MB cut at its end|bench_textcut|cut:cut at the end|floor|peerElide:cut at the end|100 ms'

echo "$table" | awk -F'|' -v all="$work/all" -v runs="$runs" '
  function median(key,    n, i, j, v, t) {
    n = count[key]
    if (n == 0) return -1
    for (i = 1; i <= n; ++i) v[i] = vals[key, i]
    for (i = 2; i <= n; ++i) { t = v[i]; for (j = i - 1; j >= 1 && v[j] > t; --j) v[j + 1] = v[j]; v[j + 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  function ms(x) { return x >= 1 ? sprintf("%.2f", x) : sprintf("%.4f", x) }
  BEGIN {
    while ((getline line < all) > 0) {
      split(line, f, "|")
      key = f[1] "|" f[2] ":" f[3]
      vals[key, ++count[key]] = f[4]
    }
    printf "Medians of %d runs, milliseconds per step.\n\n", runs
    print "| Path | Figure | Floor | x floor | Peer | x peer | Target | Met |"
    print "|---|---|---|---|---|---|---|---|"
  }
  {
    figure = median($2 "|" $3)
    floor = median($2 "|" ($4 ~ /:/ ? $4 : $4 ":"))
    peer = $5 == "-" ? -1 : median($2 "|" $5)
    if (figure < 0) { print "missing measurement: " $3 > "/dev/stderr"; exit 1 }
    split($6, target, " ")
    if ($6 == "-") { goal = "-"; met = "-" }
    else {
      goal = "<= " target[1] (target[2] == "ms" ? " ms" : target[2] == "xfloor" ? " x floor" : " x peer")
      limit = target[2] == "ms" ? target[1] : target[1] * (target[2] == "xfloor" ? floor : peer)
      met = figure <= limit ? "yes" : "NO"
    }
    printf "| %s | %s | %s | %.0f | %s | %s | %s | %s |\n", $1, ms(figure), ms(floor),
           figure / floor, peer < 0 ? "-" : ms(peer), peer < 0 ? "-" : sprintf("%.2f", figure / peer),
           goal, met
  }'
