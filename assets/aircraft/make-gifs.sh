#!/usr/bin/env bash
# Draws the aircraft side views (svg/*.svg) and turns them into the GIF pictures the
# windows show: 164 x 117 pixels, the main window's picture box; the jet and DC-10-30F
# pictures 154 x 107, so that their own load windows' smaller boxes show them whole.
# Needs python3 and ImageMagick's convert.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if ! command -v convert >/dev/null; then
    sudo_cmd=()
    if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends imagemagick
fi

python3 "$here/draw_aircraft.py" "$here/svg"
for svg in "$here"/svg/*.svg; do
    name=$(basename "$svg" .svg)
    case "$name" in
    beech | emb120 | dhc8 | crj200) size='164x117!' ;;
    *) size='154x107!' ;;
    esac
    convert -density 192 -background white "$svg" -flatten -resize "$size" -colors 128 "$here/$name.gif"
    echo "$name.gif"
done
