#!/usr/bin/env python3
"""Cuts a TrueType font down to the characters of the Windows-1250 code page.

    subset_font.py SOURCE.ttf OUT.ttf

The glyphs, their hinting, the kerning table and the names (with the licence) stay as they are,
so each kept character renders exactly as from the whole font.
"""
import sys

from fontTools import subset


def windows_1250_characters():
    """Every character that a Windows-1250 byte stands for (the control codes left out)."""
    characters = set()
    for byte in range(0x20, 0x100):
        try:
            characters.add(bytes([byte]).decode("cp1250"))
        except UnicodeDecodeError:
            continue  # the five bytes the code page leaves undefined
    return sorted(c for c in characters if c.isprintable() or c == "\u00a0")


def main():
    source, target = sys.argv[1], sys.argv[2]
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.name_legacy = True
    options.legacy_kern = True
    options.layout_features = ["*"]
    options.notdef_outline = True
    options.hinting = True
    options.drop_tables = []  # keep every table the renderer may read
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in windows_1250_characters()])
    subsetter.subset(font)
    subset.save_font(font, target, options)


if __name__ == "__main__":
    main()
