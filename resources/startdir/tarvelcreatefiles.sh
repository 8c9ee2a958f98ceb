#!/bin/sh
# Has the emulator write its two game lists into the start directory.
#   tarvelcreatefiles.sh EMULATOR [FULL_LIST [CLONE_LIST]]
emu="$1"
full="${2:-listfull.txt}"
clones="${3:-listclones.txt}"
if [ -z "$emu" ] || ! [ -x "$emu" ]; then
    if [ -x "./$emu" ] && [ -n "$emu" ]; then
        emu="./$emu"
    else
        emu="$(command -v mame || true)"
        [ -z "$emu" ] && [ -x /usr/games/mame ] && emu=/usr/games/mame
    fi
fi
if [ -z "$emu" ]; then
    echo "No MAME executable was found."
    exit 1
fi
echo "Writing '$full' and '$clones' with $emu ..."
# The lists are replaced only when the emulator wrote both of them: a failed
# run leaves the lists of an earlier one as they were.
"$emu" -listfull > "$full.tmp" && "$emu" -listclones > "$clones.tmp" &&
    mv -f "$full.tmp" "$full" && mv -f "$clones.tmp" "$clones"
status=$?
rm -f "$full.tmp" "$clones.tmp"
echo "Done. You can close this window."
exit $status
