#!/usr/bin/env bash
# The frame-cost figures of the air-battle backdrop: the engine step headless without drawing and
# drawing offscreen (build/vantor_bench), then the playtest drawing every frame in a real window
# under Xvfb (software GL), each with draw calls per frame and peak memory. Needs the release build.
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-1200}
echo "== engine step, headless, without and with offscreen drawing (414x896) =="
build/vantor_bench --benchmark_filter=BM_BackdropFrame --benchmark_counters_tabular=true
echo "== playtest, $frames frames, headless, nothing drawn =="
build/vantor-playtest --frames "$frames" 2>/dev/null | tail -n 1
echo "== playtest, $frames frames, drawn in a window under Xvfb =="
xvfb-run -a -s "-screen 0 600x1000x24" build/vantor-playtest --frames "$frames" --window 2>/dev/null | tail -n 1
