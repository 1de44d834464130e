#!/usr/bin/env bash
# Draws the aircraft side views (svg/*.svg) and turns them into the GIF pictures the
# windows show, 164 x 117 pixels each: the main window's picture box. Needs python3 and
# ImageMagick's convert with its own SVG renderer, which made the pictures as they are.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if ! convert -list format 2>/dev/null | grep -q '^ *MSVG'; then
    sudo_cmd=()
    if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends imagemagick libmagickcore-6.q16-6-extra
fi

python3 "$here/draw_aircraft.py" "$here/svg"
for svg in "$here"/svg/*.svg; do
    name=$(basename "$svg" .svg)
    convert -density 192 -background white "msvg:$svg" -flatten -resize '164x117!' -colors 128 "$here/$name.gif"
    echo "$name.gif"
done
