#!/usr/bin/env bash
# Builds the Debian package from the install rules into a scratch folder and checks it without touching
# the machine's own installation: its contents and control data, Debian's own checks (lintian, no
# errors), the desktop entry and metainfo with the standard validators, and the program started from the
# package's files unpacked beside them.
set -euo pipefail
build="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack could not build the package"; }
deb=$(ls "$scratch"/out/velmark_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no velmark_*.deb was made"

contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/velmark ./usr/share/applications/velmark.desktop \
         ./usr/share/metainfo/org.velmark.Velmark.metainfo.xml ./usr/share/man/man1/velmark.1.gz \
         ./usr/share/doc/velmark/copyright ./usr/share/doc/velmark/changelog.gz \
         ./usr/share/icons/hicolor/scalable/apps/velmark.svg; do
    grep -q " $f\$" <<<"$contents" || fail "the package lacks $f"
done
for size in 16 22 24 32 48 64 128 256 512; do
    grep -q " ./usr/share/icons/hicolor/${size}x${size}/apps/velmark.png\$" <<<"$contents" ||
        fail "the package lacks the ${size}x${size} icon"
done
# Nothing of the tests or benchmarks goes in.
! grep -Eq "velmark_(tests|case|bench)" <<<"$contents" || fail "test or bench programs are packaged"

[ "$(dpkg-deb -f "$deb" Package)" = velmark ] || fail "the package is not called velmark"
version=$("$build/velmark" --version)
[ "velmark $(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version differs from $version"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqscintilla2-qt6 libqt6printsupport6 qt6-qpa-plugins libqt6svg6 libc6 \
           libqt6webenginewidgets6 libqt6webenginecore6-bin libzstd1 libtidy; do
    grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

command -v lintian >/dev/null || fail "lintian is missing (scripts/setup-deps.sh installs it)"
lintian --fail-on error "$deb" >"$scratch/lintian.log" 2>&1 || { cat "$scratch/lintian.log"; fail "lintian reports errors"; }

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
# The preview's engine is a plugin beside the program's folder; the program itself does not link it.
plugin=$(find "$root/usr/lib" -path "*/velmark/velmark_preview.so" | head -n 1)
[ -n "$plugin" ] || fail "the package lacks the preview plugin"
! readelf -d "$root/usr/bin/velmark" | grep -q WebEngine || fail "the program links Qt WebEngine"
desktop-file-validate "$root/usr/share/applications/velmark.desktop" >"$scratch/dfv.log" 2>&1 ||
    { cat "$scratch/dfv.log"; fail "desktop entry"; }
appstreamcli validate --no-net "$root/usr/share/metainfo/org.velmark.Velmark.metainfo.xml" >"$scratch/as.log" 2>&1 ||
    { cat "$scratch/as.log"; fail "metainfo"; }
grep -q "^Exec=velmark %F$" "$root/usr/share/applications/velmark.desktop" || fail "Exec line"
grep -q "text/html;application/xhtml+xml" "$root/usr/share/applications/velmark.desktop" || fail "MIME types"
man -l "$root/usr/share/man/man1/velmark.1.gz" >/dev/null 2>&1 || [ ! -x "$(command -v man)" ] || fail "man page"

# The packaged program runs: it answers its options and carries out a script.
bin="$root/usr/bin/velmark"
[ "$("$bin" --version)" = "$version" ] || fail "the packaged program reports another version"
"$bin" --help | grep -q -- "--script FILE" || fail "--help"
printf '<P>x</P>' >"$scratch/page.html"
cat >"$scratch/script.json" <<JSON
{"steps": [{"open": "page.html"}, {"select": [3, 4]}, {"command": 32774}, {"save": true}]}
JSON
QT_QPA_PLATFORM=offscreen "$bin" --script "$scratch/script.json" --transcript "$scratch/t.jsonl" || fail "the packaged program cannot run a script"
[ "$(cat "$scratch/page.html")" = "<P><B>x</B></P>" ] || fail "the script's edit is not in the file: $(cat "$scratch/page.html")"
# The packaged program finds its preview plugin and opens the pane.
cat >"$scratch/preview.json" <<JSON
{"steps": [{"open": "page.html"}, {"command": 32970}, {"query": [32970]}]}
JSON
QT_QPA_PLATFORM=offscreen "$bin" --script "$scratch/preview.json" --transcript "$scratch/p.jsonl" ||
    fail "the packaged program cannot open the preview: $(cat "$scratch/p.jsonl")"
grep -q '"32970":{"checked":true' "$scratch/p.jsonl" || fail "the packaged preview did not open: $(cat "$scratch/p.jsonl")"
echo "package ok: $(basename "$deb")"
