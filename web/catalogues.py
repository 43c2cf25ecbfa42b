#!/usr/bin/env python3
"""The site's catalogues, made by the build from the same Qt Linguist sources (.ts) the desktop compiles.

    catalogues.py <output .js> <file.ts>...

Each <catalogue>_<language>.ts adds its contexts to that language. The output is an ES module,
lesson/catalogues.js, whose `catalogues` maps a language to {context: {English source: translation}};
a message with no finished translation is left out, so that the page shows its English source.
"""
import json
import re
import sys
import xml.etree.ElementTree as ElementTree


def read_ts(path):
    """The language a .ts file is for, and its finished translations by context and source."""
    root = ElementTree.parse(path).getroot()
    language = root.get("language") or re.search(r"_([A-Za-z]+(?:_[A-Za-z]+)?)\.ts$", path).group(1)
    contexts = {}
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            if translation.text:
                contexts.setdefault(name, {})[message.findtext("source")] = translation.text
    return language.split("_")[0].lower(), contexts


def main(output, sources):
    catalogues = {}
    for path in sorted(sources):
        language, contexts = read_ts(path)
        for name, messages in contexts.items():
            catalogues.setdefault(language, {}).setdefault(name, {}).update(messages)
    text = ("// Made by the build (web/catalogues.py) from the .ts files: edit those, not this.\n"
            "export const catalogues = " + json.dumps(catalogues, ensure_ascii=False, sort_keys=True, indent=1) + ";\n")
    with open(output, "w", encoding="utf-8") as file:
        file.write(text)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
