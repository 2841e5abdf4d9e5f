#!/usr/bin/env python3
"""Draws quarnelle's own images: the logo QVR.png, the arrows of the dark scrollbars and the
program's icon (PNG for Linux, ICO for Windows, ICNS for macOS).

Pure standard library (zlib for PNG); run from the project folder:
    python3 resources/tools/draw_images.py
"""
import struct
import zlib

ORANGE = (0xD3, 0x54, 0x00)
RED = (0xB2, 0x22, 0x22)
YELLOW = (0xFD, 0xC4, 0x00)
YELLOW_ALT = (0xFF, 0xD3, 0x4D)
TXT_ON_DARK = (0xF5, 0xF5, 0xF5)
DARK0 = (0x27, 0x28, 0x28)


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a) with 4x4 supersampling done by the caller."""
    rows = []
    for y in range(height):
        row = bytearray(b"\x00")
        for x in range(width):
            row.extend(pixel(x, y))
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
                + chunk(b"IEND", b""))


def supersampled(inside_colour, width, height):
    def pixel(x, y):
        hits = {}
        for sy in range(4):
            for sx in range(4):
                colour = inside_colour(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4)
                if colour is not None:
                    hits[colour] = hits.get(colour, 0) + 1
        if not hits:
            return (0, 0, 0, 0)
        colour = max(hits, key=hits.get)
        return (*colour, round(255 * sum(hits.values()) / 16))
    return pixel


def in_rounded_bar(px, py, x, y, w, h, r):
    if not (x <= px <= x + w and y <= py <= y + h):
        return False
    cx = min(max(px, x + r), x + w - r)
    cy = min(max(py, y + r), y + h - r)
    return (px - cx) ** 2 + (py - cy) ** 2 <= r * r


def in_stroke(px, py, ax, ay, bx, by, half_width):
    """True within half_width of the segment from (ax, ay) to (bx, by)."""
    t = max(0.0, min(1.0, ((px - ax) * (bx - ax) + (py - ay) * (by - ay)) / ((bx - ax) ** 2 + (by - ay) ** 2)))
    dx, dy = px - (ax + t * (bx - ax)), py - (ay + t * (by - ay))
    return dx * dx + dy * dy <= half_width ** 2


def logo():
    # Four stems as rounded bars of a level meter, crossed out by one stroke: stems removed.
    width, height = 400, 100
    bars = [(40, 30, YELLOW), (110, 10, YELLOW_ALT), (180, 40, ORANGE), (250, 20, YELLOW), (320, 35, YELLOW_ALT)]

    def colour(px, py):
        # The stroke from bottom left to top right, 9 pixels thick.
        if in_stroke(px, py, 20, 92, 380, 8, 4.5):
            return RED
        for x, top, c in bars:
            if in_rounded_bar(px, py, x, top, 40, 90 - top, 12):
                return c
        return None

    write_png("resources/QVR.png", width, height, supersampled(colour, width, height))


def icon():
    # The logo's crossed-out stems on a dark rounded square.
    size = 256
    bars = [(40, 70, YELLOW), (86, 40, YELLOW_ALT), (132, 90, ORANGE), (178, 55, YELLOW)]

    def colour(px, py):
        if in_stroke(px, py, 28, 212, 228, 44, 9):
            return RED
        for x, top, c in bars:
            if in_rounded_bar(px, py, x, top, 38, 200 - top, 12):
                return c
        if in_rounded_bar(px, py, 8, 8, 240, 240, 44):
            return DARK0
        return None

    png_path = "resources/icons/quarnelle.png"
    write_png(png_path, size, size, supersampled(colour, size, size))
    with open(png_path, "rb") as f:
        png = f.read()
    # An ICO holding the PNG as its one image (width and height 0 mean 256).
    with open("resources/icons/quarnelle.ico", "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", 0, 0, 0, 0, 1, 32, len(png), 22) + png)
    # An ICNS holding the PNG as its 256-pixel image ("ic08").
    with open("resources/icons/quarnelle.icns", "wb") as f:
        f.write(b"icns" + struct.pack(">I", 8 + 8 + len(png)) + b"ic08" + struct.pack(">I", 8 + len(png)) + png)


def arrow(path, direction, colour):
    size = 10

    def inside(px, py):
        u, v = px / size, py / size
        if direction == "down":
            ok = 0.25 <= v <= 0.75 and abs(u - 0.5) <= 0.75 - v
        elif direction == "up":
            ok = 0.25 <= v <= 0.75 and abs(u - 0.5) <= v - 0.25
        elif direction == "right":
            ok = 0.25 <= u <= 0.75 and abs(v - 0.5) <= 0.75 - u
        else:
            ok = 0.25 <= u <= 0.75 and abs(v - 0.5) <= u - 0.25
        return colour if ok else None

    write_png(path, size, size, supersampled(inside, size, size))


if __name__ == "__main__":
    logo()
    icon()
    for d in ("up", "down", "left", "right"):
        arrow(f"resources/ui/arrow-{d}.png", d, ORANGE)
    arrow("resources/ui/combo-arrow.png", "down", TXT_ON_DARK)
