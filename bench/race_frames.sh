#!/usr/bin/env bash
# Presented frame rate of a bot-driven race in every location and in the police chase, the way a
# player sees it: a window under Xvfb on Mesa's llvmpipe (two rasteriser threads by default),
# frames timed until the picture is shown. Prints one table row per run, with the CPU time of every
# thread per frame (cpu, the steadier figure on a busy machine) and where the main thread's time
# went (submit: handing the scene to GL; raster: waiting for the rasteriser; swap), and the share of
# frames fed to the rasteriser in pieces (fed).
#
#   bench/race_frames.sh [--uncapped] [--size WxH] [--threads N] [--seconds S] [--binary PATH]
#
# With --uncapped the frames run back to back (no vsync, no pacing): fps then tells the headroom
# over 60. The runs share one temporary data folder; each is measured after a short run of the same
# race, which puts its sounds and its music track in the cache as a player's first launch does, so
# the load column is a later launch's.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/release/src/closecall size=1280x720 threads=2 seconds=30 extra=()
while [ $# -gt 0 ]; do
    case "$1" in
        --uncapped) extra+=(--uncapped) ;;
        --size) size="$2"; shift ;;
        --threads) threads="$2"; shift ;;
        --seconds) seconds="$2"; shift ;;
        --binary) bin="$2"; shift ;;
        *) echo "race_frames.sh: unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
command -v xvfb-run >/dev/null || { echo "race_frames.sh: needs xvfb-run (apt-get install xvfb)" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
w=${size%x*} h=${size#*x}
run() {  # seconds mode level
    xvfb-run -a -s "-screen 0 ${w}x${h}x24" env LP_NUM_THREADS="$threads" "$bin" --size "$size" \
        --data-dir "$data" --race --mode "$2" --level "$3" --bot --seed 5 --seconds "$1" \
        "${extra[@]}" --summary - 2>/dev/null
}
field() { grep "\"$1\"" | head -1 | sed 's/.*: *//; s/,$//'; }
printf '%-22s %6s %7s %7s %7s %6s %6s %6s %8s %6s %6s %6s %6s %5s %6s %7s %6s\n' run fps median p99 max cpu draws ui tris uiFill \
    submit raster swap fed load start rssMB
for case in "SPRINT SUBURB" "SPRINT DESERT" "SPRINT SNOW" "SPRINT CITY_NIGHT" "SPRINT RAINY" "SPRINT AUTUMN" \
            "POLICE SUBURB" "POLICE RAINY" "TIME_ATTACK CITY_NIGHT" "RELAX AUTUMN" "DAILY DESERT"; do
    set -- $case
    run 2 "$1" "$2" >/dev/null  # the first launch of this race: fills the sound cache
    out=$(run "$seconds" "$1" "$2")
    printf '%-22s %6s %7s %7s %7s %6s %6s %6s %8s %6s %6s %6s %6s %5s %6s %7s %6s\n' "$1/$2" \
        "$(echo "$out" | field fps | cut -c1-5)" "$(echo "$out" | field frameMsMedian)" \
        "$(echo "$out" | field frameMsP99)" "$(echo "$out" | field frameMsMax)" "$(echo "$out" | field cpuMsPerFrame)" \
        "$(echo "$out" | field drawCalls)" "$(echo "$out" | field interfaceDrawCalls)" \
        "$(echo "$out" | field triangles)" "$(echo "$out" | field interfaceFilledScreens)" \
        "$(echo "$out" | field sceneSubmitMs)" "$(echo "$out" | field rasteriserWaitMs)" "$(echo "$out" | field swapMs)" \
        "$(echo "$out" | field fedFrameShare)" \
        "$(echo "$out" | field sceneLoadMs)" "$(echo "$out" | field startupMs)" "$(echo "$out" | field residentMB)"
done
