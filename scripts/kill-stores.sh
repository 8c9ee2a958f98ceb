#!/bin/bash
# Kills a writer of each of the program's own stores with SIGKILL at random
# moments of its writes, and after every kill checks that the store opens and
# is whole (tarvel_store_crash check): the play history (plays.sqlite), the
# texts index (machine-texts.sqlite, rebuilt from one of two history.xml files
# in turn) and searches.txt (written whole or not at all).
#
#   scripts/kill-stores.sh [KILLS_PER_STORE] [BUILD_DIR]    # 300, build by default
#
# Each kill comes 0 to MAX ms after the writer started (MAX per store, a few of
# its writes long), so kills fall in the start, in a transaction, in a commit,
# in a checkpoint and in a rename. A failed check keeps its directory under
# $TMPDIR and the script fails.
set -u
kills=${1:-300}
build=${2:-build}
bin="$build/tarvel_store_crash"
[ -x "$bin" ] || { echo "no $bin: build the target tarvel_store_crash" >&2; exit 2; }
export QT_QPA_PLATFORM=offscreen

total_failures=0
for store in plays texts searches; do
    case $store in
        plays) max=400 ;;
        texts) max=600 ;;
        searches) max=600 ;;
    esac
    dir=$(mktemp -d "${TMPDIR:-/tmp}/kill-$store.XXXXXX")
    "$bin" prepare "$dir" || exit 2
    failures=0 early=0 inloop=0
    for ((i = 1; i <= kills; i++)); do
        before=$(cat "$dir/$store.log" 2>/dev/null | wc -l)
        "$bin" write "$store" "$dir" 2>"$dir/writer.err" &
        pid=$!
        ms=$((RANDOM * 32768 + RANDOM))
        ms=$((ms % max))
        sleep "$(printf '%d.%03d' $((ms / 1000)) $((ms % 1000)))"
        kill -KILL "$pid" 2>/dev/null
        { wait "$pid"; } 2>/dev/null # without the shell's "Killed"
        rc=$?
        # Kills after the writer's first noted write fell in its loop of writes.
        [ "$(cat "$dir/$store.log" 2>/dev/null | wc -l)" -gt "$before" ] && inloop=$((inloop + 1))
        if [ "$rc" -ne 137 ]; then
            # The writer ended by itself: a store it could not open or write.
            early=$((early + 1))
            echo "$store kill $i: the writer ended with $rc: $(cat "$dir/writer.err")" >&2
        fi
        if ! "$bin" check "$store" "$dir" >"$dir/check.out" 2>"$dir/check.err"; then
            failures=$((failures + 1))
            kept="$dir.failed-$i"
            cp -a "$dir" "$kept"
            echo "$store kill $i after ${ms} ms: $(cat "$dir/check.err") (kept in $kept)" >&2
            # Go on from a fresh store, so that one fault is not counted again.
            rm -f "$dir"/plays.sqlite* "$dir"/machine-texts.sqlite* "$dir"/searches.txt* "$dir"/*.log
        fi
    done
    writes=$(grep -c '^[ETW] ' "$dir/$store.log" 2>/dev/null || echo 0)
    echo "$store: $kills kills ($inloop after the writer's first write), $writes writes finished in all, $failures failed checks, $early writers ended by themselves; last check: $(cat "$dir/check.out")"
    total_failures=$((total_failures + failures + early))
    [ "$failures" -eq 0 ] && [ "$early" -eq 0 ] && rm -rf "$dir"
done
[ "$total_failures" -eq 0 ]
