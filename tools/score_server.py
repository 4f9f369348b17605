#!/usr/bin/python3
"""Korubi's score service: takes a village's statistics from the game and answers with its
ranks among every village it has seen.

    /usr/bin/python3 tools/score_server.py --host 0.0.0.0 --port 8080 --db scores.sqlite3

The game sends GET /scoresKR.php with nineteen keys; the reply is a few text lines:

    ; success
    ; highscores
    <name>,<villages>,<rank 1>,...,<rank 13>

A refused request gets one status line without the word "success". Only the Python
standard library is used.
"""

import argparse
import hmac
import os
import re
import sqlite3
import sys
import threading
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

SCRIPT_PATH = "/scoresKR.php"
GAME_ID = 7301
# The digest's table when none is configured: the same default the game compiles in.
DEFAULT_KEY = b"Ondara-driftwood-7k3q-lantern-palm-9x2v-tide"
DIGEST_ALPHABET = "0123456789abcdefghijklmnopqrstuvwxyz"
MAX_NAME_BYTES = 32
INT32_MIN, INT32_MAX = -(2**31), 2**31 - 1

# The keys of a request, in the order the game writes them.
KEYS = (
    "game", "name", "score", "hours_played", "techpoints_earned", "babies_made",
    "food_gathered", "people_cured", "crabs_found", "peak_population", "deaths",
    "oldest_villager", "number_events", "twins_birthed", "triplets_birthed", "version",
    "digest", "game_starttime", "puzzles_solved",
)
# The thirteen ranked statistics, in query order (the order of the ranks in the reply).
RANKED = (
    "hours_played", "techpoints_earned", "babies_made", "food_gathered", "people_cured",
    "crabs_found", "peak_population", "deaths", "oldest_villager", "number_events",
    "twins_birthed", "triplets_birthed", "puzzles_solved",
)
INTEGER_KEYS = tuple(k for k in KEYS if k not in ("name", "digest"))
NUMBER = re.compile(r"-?[0-9]{1,10}")


def compute_digest(key, name, score, game_id):
    """The 32-character digest of a name (bytes), a score and a game id under a key (bytes)."""
    h = 2166136261

    def mix(data):
        nonlocal h
        for b in data:
            h = ((h ^ b) * 16777619) & 0xFFFFFFFF

    mix(key)
    mix(b"\0")
    mix(name)
    mix(b"\0")
    mix(str(score).encode())
    mix(b"\0")
    mix(str(game_id).encode())
    out = []
    for i in range(32):
        mix(bytes((key[i % len(key)], i)))
        v = h ^ (h >> 13)
        v = (v * 0x5BD1E995) & 0xFFFFFFFF
        v ^= v >> 15
        out.append(DIGEST_ALPHABET[v % 36])
    return "".join(out)


class Refused(Exception):
    """A request the service does not take; the text goes into the status line."""


def parse_query(query):
    """The nineteen values of a query: ints, the name as bytes and the digest as text."""
    values = {}
    for part in query.split("&") if query else ():
        key, sep, raw = part.partition("=")
        if not sep:
            raise Refused("malformed query")
        if key not in KEYS:
            raise Refused("unknown key")
        if key in values:
            raise Refused("repeated key")
        values[key] = urllib.parse.unquote_to_bytes(raw)
    missing = [k for k in KEYS if k not in values]
    if missing:
        raise Refused("missing key " + missing[0])
    parsed = {}
    for key in INTEGER_KEYS:
        text = values[key].decode("ascii", "replace")
        if not NUMBER.fullmatch(text):
            raise Refused("malformed " + key)
        number = int(text)
        if not INT32_MIN <= number <= INT32_MAX:
            raise Refused("malformed " + key)
        parsed[key] = number
    name = values["name"]
    if not 1 <= len(name) <= MAX_NAME_BYTES:
        raise Refused("bad name")
    parsed["name"] = name
    parsed["digest"] = values["digest"].decode("ascii", "replace")
    return parsed


def reply_name(name):
    """The name as a record field: no commas, ';' or control bytes."""
    cleaned = bytes(b for b in name if b >= 0x20 and b != 0x7F and b not in b",;")
    return cleaned or b"-"


class ScoreBook:
    """The villages seen so far, one row per village (name and start time)."""

    def __init__(self, path):
        self._lock = threading.Lock()
        self._db = sqlite3.connect(path, check_same_thread=False)
        columns = ", ".join(f"{k} INTEGER NOT NULL" for k in RANKED)
        self._db.execute(
            "CREATE TABLE IF NOT EXISTS villages (name BLOB NOT NULL, game_starttime INTEGER NOT NULL, "
            f"score INTEGER NOT NULL, version INTEGER NOT NULL, {columns}, "
            "PRIMARY KEY (name, game_starttime))")
        self._db.commit()

    def close(self):
        with self._lock:
            self._db.close()

    def record(self, values):
        """Stores a village (replacing its earlier upload); its village count and ranks."""
        names = ("name", "game_starttime", "score", "version") + RANKED
        row = tuple(values[k] for k in names)
        with self._lock, self._db:
            self._db.execute(
                f"INSERT OR REPLACE INTO villages ({', '.join(names)}) "
                f"VALUES ({', '.join('?' for _ in names)})", row)
            villages = self._db.execute("SELECT COUNT(*) FROM villages").fetchone()[0]
            ranks = []
            for column in RANKED:  # column names come from our own table, never from input
                larger = self._db.execute(
                    f"SELECT COUNT(*) FROM villages WHERE {column} > ?", (values[column],)).fetchone()[0]
                ranks.append(1 + larger)
        return villages, ranks


class ScoreHandler(BaseHTTPRequestHandler):
    server_version = "KorubiScores/1"
    timeout = 20  # a client that stops talking does not hold a thread for ever

    def do_GET(self):
        path, _, query = self.path.partition("?")
        if path != SCRIPT_PATH:
            self._answer(404, b"; not found\n")
            return
        try:
            values = parse_query(query)
            if values["game"] != self.server.game_id:
                raise Refused("unknown game")
            expected = compute_digest(self.server.key, values["name"], values["score"], values["game"])
            if not hmac.compare_digest(expected.encode(), values["digest"].encode("ascii", "replace")):
                raise Refused("bad digest")
        except Refused as refusal:
            self._answer(400, f"; refused: {refusal}\n".encode())
            return
        villages, ranks = self.server.book.record(values)
        record = b",".join([reply_name(values["name"]), str(villages).encode()] +
                           [str(r).encode() for r in ranks])
        self._answer(200, b"; success\n; highscores\n" + record + b"\n")

    def _answer(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "text/plain; charset=windows-1252")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, format, *args):
        # The query carries the player's name and digest: log the path only.
        if not self.server.quiet:
            message = re.sub(r"\?\S*", "", format % args)
            sys.stderr.write("%s %s\n" % (self.address_string(), message))


class ScoreServer(ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, address, book, key=DEFAULT_KEY, game_id=GAME_ID, quiet=False):
        super().__init__(address, ScoreHandler)
        self.book = book
        self.key = key
        self.game_id = game_id
        self.quiet = quiet

    def handle_error(self, request, client_address):
        # A game that gave up waiting (its time-out, or the player quitting) has hung up
        # before the answer: an ordinary event, not a traceback.
        if isinstance(sys.exc_info()[1], ConnectionError):
            if not self.quiet:
                sys.stderr.write("%s hung up before the answer\n" % client_address[0])
            return
        super().handle_error(request, client_address)


def read_key(path):
    """The digest's table: the first line of the key file, else the game's default."""
    if not path:
        return DEFAULT_KEY
    with open(path, "rb") as f:
        key = f.readline().strip()
    if not key:
        raise SystemExit("the key file is empty")
    return key


def main(argv=None):
    parser = argparse.ArgumentParser(description="Korubi's score service.")
    parser.add_argument("--host", default="127.0.0.1", help="address to bind (default 127.0.0.1)")
    parser.add_argument("--port", type=int, default=8080, help="port to bind; 0 picks a free one")
    parser.add_argument("--db", default="scores.sqlite3", help="the SQLite file of the scores")
    parser.add_argument("--key-file", help="file whose first line is the ScoreKey the players set")
    parser.add_argument("--quiet", action="store_true", help="no request log")
    args = parser.parse_args(argv)
    book = ScoreBook(args.db)
    server = ScoreServer((args.host, args.port), book, read_key(args.key_file), quiet=args.quiet)
    host, port = server.server_address[:2]
    print(f"listening on {host}:{port}", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
        book.close()


if __name__ == "__main__":
    main()
