#!/usr/bin/env bash
# The frame-cost figures, on this machine's software GL (Mesa llvmpipe under Xvfb):
#   1. build/vantor on its first screen in a 414 x 896 window: CPU per frame over all threads, as
#      `/usr/bin/time -v` user+sys over the frames shown, and steady (after the first 2 s); the
#      first frame from launch; the frame rate and intervals. bench/render/frame_probe.c counts the
#      frames (LD_PRELOAD) and ends each run after SECONDS.
#   2. build/vantor-playtest --window, unthrottled: the whole frame (its frameMs includes the swap).
#   3. Headless: the idle pilot over 600 and 36000 frames, the difference a frame; the ace's whole
#      level 1 (a fight) against real time, from the summary's mean step.
#   4. build/vantor_bench BM_BackdropFrame: offscreen, the loading screen and the 3D alone by each
#      antialiasing (VANTOR_BENCH_PICTURES=DIR also writes their pictures).
# Usage: tools/render_bench.sh [--runs N] [--seconds S] [--against DIR]
#   --against DIR  interleaves every run with the programs of another build folder (a build of the
#                  code before a change, say), so that both share the machine's load alike.
# Needs the release build, xvfb-run and a C compiler. Other work on the machine moves the figures:
# compare runs made together, and read the ranges.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
runs=3
seconds=10
against=""
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --against) against=$(cd "$2" && pwd); shift 2 ;;
    -h|--help) sed -n '2,16p' "$0"; exit 0 ;;
    *) echo "render_bench.sh: unknown option $1 (see --help)" >&2; exit 2 ;;
  esac
done
for tool in xvfb-run cc /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "render_bench.sh: $tool is missing" >&2; exit 2; }
done
work=$root/build/render-bench
mkdir -p "$work/home" "$work/cache" "$work/save"
cc -O2 -shared -fPIC "$root/bench/render/frame_probe.c" -o "$work/frame_probe.so" -ldl
builds=("$root/build")
[ -n "$against" ] && builds+=("$against")

# One windowed run of `vantor` from build $1; prints one line of figures.
window_run() {
  local build=$1 tag=$2
  local probe=$work/$tag.probe timing=$work/$tag.time
  xvfb-run -a -s "-screen 0 1280x1024x24" env HOME="$work/home" XDG_CACHE_HOME="$work/cache" \
    PROBE_OUT="$probe" PROBE_SECONDS="$seconds" bash -c \
    'export PROBE_T0_NS=$(date +%s%N); exec /usr/bin/time -v env LD_PRELOAD="$0" "$1"/vantor --size 414x896 --save "$2" --content "$3"' \
    "$work/frame_probe.so" "$build" "$work/save/$tag" "$root/content" >/dev/null 2>"$timing" || true
  python3 - "$probe" "$timing" <<'EOF'
import json, re, sys
p = json.load(open(sys.argv[1]))
t = open(sys.argv[2]).read()
cpu = sum(float(re.search(k + r" \(seconds\): ([0-9.]+)", t).group(1)) for k in ("User time", "System time"))
rss = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", t).group(1)) / 1024
print(f"frames {p['frames']:5d}  cpu/frame (time -v) {1000 * cpu / max(p['frames'], 1):6.2f} ms  steady {p['steady_cpu_ms_per_frame']:6.2f} ms"
      f"  first frame {p['first_frame_ms']:7.1f} ms (main thread CPU {p['first_frame_main_cpu_ms']:5.1f} ms)  fps {p['steady_fps']:5.2f}  interval p50 {p['interval_p50_ms']:5.2f} p99 {p['interval_p99_ms']:5.2f} ms"
      f"  peak {rss:.0f} MB")
EOF
}

echo "== 1. build/vantor, first screen, 414x896 window under Xvfb, $seconds s a run (the first run of each build warms Mesa's shader cache) =="
for b in "${builds[@]}"; do window_run "$b" warm >/dev/null; done
for i in $(seq "$runs"); do
  for b in "${builds[@]}"; do printf '%-40s ' "${b#"$root"/}"; window_run "$b" "run$i"; done
done

echo "== 2. vantor-playtest --window, 1200 frames unthrottled (frameMs: the whole frame, swap included) =="
for i in $(seq "$runs"); do
  for b in "${builds[@]}"; do
    printf '%-40s ' "${b#"$root"/}"
    HOME="$work/home" XDG_CACHE_HOME="$work/cache" xvfb-run -a -s "-screen 0 1280x1024x24" \
      "$b/vantor-playtest" --frames 1200 --window --content "$root/content" 2>/dev/null | tail -n 1 |
      python3 -c 'import json,sys; s=json.load(sys.stdin); f=s["frameMs"]; print("frameMs mean %s p99 %s max %s  stateHash %s  drawCalls max %s" % (f["mean"], f["p99"], f["max"], s["stateHash"], s["maxDrawCalls"]))'
  done
done

echo "== 3. headless: the idle pilot's frame, (36000 frames - 600 frames) / 35400; the ace's whole level 1, a fight in it =="
measure() {  # wall and CPU microseconds of one headless run of build $1 with options $2...
  local b=$1 t0 t1
  shift
  t0=$(date +%s%N)
  /usr/bin/time -f "%U %S" -o "$work/headless.time" "$b/vantor-playtest" "$@" --content "$root/content" >"$work/headless.out" 2>/dev/null
  t1=$(date +%s%N)
  echo "$(( (t1 - t0) / 1000 )) $(awk '{print ($1 + $2) * 1000000}' "$work/headless.time")"
}
for i in $(seq "$runs"); do
  for b in "${builds[@]}"; do
    printf '%-40s ' "${b#"$root"/}"
    read -r w1 c1 <<<"$(measure "$b" --pilot idle --frames 600)"
    read -r w2 c2 <<<"$(measure "$b" --pilot idle --frames 36000)"
    read -r w3 c3 <<<"$(measure "$b" --pilot ace --levels 1 --seed 1)"
    level=$(tail -n 1 "$work/headless.out" | python3 -c 'import json,sys; s=json.load(sys.stdin); print(s["frames"], s["gameSeconds"], s["frameMs"]["mean"])')
    read -r f3 g3 m3 <<<"$level"
    awk -v w1="$w1" -v c1="$c1" -v w2="$w2" -v c2="$c2" -v w3="$w3" -v f3="$f3" -v g3="$g3" -v m3="$m3" 'BEGIN {
      printf "idle: wall %.1f us a frame, cpu %.1f us a frame, %.0fx real time | level 1 (ace): %d frames, %.1f game s in %.2f s wall with the boot; step mean %.1f us, %.0fx real time\n",
        (w2 - w1) / 35400, (c2 - c1) / 35400, 590 / ((w2 - w1) / 1e6), f3, g3, w3 / 1e6, m3 * 1000, (1000 / 60) / m3 }'
  done
done

echo "== 4. vantor_bench BM_BackdropFrame (offscreen 414x896; cpuMsAllThreads counts Mesa's threads too) =="
for b in "${builds[@]}"; do
  echo "${b#"$root"/}"
  "$b/vantor_bench" --benchmark_filter=BM_BackdropFrame --benchmark_counters_tabular=true --benchmark_min_time=1 2>/dev/null |
    grep -E "^(BM_|Benchmark)" || true
done
