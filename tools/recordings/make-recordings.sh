#!/usr/bin/env bash
# Makes sample recordings with ffmpeg: synthetic clips named as a recorder
# names them, <channel>_<YYYYMMDD>_<HHMMSS>_<HHMMSS>.<ext> (local wall-clock
# start and end; an end before the start runs past midnight).
#
#   make-recordings.sh [--set gallery|test] [--font FILE] OUTDIR BASEDATE
#
# BASEDATE (YYYY-MM-DD) is the first of the days; the others follow it, so
# the same date always gives the same files. Every frame shows its channel,
# wall-clock time and frame number as text, and carries the frame number as
# a stripe in its top 12 rows: 16 blocks of 20 pixels, most significant bit
# first, white for 1, which reads back exactly after lossy coding.
#   gallery  two channels over three days, VP8 in WebM, a few minutes each
#   test     one channel, three short MJPEG clips: two back to back, a gap,
#            one more
set -euo pipefail

set_name=gallery
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
while [ $# -gt 0 ]; do
  case "$1" in
    --set) set_name="$2"; shift 2 ;;
    --font) font="$2"; shift 2 ;;
    --) shift; break ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) break ;;
  esac
done
[ $# -eq 2 ] || { echo "usage: $0 [--set gallery|test] [--font FILE] OUTDIR BASEDATE" >&2; exit 2; }
outdir="$1"
base="$2"
[[ "$base" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] || { echo "BASEDATE must be YYYY-MM-DD" >&2; exit 2; }
command -v ffmpeg >/dev/null || { echo "ffmpeg is not installed" >&2; exit 1; }
[ -r "$font" ] || { echo "font $font not found" >&2; exit 1; }

rate=25
case "$set_name" in
  gallery) ext=webm; codec=(-c:v libvpx -deadline good -cpu-used 8 -threads 1 -b:v 40k -g 250) ;;
  test) ext=avi; codec=(-c:v mjpeg -q:v 8 -threads 1) ;;
  *) echo "unknown set $set_name" >&2; exit 2 ;;
esac

mkdir -p "$outdir"
# A previous run's clips may be named after another date.
find "$outdir" -maxdepth 1 -type f -name "*_*_*_*.$ext" -delete

# Seconds since 1970 of a wall-clock time read as UTC: ffmpeg prints it back
# with gmtime, so the text shows the local wall clock whatever TZ says.
wall_epoch() { date -u -d "$1" +%s; }

# clip CHANNEL DAY_OFFSET HH:MM:SS SECONDS
clip() {
  local channel="$1" offset="$2" start="$3" seconds="$4"
  local day t0 t1 name graph
  day="$(date -u -d "$base +$offset day" +%Y-%m-%d)"
  t0="$(wall_epoch "$day $start")"
  t1=$((t0 + seconds))
  name="${channel}_$(date -u -d "@$t0" +%Y%m%d_%H%M%S)_$(date -u -d "@$t1" +%H%M%S).$ext"
  graph="color=c=0x203040:s=320x180:r=$rate:d=$seconds,
drawtext=fontfile=$font:fontcolor=white:fontsize=22:x=10:y=30:text='$channel',
drawtext=fontfile=$font:fontcolor=white:fontsize=20:x=10:y=70:text='%{pts\:gmtime\:$t0}',
drawtext=fontfile=$font:fontcolor=0xffd080:fontsize=18:x=10:y=110:text='frame %{frame_num}' [base];
color=c=black:s=16x1:r=$rate:d=$seconds, format=gray,
geq=lum='255*bitand(floor(N/pow(2,15-X)),1)', scale=320:12:flags=neighbor [bar];
[base][bar] overlay=0:0:shortest=1:format=yuv420, format=yuv420p"
  ffmpeg -nostdin -hide_banner -loglevel error -y -filter_complex "$graph" \
    -fflags +bitexact -flags:v +bitexact "${codec[@]}" "$outdir/$name"
}

# One thread per encoder keeps the output the same from run to run; JOBS
# encoders run side by side.
jobs="${JOBS:-2}"
pending=0
run() {
  clip "$@" &
  pending=$((pending + 1))
  if [ "$pending" -ge "$jobs" ]; then wait -n; pending=$((pending - 1)); fi
}

if [ "$set_name" = test ]; then
  run cam1 0 10:00:00 8
  run cam1 0 10:00:08 8
  run cam1 0 10:01:00 6
else
  run cam1 0 08:00:00 90
  run cam1 0 08:01:30 60
  run cam1 0 12:30:00 90
  run cam1 0 23:58:30 150
  run cam1 1 09:15:00 90
  run cam1 2 18:00:00 90
  run cam2 0 10:00:00 90
  run cam2 1 14:00:00 90
  run cam2 1 14:01:30 90
  run cam2 2 07:45:00 120
fi
# wait -n above already reported failures of the earlier clips.
while [ "$pending" -gt 0 ]; do wait -n; pending=$((pending - 1)); done
