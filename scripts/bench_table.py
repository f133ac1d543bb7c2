#!/usr/bin/env python3
"""Turns the JSON output of the side-by-side benchmarks into Markdown.

Benchmarks are named "<workload>/<contender>/<n>"; contenders whose name
starts with "ziVuruv" are this library, all others are peers. A contender
whose answer was wrong carries the counter wrong = 1 and is never taken as
the fastest peer. The first table gives, per workload and size, the median
CPU time of ziVuruv divided by that of the fastest peer with a right answer
(< 1: ziVuruv is faster); the second lists every contender's median CPU time
and heap bytes per call.
"""
import json
import sys

UNIT = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
SIZES = [8, 64, 512, 4096]

def any_peer(name):
    return True


def unprepared(name):
    """Peers that answer each query from the polygon as it is, with no index."""
    return "prepared" not in name


# (title, workload, ziVuruv contender, which peers it is measured against)
ROWS = [
    ("polygon ∩ polygon, two stars turned by half a spike", "intersect", "ziVuruv", any_peer),
    ("ear clipping of a star polygon", "triangulate", "ziVuruv", any_peer),
    ("the same star tilted in space, `polygon3d` triangulation", "triangulate3d", "ziVuruv",
     any_peer),
    ("1000 point-in-polygon queries, `polygon2d::pointInPolygon` (against peers without an index)",
     "pointInPolygon", "ziVuruv", unprepared),
    ("1000 point-in-polygon queries, `preparedPolygon2d` (built each time; against every peer)",
     "pointInPolygon", "ziVuruv-prepared", any_peer),
    ("1000 queries, `polygon2d::within` (tolerant form; against peers without an index)",
     "pointInPolygon", "ziVuruv-within", unprepared),
    ("least-squares plane through n points", "planeFit", "ziVuruv", any_peer),
]
MATRIX = ["compose", "invert", "transform1000"]


def load(paths):
    runs = {}
    for path in paths:
        with open(path) as f:
            data = json.load(f)
        for b in data["benchmarks"]:
            if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
                continue
            name = b.get("run_name", b["name"]).split("/min_time")[0]
            parts = name.split("/")
            if len(parts) != 3:
                continue
            workload, contender, n = parts[0], parts[1], int(parts[2])
            runs[(workload, contender, n)] = {
                "cpu": b["cpu_time"] * UNIT[b.get("time_unit", "ns")],
                "wrong": b.get("wrong", 0) > 0.5,
                "bytes": b.get("bytes/call"),
            }
    return runs


def fmt_time(ns):
    if ns < 1e3:
        return "%.3g ns" % ns
    if ns < 1e6:
        return "%.3g µs" % (ns / 1e3)
    if ns < 1e9:
        return "%.3g ms" % (ns / 1e6)
    return "%.3g s" % (ns / 1e9)


def fmt_bytes(b):
    if b is None:
        return ""
    if b < 1024:
        return "%d B" % round(b)
    if b < 1024 * 1024:
        return "%.3g KiB" % (b / 1024)
    return "%.3g MiB" % (b / 1024 / 1024)


def ratio(runs, workload, contender, n, admit=any_peer):
    """The ratio cell and the name of the fastest right peer that admit accepts."""
    mine = runs.get((workload, contender, n))
    peers = [(r["cpu"], c) for (w, c, m), r in runs.items()
             if w == workload and m == n and not c.startswith("ziVuruv") and not r["wrong"]
             and admit(c)]
    if mine is None:
        return "–", None
    if mine["wrong"]:
        return "WRONG", None
    if not peers:
        return "no right peer", None
    best, name = min(peers)
    return "%.2f" % (mine["cpu"] / best), name


def main(paths):
    runs = load(paths)
    out = []
    out.append("| workload | n = 8 | 64 | 512 | 4096 | fastest peer (right answers only) |")
    out.append("|---|--:|--:|--:|--:|---|")
    for title, workload, contender, admit in ROWS:
        cells, fastest = [], []
        for n in SIZES:
            cell, name = ratio(runs, workload, contender, n, admit)
            cells.append(cell)
            if name and name not in fastest:
                fastest.append(name)
        out.append("| %s | %s | %s |" % (title, " | ".join(cells), ", ".join(fastest)))
    cells, fastest = [], []
    for workload in MATRIX:
        cell, name = ratio(runs, workload, "ziVuruv", 4)
        cells.append(cell)
        if name and name not in fastest:
            fastest.append(name)
    out.append("| 4×4 compose / invert / 1000 points | %s | | | | %s |"
               % (" / ".join(cells), ", ".join(fastest)))
    out.append("")
    out.append("Median CPU time and heap bytes requested per call, every contender:")
    out.append("")
    out.append("| workload | contender | n | CPU time | bytes/call | |")
    out.append("|---|---|--:|--:|--:|---|")
    for (workload, contender, n), r in sorted(runs.items(),
                                              key=lambda kv: (kv[0][0], kv[0][2], kv[1]["cpu"])):
        out.append("| %s | %s | %d | %s | %s | %s |" % (
            workload, contender, n, fmt_time(r["cpu"]), fmt_bytes(r["bytes"]),
            "WRONG" if r["wrong"] else ""))
    print("\n".join(out))


if __name__ == "__main__":
    main(sys.argv[1:])
