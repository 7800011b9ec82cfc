#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A manual page says what its program does: the commands and options that
# `PROGRAM --help` prints are the ones its manual page names, no more, no fewer.
#
#   man_pages_match_help.sh PROGRAM MAN_PAGE [PROGRAM MAN_PAGE]...
set -euo pipefail

# Options: words starting with - or -- that stand alone (not "game-set").
options() { grep -oE -- '(^|[^[:alnum:]_-])--?[a-z][a-z-]*' | sed -E 's/^[^-]*//' | sort -u; }
# The man page as plain words: \- is a dash, font changes are dropped.
plain() { sed -E 's/\\-/-/g; s/\\f[BIRP]//g; s/\\\(dq/"/g' "$1"; }
# Commands: the word after the program's name at the start of a usage line.
commands() { grep -oE "^[[:space:]]*(\\.B )?$1 [a-z]+" | awk '{print $NF}' | sort -u; }

failed=0
compare() {  # what, program, from --help, from the man page
    if [ "$3" != "$4" ]; then
        echo "$2: the $1 of --help and of its manual page differ:"
        diff <(echo "$3") <(echo "$4") | sed -n 's/^</  only in --help:/p; s/^>/  only in the manual page:/p'
        failed=1
    fi
}
while [ $# -ge 2 ]; do
    program=$1 page=$2
    shift 2
    name=$(basename "$program")
    help=$("$program" --help)
    compare options "$name" "$(options <<<"$help")" "$(plain "$page" | options)"
    compare commands "$name" "$(commands "$name" <<<"$help")" "$(plain "$page" | sed -n '/^\.SH SYNOPSIS/,/^\.SH/p' | commands "$name")"
done
[ "$failed" -eq 0 ] && echo "the manual pages name every command and option of --help, and no other"
exit "$failed"
