#!/usr/bin/env bash
# Installs what is missing, builds everything, makes sure the store's database
# directory exists (with the demo rows a newcomer needs to log in), and starts
# Kedaiva on it. The directory is $STORE_DATABASE_DIR, or the default that
# `build/tools/dbtool/dbtool where store` prints.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
bash scripts/prepare-data.sh store
if [ ! -x build/bin/kedaiva ]; then
    echo "build/bin/kedaiva was not built." >&2
    exit 1
fi
exec build/bin/kedaiva "$@"
