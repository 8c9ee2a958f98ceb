#!/usr/bin/env bash
# Fails when a source under src/<layer>/ includes a header that lives in the folder of a higher
# layer. Layers, lowest first; each may include only its own and lower ones. src/main.cpp is ui.
set -euo pipefail
cd "$(dirname "$0")/.."
layers=(core i18n launch import romsearch app ui)
rank() { local i; for i in "${!layers[@]}"; do [[ ${layers[$i]} == "$1" ]] && { echo "$i"; return; }; done; echo -1; }
layer_of() { local p=${1#src/}; [[ $p == */* ]] && echo "${p%%/*}" || echo ui; }

declare -A home # header name -> layer of the folder that holds it
while IFS= read -r h; do home[$(basename "$h")]=$(layer_of "$h"); done < <(find src -name '*.h')

faults=0
while IFS= read -r f; do
    own=$(rank "$(layer_of "$f")")
    while IFS= read -r inc; do
        there=${home[$(basename "$inc")]:-}
        [[ -z $there ]] && continue
        if (( $(rank "$there") > own )); then
            echo "$f includes $inc from the higher layer $there" >&2
            faults=$((faults + 1))
        fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$f")
done < <(find src -name '*.h' -o -name '*.cpp')
if (( faults )); then echo "check-layers: $faults include(s) against the layer order" >&2; exit 1; fi
echo "check-layers: every include goes to the same or a lower layer"
