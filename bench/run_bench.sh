#!/usr/bin/env bash
# Runs the window benchmarks on the offscreen platform and prints each median beside its floor.
# Times are CPU time of the benchmark thread (the reset: CPU time of the reset alone), which
# suffers less than wall time from other work on a shared machine.
#
#   bench/run_bench.sh [build directory (default build/bench)] [further benchmark flags...]
set -euo pipefail

build=$(realpath "${1:-build/bench}")
shift || true

runtime=$(mktemp -d)
json=$(mktemp)
trap 'rm -rf "$runtime" "$json"' EXIT

QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" "$build/bench/bench_window" \
    --benchmark_min_time=0.2 --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
    --benchmark_out="$json" --benchmark_out_format=json "$@"

python3 - "$json" <<'EOF'
import json, sys

medians = {}
for run in json.load(open(sys.argv[1]))["benchmarks"]:
    if run.get("aggregate_name") != "median":
        continue
    name = run["run_name"].removesuffix("/manual_time")
    medians[name] = run["real_time"] if run["run_name"].endswith("/manual_time") else run["cpu_time"]

pairs = [
    ("build the window", "BM_Build", "BM_Build_Floor"),
    ("switch on + off", "BM_Switch/painted:0", "BM_Switch_Floor/painted:0"),
    ("switch on + off, repainted", "BM_Switch/painted:1", "BM_Switch_Floor/painted:1"),
    ("count step up + down", "BM_Step", "BM_Step_Floor"),
    ("reset", "BM_Reset", "BM_Reset_Floor"),
    ("paint (floor: same widgets)", "BM_Paint", "BM_Paint_FloorSameWidgets"),
    ("paint (floor: bare board)", "BM_Paint", "BM_Paint_FloorBareBoard"),
]
print()
print(f"{'median, us':30} {'lumetra':>10} {'floor':>10} {'ratio':>7}")
for label, program, floor in pairs:
    if program in medians and floor in medians:
        p, f = medians[program], medians[floor]
        print(f"{label:30} {p:10.1f} {f:10.1f} {p / f:7.2f}")
EOF
