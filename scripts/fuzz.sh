#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer (plus AddressSanitizer and UBSan) in build/fuzz
# and runs them side by side, niced, each for a bounded time: scripts/fuzz.sh [seconds per target,
# default 10] [target...]. Targets: decode, preference_file, csv_table, command_line, input_script.
#
# Inputs grow up to each parser's own scale (max_len below): a store file or a dictionary up to
# 1 MiB (the size refusal beyond that is a unit test), a command line past the length at which
# messages cut a value. Inputs that find new paths go to build/fuzz/corpus/<target>; a run of a
# minute or more then merges them, minimised, into the corpus kept in the repository
# (fuzz/corpus/<target>), to be committed. A crash leaves its input in build/fuzz/ and fails the
# script; each target's last statistics line is printed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
shift || true
out=build/fuzz
mkdir -p "$out"
cxx=${CXX_FUZZ:-clang++}
if ! command -v "$cxx" >/dev/null; then
    echo "fuzz.sh: $cxx not found (scripts/deps.sh installs clang)" >&2
    exit 1
fi
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -Isrc)

declare -A sources=(
    [decode]="fuzz/decode_fuzz.cpp src/persistence/xor_encryption_decryption.cpp src/persistence/string_encryptor.cpp"
    [preference_file]="fuzz/preference_file_fuzz.cpp src/platform/store/preference_file.cpp"
    [csv_table]="fuzz/csv_table_fuzz.cpp src/platform/ui/csv_table.cpp src/platform/ui/localization.cpp src/platform/engine/log.cpp src/platform/engine/resources.cpp"
    [command_line]="fuzz/command_line_fuzz.cpp src/app/command_line.cpp"
    [input_script]="fuzz/input_script_fuzz.cpp src/tools/script/input_script.cpp src/tools/script/input_script_writer.cpp src/tools/script/script_text.cpp"
)
declare -A maxLen=([decode]=65536 [preference_file]=1048576 [csv_table]=1048576 [command_line]=16384 [input_script]=1048576)
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(decode preference_file csv_table command_line input_script)

# The targets build side by side; a compile error fails the script.
builds=()
for target in "${targets[@]}"; do
    bin="$out/${target}_fuzz"
    # shellcheck disable=SC2086
    srcs=(${sources[$target]})
    if [[ ! -x "$bin" ]] || [[ -n "$( (find "${srcs[@]}" -newer "$bin"; find src -name '*.h' -newer "$bin") 2>/dev/null | head -1)" ]]; then
        nice -n 5 "$cxx" "${flags[@]}" "${srcs[@]}" -o "$bin" &
        builds+=($!)
    fi
done
for pid in "${builds[@]}"; do
    wait "$pid" || { echo "fuzz.sh: building a fuzz target failed" >&2; exit 1; }
done

pids=()
for target in "${targets[@]}"; do
    mkdir -p "$out/corpus/$target" "fuzz/corpus/$target"
    echo "fuzz.sh: $target for ${seconds}s" >&2
    (cd "$out" && exec nice -n 10 "./${target}_fuzz" -max_total_time="$seconds" -max_len="${maxLen[$target]}" \
        -print_final_stats=1 -rss_limit_mb=1024 -artifact_prefix="./${target}-" \
        "corpus/$target" "../../fuzz/corpus/$target" >"$target.log" 2>&1) &
    pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    if ! wait "${pids[$i]}"; then
        tail -40 "$out/$target.log" >&2
        echo "fuzz.sh: $target found a failure; see $out/$target.log" >&2
        failed=1
        continue
    fi
    runs=$(grep -E '^stat::number_of_executed_units' "$out/$target.log" | awk '{print $2}')
    line=$(grep -E '^#[0-9]+' "$out/$target.log" | tail -1)
    echo "fuzz.sh: $target: ${runs:-?} runs; $line" >&2
    if ((seconds >= 60)); then
        (cd "$out" && nice -n 10 "./${target}_fuzz" -merge=1 -max_len="${maxLen[$target]}" \
            "../../fuzz/corpus/$target" "corpus/$target" >"$target-merge.log" 2>&1) ||
            echo "fuzz.sh: merging the $target corpus failed; see $out/$target-merge.log" >&2
    fi
done
exit "$failed"
