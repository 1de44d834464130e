#!/usr/bin/env python3
"""Draws the side view of each aircraft type as an SVG (nose to the left).

Every picture is drawn from a few numbers per type: fuselage slenderness, where the
wing and engines sit, the kind of tail, whether the cabin has windows, and a colour.
The pictures fill the main window's picture box (164 x 117 pixels); they are drawn at
twice that size and scaled down when converted. The jet and freighter load windows
show the same picture in a smaller box (154 x 107 pixels) from its top-left corner, so
those types have their aircraft and name drawn into that part, squeezed to it, while
sky and ground go on to the picture's edges.
"""

import os
import sys
from dataclasses import dataclass

W, H = 328, 234
X0, X1 = 18, 300        # nose tip and tail end of every fuselage
CY = 126                # fuselage centre line
SCALE = 1.35            # fuselage heights below are for a picture of half this size
GROUND = 32             # height of the ground band under the aircraft
JET_WINDOW_PART = (308, 214)
REGIONAL = {"beech", "emb120", "dhc8", "crj200"}


@dataclass
class Type:
    file: str
    label: str
    height: float       # fuselage height for a length of X1 - X0
    colour: str
    tail: str           # "low": stabiliser on the tail cone, "t": on top of the fin
    engines: str        # "wing", "wing4", "rear", "rear3", "dc10", "prop-low", "prop-high"
    windows: bool       # passenger windows (the freighters have none)
    wing_at: float = 0.40
    wing_high: bool = False


TYPES = [
    Type("beech", "Beech 1900D", 30, "#127c8a", "t", "prop-low", True, 0.42),
    Type("emb120", "EMB-120", 33, "#1d4f91", "t", "prop-low", True, 0.40),
    Type("dhc8", "DHC-8-300", 31, "#b3262e", "t", "prop-high", True, 0.40, True),
    Type("crj200", "CRJ-200ER", 29, "#2e7d32", "t", "rear", True, 0.45),
    Type("B727-212ADV", "B727-212ADV", 24, "#d86a1c", "t", "rear3", True, 0.40),
    Type("B737-200ADV", "B737-200ADV", 35, "#22316c", "low", "wing", True, 0.40),
    Type("B737-300", "B737-300", 33, "#1f77b4", "low", "wing", True, 0.40),
    Type("B757-200", "B757-200", 24, "#7b1f3a", "low", "wing", True, 0.38),
    Type("B757-200F", "B757-200F", 24, "#6d4c2f", "low", "wing", False, 0.38),
    Type("B767-300ER", "B767-300ER", 28, "#5b3f8c", "low", "wing", True, 0.38),
    Type("DC-8-71F", "DC-8-71F", 20, "#2f5d50", "low", "wing4", False, 0.40),
    Type("DC-9-30F", "DC-9-30F", 27, "#455a64", "t", "rear", False, 0.42),
    Type("MD-90-30", "MD-90-30", 22, "#b8860b", "t", "rear", True, 0.44),
    Type("DC-10-30F", "DC-10-30F", 32, "#8e2424", "low", "dc10", False, 0.38),
]


def pts(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def capsule(x, y, length, height, fill, stroke="#3b4450"):
    r = height / 2
    return (f'<rect x="{x:.1f}" y="{y - r:.1f}" width="{length:.1f}" height="{height:.1f}" '
            f'rx="{r:.1f}" fill="{fill}" stroke="{stroke}" stroke-width="1"/>')


def jet_pod(x, y, length, height, colour):
    """An engine pod seen from the side, intake to the left."""
    r = height / 2
    return "\n".join([
        capsule(x, y, length, height, "#dfe3e8"),
        f'<rect x="{x + length * 0.55:.1f}" y="{y - r:.1f}" width="{length * 0.18:.1f}" '
        f'height="{height:.1f}" fill="{colour}" opacity="0.85"/>',
        f'<ellipse cx="{x + r * 0.35:.1f}" cy="{y:.1f}" rx="{r * 0.35:.1f}" ry="{r * 0.8:.1f}" fill="#2a2f36"/>',
    ])


def draw(t: Type) -> str:
    L = X1 - X0
    h = t.height * SCALE
    top, bottom = CY - h / 2, CY + h / 2
    nose = 0.09 * L
    cone = 0.20 * L
    out = []

    # The part of the picture that the type's load window shows.
    part_w, part_h = (W, H) if t.file in REGIONAL else JET_WINDOW_PART
    squeeze = (part_w / W, part_h / H)

    # Sky and ground in plain fills: they convert more faithfully than gradients.
    background = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="#d3e5f4" stroke="none"/>']
    if squeeze[1] == 1:
        background.append(f'<rect x="0" y="{H - GROUND}" width="{W}" height="{GROUND}" fill="#e3eadb" stroke="none"/>')
    else:
        ground = (H - GROUND) * squeeze[1]
        background.append(f'<rect x="0" y="{ground:.1f}" width="{W}" height="{H - ground:.1f}" fill="#e3eadb" '
                          f'stroke="none"/>')

    # Fin, behind the fuselage.
    fin_h = min(max(1.9 * h, 56), 74)
    fin_base = 0.17 * L
    fin_top_chord = 0.07 * L
    fin = [(X1 - fin_base - 6, top + 2), (X1 - 2, top + 2),
           (X1 + 6, top - fin_h), (X1 + 6 - fin_top_chord, top - fin_h)]
    out.append(f'<polygon points="{pts(fin)}" fill="{t.colour}" stroke="#3b4450" stroke-width="1"/>')

    # Far-side stabiliser peeks out behind the fin for a T-tail.
    if t.tail == "t":
        stab_y = top - fin_h + 3
        stab = [(X1 - fin_top_chord - 6, stab_y), (X1 + 8, stab_y - 2),
                (X1 + 10, stab_y + 3), (X1 - fin_top_chord + 4, stab_y + 4)]
        out.append(f'<polygon points="{pts(stab)}" fill="#cfd5dc" stroke="#3b4450" stroke-width="1"/>')

    # Fin-mounted engine of the tri-jet freighter.
    if t.engines == "dc10":
        out.append(jet_pod(X1 - fin_base - 10, top - 0.35 * h, 0.16 * L, 0.48 * h, t.colour))

    # Fuselage.
    body = (f"M {X0},{CY + 0.12 * h:.1f} "
            f"C {X0},{top + 0.15 * h:.1f} {X0 + 0.45 * nose:.1f},{top:.1f} {X0 + nose:.1f},{top:.1f} "
            f"L {X1 - 8:.1f},{top:.1f} L {X1:.1f},{top + 0.12 * h:.1f} L {X1:.1f},{top + 0.40 * h:.1f} "
            f"L {X1 - cone:.1f},{bottom:.1f} L {X0 + 0.8 * nose:.1f},{bottom:.1f} "
            f"C {X0 + 0.25 * nose:.1f},{bottom:.1f} {X0},{CY + 0.40 * h:.1f} {X0},{CY + 0.12 * h:.1f} Z")
    out.append(f'<path d="{body}" fill="#f7f8fa" stroke="#3b4450" stroke-width="1.2"/>')
    # Belly and cheatline.
    out.append(f'<path d="M {X0 + 0.6 * nose:.1f},{CY + 0.30 * h:.1f} L {X1 - cone * 0.55:.1f},{CY + 0.30 * h:.1f} '
               f'L {X1 - cone:.1f},{bottom - 0.6:.1f} L {X0 + 0.8 * nose:.1f},{bottom - 0.6:.1f} Z" '
               f'fill="#c9d0d8"/>')
    out.append(f'<path d="M {X0 + 0.25 * nose:.1f},{CY + 0.10 * h:.1f} L {X1 - 0.5 * cone:.1f},{CY + 0.10 * h:.1f} '
               f'L {X1 - 0.55 * cone:.1f},{CY + 0.18 * h:.1f} L {X0 + 0.1 * nose:.1f},{CY + 0.18 * h:.1f} Z" '
               f'fill="{t.colour}"/>')

    # Cockpit windows.
    cw = [(X0 + 0.38 * nose, top + 0.30 * h), (X0 + 0.95 * nose, top + 0.16 * h),
          (X0 + 1.15 * nose, top + 0.16 * h), (X0 + 1.05 * nose, top + 0.34 * h)]
    out.append(f'<polygon points="{pts(cw)}" fill="#27313d"/>')

    # Cabin windows, or a main-deck cargo door on the freighters.
    if t.windows:
        pitch = max(7.0, h * 0.26)
        size = max(3.0, h * 0.13)
        x = X0 + 1.6 * nose
        while x < X1 - cone * 0.95:
            out.append(f'<rect x="{x:.1f}" y="{CY - 0.18 * h:.1f}" width="{size * 0.8:.1f}" height="{size:.1f}" '
                       f'rx="{size * 0.3:.1f}" fill="#3a4656"/>')
            x += pitch
    else:
        door_w = 0.11 * L
        out.append(f'<rect x="{X0 + 1.7 * nose:.1f}" y="{top + 0.14 * h:.1f}" width="{door_w:.1f}" '
                   f'height="{0.5 * h:.1f}" fill="none" stroke="#7a8592" stroke-width="1"/>')

    # Stabiliser on the tail cone.
    if t.tail == "low":
        sy = top + 0.30 * h
        stab = [(X1 - 0.13 * L, sy), (X1 + 4, sy - 6), (X1 + 8, sy - 3), (X1 - 0.02 * L, sy + 4)]
        out.append(f'<polygon points="{pts(stab)}" fill="#cfd5dc" stroke="#3b4450" stroke-width="1"/>')

    # Wing.
    wx = X0 + t.wing_at * L
    chord = 0.15 * L
    if t.wing_high:
        wing = [(wx, top + 0.10 * h), (wx + chord, top + 0.16 * h), (wx + chord + 4, top - 0.05 * h),
                (wx + 6, top - 0.10 * h)]
    else:
        wing = [(wx, bottom - 0.18 * h), (wx + chord, bottom - 0.05 * h),
                (wx + chord + 0.10 * L, CY + 0.05 * h), (wx + 0.12 * L, CY - 0.02 * h)]
    out.append(f'<polygon points="{pts(wing)}" fill="#a3adb8" stroke="#3b4450" stroke-width="1"/>')

    # Engines.
    if t.engines in ("wing", "dc10"):
        eh = 0.62 * h if t.height > 26 else 0.70 * h
        el = 0.15 * L
        ey = bottom + 0.12 * h
        out.append(f'<polygon points="{pts([(wx + 0.02 * L, bottom - 0.1 * h), (wx + 0.08 * L, bottom - 0.1 * h), (wx + 0.06 * L, ey), (wx + 0.01 * L, ey)])}" fill="#8c96a1"/>')
        out.append(jet_pod(wx - 0.08 * L, ey, el, eh, t.colour))
    elif t.engines == "wing4":
        eh, el = 0.70 * h, 0.12 * L
        for dx, dy in ((0.10 * L, -0.04 * h), (-0.06 * L, 0.0)):
            ey = bottom + 0.18 * h + dy
            out.append(jet_pod(wx + dx, ey, el, eh, t.colour))
    elif t.engines in ("rear", "rear3"):
        eh, el = 0.52 * h, 0.14 * L
        ex = X1 - cone - 0.09 * L
        out.append(f'<rect x="{ex + 0.04 * L:.1f}" y="{top + 0.28 * h:.1f}" width="{0.05 * L:.1f}" '
                   f'height="{0.08 * h:.1f}" fill="#8c96a1"/>')
        out.append(jet_pod(ex, top + 0.20 * h, el, eh, t.colour))
        if t.engines == "rear3":
            # Centre engine: its S-duct intake ahead of the fin.
            ix = X1 - fin_base - 12
            out.append(f'<path d="M {ix:.1f},{top + 1:.1f} Q {ix + 4:.1f},{top - 0.45 * h:.1f} '
                       f'{ix + 0.10 * L:.1f},{top - 0.35 * h:.1f} L {ix + 0.10 * L:.1f},{top + 1:.1f} Z" '
                       f'fill="#dfe3e8" stroke="#3b4450" stroke-width="1"/>')
            out.append(f'<ellipse cx="{ix + 2:.1f}" cy="{top - 0.12 * h:.1f}" rx="2" ry="{0.18 * h:.1f}" '
                       f'fill="#2a2f36"/>')
    elif t.engines.startswith("prop"):
        el, eh = 0.17 * L, 0.42 * h
        ey = (top + 0.02 * h) if t.wing_high else (bottom - 0.02 * h)
        ex = wx - 0.05 * L
        out.append(capsule(ex, ey, el, eh, "#dfe3e8"))
        out.append(f'<path d="M {ex + 2:.1f},{ey - eh * 0.4:.1f} Q {ex - 9:.1f},{ey:.1f} {ex + 2:.1f},{ey + eh * 0.4:.1f} Z" '
                   f'fill="{t.colour}" stroke="#3b4450" stroke-width="0.8"/>')
        out.append(f'<ellipse cx="{ex - 3:.1f}" cy="{ey:.1f}" rx="2.5" ry="{1.05 * h:.1f}" fill="#9aa4ae"/>')

    # Name.
    out.append(f'<text x="{W / 2:.0f}" y="{H - 10}" font-family="DejaVu Sans" font-size="21" '
               f'font-weight="bold" fill="#2d3845" text-anchor="middle">{t.label}</text>')

    if squeeze != (1, 1):
        out = [f'<g transform="scale({squeeze[0]:.6f} {squeeze[1]:.6f})">'] + out + ['</g>']
    body = "\n".join(background + out)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W // 2}" height="{H // 2}" '
            f'viewBox="0 0 {W} {H}">\n{body}\n</svg>\n')


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "svg")
    os.makedirs(out_dir, exist_ok=True)
    for t in TYPES:
        with open(os.path.join(out_dir, t.file + ".svg"), "w", encoding="utf-8") as f:
            f.write(draw(t))


if __name__ == "__main__":
    main()
