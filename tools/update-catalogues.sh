#!/bin/bash
# Refreshes the translation templates and catalogues from the code.
#
#   tools/update-catalogues.sh          rewrite locale/*.pot from the sources and merge
#                                       new texts (untranslated) into every locale/*/*.po
#   tools/update-catalogues.sh --check  compare only: exit 1 when a template in locale/
#                                       differs from what the sources give now
#
# After a refresh, translate the new empty entries (grep -B1 'msgstr ""$'); the tests
# fail while one is missing.
#
# Domains and the calls that feed them:
#   default.pot  interface: _(), the no-op marker N_() and the ribbon builders'
#                AddPage/AddGroup/AddButton/AddCheck/AddCombo/... captions and
#                the action captions of Make() (the items' hints and box items are
#                marked with N_(): xgettext takes one argument of a keyword only)
#   en.pot       signal captions: DGetText(kCaptionDomain, ...) and NCaption()
#   plot.pot     sheet texts of every plot language: dgettext(language, ...), NPlot(),
#                the sheet classes' own tr() and label() helpers under plot/, and all
#                of en.pot (the sheets translate stored captions again)
# Catalogues: locale/<language>/default.po for nl, de, fr; locale/nl/plotDutch.po,
# locale/de/plotGerman.po, locale/fr/plotFrench.po from plot.pot. "en" has no
# catalogue on purpose: captions stay English so each sheet can translate them.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=update
[ "${1:-}" = "--check" ] && mode=check

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

mapfile -t sources < <(find app editor exchange gefio model platform plot shell sonvel \
    -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
mapfile -t plotSources < <(find plot -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)

extract() # output keywords... -- files...
{
    local target=$1
    shift
    local args=()
    while [ "$1" != "--" ]; do args+=("--keyword=$1"); shift; done
    shift
    xgettext --language=C++ --from-code=UTF-8 --no-location --sort-output --no-wrap \
        --keyword --package-name=Tarvane "${args[@]}" -o "$target" "$@"
    [ -f "$target" ] || : >"$target"
}

# xgettext stamps the time and leaves the charset open: fix both so that a template
# only changes when a text does.
normalise() # file
{
    sed -i -e '/^"POT-Creation-Date:/d' -e 's/charset=CHARSET/charset=UTF-8/' "$1"
}

# pgettext() and its marker NC_() give an entry a context (msgctxt): "file" holds the
# texts files carry, English in every catalogue, apart from the same words in the forms.
extract "$out/default.pot" _ N_ pgettext:1c,2 NC_:1c,2 AddPage AddGroup AddButton:2 AddCheck:2 AddCombo:2 AddSplitButton:2 AddEdit:2 AddMenuItem:2 AddQuickAccess:2 Make:3 MenuItem:3 -- "${sources[@]}"
extract "$out/en.pot" DGetText:2 NCaption -- "${sources[@]}"
extract "$out/plot-calls.pot" dgettext:2 NPlot -- "${sources[@]}"
extract "$out/plot-own.pot" tr label -- "${plotSources[@]}"
msgcat --sort-output --no-wrap --use-first -o "$out/plot.pot" \
    "$out/plot-calls.pot" "$out/plot-own.pot" "$out/en.pot"
for pot in default en plot; do normalise "$out/$pot.pot"; done

if [ "$mode" = check ]; then
    status=0
    for pot in default en plot; do
        if ! diff -u "locale/$pot.pot" "$out/$pot.pot"; then
            echo "locale/$pot.pot is out of date: run tools/update-catalogues.sh" >&2
            status=1
        fi
    done
    exit $status
fi

cp "$out/default.pot" "$out/en.pot" "$out/plot.pot" locale/

merge() # po pot
{
    if [ ! -f "$1" ]; then
        msginit --no-translator --no-wrap --locale="$(basename "$(dirname "$1")")" \
            -i "$2" -o "$1" >/dev/null 2>&1
    fi
    msgmerge --quiet --no-fuzzy-matching --no-wrap --sort-output --no-location \
        --backup=none -U "$1" "$2"
    msgattrib --no-obsolete --no-wrap --sort-output -o "$1" "$1"
}

for language in nl de fr; do
    merge "locale/$language/default.po" locale/default.pot
done
merge locale/nl/plotDutch.po locale/plot.pot
merge locale/de/plotGerman.po locale/plot.pot
merge locale/fr/plotFrench.po locale/plot.pot
echo "Templates and catalogues refreshed; untranslated entries:"
for po in locale/*/*.po; do
    printf '  %s: ' "$po"
    msgattrib --untranslated "$po" | grep -c '^msgid "[^"]' || true
done
