#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses it as a person or another program would:
# every file in its place, the programs running from any folder with no settings, the engine
# found through pkg-config by a C program, and a staged install under DESTDIR.
#   install_test.sh BUILD_DIR C_COMPILER [EXTRA_C_FLAGS...]
set -euo pipefail
build=$(realpath "$1")
cc=$2
shift 2
extra_flags=("$@")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
fail() { echo "install_test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" > "$work/install.log"

for file in bin/quorvcheck bin/quorvlex include/quorvlib.h share/quorvel/quorvlib.li \
            share/quorvel/quorvlib.ld share/quorvel/quorvlib.lf share/quorvel/quorvapp.hlp \
            share/man/man1/quorvapp.1 \
            share/man/man1/quorvcheck.1 share/man/man1/quorvlex.1 \
            share/applications/quorvapp.desktop share/icons/hicolor/48x48/apps/quorvapp.png \
            share/icons/hicolor/scalable/apps/quorvapp.svg; do
    [ -e "$prefix/$file" ] || fail "$file is not installed"
done
if grep -q 'bin/quorvapp' "$work/install.log"; then
    [ -x "$prefix/bin/quorvapp" ] || fail "quorvapp is not installed"
fi
# The menu entry starts the program with no file: files reach it by its dialog or a drop.
desktop="$prefix/share/applications/quorvapp.desktop"
grep -qx 'Exec=quorvapp' "$desktop" || fail "the desktop entry does not start quorvapp alone"
grep -q 'MimeType' "$desktop" && fail "the desktop entry declares document types"
library=$(find "$prefix" -name 'libquorvlib.so.1' | head -n 1)
[ -n "$library" ] || fail "libquorvlib.so.1 is not installed"
readelf -d "$library" | grep -q 'SONAME.*libquorvlib.so.1' || fail "libquorvlib has no SONAME"
pc=$(find "$prefix" -name quorvlib.pc | head -n 1)
[ -n "$pc" ] || fail "quorvlib.pc is not installed"

# The installed checker, started from an empty folder with an empty home and no settings.
mkdir "$work/elsewhere" "$work/home"
printf 'The cat sat on teh mat.\n' > "$work/elsewhere/text.txt"
cd "$work/elsewhere"
output=$(env -i HOME="$work/home" PATH=/usr/bin:/bin "$prefix/bin/quorvcheck" -l text.txt) &&
    fail "quorvcheck found nothing to report"
[ "$output" = "teh" ] || fail "quorvcheck listed '$output' instead of 'teh'"
env -i HOME="$work/home" PATH=/usr/bin:/bin "$prefix/bin/quorvlex" dump "$prefix/share/quorvel/quorvlib" |
    grep -x 'spelling' > /dev/null || fail "quorvlex cannot read the installed main lexicon"

# A C program that finds the engine through pkg-config.
cat > "$work/client.c" <<'CLIENT'
#include <stdio.h>
#include <quorvlib.h>
int main(void) {
    LexiconSet set = {QV_SET_MAGIC1, QV_SET_MAGIC2, {-1, 0, 0, 0}, {-1, 0, 0, 0}, {-1, 0, 0, 0}, 3, 1};
    printf("%d %d %d\n", QV_STATUS(), QV_CHECKWORD(&set, "necessary"), QV_CHECKWORD(&set, "teh"));
    return 0;
}
CLIENT
flags=$(PKG_CONFIG_PATH="$(dirname "$pc")" pkg-config --cflags --libs quorvlib)
# shellcheck disable=SC2086
"$cc" -std=c11 -Wall -Werror "${extra_flags[@]}" "$work/client.c" -o "$work/client" $flags \
    -Wl,-rpath,"$(dirname "$library")"
[ "$(env -i HOME="$work/home" "$work/client")" = "0 1 0" ] ||
    fail "a C client of the installed engine got the wrong answers"

# A staged install puts everything below DESTDIR.
DESTDIR="$work/stage" cmake --install "$build" > /dev/null
[ -n "$(find "$work/stage" -name quorvlib.ld)" ] || fail "DESTDIR install left out the lexicon"
echo "install test passed"
