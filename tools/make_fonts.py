#!/usr/bin/python3
"""Derives the launcher's three compiled-in fonts from freely licensed fonts in Debian's packages.

    /usr/bin/python3 tools/make_fonts.py            # writes resources/fonts/

Needs the Debian packages python3-fonttools, fonts-dejavu-core and fonts-freefont-otf.
Only the naming table changes: the outlines, metrics and coverage are those of the originals.

  TAHOMABD.TTF          DejaVu Sans Bold, renamed to family "Tahoma" (bold)
  FzTitleGameV2.ttf     DejaVu Serif, renamed to family "Fz Title Game V2" (regular)
  Philosopher-Bold.otf  GNU FreeSans Bold (CFF outlines), renamed to family "Philosopher" (bold)

DejaVu's licence allows modified copies under names without "Bitstream" or "Vera"; the GNU
FreeFont licence (GPL with the font exception) allows modified copies. Both licence texts are
kept beside the fonts.
"""
import os
import sys

from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "resources", "fonts")

FONTS = [
    ("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "TAHOMABD.TTF", "Tahoma", "Bold"),
    ("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf", "FzTitleGameV2.ttf", "Fz Title Game V2", "Regular"),
    ("/usr/share/fonts/opentype/freefont/FreeSansBold.otf", "Philosopher-Bold.otf", "Philosopher", "Bold"),
]


def rename(font, family, style):
    full = family if style == "Regular" else f"{family} {style}"
    postscript = (family + "-" + style).replace(" ", "")
    names = {
        1: family,          # family
        2: style,           # subfamily
        3: f"{postscript};corvane-ferrow-preview",  # unique id
        4: full,            # full name
        6: postscript,      # PostScript name
        16: family,         # typographic family
        17: style,          # typographic subfamily
    }
    table = font["name"]
    # Drop every record that carries the old family (including localised and Mac records).
    table.names = [n for n in table.names if n.nameID not in names and n.nameID not in (18, 21, 22)]
    for name_id, value in names.items():
        table.setName(value, name_id, 3, 1, 0x409)
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [postscript]
        top = cff.topDictIndex[0]
        top.FamilyName = family
        top.FullName = full
        top.Weight = style


def main():
    os.makedirs(OUT, exist_ok=True)
    for source, target, family, style in FONTS:
        if not os.path.exists(source):
            sys.exit(f"missing {source}: install fonts-dejavu-core and fonts-freefont-otf")
        font = TTFont(source)
        rename(font, family, style)
        font.save(os.path.join(OUT, target), reorderTables=False)
        print(f"{target}: {family} {style} from {os.path.basename(source)}")


if __name__ == "__main__":
    main()
