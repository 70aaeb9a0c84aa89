#!/usr/bin/env python3
"""Writes a pseudo-translation of a catalogue: every text about 40 % longer
and written in accented letters, placeholders (%1, %n, %L1) and markup kept.
A view that fits it fits German and French.

    pseudo-translate.py IN.ts OUT.ts
"""
import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTS = str.maketrans(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "áƀçđéƒğĥíĵķĺɱñóƥɋŕšţúvŵxýžÁƁÇĐÉƑĞĤÍĴĶĹṀÑÓƤɊŔŠŢÚṼŴẊÝŽ")
# Kept as they are: placeholders, markup and entities.
KEEP = re.compile(r"(%L?\d+|%n|<[^>]*>|&[a-z]+;)")


def pseudo(text):
    if not text.strip():
        return text
    parts = KEEP.split(text)
    out = "".join(p if KEEP.fullmatch(p) else p.translate(ACCENTS) for p in parts)
    words = len(KEEP.sub("", text))
    return out + "~" * max(2, math.ceil(words * 0.4))


def main(source, target):
    tree = ET.parse(source)
    root = tree.getroot()
    root.set("language", "en")
    for message in root.iter("message"):
        text = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            for form in list(translation):
                translation.remove(form)
            translation.text = None
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = pseudo(text)
        else:
            translation.text = pseudo(text)
    with open(target, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
