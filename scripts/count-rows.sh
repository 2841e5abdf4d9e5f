#!/usr/bin/env bash
# How many whole rows a table of the window shows in a screenshot: down the pixel column X, the
# longest run of stripes one table row high (28 pixels) in the table's two alternating yellows.
#   scripts/count-rows.sh IMAGE X
set -euo pipefail
convert "$1" -crop "1x100000+$2+0" txt:- | awk '
  function end_run() {
    whole_row = (colour == "#FDC400" || colour == "#FFD34D") && run == 28
    if (whole_row && colour != previous) rows++; else if (whole_row) rows = 1; else rows = 0
    if (rows > best) best = rows
    previous = whole_row ? colour : ""
  }
  NR > 1 { if ($3 == colour) { run++ } else { end_run(); colour = $3; run = 1 } }
  END { end_run(); print best + 0 }'
