"""Pictures for the handheld's checks: the game's BMP files and PNG pictures
read into plain RGB rows, colours compared at the screen's depth, and the
scene's sprites found in a screen by their own pixels."""

import re
import struct
import zlib


class Picture:
    """width x height RGB pixels, row after row, 3 bytes each."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return self.rgb[at], self.rgb[at + 1], self.rgb[at + 2]

    def at_depth(self, depth):
        """Each pixel as the screen's depth holds it: 5-6-5 bits at 16 bpp."""
        return [quantise(colour, depth) for colour in zip(self.rgb[0::3], self.rgb[1::3], self.rgb[2::3])]


def read_bmp(path):
    """An uncompressed 24-bit BMP, as the game's files are."""
    with open(path, "rb") as file:
        data = file.read()
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height, _, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if bits != 24 or compression != 0:
        raise ValueError("%s is not an uncompressed 24-bit BMP" % path)
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(abs(height)):
        source = y if height < 0 else abs(height) - 1 - y
        row = data[offset + source * stride:offset + source * stride + width * 3]
        rows.append(bytes(row[i + 2 - 2 * (i % 3)] for i in range(len(row))))  # BGR to RGB
    return Picture(width, abs(height), b"".join(rows))


def read_png(path):
    """An 8-bit RGB or RGBA PNG without interlacing (ours and qemu's)."""
    with open(path, "rb") as file:
        data = file.read()
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack_from(">I4s", data, at)
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, bits, colour = struct.unpack_from(">IIBB", body)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    channels = {2: 3, 6: 4}[colour]
    if bits != 8:
        raise ValueError("%s: only 8-bit PNGs" % path)
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                estimate = left + up - corner
                near = min((abs(estimate - left), 0, left), (abs(estimate - up), 1, up),
                           (abs(estimate - corner), 2, corner))
                line[i] = (line[i] + near[2]) & 255
        rows.append(bytes(line))
        previous = line
    rgb = b"".join(bytes(row[i] for i in range(stride) if i % channels < 3) for row in rows)
    return Picture(width, height, rgb)


def read_ppm(path):
    with open(path, "rb") as file:
        data = file.read()
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    width, height = int(header.group(1)), int(header.group(2))
    return Picture(width, height, data[header.end():header.end() + width * height * 3])


def unscaled(screen, width, height):
    """A picture of width x height shown on a bigger screen at the largest
    whole scale that fits, centred on black, as the game shows its picture
    on a bigger framebuffer: (the picture, how many of the screen's pixels
    differ from what it shows there: every pixel of the picture a square
    of scale x scale pixels, black all around)."""
    scale = min(screen.width // width, screen.height // height)
    left, top = (screen.width - width * scale) // 2, (screen.height - height * scale) // 2
    stride = 3 * screen.width
    rows, wrong = [], 0
    for y in range(screen.height):
        line = screen.rgb[y * stride:(y + 1) * stride]
        if not top <= y < top + height * scale:
            wrong += differing_pixels(line, bytes(len(line)))
            continue
        border = line[:3 * left] + line[3 * (left + width * scale):]
        wrong += differing_pixels(border, bytes(len(border)))
        shown = line[3 * left:3 * (left + width * scale)]
        if (y - top) % scale == 0:
            row = shown[::3 * scale], shown[1::3 * scale], shown[2::3 * scale]
            row = bytes(channel for pixel in zip(*row) for channel in pixel)
            rows.append(row)
        wrong += differing_pixels(shown, b"".join(row[x:x + 3] * scale for x in range(0, len(row), 3)))
    return Picture(width, height, b"".join(rows)), wrong


def differing_pixels(a, b):
    """How many RGB pixels of two rows of the same length differ."""
    if a == b:
        return 0
    return sum(1 for x in range(0, len(a), 3) if a[x:x + 3] != b[x:x + 3])


def scene_pictures(layout_header):
    """The scene's picture files as layout/SceneLayout.h lists them:
    name -> (frames, key colour or None)."""
    with open(layout_header) as file:
        text = file.read()
    colours = {name: (int(r), int(g), int(b)) for name, r, g, b in
               re.findall(r"KeyColour (\w+)\{(\d+), (\d+), (\d+)\}", text)}
    pictures = {}
    for name, frames, keyed, key in re.findall(r'Picture \w+\{"([\w.]+)", (\d+), (true|false), (\w+)\}', text):
        pictures[name] = (int(frames), colours[key] if keyed == "true" else None)
    return pictures


class Sprite:
    """One frame of a picture file, its see-through pixels left out."""

    def __init__(self, picture, frames, key, frame, depth):
        self.width = picture.width // frames
        self.height = picture.height
        self.pixels = []  # (x, y, colour at the depth)
        for y in range(self.height):
            for x in range(frame * self.width, (frame + 1) * self.width):
                colour = picture.pixel(x, y)
                if colour != key:
                    self.pixels.append((x - frame * self.width, y, quantise(colour, depth)))


def quantise(colour, depth):
    """An RGB colour as a screen of the depth holds it: 5-6-5 bits at 16 bpp."""
    r, g, b = colour
    return (r, g, b) if depth == 32 else (r >> 3, g >> 2, b >> 3)


def find_sprite(screen_pixels, width, height, sprite, share=1.0, rows=None):
    """Every place (x, y) where the screen shows the sprite's own pixels,
    at least that share of them (what is drawn over it hides the rest);
    its first pixel must show. rows: the places' y to look at (all)."""
    first_x, first_y, first = sprite.pixels[0]
    misses_allowed = int(len(sprite.pixels) * (1 - share))
    places = []
    for y in rows or range(height - sprite.height + 1):
        row = (y + first_y) * width + first_x
        for x in range(width - sprite.width + 1):
            if screen_pixels[row + x] != first:
                continue
            misses = 0
            for sx, sy, colour in sprite.pixels:
                if screen_pixels[(y + sy) * width + x + sx] != colour:
                    misses += 1
                    if misses > misses_allowed:
                        break
            else:
                places.append((x, y))
    return places
