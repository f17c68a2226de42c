#!/usr/bin/env python3
"""Language packs: the game's language tables built from their readable sources.

A source, content/localization/<Language>.json, is
    {"language": "<Language>", "texts": [{"name": "<dotted name>", "id": "<32 digits>", "text": "..."}, ...]}
where "id" is a text id in its text form (32 lower-case hexadecimal digits) and "name", when given, is the
dotted name whose digest the id is (see gen-progress-keys.py), so the id is checked against it.

The table, <Language>.bytes beside it, is little-endian 32-bit signed integers and UTF-16LE texts: the entry
count; per entry the id length 16, the id's packed form (its four words little-endian) and the absolute
offset of its text; then the texts, each its count of UTF-16 code units and the units. Entries keep the
source's order; equal texts are stored once and shared.

    lcpack.py build FOLDER    writes the table of every source in FOLDER
    lcpack.py check FOLDER    fails unless every table in FOLDER is the one its source makes
"""

import json
import pathlib
import re
import runpy
import struct
import sys
import types

ID_FORM = re.compile(r"^[0-9a-f]{32}$")


def _keys():
    path = pathlib.Path(__file__).with_name("gen-progress-keys.py")
    return types.SimpleNamespace(**runpy.run_path(str(path)))


class SourceError(Exception):
    pass


def read_source(path):
    try:
        document = json.loads(path.read_text(encoding="utf-8"))
    except (OSError, UnicodeDecodeError, json.JSONDecodeError) as error:
        raise SourceError(f"{path}: {error}")
    if not isinstance(document, dict) or set(document) != {"language", "texts"}:
        raise SourceError(f'{path}: expected an object of "language" and "texts"')
    if document["language"] != path.stem:
        raise SourceError(f'{path}: "language" must be the file\'s name, {path.stem}')
    texts = document["texts"]
    if not isinstance(texts, list):
        raise SourceError(f'{path}: "texts" must be a list')
    keys = _keys()
    entries = []
    seen = {}
    for index, entry in enumerate(texts):
        where = f"{path}: text {index}"
        if not isinstance(entry, dict) or not {"id", "text"} <= set(entry) <= {"id", "text", "name"}:
            raise SourceError(f'{where}: expected "id", "text" and an optional "name"')
        text_id, text = entry["id"], entry["text"]
        if not isinstance(text_id, str) or not ID_FORM.match(text_id):
            raise SourceError(f"{where}: the id {text_id!r} is not 32 lower-case hexadecimal digits")
        if text_id == "0" * 32:
            raise SourceError(f"{where}: the empty id is always the empty text")
        if not isinstance(text, str):
            raise SourceError(f"{where}: the text must be a string")
        name = entry.get("name")
        if name is not None and (not isinstance(name, str) or keys.text_form(name) != text_id):
            raise SourceError(f"{where}: the id {text_id} is not the id of the name {name!r}")
        if text_id in seen:
            raise SourceError(f"{where}: the id {text_id} is already text {seen[text_id]}")
        seen[text_id] = index
        entries.append((text_id, text))
    return entries


def packed(text_id):
    words = [int(text_id[i : i + 8], 16) for i in range(0, 32, 8)]
    return b"".join(struct.pack("<I", word) for word in words)


def table(entries):
    index_size = 4 + len(entries) * (4 + 16 + 4)
    texts = bytearray()
    offsets = {}
    for _, text in entries:
        if text in offsets:
            continue
        units = text.encode("utf-16-le")
        offsets[text] = index_size + len(texts)
        texts += struct.pack("<i", len(units) // 2) + units
    out = bytearray(struct.pack("<i", len(entries)))
    for text_id, text in entries:
        out += struct.pack("<i", 16) + packed(text_id) + struct.pack("<i", offsets[text])
    return bytes(out + texts)


def main(argv):
    if len(argv) != 3 or argv[1] not in ("build", "check"):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    folder = pathlib.Path(argv[2])
    sources = sorted(folder.glob("*.json"))
    if not sources:
        print(f"no language sources in {folder}", file=sys.stderr)
        return 1
    stale = []
    for source in sources:
        try:
            built = table(read_source(source))
        except SourceError as error:
            print(error, file=sys.stderr)
            return 1
        target = source.with_suffix(".bytes")
        if argv[1] == "build":
            target.write_bytes(built)
            print(f"{target}: {len(built)} bytes")
        elif not target.is_file() or target.read_bytes() != built:
            stale.append(target)
    for target in stale:
        print(f"{target} is not the table its source makes; run: tools/lcpack.py build {folder}", file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
