#!/usr/bin/env bash
# Checks the window's catalogue (translations/quarnelle_*.ts):
#   1. no text the DJ reads is left outside it: in app/ and ui/, every string literal with a letter
#      that goes to a widget, an action, a box, a dialog or the log (setText, setToolTip, addAction,
#      log, question, …) or that is made a QString goes through tr(), QCoreApplication::translate,
#      QT_TR_NOOP / QT_TRANSLATE_NOOP or a Text; scripts/translations-allow.txt names the
#      literals that are no text (a program's name, a file's);
#   2. each .ts holds every text of the sources as they are now (lupdate changes nothing);
#   3. with --finished: no .ts has an unfinished entry, so every language is whole.
# The third is for when the languages are filled in; until then it fails, and says how many are open.
set -euo pipefail
cd "$(dirname "$0")/.."
finished=false
for option in "$@"; do
  case "$option" in
    --finished) finished=true ;;
    *) echo "unknown option: $option" >&2; exit 2 ;;
  esac
done
status=0

# ---- 1. texts outside the catalogue -----------------------------------------------------------
files=$(find app ui -name '*.cpp' -o -name '*.h' | sort)
# shellcheck disable=SC2086
if ! perl -0777 -e '
  my %allowed;
  open(my $allow, "<", "scripts/translations-allow.txt") or die "scripts/translations-allow.txt: $!";
  { local $/ = "\n"; while (<$allow>) { chomp; next if /^\s*(#|$)/; $allowed{$_} = 1; } }
  my $str = qr/"(?:[^"\\\n]|\\.)*"/;
  my $args;
  $args = qr/\((?:[^()"]++|$str|(??{$args}))*\)/;
  my $marked = qr/\b(?:tr|QT_TR_NOOP|QT_TR_N_NOOP|QT_TRANSLATE_NOOP|QT_TRANSLATE_N_NOOP|translate|Text::joined|Text::verbatim)\s*$args/;
  my $sinks = qr/\b(?:setText|setWindowTitle|setToolTip|setStatusTip|setPlaceholderText|setAccessibleName|setAccessibleDescription|setTitle|addAction|addMenu|setHeaderLabels|setFormat|log|log_warning|show_box|show_notice|message|question|open_file|save_file|setItemText|addItem|QLabel|QCheckBox|QPushButton|QAction|QMenu|QGroupBox|PillButton|ElidedLabel|QString)\s*($args)/;
  my $bad = 0;
  for my $file (@ARGV) {
    open(my $in, "<", $file) or die "$file: $!";
    my $code = <$in>;
    # Comments say nothing to the DJ.
    $code =~ s{//[^\n]*}{}g;
    $code =~ s{/\*.*?\*/}{}gs;
    while ($code =~ /$sinks/g) {
      my $call = $1;
      my $at = substr($code, 0, pos($code)) =~ tr/\n//;
      (my $rest = $call) =~ s/$marked//g;
      while ($rest =~ /($str)/g) {
        my $literal = $1;
        my $text = substr($literal, 1, -1);
        (my $letters = $text) =~ s/\\.//g;
        next unless $letters =~ /[A-Za-z]/;
        next if $allowed{$text};
        # A style sheet (a rule, a property) or a file filter is no sentence.
        next if $text =~ /^Q[A-Za-z]+[#:{ ]|[{}]|^\*\.|^[a-z-]+: /;
        print "$file:", $at + 1, ": $literal is shown but is not in the catalogue\n";
        $bad = 1;
      }
    }
  }
  exit $bad;
' $files; then
  echo "translations: texts outside the catalogue (put them through tr(), or list a non-text in scripts/translations-allow.txt)"
  status=1
fi

# ---- 2. the catalogue as the sources are now ---------------------------------------------------
lupdate=$(command -v lupdate6 || command -v /usr/lib/qt6/bin/lupdate || command -v lupdate || true)
if [[ -z "$lupdate" ]]; then
  echo "translations: lupdate not found (qt6-tools-dev, qt6-l10n-tools)"; exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/translations"
cp translations/quarnelle_*.ts "$work/translations/"
for ts in "$work"/translations/*.ts; do
  # The same sources and options as the build's update_translations target (app/CMakeLists.txt).
  "$lupdate" -silent -no-obsolete -locations relative -I text/include -I app/include \
    text commands collection xml app ui -ts "$ts" >/dev/null
done
for ts in translations/quarnelle_*.ts; do
  if ! diff -q <(grep -v '<location ' "$ts") <(grep -v '<location ' "$work/$ts") >/dev/null; then
    echo "translations: $ts is not up to date with the sources: cmake --build --preset ci --target update_translations"
    status=1
  fi
done

# ---- 3. every language whole -------------------------------------------------------------------
if $finished; then
  for ts in translations/quarnelle_*.ts; do
    open=$(grep -c 'type="unfinished"' "$ts" || true)
    if ((open > 0)); then
      echo "translations: $ts has $open unfinished entries"
      status=1
    fi
  done
fi
((status == 0)) && echo "translations: every text in the catalogue$($finished && echo ', every language whole')"
exit $status
