#!/usr/bin/env bash
# Fails when a tr() text has no finished Chinese translation in
# resources/lang/lang_Chs.ts; see scripts/check_translations.py.
# Conventions and the other scripts: docs/DEVELOPING.md.
set -euo pipefail
exec python3 "$(dirname "$0")/check_translations.py" "$@"
