#!/bin/sh
# Runs a compile command that only parses (-fsyntax-only), then leaves the object file the build
# expects of it, empty, so that the build looks at the file again only when it or what it
# includes changed.
"$@" || exit $?
out=
previous=
for argument in "$@"; do
    [ "$previous" = "-o" ] && out=$argument
    previous=$argument
done
[ -n "$out" ] && : >"$out"
exit 0
