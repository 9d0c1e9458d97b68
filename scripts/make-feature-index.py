#!/usr/bin/env python3
"""Derives the feature index that the program compiles in, for finding features by name and
naming the feature under a place, and writes it as a C++ source file.

    make-feature-index.py GAZETTEER CRATERS REGIONS APOLLO_SITES OUTPUT

The build runs it (src/system/resources/CMakeLists.txt) whenever an input or the script changes,
writing FeatureIndexData.cpp into the build folder. By hand, from the repository's top folder, it
writes the index to any file:

    scripts/make-feature-index.py src/system/resources/features/moon-features.tsv \\
        src/computation/catalog/CraterCatalog.cpp src/computation/catalog/RegionCatalogs.cpp \\
        src/computation/catalog/ApolloSites.cpp OUTPUT.cpp

The inputs are the IAU gazetteer of lunar features
(src/system/resources/features/moon-features.tsv, whose checksum is checked) and the program's own
catalogs, whose tables hold one entry a line. Every gazetteer row becomes one entry. A catalog
entry that is the same place as a gazetteer feature adds its names to that feature's entry:

- craters by name: the gazetteer name that CRATER_OVERRIDES or the entry's comment gives, else the
  international name in parentheses after a Polish form, else the listed name itself;
- seas, bays, marshes, lakes and valleys by kind and position: the nearest gazetteer feature of
  the matching type, unless REGION_OVERRIDES names the feature meant;
- Apollo landing sites: the gazetteer names none of them as such, except the one in
  APOLLO_SITE_GAZETTEER_NAMES; the others stand alone, as CATALOG_ONLY lists them.

A catalog entry that matches nothing, and is not listed in CATALOG_ONLY, stops the script with an
error, and so does a match far from the listed position or two catalog entries meeting one
gazetteer feature. Matched entries take the gazetteer's position and diameter.
"""

import hashlib
import math
import os
import re
import sys
import unicodedata

GAZETTEER_SHA256 = "1a4f96e338027ba97fd171d8221107eaac80f73a80eaf228f020ecc9f3d0e14b"
GAZETTEER_HEADER = ["id", "name", "type", "latitude", "longitude", "diameter_km"]
MOON_RADIUS_KM = 1738.14

# The program's feature kinds (catalog/IndexedFeature.h) for the gazetteer's types.
KIND_OF_TYPE = {
    "crater": "Crater",
    "satellite feature": "SatelliteCrater",
    "mare": "Mare",
    "oceanus": "Oceanus",
    "lacus": "Lacus",
    "sinus": "Sinus",
    "palus": "Palus",
    "vallis": "Vallis",
    "rima": "Rima",
    "mons": "Mons",
    "dorsum": "Dorsum",
    "catena": "Catena",
    "promontorium": "Promontorium",
    "rupes": "Rupes",
    "planitia": "Planitia",
    "albedo feature": "AlbedoFeature",
    "landing site name": "LandingSiteName",
}
APOLLO_SITE_KIND = "ApolloLandingSite"

# How far a named crater match may lie from the listed position: inside the crater's disk, or
# within this many degrees for the small ones. The listed positions are mostly the gazetteer's
# rounded to one decimal; those of the big craters are older and up to a few degrees off.
CRATER_TOLERANCE_DEG = 1.0
# How far a region's listed position may lie from the matched feature's centre: within the
# feature's disk, or within this many degrees for the small ones.
REGION_TOLERANCE_DEG = 3.0
# A gazetteer landing-site name closer than this to an Apollo site names the site itself.
SAME_SITE_KM = 0.1

# Catalog craters whose listed name and line comment do not give the gazetteer name: the
# gazetteer crater meant.
CRATER_OVERRIDES = {
    # The gazetteer writes the particle in lower case.
    "D'Alembert": "d'Alembert",
    # A misspelling of Landau: 218 km against the listed 214 km, 1 degree from the listed place.
    "Ladau": "Landau",
    # The gazetteer's transliteration keeps the soft sign as an apostrophe.
    "Belkovich": "Bel'kovich",
}

# Regions whose listed position lies too far from the nearest gazetteer feature of the matching
# type for the position alone to decide, by the catalog's English name: the gazetteer name meant.
REGION_OVERRIDES = {
    # Listed 5 degrees south-east of the centre, outside the 195 km bay's disk; its name (Bay of
    # Dew) is Sinus Roris's, and the next bay, Sinus Iridum, lies 18 degrees away.
    "Bay of Dew": "Sinus Roris",
    # Listed 3 degrees north-east of the centre, outside the 95 km valley's disk; its name is the
    # gazetteer's, and the next valley lies 36 degrees away.
    "Vallis Bohr - Crater Bohr": "Vallis Bohr",
}

# Apollo sites that the gazetteer names: the IAU's name for the site.
APOLLO_SITE_GAZETTEER_NAMES = {
    # Tranquility Base; the gazetteer's point lies within 10 m of the listed one.
    "Apollo 11": "Statio Tranquillitatis",
}

# Catalog entries with no gazetteer feature, by label or English name, with the reason.
CATALOG_ONLY = {
    "Apollo 12": "the gazetteer names no Apollo landing site except Apollo 11's",
    "Apollo 14": "the gazetteer names no Apollo landing site except Apollo 11's",
    "Apollo 15": "the gazetteer names no Apollo landing site except Apollo 11's",
    "Apollo 16": "the gazetteer names no Apollo landing site except Apollo 11's",
    "Apollo 17": "the gazetteer names no Apollo landing site except Apollo 11's",
}

# The catalog tables and what their entries are.
CRATER_TABLES = ["kCratersOver400", "kCraters300To400", "kCraters200To300", "kCraters100To200"]
REGION_TABLES = {
    "kSeas": lambda english: "oceanus" if english.startswith("Ocean ") else "mare",
    "kBaysAndMarshes": lambda english: "palus" if english.startswith("Marsh ") else "sinus",
    "kLakes": lambda english: "lacus",
    "kValleys": lambda english: "vallis",
}
APOLLO_TABLES = ["kApolloSites"]
# Latin words that begin a catalog English name which then starts with the gazetteer name.
LATIN_GENERIC_WORDS = ("Mare ", "Oceanus ", "Sinus ", "Palus ", "Lacus ", "Vallis ")

STRING = r'"((?:[^"\\]|\\.)*)"'
NUMBER = r"(-?\d+(?:\.\d+)?)"
CRATER_LINE = re.compile(
    r"\{" + STRING + r", " + NUMBER + r", " + NUMBER + r", " + NUMBER + r"\},\s*(?://(.*))?$")
REGION_LINE = re.compile(r"\{" + STRING + r", " + STRING + r", " + NUMBER + r", " + NUMBER +
                         r", " + NUMBER + r"\},\s*(?://.*)?$")
APOLLO_LINE = re.compile(r"\{" + STRING + r", " + STRING + r", " + NUMBER + r", " + NUMBER +
                         r", " + NUMBER + r"\},\s*(?://.*)?$")
TABLE_START = re.compile(r"constexpr \w+ (k\w+)\[\] = \{$")
GAZETTEER_COMMENT = re.compile(r"gazetteer: (.+?) \(\d+(?:\.\d+)? km\)")


class InputFault(Exception):
    """A fault in the inputs that stops the script."""


def fail(message):
    raise InputFault(message)


def fold(name):
    """The gazetteer file's sort key: without accents, case-folded."""
    decomposed = unicodedata.normalize("NFKD", name)
    return "".join(c for c in decomposed if not unicodedata.combining(c)).casefold()


def distance_deg(lat1, lon1, lat2, lon2):
    """Great-circle distance in degrees (haversine)."""
    p1, p2 = math.radians(lat1), math.radians(lat2)
    dp, dl = p2 - p1, math.radians(lon2 - lon1)
    h = math.sin(dp / 2)**2 + math.cos(p1) * math.cos(p2) * math.sin(dl / 2)**2
    return math.degrees(2 * math.asin(min(1.0, math.sqrt(h))))


def radius_deg(diameter_km):
    return math.degrees(diameter_km / 2 / MOON_RADIUS_KM)


def read_gazetteer(path):
    with open(path, "rb") as f:
        data = f.read()
    digest = hashlib.sha256(data).hexdigest()
    if digest != GAZETTEER_SHA256:
        fail(f"{path} is not the expected gazetteer file (sha256 {digest}, expected "
             f"{GAZETTEER_SHA256})")
    lines = data.decode("utf-8").split("\n")
    if lines[-1] == "":
        lines.pop()
    if lines[0].split("\t") != GAZETTEER_HEADER:
        fail(f"{path}: unexpected header {lines[0]!r}")
    rows = []
    for number, line in enumerate(lines[1:], start=2):
        fields = line.split("\t")
        if len(fields) != len(GAZETTEER_HEADER):
            fail(f"{path}:{number}: {len(fields)} fields")
        feature_id, name, feature_type, lat, lon, diameter = fields
        if feature_type not in KIND_OF_TYPE:
            fail(f"{path}:{number}: unknown feature type {feature_type!r}")
        rows.append({
            "id": feature_id, "iau": name, "type": feature_type, "kind": KIND_OF_TYPE[feature_type],
            "lat": lat, "lon": lon, "diameter": diameter, "english": "", "polish": "", "label": ""
        })
    return rows


def unescape(literal):
    if "\\" in literal:
        fail(f"escaped characters in catalog name {literal!r} are not handled")
    return literal


def read_tables(path, wanted, line_pattern):
    """The entries of the named tables in a catalog source, as regex matches by table name."""
    tables = {}
    current = None
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, start=1):
            line = raw.strip()
            start = TABLE_START.match(line)
            if start:
                current = start.group(1) if start.group(1) in wanted else None
                if current:
                    tables[current] = []
                continue
            if current is None or not line or line.startswith("//"):
                continue
            if line == "};":
                current = None
                continue
            entry = line_pattern.match(line)
            if not entry:
                fail(f"{path}:{number}: cannot read the entry {line!r}")
            tables[current].append(entry)
    missing = [name for name in wanted if name not in tables]
    if missing:
        fail(f"{path}: tables not found: {', '.join(missing)}")
    return tables


def gazetteer_crater_names(name, comment):
    """The gazetteer names a catalog crater may stand for, most likely first."""
    if name in CRATER_OVERRIDES:
        return [CRATER_OVERRIDES[name]]
    named = GAZETTEER_COMMENT.search(comment or "")
    if named:
        return [named.group(1)]
    international = re.fullmatch(r"(.+) \((.+)\)", name)
    if international:
        return [international.group(2), international.group(1)]
    return [name]


class Matcher:
    """Joins catalog entries to gazetteer rows, one catalog entry to a row at most."""

    def __init__(self, rows):
        self.rows = rows
        self.by_name = {row["iau"]: row for row in rows}
        self.catalog_only = []
        self.claimed = {}

    def claim(self, row, who):
        if id(row) in self.claimed:
            fail(f"{who} and {self.claimed[id(row)]} both match the gazetteer's {row['iau']}")
        self.claimed[id(row)] = who

    def add_crater(self, name, diameter, lat, lon, comment):
        candidates = gazetteer_crater_names(name, comment)
        row = next((self.by_name[c] for c in candidates
                    if c in self.by_name and self.by_name[c]["type"] == "crater"), None)
        if row is None:
            self.add_catalog_only(name, "Crater", lat, lon, diameter, label=name)
            return
        off = distance_deg(float(lat), float(lon), float(row["lat"]), float(row["lon"]))
        if off > max(CRATER_TOLERANCE_DEG, radius_deg(float(row["diameter"]))):
            fail(f"catalog crater {name!r} lies {off:.2f} degrees from the gazetteer's "
                 f"{row['iau']}")
        self.claim(row, name)
        row["label"] = name

    def add_region(self, english, polish, gazetteer_type, lat, lon):
        if english in REGION_OVERRIDES:
            row = self.by_name.get(REGION_OVERRIDES[english])
            if row is None or row["type"] != gazetteer_type:
                fail(f"override for {english!r}: no {gazetteer_type} named "
                     f"{REGION_OVERRIDES[english]!r}")
        else:
            candidates = [r for r in self.rows if r["type"] == gazetteer_type]
            row = min(candidates,
                      key=lambda r: distance_deg(float(lat), float(lon), float(r["lat"]),
                                                 float(r["lon"])))
            off = distance_deg(float(lat), float(lon), float(row["lat"]), float(row["lon"]))
            if off > max(REGION_TOLERANCE_DEG, radius_deg(float(row["diameter"]))):
                if english in CATALOG_ONLY:
                    self.add_catalog_only(english, KIND_OF_TYPE[gazetteer_type], lat, lon, "0",
                                          english=english, polish=polish)
                    return
                fail(f"catalog region {english!r}: the nearest {gazetteer_type}, "
                     f"{row['iau']}, lies {off:.2f} degrees away")
        if english.startswith(LATIN_GENERIC_WORDS) and not english.startswith(row["iau"]):
            fail(f"catalog region {english!r} matched the gazetteer's {row['iau']}")
        self.claim(row, english)
        row["english"] = english
        row["polish"] = polish

    def add_apollo_site(self, mission, lat, lon):
        name = APOLLO_SITE_GAZETTEER_NAMES.get(mission)
        if name is None:
            nearest = min((r for r in self.rows if r["type"] == "landing site name"),
                          key=lambda r: distance_deg(float(lat), float(lon), float(r["lat"]),
                                                     float(r["lon"])))
            off_km = math.radians(
                distance_deg(float(lat), float(lon), float(nearest["lat"]),
                             float(nearest["lon"]))) * MOON_RADIUS_KM
            if off_km < SAME_SITE_KM:
                fail(f"{mission}: the gazetteer's {nearest['iau']} lies {off_km:.3f} km away; "
                     f"name it in APOLLO_SITE_GAZETTEER_NAMES")
            self.add_catalog_only(mission, APOLLO_SITE_KIND, lat, lon, "0", label=mission)
            return
        row = self.by_name.get(name)
        if row is None or row["type"] != "landing site name":
            fail(f"{mission}: no gazetteer landing site named {name!r}")
        off_km = math.radians(
            distance_deg(float(lat), float(lon), float(row["lat"]), float(row["lon"]))) * \
            MOON_RADIUS_KM
        if off_km > SAME_SITE_KM:
            fail(f"{mission} lies {off_km:.3f} km from the gazetteer's {name}")
        self.claim(row, mission)
        row["kind"] = APOLLO_SITE_KIND
        row["label"] = mission

    def add_catalog_only(self, name, kind, lat, lon, diameter, english="", polish="", label=""):
        if name not in CATALOG_ONLY:
            fail(f"catalog entry {name!r} matches no gazetteer feature and is not listed in "
                 f"CATALOG_ONLY")
        self.catalog_only.append({
            "id": "", "iau": "", "type": "", "kind": kind, "lat": lat, "lon": lon,
            "diameter": diameter, "english": english, "polish": polish, "label": label
        })


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_source(path, entries, row_count):
    """Writes the names once each into one block of NUL-ended strings, and the entries as
    records that give where their names start: tables without pointers, which the program maps
    in place with no relocation at load time."""
    offsets = {"": 0}
    name_lines = ['    "\\0"']
    size = 1
    for e in entries:
        for field in ("iau", "english", "polish", "label"):
            name = e[field]
            if name not in offsets:
                offsets[name] = size
                size += len(name.encode("utf-8")) + 1
                name_lines.append("    " + c_string(name)[:-1] + '\\0"')
    name_lines[-1] += ";"
    lines = [
        "// Generated by scripts/make-feature-index.py when the program is built; do not edit.",
        "// clang-format off",
        "// Made from the IAU gazetteer of lunar features",
        f"// (src/system/resources/features/moon-features.tsv, {row_count} rows) and the program's",
        "// catalogs; src/system/resources/features/PROVENANCE.md tells where the data come from.",
        "",
        '#include "resources/features/FeatureIndexTables.h"',
        "",
        "namespace kestrune {",
        "",
        "namespace {",
        "",
        "using enum FeatureKind;",
        "",
        f"// Every name once ({len(offsets)} with the empty one), each ended by a NUL byte.",
        "constexpr char kNames[] =",
    ] + name_lines + [
        "",
        "// Offsets in kNames of the IAU name, the catalog English name, the catalog Polish name",
        "// and the catalog label; kind, latitude, longitude (degrees), diameter (km).",
        "constexpr FeatureIndexRecord kRecords[] = {",
    ]
    for e in entries:
        fields = [str(offsets[e["iau"]]), str(offsets[e["english"]]), str(offsets[e["polish"]]),
                  str(offsets[e["label"]]), e["kind"], e["lat"], e["lon"], e["diameter"]]
        lines.append("    {" + ", ".join(fields) + "},")
    lines += [
        "};",
        "",
        "}  // namespace",
        "",
        "FeatureIndexTables GeneratedFeatureIndexTables() {",
        "  return {std::string_view(kNames, sizeof kNames), kRecords};",
        "}",
        "",
        "}  // namespace kestrune",
        "",
    ]
    # Written beside the target and renamed into place, so that a run cut short leaves no
    # truncated source that the build would take as up to date.
    partial = path + ".partial"
    with open(partial, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines))
    os.replace(partial, path)


def main(argv):
    if len(argv) != 6:
        sys.stderr.write(__doc__)
        return 2
    gazetteer_path, craters_path, regions_path, apollo_path, output_path = argv[1:]
    rows = read_gazetteer(gazetteer_path)
    matcher = Matcher(rows)

    for entries in read_tables(craters_path, CRATER_TABLES, CRATER_LINE).values():
        for e in entries:
            name, diameter, lat, lon, comment = e.groups()
            matcher.add_crater(unescape(name), diameter, lat, lon, comment)
    for table, entries in read_tables(regions_path, REGION_TABLES, REGION_LINE).items():
        for e in entries:
            english, polish, _size, lat, lon = e.groups()
            english, polish = unescape(english), unescape(polish)
            matcher.add_region(english, polish, REGION_TABLES[table](english), lat, lon)
    for entries in read_tables(apollo_path, APOLLO_TABLES, APOLLO_LINE).values():
        for e in entries:
            mission, _date, _shift, lat, lon = e.groups()
            matcher.add_apollo_site(unescape(mission), lat, lon)

    unused = set(CATALOG_ONLY) - {e["label"] or e["english"] for e in matcher.catalog_only}
    if unused:
        fail(f"CATALOG_ONLY lists entries that matched or do not exist: {sorted(unused)}")

    entries = rows + matcher.catalog_only
    entries.sort(key=lambda e: (fold(e["iau"] or e["label"] or e["english"]),
                                e["iau"] or e["label"] or e["english"]))
    write_source(output_path, entries, len(rows))
    print(f"{output_path}: {len(entries)} entries ({len(rows)} gazetteer rows, "
          f"{len(matcher.claimed)} of them with catalog names, {len(matcher.catalog_only)} "
          f"catalog-only)")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except InputFault as error:
        sys.stderr.write(f"make-feature-index: {error}\n")
        sys.exit(1)
