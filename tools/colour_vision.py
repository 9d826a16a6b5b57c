#!/usr/bin/env python3
"""Shows a screenshot as players with a colour-vision deficiency see it.

    tools/colour_vision.py SHOT.png OUT_PREFIX [--least DELTA] [--compare X1,Y1 X2,Y2 ...]

Writes OUT_PREFIX-protanopia.png, OUT_PREFIX-deuteranopia.png and OUT_PREFIX-tritanopia.png: the
picture as seen without red cones, without green cones and without blue cones (the full-strength
simulation of Machado, Oliveira and Fernandes, 2009, applied in linear light). With --compare, the
colours under each listed pixel (x from the left, y from the top, as on the screenshot) are
compared pair by pair, for normal vision and for each deficiency, as a CIE 1976 colour difference
(Delta E; below about 10 two colours are hard to tell apart at a glance, below about 3 they look
the same). The exit status is 1 when a compared pair falls below 10 for any kind of vision, or
below DELTA when --least gives one (a figure's outline against the ground asks for 40).

Only the standard library: PNG files are read and written here with zlib (8-bit RGB or RGBA,
not interlaced, which is what the game's screenshots are).
"""
import struct
import sys
import zlib

MATRICES = {
    "protanopia": ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216), (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413), (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779), (-0.078411, 0.930809, 0.147602), (0.004733, 0.691367, 0.303900)),
}
DISTINCT = 10.0


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG file")
    pos, idat, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    if header is None:
        raise ValueError(f"{path} has no header")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA pictures without interlacing are read")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line) if channels == 3 else b"".join(bytes(line[c:c + 3]) for c in range(0, stride, channels)))
        previous = line
    return width, height, rows


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + row for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        f.write(chunk(b"IEND", b""))


def to_linear(c):
    c /= 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def to_srgb(c):
    c = min(max(c, 0.0), 1.0)
    return round(255.0 * (c * 12.92 if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055))


LINEAR = [to_linear(float(i)) for i in range(256)]


def simulate(rgb, matrix):
    lin = [LINEAR[v] for v in rgb]
    return tuple(to_srgb(sum(m * v for m, v in zip(row, lin))) for row in matrix)


def lab(rgb):
    r, g, b = (LINEAR[v] for v in rgb)
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883
    f = [t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116 for t in (x, y, z)]
    return 116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])


def delta_e(a, b):
    return sum((p - q) ** 2 for p, q in zip(lab(a), lab(b))) ** 0.5


def apart_under_each(a, b):
    """The Delta E of two colours for normal vision and under each deficiency, in that order."""
    return [delta_e(a, b)] + [delta_e(simulate(a, m), simulate(b, m)) for m in MATRICES.values()]


def edge_along(rows, y, x_from, x_to, ground_apart=15.0, width=4):
    """Walks row y from x_from (on the ground) toward x_to and returns (x, ground, edge): where the
    colour first leaves the ground's (Delta E over ground_apart), the ground's colour, and the
    darkest of the first `width` pixels from there, the edge of what stands on the ground. None
    when nothing stands on the way."""
    pixel = lambda x: tuple(rows[y][3 * x:3 * x + 3])
    step = 1 if x_to > x_from else -1
    ground = pixel(x_from)
    for x in range(x_from, x_to, step):
        if delta_e(pixel(x), ground) >= ground_apart:
            return x, ground, min((pixel(x + k * step) for k in range(width)), key=sum)
    return None


def simulate_picture(rows, matrix):
    cache, out = {}, []
    for row in rows:
        line = bytearray(len(row))
        for i in range(0, len(row), 3):
            key = row[i:i + 3]
            seen = cache.get(key)
            if seen is None:
                seen = cache[key] = bytes(simulate(key, matrix))
            line[i:i + 3] = seen
        out.append(bytes(line))
    return out


def main(argv):
    args = argv[1:]
    points = []
    least = DISTINCT
    if "--least" in args:
        at = args.index("--least")
        try:
            least = float(args[at + 1])
        except (IndexError, ValueError):
            print("colour_vision: --least needs a number", file=sys.stderr)
            return 2
        del args[at:at + 2]
    if "--compare" in args:
        at = args.index("--compare")
        points = [tuple(int(v) for v in p.split(",")) for p in args[at + 1:]]
        args = args[:at]
    if len(args) != 2 or len(points) % 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    shot, prefix = args
    try:
        width, height, rows = read_png(shot)
    except (OSError, ValueError, zlib.error) as e:
        print(f"colour_vision: {e}", file=sys.stderr)
        return 2
    for name, matrix in MATRICES.items():
        write_png(f"{prefix}-{name}.png", width, height, simulate_picture(rows, matrix))
        print(f"wrote {prefix}-{name}.png")
    apart = True
    for a, b in zip(points[0::2], points[1::2]):
        ca = tuple(rows[a[1]][a[0] * 3:a[0] * 3 + 3])
        cb = tuple(rows[b[1]][b[0] * 3:b[0] * 3 + 3])
        line = [f"{a} #{bytes(ca).hex()} vs {b} #{bytes(cb).hex()}: normal {delta_e(ca, cb):.1f}"]
        apart = apart and delta_e(ca, cb) >= least
        for name, matrix in MATRICES.items():
            d = delta_e(simulate(ca, matrix), simulate(cb, matrix))
            apart = apart and d >= least
            line.append(f"{name} {d:.1f}")
        print(", ".join(line))
    if points:
        print("the compared colours stay distinct" if apart else "some compared colours run together")
    return 0 if apart else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
