#!/usr/bin/env bash
# Installs what is missing, builds, and starts Stavell in the demo working folder: a
# copy of demo/ outside the source tree, kept between runs so saved loads and settings
# stay. --reset starts that folder afresh from demo/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

reset=0
for arg in "$@"; do
    case "$arg" in
    --reset) reset=1 ;;
    *)
        echo "usage: bash scripts/run.sh [--reset]" >&2
        exit 2
        ;;
    esac
done

bash scripts/install-deps.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target stavell

work="${XDG_DATA_HOME:-$HOME/.local/share}/stavell-demo"
if ((reset)); then
    rm -rf "$work"
fi
if [[ ! -f "$work/stavell.ini" ]]; then
    mkdir -p "$work"
    cp -R demo/sim "$work/"
    # The settings file starts with the simulator folder; the rest is the template's.
    {
        printf '%s\r\n' "$work/sim"
        tail -n +2 demo/stavell.ini
    } >"$work/stavell.ini"
    echo "Demo working folder made: $work"
fi
cp assets/aircraft/*.gif "$work/"

cd "$work"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display: starting Stavell under xvfb-run."
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$root/build/app/stavell"
fi
exec "$root/build/app/stavell"
