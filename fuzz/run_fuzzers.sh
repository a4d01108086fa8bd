#!/usr/bin/env bash
# Runs every reader's fuzzer in turn with its seeds: fuzz/run_fuzzers.sh [SECONDS_EACH]
# (default 60). Needs the fuzz build in build/fuzz (see README). Each runs under a malloc limit
# of a few hundred MB, so that a length read from a file and believed before its bytes are there
# is reported at once, wherever memory is overcommitted or not; the largest honest allocation
# (1024 rooms of a level, about 160 MB) stays below it. Findings land in build/fuzz/findings;
# a fuzzer that finds one does not stop the others, and the script then fails naming them.
set -euo pipefail
cd "$(dirname "$0")/../build/fuzz"
seconds="${1:-60}"
limits=(-malloc_limit_mb=512 -rss_limit_mb=2560)
mkdir -p findings
failed=()

run() {
    local name="$1"
    shift
    mkdir -p "corpus/$name"
    echo "== $name"
    "bin/$name" "corpus/$name" "$@" -max_total_time="$seconds" \
        -artifact_prefix="findings/$name-" "${limits[@]}" || failed+=("$name")
}

run project_fuzzer fuzz-seeds/project -max_len=1000000
run project_build_fuzzer fuzz-seeds/project -dict=../../fuzz/project_build.dict -max_len=1000000
for ending in phd tub tr2 trg tr4 trc; do
    run "level_${ending}_fuzz" "fuzz-seeds/level/$ending"
done
run mesh_file_fuzzer
run mesh_list_fuzzer
run script_fuzzer ../../fuzz/script_seeds -dict=../../fuzz/script.dict
# The about box's picture, when the build made it, seeds the JPEG decoder.
mkdir -p corpus/jpeg_fuzzer
if [ -f bin/about.jpg ]; then cp -n bin/about.jpg corpus/jpeg_fuzzer/; fi
run jpeg_fuzzer

if [ ${#failed[@]} -gt 0 ]; then
    echo "findings from: ${failed[*]} (see build/fuzz/findings)" >&2
    exit 1
fi
