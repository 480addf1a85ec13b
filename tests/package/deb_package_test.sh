#!/usr/bin/env bash
# Builds the Debian package from a built tree with cpack and checks it as a
# distribution would: the files it holds and their modes and owners, its
# control fields, the desktop entry, AppStream data and MIME type as
# installed, and lintian, which must report no error.
# Usage: deb_package_test.sh <cpack> <build dir> <scratch dir> <project version>
set -uo pipefail
cpack=$1 build=$2 work=$3 version=$4
app_id=io.github.quillform.Quillform

failed=0
fail() { echo "FAIL $*"; failed=$((failed + 1)); }

rm -rf "$work"
mkdir -p "$work"
if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL cpack -G DEB"
    exit 1
fi
debs=("$work"/quillform_*.deb)
if [ ${#debs[@]} -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "FAIL expected one quillform_*.deb in $work, found: ${debs[*]}"
    exit 1
fi
deb=${debs[0]}
echo "package: $deb"

# --- contents: exactly these files, root-owned, with the usual modes ---------
expected_files=(
    ./usr/bin/quillform
    ./usr/bin/quillform-gen
    ./usr/share/applications/$app_id.desktop
    ./usr/share/metainfo/$app_id.metainfo.xml
    ./usr/share/mime/packages/$app_id.xml
    ./usr/share/icons/hicolor/scalable/apps/$app_id.svg
    ./usr/share/man/man1/quillform.1.gz
    ./usr/share/man/man1/quillform-gen.1.gz
    ./usr/share/doc/quillform/copyright
    ./usr/share/doc/quillform/changelog.Debian.gz
)
for size in 16 24 32 48 64 128 256; do
    expected_files+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done

dpkg-deb --contents "$deb" >"$work/contents" || fail "dpkg-deb --contents"
# mode owner size date time path
actual_files=$(awk '$1 !~ /^d/ {print $6}' "$work/contents" | sort)
diff -u <(printf '%s\n' "${expected_files[@]}" | sort) <(printf '%s\n' "$actual_files") >"$work/files.diff" ||
    { cat "$work/files.diff"; fail "files in the package (- missing, + unexpected)"; }
awk '$2 != "root/root" {print "  " $2 " " $6}' "$work/contents" >"$work/owners"
[ -s "$work/owners" ] && { cat "$work/owners"; fail "entries not owned by root/root"; }
awk '{ want = ($1 ~ /^d/ || $6 ~ /^\.\/usr\/bin\//) ? "rwxr-xr-x" : "rw-r--r--"
       if (substr($1, 2) != want) print "  " $1 " " $6 " (want " want ")" }' "$work/contents" >"$work/modes"
[ -s "$work/modes" ] && { cat "$work/modes"; fail "file modes"; }

# --- control fields ----------------------------------------------------------
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = quillform ] || fail "Package: $(field Package)"
[ "$(field Section)" = devel ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Homepage)" ] || fail "no Homepage"
[ -n "$(field Description)" ] || fail "no Description"
case "$(field Version)" in "$version"-*) ;; *) fail "Version $(field Version) is not $version-<revision>" ;; esac
for recommended in python3-tk fonts-noto-cjk; do
    field Recommends | tr ',' '\n' | grep -qx " *$recommended" || fail "Recommends lacks $recommended: $(field Recommends)"
done
# Dependencies come from the binaries, so the libraries they link appear.
for library in libc6 libstdc++6 libqt6widgets6 libqscintilla2-qt6; do
    field Depends | tr ',' '\n' | grep -q "^ *$library" || fail "Depends lacks $library: $(field Depends)"
done

# --- the installed files -----------------------------------------------------
root=$work/root
dpkg-deb --extract "$deb" "$root" || fail "dpkg-deb --extract"

changelog_version=$(gzip -dc "$root/usr/share/doc/quillform/changelog.Debian.gz" | sed -n '1s/^quillform (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$(field Version)" ] ||
    fail "changelog.Debian.gz is for '$changelog_version', the package is $(field Version)"
for page in quillform quillform-gen; do
    gzip -dc "$root/usr/share/man/man1/$page.1.gz" | sed 's/\\-/-/g' | grep -q "^$page - " ||
        fail "$page.1.gz is not the manual page of $page"
done
# gzip -n: no file name and no time stamp in the header (flags, then mtime).
for gz in usr/share/man/man1/quillform.1.gz usr/share/man/man1/quillform-gen.1.gz \
          usr/share/doc/quillform/changelog.Debian.gz; do
    [ "$(od -An -tx1 -j3 -N5 "$root/$gz" | tr -d ' \n')" = 0000000000 ] || fail "$gz keeps a name or time stamp"
done

desktop-file-validate "$root/usr/share/applications/$app_id.desktop" || fail "desktop-file-validate"
grep -qx 'Exec=quillform %f' "$root/usr/share/applications/$app_id.desktop" || fail "desktop entry Exec"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"

# The MIME database built from the package alone knows the design files.
cp -r "$root/usr/share/mime" "$work/mime"
XDG_DATA_DIRS=$work update-mime-database "$work/mime" 2>"$work/mime.log" || fail "update-mime-database"
[ -s "$work/mime.log" ] && { cat "$work/mime.log"; fail "update-mime-database complains"; }
grep -qx 'application/x-quillform:\*\.quillform' "$work/mime/globs" || fail "no *.quillform glob"
grep -qx 'application/x-quillform application/json' "$work/mime/subclasses" || fail "not a sub-class of JSON"

# The stripped generator still runs.
echo '{}' | "$root/usr/bin/quillform-gen" >"$work/program.py" && grep -q '^import tkinter' "$work/program.py" ||
    fail "packaged quillform-gen does not write a program"

# --- lintian -----------------------------------------------------------------
lintian --fail-on error --display-info "$deb" || fail "lintian reports errors"

if [ "$failed" -ne 0 ]; then
    echo "$failed check(s) failed"
    exit 1
fi
echo "package checks passed"
