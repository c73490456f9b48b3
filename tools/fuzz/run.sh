#!/usr/bin/env bash
# Builds the fuzz targets (the `fuzz` preset, build/fuzz) and fuzzes each for SECONDS, at most
# FUZZ_JOBS (default 4) at a time. Each starts from its committed corpus (tools/fuzz/corpus/NAME);
# inputs that reach new code are merged back into it afterwards (-merge=1 keeps it small), and
# inputs that crash or hang are kept in build/fuzz/findings/NAME. Logs: build/fuzz/logs/NAME.log.
#   tools/fuzz/run.sh 600                  every target for ten minutes
#   tools/fuzz/run.sh 60 content           one target for a minute
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:?usage: tools/fuzz/run.sh SECONDS [TARGET...]}
shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(content model_recipe json_binary boxed_value)
jobs=${FUZZ_JOBS:-4}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j 6 --target "${targets[@]/#/vantor_fuzz_}"

out=build/fuzz
mkdir -p "$out/logs"
fuzz_one() {
  local name=$1 work="$out/work/$1" findings="$out/findings/$1"
  mkdir -p "$work" "$findings"
  # A crash stops libFuzzer with an error; the run goes on with the other targets.
  local code=0
  "$out/vantor_fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$work" "tools/fuzz/corpus/$name" \
    >"$out/logs/$name.log" 2>&1 || code=$?
  # Edges only (no hit counts): the corpus keeps one input per new branch, not per new count.
  "$out/vantor_fuzz_$name" -merge=1 -use_counters=0 "tools/fuzz/corpus/$name" "$work" >>"$out/logs/$name.log" 2>&1 || true
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/logs/$name.log" | grep -o '[0-9]*$' | tail -1)
  if [ "$code" -eq 0 ]; then
    echo "$name: ${runs:-?} runs in ${seconds} s, nothing found"
  else
    echo "$name: stopped with a finding (exit $code); see $out/logs/$name.log and $findings/"
  fi
  return "$code"
}

rm -f "$out/logs/found"
for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  (fuzz_one "$name" || touch "$out/logs/found") &
done
wait
[ ! -e "$out/logs/found" ]
