#!/usr/bin/env python3
"""Draws the small pictures the program carries and writes them to
src/system/resources/pictures/:

- flag-poland.png (30 x 15): white over red;
- flag-united-kingdom.png (30 x 15): the Union Flag, with its counterchanged red saltire;
- legend-picked-point.png (3 x 3): a yellow plus sign on gray corners;
- logo-brelvane.png (179 x 39): the maker's name "Brelvane" beside a small picture of the Moon's
  near side, made from the program's own 1000 x 500 map, on the window gray.

    scripts/draw-pictures.py

The flags and the Moon are computed here, 8 x 8 samples a pixel; ImageMagick writes the PNG
files and sets the maker's name in DejaVu Sans Bold.
"""

import math
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
OUT = os.path.join(ROOT, "src", "system", "resources", "pictures")
SMALL_MAP = os.path.join(ROOT, "src", "system", "resources", "maps", "moon-1000x500.jpg")
NAME_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

WINDOW_GRAY = (128, 128, 128)
YELLOW = (255, 255, 0)
WHITE = (255, 255, 255)
POLISH_RED = (220, 20, 60)
UNION_BLUE = (1, 33, 105)
UNION_RED = (200, 16, 46)
SAMPLES = 8  # per pixel and axis


def supersample(width, height, colour_at):
    """Pixels of a picture whose colour at a point (x, y in pixels) colour_at gives."""
    pixels = []
    for y in range(height):
        for x in range(width):
            total = [0, 0, 0]
            for j in range(SAMPLES):
                for i in range(SAMPLES):
                    colour = colour_at(x + (i + 0.5) / SAMPLES, y + (j + 0.5) / SAMPLES)
                    for k in range(3):
                        total[k] += colour[k]
            pixels.append(tuple(round(c / SAMPLES**2) for c in total))
    return pixels


def write_png(path, width, height, pixels):
    ppm = b"P6\n%d %d\n255\n" % (width, height) + bytes(c for p in pixels for c in p)
    subprocess.run(["convert", "ppm:-", "-strip", "-define", "png:exclude-chunks=date,time",
                    path], input=ppm, check=True)


def poland(x, y):
    return WHITE if y < 7.5 else POLISH_RED


def union_flag(x, y):
    # In the flag's own units, 60 x 30.
    u, v = 2 * x, 2 * y
    root5 = math.sqrt(5)
    along_falling = (u - 2 * v) / root5       # from the top-left corner; negative below the line
    along_rising = (u + 2 * v - 60) / root5   # from the bottom-left corner; positive below it
    hoist, top = u < 30, v < 15
    colour = UNION_BLUE
    if abs(along_falling) <= 3 or abs(along_rising) <= 3:
        colour = WHITE
    # The red saltire is counterchanged: in the hoist the broad white lies above the red, in the
    # fly below it.
    if hoist and top and -2 <= along_falling <= 0:
        colour = UNION_RED
    if not hoist and not top and 0 <= along_falling <= 2:
        colour = UNION_RED
    if hoist and not top and 0 <= along_rising <= 2:
        colour = UNION_RED
    if not hoist and top and -2 <= along_rising <= 0:
        colour = UNION_RED
    if abs(u - 30) <= 5 or abs(v - 15) <= 5:
        colour = WHITE
    if abs(u - 30) <= 3 or abs(v - 15) <= 3:
        colour = UNION_RED
    return colour


def read_ppm(path):
    data = subprocess.run(["djpeg", "-ppm", path], check=True, capture_output=True).stdout
    header = data.split(b"\n", 3)
    width, height = map(int, header[1].split())
    return width, height, header[3]


def moon_disc(diameter):
    """The near side as seen from afar (orthographic), on the window gray."""
    width, height, pixels = read_ppm(SMALL_MAP)
    radius = diameter / 2

    def colour_at(x, y):
        nx, ny = (x - radius) / radius, (y - radius) / radius
        if nx * nx + ny * ny > 1:
            return WINDOW_GRAY
        latitude = math.asin(-ny)
        longitude = math.asin(max(-1.0, min(1.0, nx / math.cos(latitude))))
        mx = min(width - 1, int((math.degrees(longitude) + 180) * width / 360))
        my = min(height - 1, int((90 - math.degrees(latitude)) * height / 180))
        at = 3 * (my * width + mx)
        return tuple(pixels[at:at + 3])

    return supersample(diameter, diameter, colour_at)


def main():
    subprocess.run([os.path.join(HERE, "install-deps.sh"), "maps"], check=True)
    os.makedirs(OUT, exist_ok=True)
    write_png(os.path.join(OUT, "flag-poland.png"), 30, 15, supersample(30, 15, poland))
    write_png(os.path.join(OUT, "flag-united-kingdom.png"), 30, 15,
              supersample(30, 15, union_flag))
    plus = [(0, 1), (1, 0), (1, 1), (1, 2), (2, 1)]
    write_png(os.path.join(OUT, "legend-picked-point.png"), 3, 3,
              [YELLOW if (x, y) in plus else WINDOW_GRAY for y in range(3) for x in range(3)])

    with tempfile.TemporaryDirectory() as work:
        moon = os.path.join(work, "moon.png")
        write_png(moon, 33, 33, moon_disc(33))
        subprocess.run(["convert", "-size", "179x39", "xc:rgb(128,128,128)", moon, "-geometry",
                        "+6+3", "-composite", "-font", NAME_FONT, "-pointsize", "21", "-fill",
                        "rgb(240,240,240)", "-annotate", "+50+27", "Brelvane", "-depth", "8", "-strip",
                        "-define", "png:exclude-chunks=date,time",
                        os.path.join(OUT, "logo-brelvane.png")], check=True)


if __name__ == "__main__":
    main()
