#!/usr/bin/env bash
# Kedaiva at several store sizes in one run: for each number of items, the
# start-up (kedaiva_bench) and the actions that grow with the store
# (kedaiva_actions_bench: the item list opened, Ctrl+End in it, "Proses" of
# the item inquiry, "Simpan" of a new item, a sale's "Save", the peak memory
# after using every window), run with KEDAIVA_BENCH_ITEMS set; then one table
# of medians in milliseconds and peaks in MB, the demo store first (the
# median of its medians over the runs), then each size. Each store is
# generated once into the temporary folder (TMPDIR) on first use.
#   bench/scale_table.sh [BUILD_DIR]        (build when not given)
#   SIZES="100000 1000000 5000000"          the numbers of items (these by default)
# The raw results stay in the folder it names at the end. Run nothing else on
# the same stores meanwhile: Kedaiva claims its store directory.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
sizes=${SIZES:-100000 1000000 5000000}
out=$(mktemp -d "${TMPDIR:-/tmp}/kedaiva-scale-XXXXXX")
actions='^BM_(OpenItemList|ItemListFirstCtrlEnd|ItemInquiryProses|SaveNewItem|SaveSale|EveryWindow)_(Ours|Baseline)/'
for n in $sizes; do
    echo "== $n items" >&2
    KEDAIVA_BENCH_ITEMS=$n "$build/bench/kedaiva_bench" \
        --benchmark_filter='^BM_StartUp(Demo|Large)_Ours/' \
        --benchmark_out="$out/start-$n.json" --benchmark_out_format=json >"$out/start-$n.txt"
    KEDAIVA_BENCH_ITEMS=$n "$build/bench/kedaiva_actions_bench" \
        --benchmark_filter="$actions" \
        --benchmark_out="$out/actions-$n.json" --benchmark_out_format=json >"$out/actions-$n.txt"
done
python3 - "$out" $sizes <<'PY'
import json, statistics, sys

folder, sizes = sys.argv[1], sys.argv[2:]

def medians(path):
    """name -> (median ms, peak_MB or None) of each case with a median row."""
    found = {}
    with open(path) as f:
        for b in json.load(f)["benchmarks"]:
            if b.get("aggregate_name") != "median" or b.get("error_occurred"):
                continue
            found[b["run_name"].split("/")[0]] = (b["real_time"], b.get("peak_MB"))
    return found

rows = [
    ("start-up (ms)", "start", "BM_StartUpDemo_Ours", "BM_StartUpLarge_Ours", 0),
    ("item list opened (ms)", "actions", "BM_OpenItemList_Baseline", "BM_OpenItemList_Ours", 0),
    ("Ctrl+End in the item list (ms)", "actions", "BM_ItemListFirstCtrlEnd_Baseline",
     "BM_ItemListFirstCtrlEnd_Ours", 0),
    ("item inquiry Proses (ms)", "actions", "BM_ItemInquiryProses_Baseline",
     "BM_ItemInquiryProses_Ours", 0),
    ("new item Simpan (ms)", "actions", "BM_SaveNewItem_Baseline", "BM_SaveNewItem_Ours", 0),
    ("sale Save (ms)", "actions", "BM_SaveSale_Baseline", "BM_SaveSale_Ours", 0),
    ("start-up peak (MB)", "start", "BM_StartUpDemo_Ours", "BM_StartUpLarge_Ours", 1),
    ("peak, every window used (MB)", "actions", "BM_EveryWindow_Baseline",
     "BM_EveryWindow_Ours", 1),
]
results = {(kind, n): medians(f"{folder}/{kind}-{n}.json")
           for kind in ("start", "actions") for n in sizes}

def cell(value):
    return "failed" if value is None else f"{value:.1f}"

header = ["", "demo"] + [f"{int(n):,} items" for n in sizes]
print("| " + " | ".join(header) + " |")
print("|" + "---|" * len(header))
for title, kind, demo, large, field in rows:
    demo_values = [results[(kind, n)][demo][field] for n in sizes
                   if demo in results[(kind, n)] and results[(kind, n)][demo][field] is not None]
    line = [title, cell(statistics.median(demo_values) if demo_values else None)]
    for n in sizes:
        found = results[(kind, n)].get(large)
        line.append(cell(found[field] if found else None))
    print("| " + " | ".join(line) + " |")
print(f"\nraw results: {folder}", file=sys.stderr)
PY
