#!/usr/bin/env python3
"""Writes the hand-made seed inputs of the fuzz targets into fuzz/corpus/.

The bytes follow the decoding of fuzz_input.h: a number is a tag byte and its
payload (tag 0: one signed byte; tag 7: 1e7 + signed byte / 2; tag 8: a
special value such as NaN), a point is a mode byte (2: given explicitly)
followed by its coordinates, and a ring is a count byte followed by points.
Run it again after changing the seeds; the files are checked in.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
NAN, INF, NEG_ZERO, SUBNORMAL = 0, 1, 3, 4


def i(v):
    """A small integer."""
    assert -128 <= v <= 127
    return bytes([0, v & 0xFF])


def far(v):
    """1e7 + v / 2."""
    return bytes([7, v & 0xFF])


def special(k):
    return bytes([8, k])


def raw(x):
    return bytes([11]) + struct.pack("<d", x)


def num(v):
    if isinstance(v, bytes):
        return v
    if isinstance(v, int) and -128 <= v <= 127:
        return i(v)
    return raw(float(v))


def p2(x, y):
    return bytes([2]) + num(x) + num(y)


def p3(x, y, z):
    return bytes([2]) + num(x) + num(y) + num(z)


def ring2(points, limit):
    assert len(points) <= limit
    return bytes([len(points)]) + b"".join(p2(*p) for p in points)


def ring3(points, limit):
    assert len(points) <= limit
    return bytes([len(points)]) + b"".join(p3(*p) for p in points)


SQUARE = [(0, 0), (10, 0), (10, 10), (0, 10)]
CLOSED_SQUARE = SQUARE + [(0, 0)]
STAR = [(10, 0), (3, 3), (0, 10), (-3, 3), (-10, 0), (-3, -3), (0, -10), (3, -3)]
COMB = [(0, 0), (12, 0), (12, 8), (10, 8), (10, 2), (8, 2), (8, 8), (6, 8), (6, 2), (4, 2),
        (4, 8), (2, 8), (2, 2), (0, 2)]
SLIVER = [(0, 0), (100, 0), (100, 1)]
COLLINEAR = [(0, 0), (2, 0), (4, 0), (6, 0), (6, 3), (0, 3)]
RECTILINEAR_RUN = [(2, 1), (3, 3), (4, 1), (5, 1), (6, 1), (7, 2), (7, 1), (9, -1)]
BOW_TIE = [(0, 0), (10, 10), (10, 0), (0, 10)]
FAR_SQUARE = [(far(0), far(0)), (far(2), far(0)), (far(2), far(2)), (far(0), far(2))]
NAN_RING = [(0, 0), (special(NAN), 5), (10, 10), (0, 10)]
TINY = [(0, 0), (special(SUBNORMAL), 0), (0, special(SUBNORMAL))]
EDGE_ON_EDGE_A = [(0, 5), (2, 6), (-1, 6), (0, 4)]
EDGE_ON_EDGE_B = [(0, 7), (0, 2), (4, 3)]


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def polygon2d():
    tail = bytes([2]) + p2(5, 5) + p2(20, 3) + bytes([2])
    for name, ring in [("square", SQUARE), ("closed_square", CLOSED_SQUARE), ("star", STAR),
                       ("comb", COMB), ("sliver", SLIVER), ("collinear", COLLINEAR),
                       ("rectilinear_run", RECTILINEAR_RUN), ("bow_tie", BOW_TIE),
                       ("far_square", FAR_SQUARE), ("nan", NAN_RING), ("tiny", TINY)]:
        write("polygon2d", name, ring2(ring, 48) + tail)


def polygon2d_intersect():
    shifted = [(x + 5, y + 3) for x, y in SQUARE]
    star_b = [(x + 2, y - 1) for x, y in STAR]
    for name, a, b in [("squares", SQUARE, shifted), ("stars", STAR, star_b),
                       ("comb_square", COMB, [(1, 1), (11, 1), (11, 5), (1, 5)]),
                       ("edge_on_edge", EDGE_ON_EDGE_A, EDGE_ON_EDGE_B),
                       ("shared_edge", SQUARE, [(10, 0), (20, 0), (20, 10), (10, 10)]),
                       ("far", FAR_SQUARE, [(far(1), far(1)), (far(3), far(1)), (far(3), far(3))]),
                       ("sliver_square", SLIVER, SQUARE), ("nan_square", NAN_RING, SQUARE)]:
        write("polygon2d_intersect", name, ring2(a, 24) + ring2(b, 24))


def polygon3d():
    tail = (p3(5, 5, 5) + p3(5, 5, -10) + p3(5, 5, 10) + p3(0, 0, 5) + bytes([2]) +
            num(0) + num(1) + num(0) + ring3([(2, 2, 5), (20, 2, 5), (20, 20, 5)], 12))
    square = [(x, y, 5) for x, y in SQUARE]
    tilted = [(0, 0, 0), (10, 0, 10), (10, 10, 10), (0, 10, 0)]
    ell = [(0, 0, 0), (0, 20, 0), (0, 20, 10), (0, 10, 10), (0, 10, 20), (0, 0, 20), (0, 0, 0)]
    lifted = [(0, 0, 0), (10, 0, 0), (10, 10, 1), (0, 10, 0)]
    comb = [(x, 3, y) for x, y in COMB]
    for name, ring in [("square", square), ("tilted", tilted), ("ell_closed", ell),
                       ("lifted_corner", lifted), ("comb", comb),
                       ("bow_tie", [(x, y, 0) for x, y in BOW_TIE]),
                       ("long_edges", [(0, 0, 0), (1000, 0, 0), (1000, 1000, 0),
                                       (500, 0.0005, 0), (500, -1000, 0), (0, -1000, 0)])]:
        write("polygon3d", name, ring3(ring, 32) + tail)


def transform():
    identity = b"".join(num(1 if r == c else 0) for r in range(4) for c in range(4))
    singular = b"".join(num(1) for _ in range(16))
    # Builder picks, their arguments, then a motion, axes and a turn.
    rest = (bytes([3, 7, 1]) + bytes([0]) + p3(0, 0, 1) + num(1) +
            bytes([4]) + p3(1, 2, 3) +
            p3(0, 0, 0) + p3(1, 0, 0) + p3(0, 1, 0) + p3(5, 5, 5) + p3(5, 6, 5) + p3(4, 5, 5) +
            bytes([0]) + p3(0, 0, 1) + num(2) + p3(3, 4, 5) +
            p3(1, 0, 0) + p3(0, 0, 1) + p3(1, 1, 0) + bytes([3]) + num(1))
    write("transform", "identity", identity + rest)
    write("transform", "singular", singular + rest)
    write("transform", "nan", special(NAN) + identity[2:] + rest)
    mirror = (bytes([6]) + p3(0, 0, 0) + p3(0, 0, 1) + bytes([7]) + p3(0, 0, 0) + p3(1, 0, 0) +
              p3(0, 0, 0) + p3(0, 0, 0))
    write("transform", "mirror_degenerate_move", identity + bytes([3, 7, 1]) + mirror + rest[3:])


def lines_planes():
    write("lines_planes", "line2d_crossing", bytes([0]) + p2(0, 0) + p2(10, 10) + p2(0, 10) +
          p2(10, 0) + p2(5, 5))
    write("lines_planes", "line2d_overlap", bytes([0]) + p2(0, 0) + p2(10, 0) + p2(5, 0) +
          p2(15, 0) + p2(20, 0))
    write("lines_planes", "line3d_skew", bytes([1]) + p3(0, 0, 0) + p3(1, 0, 0) + p3(0, 1, 1) +
          p3(0, 2, 1) + p3(3, 3, 3) + num(1) + bytes([4]) + p3(0, 0, 0) + p3(1, 1, 1) +
          p3(2, 2, 2) + p3(3, 3, 3.5))
    cloud = bytes([6]) + b"".join(p3(x, y, x - y) for x, y in [(0, 0), (3, 0), (0, 4), (3, 4),
                                                               (1, 2), (2, 1)])
    rest = p3(0, 0, -5) + p3(0, 0, 5) + p3(1, 1, 1) + p3(0, 1, 0) + p3(0, 0, 1) + num(1) + \
        p3(0, 0, 0) + p3(1, 0, 0) + num(2)
    write("lines_planes", "planes_three_integers",
          bytes([2]) + p3(-7, -8, 2) + p3(1, 9, -5) + p3(-10, -5, 6) + p3(0, 0, 0) +
          p3(0, 0, 1) + cloud + rest)
    write("lines_planes", "planes_collinear",
          bytes([2]) + p3(0, 0, 0) + p3(1, 1, 1) + p3(2, 2, 2) + p3(0, 0, 0) + p3(0, 0, 0) +
          cloud + rest)
    small = bytes([4]) + b"".join(p3(raw(x), raw(y), raw(0.0)) for x, y in
                                  [(0, 0), (0.03, 0), (0.03, 0.03), (0, 0.03)])
    write("lines_planes", "planes_small_square",
          bytes([2]) + p3(0, 0, 0) + p3(1, 0, 0) + p3(0, 1, 0) + p3(1, 2, 3) + p3(0, 0, 1) +
          small + rest)
    tri = bytes([3]) + p3(0, 0, 0) + p3(4, 0, 0) + p3(0, 4, 0)
    write("lines_planes", "triangle_pierced", tri + p3(1, 1, 0) + p3(1, 1, -1) + p3(1, 1, 1) +
          p3(2, 0, 0) + p3(1, 0, 0))
    write("lines_planes", "triangle_missed", tri + p3(9, 9, 9) + p3(5, 5, -1) + p3(5, 5, 1) +
          p3(0, 0, 0) + p3(1, -1, 0))
    write("lines_planes", "triangle_in_plane", tri + p3(1, 1, 0) + p3(-1, 1, 0) + p3(5, 1, 0) +
          p3(0, 0, 0) + p3(0, 0, 1))


if __name__ == "__main__":
    polygon2d()
    polygon2d_intersect()
    polygon3d()
    transform()
    lines_planes()

