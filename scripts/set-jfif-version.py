#!/usr/bin/env python3
"""Copies a JPEG file and marks its JFIF header as version 1.02.

cjpeg writes JFIF 1.01; the embedded maps are declared JFIF 1.02, whose format is the same
for a file like these (no extension segments). Only the two version bytes change.

    set-jfif-version.py INPUT.jpg OUTPUT.jpg
"""
import sys

SOI = b"\xff\xd8"
APP0_JFIF = b"\xff\xe0\x00\x10JFIF\x00"


def main() -> None:
    source, target = sys.argv[1], sys.argv[2]
    data = bytearray(open(source, "rb").read())
    if data[:2] != SOI or data[2 : 2 + len(APP0_JFIF)] != APP0_JFIF:
        sys.exit(f"set-jfif-version: {source} does not start with a JFIF header")
    version_at = 2 + len(APP0_JFIF)
    data[version_at : version_at + 2] = b"\x01\x02"
    open(target, "wb").write(bytes(data))


if __name__ == "__main__":
    main()
