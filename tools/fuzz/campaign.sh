#!/bin/bash
# A long fuzzing campaign over the file readers' targets, run in slices so
# it can be stopped and taken up again: each slice runs one target for a
# while, adds what it found to that target's working corpus and its number
# of executions to a ledger. Runs stop taking a target once the ledger
# holds the goal for it.
#
#   tools/fuzz/campaign.sh [-b BUILD] [-w WORK] [-s SECONDS] [-g GOAL] [TARGET...]
#   tools/fuzz/campaign.sh -w WORK -r        the ledger's total per target
#
#   -b  the fuzz tree (build-fuzz); its programs are copied into WORK/bin
#       when the campaign starts, so a rebuild does not touch a running one
#   -w  the campaign's folder (fuzz-work): corpus/<target>/, logs/,
#       ledger.tsv, and found-<target>-* for each crash, hang or report
#   -s  seconds per slice (600)
#   -g  executions per target; a slice stops there and the target is left out (10000000)
#   TARGET...  the targets to take in turn (all of them)
#
# Two campaigns may share WORK (one per core), each with its own targets.
# A slice that ends in a crash, a hang or a sanitizer report is logged in
# WORK/FINDINGS and the campaign goes on with the next target.
set -u
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$here/build-fuzz
work=$here/fuzz-work
slice=600
goal=10000000
report=0
while getopts "b:w:s:g:r" opt; do
    case $opt in
        b) build=$OPTARG ;;
        w) work=$OPTARG ;;
        s) slice=$OPTARG ;;
        g) goal=$OPTARG ;;
        r) report=1 ;;
        *) sed -n '2,22p' "$0" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
mkdir -p "$work/corpus" "$work/logs" "$work/bin"
ledger=$work/ledger.tsv
[ -f "$ledger" ] || printf '# target\texecutions\tprogram\tended\n' > "$ledger"

all_targets() { ls "$here/tests/fuzz/corpus"; }

total_of() { awk -F'\t' -v t="$1" '$1 == t { s += $2 } END { print s + 0 }' "$ledger"; }

if [ $report -eq 1 ]; then
    for t in $(all_targets); do printf '%-14s %12d\n' "$t" "$(total_of "$t")"; done
    exit 0
fi

targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=($(all_targets))
stamp=$(date +%Y%m%d-%H%M%S)
for t in "${targets[@]}"; do
    program=$build/tests/fuzz/fuzz_$t
    [ -x "$program" ] || { echo "campaign: no $program (build the fuzz tree first)" >&2; exit 2; }
    cp "$program" "$work/bin/fuzz_$t.$stamp"
done

# The number of inputs a slice ran: libFuzzer's final statistics, or the
# last progress line when it stopped on a finding.
executions_in() {
    local n
    n=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$1" | awk '{ print $2 }' | tail -1)
    [ -z "$n" ] && n=$(grep -o '^#[0-9]*' "$1" | tail -1 | tr -d '#')
    echo "${n:-0}"
}

# No allocation stacks in AddressSanitizer's reports: collecting them cost
# an eighth of the time. Replay a found input with fuzz_replay in the
# sanitizer tree for the whole report.
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=0}

# Ctrl-C or a kill ends the running slice (libFuzzer still prints its
# statistics), books it, and then ends the campaign.
stop=0
trap 'stop=1' INT TERM

while [ $stop -eq 0 ]; do
    ran=0
    for t in "${targets[@]}"; do
        done_so_far=$(total_of "$t")
        [ "$done_so_far" -ge "$goal" ] && continue
        ran=1
        mkdir -p "$work/corpus/$t"
        log=$work/logs/$t-$(date +%Y%m%d-%H%M%S).log
        # A second campaign on the same target may start a slice in the same
        # second: the log is created exclusively, else named for this process.
        ( set -C; : > "$log" ) 2>/dev/null || log=${log%.log}-$$.log
        # A slice ends at its time or at the goal (-runs), whichever is first.
        # Leaks are LeakSanitizer's job at the end of every sanitizer test;
        # inside a fuzzer its check after inputs that keep caches costs a
        # fifth of the time and finds none. No -reload: only this slice
        # writes the target's corpus, and rereading the folder every second
        # cost up to a tenth of a slow target's time.
        nice -n 5 "$work/bin/fuzz_$t.$stamp" -max_total_time="$slice" -timeout=20 \
            -rss_limit_mb=3000 -detect_leaks=0 -reload=0 -runs=$((goal - done_so_far)) -print_final_stats=1 \
            -artifact_prefix="$work/found-$t-" \
            "$work/corpus/$t" "$here/tests/fuzz/corpus/$t" > "$log" 2>&1
        status=$?
        printf '%s\t%s\t%s\t%s\n' "$t" "$(executions_in "$log")" "fuzz_$t.$stamp" \
            "$(date '+%Y-%m-%d %H:%M') status $status" >> "$ledger"
        [ $status -ne 0 ] && [ $stop -eq 0 ] && echo "$t: status $status, see $log" >> "$work/FINDINGS"
        [ $stop -eq 1 ] && break
    done
    [ $ran -eq 0 ] && break
done
