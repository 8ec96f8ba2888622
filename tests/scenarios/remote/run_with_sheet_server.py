#!/usr/bin/env python3
"""Runs a scenario against sheets served over HTTP on loopback.

Serves a mediation sheet and a house-advert sheet (with its picture) from 127.0.0.1 on a free port,
writes a config.json into a fresh data folder that points the game at them, runs the game headless on
the scenario and exits with its exit code.

usage: run_with_sheet_server.py FREEKICK ASSETS DATA_DIR SCENARIO
"""
import functools
import http.server
import json
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import zlib
from pathlib import Path


def png(width, height, rgb):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    rows = b"".join(b"\0" + bytes(rgb) * width for _ in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def sheet(rows):
    return "\n".join("\t".join(row) for row in rows) + "\n"


def mediation():
    return sheet([
        ["version", "", "time", "banner", "", "", "rewarded", "", "", "fullScreen"],
        ["7", "", "20"],
        [], [],
        ["", "", "", "admob", "", "", "videoNet", "", "", "videoNet"],
        ["", "", "", "VIH", "", "", "VIH", "", "", "admob"],
        ["", "", "", "", "", "", "", "", "", "VIH"],
    ])


def house_ads(base):
    def row(version, value, picture, link):
        return [version, "", value, value, "", "", "", picture, "", link, "", link]
    return sheet([
        row("version", "android", "picture", "link"),
        row("3", "4", base + "/ad.png", "https://example.com/store/loopback"),
        row("", "end", "end", "end"),
    ])


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def main():
    freekick, assets, data_dir, scenario = sys.argv[1:5]
    served = Path(tempfile.mkdtemp(prefix="freekick-sheets-"))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=str(served)))
    base = "http://127.0.0.1:%d" % server.server_address[1]
    (served / "mediation.tsv").write_text(mediation())
    (served / "houseads.tsv").write_text(house_ads(base))
    (served / "ad.png").write_bytes(png(400, 200, (40, 120, 220)))
    threading.Thread(target=server.serve_forever, daemon=True).start()

    data = Path(data_dir)
    shutil.rmtree(data, ignore_errors=True)
    data.mkdir(parents=True)
    (data / "config.json").write_text(json.dumps({
        "device": {"reachability": "lan"},
        "ads": {"mediationSheet": base + "/mediation.tsv", "houseAdsSheet": base + "/houseads.tsv"},
    }))
    try:
        return subprocess.call([freekick, "--headless", "--assets", assets, "--data-dir", str(data),
                                "--script", scenario])
    finally:
        server.shutdown()
        shutil.rmtree(served, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
