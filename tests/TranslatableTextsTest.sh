#!/usr/bin/env bash
# Every text the windows translate is one lupdate can find: tr() and QCoreApplication::translate()
# take a string literal, or the text comes from the program's text table (whose own lookup is
# the one translate() on a variable). Usage: TranslatableTextsTest.sh SOURCE_ROOT
set -euo pipefail
cd "$1"
tables='^(corvane/texts/Texts\.cpp|halvery/dialogs/StringTable\.cpp)$'
mapfile -t files < <(git ls-files 'corvane/*.cpp' 'corvane/*.h' 'halvery/*.cpp' 'halvery/*.h' \
    'dialog/*.cpp' 'dialog/*.h' 2>/dev/null || find corvane halvery dialog -name '*.cpp' -o -name '*.h')
found=0
for file in "${files[@]}"; do
    [[ "$file" =~ $tables ]] && continue
    # Whole file at once, so that a call split over lines is seen; comments are skipped.
    if perl -0777 -ne '
        s{//[^\n]*}{}g;
        my $bad = 0;
        while (/\b(tr|QCoreApplication::translate)\(\s*((?:"(?:[^"\\]|\\.)*"\s*,\s*)?)(?=[^"\s)])/g) {
            next if $1 eq "tr" && $2 ne "";
            my $line = (substr($_, 0, pos()) =~ tr/\n//) + 1;
            print "$ARGV:$line: $1() on a variable\n";
            $bad = 1;
        }
        exit $bad;' "$file"; then :; else found=1; fi
done
if [ "$found" -ne 0 ]; then
    echo "translate a literal, or take the text from the program's text table" >&2
    exit 1
fi
echo "every translated text is a literal or a table text"
