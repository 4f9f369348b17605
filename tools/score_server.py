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

One thread accepts connections and gathers their requests, so a slow or idle client holds no
thread; a request not whole within the deadline is closed. A few worker threads answer the
whole requests. At most a bounded number of connections are open at once; the rest wait in
the listen queue, and when every place is taken the connection that has waited longest for
its request gives way to a new one.
"""

import argparse
import hmac
import io
import queue
import re
import selectors
import socket
import socketserver
import sqlite3
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler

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
# The most each ranked statistic can be in the game (none is ever below 0): the counters are
# int32 and only grow, the hours are whole hours of an int32 game clock in seconds, a villager's
# age is at most INT32_MAX units of twenty to the year, the population counts 256 villager slots
# with up to three babies carried in each, the graveyard has fifty graves, and there are
# sixteen puzzles.
STAT_LIMITS = {k: INT32_MAX for k in RANKED}
STAT_LIMITS.update(hours_played=INT32_MAX // 3600, peak_population=256 * 4, deaths=50,
                   oldest_villager=INT32_MAX // 20, puzzles_solved=16)

DEFAULT_DEADLINE = 10.0  # seconds for a whole request to arrive
MAX_CONNECTIONS = 256  # connections open at once; more wait in the listen queue
# When every place is taken, a connection that has not sent its whole request within this
# many seconds gives way to a new one (the game sends its request as soon as it connects).
PATIENCE = 1.0
LISTEN_BACKLOG = 1024
WORKERS = 8
# Far beyond the game's request (a 4 KiB path); a request line above 64 KiB is answered 414.
MAX_REQUEST_BYTES = 80 * 1024
END_OF_HEAD = re.compile(rb"\n\r?\n")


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
    for key in RANKED:
        if not 0 <= parsed[key] <= STAT_LIMITS[key]:
            raise Refused("impossible " + key)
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


# A rank counts the villages with a larger value. They are counted from a tally of the villages
# by value of each statistic at three grains (value >> 20, >> 10 and the value itself): the
# larger values are the coarse buckets above the value's, the middle buckets above it within its
# coarse one and the exact values above it within its middle one, at most about 3,000 rows
# however many villages are stored.
TALLY_STEP = 10
TALLY_SHIFTS = (2 * TALLY_STEP, TALLY_STEP, 0)
TALLY_SPAN = (1 << TALLY_STEP) - 1  # the last bucket of a grain within one bucket of the next coarser one


def tally_keys(values):
    """The tally rows (statistic, shift, bucket) a village is counted in."""
    return [(stat, shift, values[column] >> shift)
            for stat, column in enumerate(RANKED) for shift in TALLY_SHIFTS]


class ScoreBook:
    """The villages seen so far, one row per village (name and start time).

    Each upload is one transaction, committed before its ranks are counted; the ranks come
    from one snapshot on the counting thread's own connection, so threads count at once."""

    def __init__(self, path):
        self._path = path
        self._lock = threading.Lock()
        self._readers = threading.local()
        self._all_readers = []
        self._db = self._connect()
        self._db.execute("PRAGMA journal_mode=WAL")
        columns = ", ".join(f"{k} INTEGER NOT NULL" for k in RANKED)
        self._db.execute("BEGIN IMMEDIATE")
        try:
            self._db.execute(
                "CREATE TABLE IF NOT EXISTS villages (name BLOB NOT NULL, game_starttime INTEGER NOT NULL, "
                f"score INTEGER NOT NULL, version INTEGER NOT NULL, {columns}, "
                "PRIMARY KEY (name, game_starttime))")
            self._db.execute(
                "CREATE TABLE IF NOT EXISTS tally (stat INTEGER NOT NULL, shift INTEGER NOT NULL, "
                "bucket INTEGER NOT NULL, villages INTEGER NOT NULL, PRIMARY KEY (stat, shift, bucket)) "
                "WITHOUT ROWID")
            stored = self._db.execute("SELECT COUNT(*) FROM villages").fetchone()[0]
            if self._villages(self._db) != stored:  # a table from before the tally, or written without it
                self._count_all()
            self._db.execute("COMMIT")
        except BaseException:
            self._db.execute("ROLLBACK")
            raise

    def _count_all(self):
        self._db.execute("DELETE FROM tally")
        for stat, column in enumerate(RANKED):  # column names come from our own table
            self._db.execute(
                f"INSERT INTO tally SELECT ?, 0, {column}, COUNT(*) FROM villages GROUP BY {column}", (stat,))
        for shift in sorted(TALLY_SHIFTS)[1:]:  # each grain from the next finer one
            self._db.execute(
                "INSERT INTO tally SELECT stat, ?, bucket >> ?, SUM(villages) FROM tally WHERE shift = ? "
                "GROUP BY stat, bucket >> ?", (shift, TALLY_STEP, shift - TALLY_STEP, TALLY_STEP))

    def _connect(self):
        db = sqlite3.connect(self._path, check_same_thread=False, isolation_level=None, timeout=60)
        db.execute("PRAGMA synchronous=FULL")
        db.execute("PRAGMA mmap_size=1073741824")
        return db

    def _reader(self):
        db = getattr(self._readers, "db", None)
        if db is None:
            db = self._readers.db = self._connect()
            with self._lock:
                self._all_readers.append(db)
        return db

    def close(self):
        with self._lock:
            for db in self._all_readers:
                db.close()
            self._db.close()

    def record(self, values):
        """Stores a village (replacing its earlier upload); its village count and ranks."""
        names = ("name", "game_starttime", "score", "version") + RANKED
        row = tuple(values[k] for k in names)
        with self._lock:
            self._db.execute("BEGIN IMMEDIATE")
            try:
                earlier = self._db.execute(
                    f"SELECT {', '.join(RANKED)} FROM villages WHERE name = ? AND game_starttime = ?",
                    (values["name"], values["game_starttime"])).fetchone()
                if earlier:
                    keys = tally_keys(dict(zip(RANKED, earlier)))
                    self._db.executemany(
                        "UPDATE tally SET villages = villages - 1 WHERE stat = ? AND shift = ? AND bucket = ?", keys)
                    self._db.executemany(
                        "DELETE FROM tally WHERE stat = ? AND shift = ? AND bucket = ? AND villages = 0", keys)
                self._db.execute(
                    f"INSERT OR REPLACE INTO villages ({', '.join(names)}) "
                    f"VALUES ({', '.join('?' for _ in names)})", row)
                self._db.executemany(
                    "INSERT INTO tally VALUES (?, ?, ?, 1) "
                    "ON CONFLICT (stat, shift, bucket) DO UPDATE SET villages = villages + 1", tally_keys(values))
                self._db.execute("COMMIT")
            except BaseException:
                self._db.execute("ROLLBACK")
                raise
        reader = self._reader()
        reader.execute("BEGIN")
        try:
            villages = self._villages(reader)
            ranks = [1 + self._count_larger(reader, stat, values[column]) for stat, column in enumerate(RANKED)]
        finally:
            reader.execute("COMMIT")
        return villages, ranks

    @staticmethod
    def _villages(db):
        """The villages stored, from the coarsest grain of the first statistic's tally."""
        return int(db.execute("SELECT TOTAL(villages) FROM tally WHERE stat = 0 AND shift = ?",
                              (TALLY_SHIFTS[0],)).fetchone()[0])

    @staticmethod
    def _count_larger(db, stat, value):
        """The villages whose statistic is larger than the value."""
        terms, parameters = [], []
        for coarser, shift in zip((None,) + TALLY_SHIFTS, TALLY_SHIFTS):
            bucket = value >> shift
            within = "" if coarser is None else " AND bucket <= ?"
            terms.append(f"(SELECT TOTAL(villages) FROM tally WHERE stat = ? AND shift = ? AND bucket > ?{within})")
            parameters += [stat, shift, bucket] + ([] if coarser is None else [bucket | TALLY_SPAN])
        return int(db.execute("SELECT " + " + ".join(terms), parameters).fetchone()[0])


class ScoreHandler(BaseHTTPRequestHandler):
    server_version = "KorubiScores/1"

    def __init__(self, request, client_address, server, received=b""):
        self.received = received
        super().__init__(request, client_address, server)

    def setup(self):
        # The request was gathered whole before a worker took it: it is read from memory.
        self.connection = self.request
        self.rfile = io.BytesIO(self.received)
        self.wfile = self.connection.makefile("wb")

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


class _Incoming:
    """A connection whose request is still arriving."""

    __slots__ = ("address", "accepted", "received")

    def __init__(self, address, accepted):
        self.address = address
        self.accepted = accepted
        self.received = bytearray()


class ScoreServer(socketserver.TCPServer):
    """Gathers requests on the thread that serves, answers them on a fixed set of workers."""

    allow_reuse_address = True
    request_queue_size = LISTEN_BACKLOG

    def __init__(self, address, book, key=DEFAULT_KEY, game_id=GAME_ID, quiet=False,
                 deadline=DEFAULT_DEADLINE, max_connections=MAX_CONNECTIONS, workers=WORKERS,
                 patience=PATIENCE):
        super().__init__(address, ScoreHandler)
        self.book = book
        self.key = key
        self.game_id = game_id
        self.quiet = quiet
        self.deadline = deadline
        self.max_connections = max_connections
        self.workers = workers
        self.patience = patience
        self._requests = queue.Queue()
        self._open = 0  # accepted connections not yet closed
        self._open_lock = threading.Lock()
        self._stop = False
        self._stopped = threading.Event()
        self._stopped.set()
        self._wake_reader, self._wake_writer = socket.socketpair()
        self._wake_reader.setblocking(False)
        self._wake_writer.setblocking(False)

    def serve_forever(self, poll_interval=0.5):
        self._stopped.clear()
        self._stop = False
        workers = [threading.Thread(target=self._answer_requests, daemon=True) for _ in range(self.workers)]
        for worker in workers:
            worker.start()
        selector = selectors.DefaultSelector()
        incoming = {}  # in the order they were accepted
        self.socket.setblocking(False)
        selector.register(self._wake_reader, selectors.EVENT_READ)
        listening = False
        try:
            while not self._stop:
                now = time.monotonic()
                oldest = next(iter(incoming.values()), None)
                timeout = poll_interval if oldest is None else min(poll_interval, oldest.accepted + self.deadline - now)
                with self._open_lock:
                    full = self._open >= self.max_connections
                listen = not full
                if full and oldest is not None:  # a new connection may take the place of the oldest
                    listen = oldest.accepted + self.patience <= now
                    if not listen:
                        timeout = min(timeout, oldest.accepted + self.patience - now)
                if listen != listening:
                    if listen:
                        selector.register(self.socket, selectors.EVENT_READ)
                    else:
                        selector.unregister(self.socket)
                    listening = listen
                for key, _ in selector.select(max(0.0, timeout)):
                    if key.fileobj is self.socket:
                        self._accept(selector, incoming)
                    elif key.fileobj is self._wake_reader:
                        self._drain_wake()
                    elif key.fileobj in incoming:  # not one that gave way earlier in this round
                        self._receive(selector, incoming, key.fileobj)
                now = time.monotonic()
                while incoming:
                    connection, waiting = next(iter(incoming.items()))
                    if waiting.accepted + self.deadline > now:
                        break
                    if not self.quiet:
                        sys.stderr.write("%s sent no whole request in time\n" % waiting.address[0])
                    self._drop(selector, incoming, connection)
        finally:
            for connection in list(incoming):
                self._drop(selector, incoming, connection)
            selector.close()
            for _ in workers:
                self._requests.put(None)
            for worker in workers:
                worker.join()
            self._stopped.set()

    def shutdown(self):
        self._stop = True
        self._wake()
        self._stopped.wait()

    def server_close(self):
        super().server_close()
        self._wake_reader.close()
        self._wake_writer.close()

    def _wake(self):
        try:
            self._wake_writer.send(b"x")
        except OSError:  # already full: the loop wakes anyway
            pass

    def _drain_wake(self):
        try:
            while self._wake_reader.recv(512):
                pass
        except OSError:
            pass

    def _accept(self, selector, incoming):
        while True:
            now = time.monotonic()
            with self._open_lock:
                full = self._open >= self.max_connections
            oldest = next(iter(incoming), None)
            if full and (oldest is None or incoming[oldest].accepted + self.patience > now):
                return
            try:
                connection, address = self.socket.accept()
            except OSError:  # none waiting, or out of descriptors: try again on the next wake
                return
            if full:
                # Every place is taken: the connection that has waited longest for its request
                # (idle, or trickling it) makes room, so idle sockets cannot keep players out.
                if not self.quiet:
                    sys.stderr.write("%s gave way to a new connection\n" % incoming[oldest].address[0])
                self._drop(selector, incoming, oldest)
            connection.setblocking(False)
            with self._open_lock:
                self._open += 1
            incoming[connection] = _Incoming(address, now)
            selector.register(connection, selectors.EVENT_READ)

    def _receive(self, selector, incoming, connection):
        waiting = incoming[connection]
        try:
            data = connection.recv(8192)
        except BlockingIOError:
            return
        except OSError:
            self._drop(selector, incoming, connection)
            return
        if not data and not waiting.received:
            self._drop(selector, incoming, connection)
            return
        start = max(0, len(waiting.received) - 2)
        waiting.received += data
        # A request is whole at its blank line; a client that stops sending (or sends too
        # much) has its request answered as it stands.
        if not data or len(waiting.received) > MAX_REQUEST_BYTES or END_OF_HEAD.search(waiting.received, start):
            selector.unregister(connection)
            del incoming[connection]
            self._requests.put((connection, waiting.address, bytes(waiting.received)))

    def _drop(self, selector, incoming, connection):
        selector.unregister(connection)
        del incoming[connection]
        self._close(connection)

    def _close(self, connection):
        self.shutdown_request(connection)
        with self._open_lock:
            self._open -= 1
            was_full = self._open == self.max_connections - 1
        if was_full:
            self._wake()

    def _answer_requests(self):
        while True:
            item = self._requests.get()
            if item is None:
                return
            connection, address, received = item
            try:
                # The answer, too, goes out within the deadline or not at all.
                connection.settimeout(self.deadline)
                ScoreHandler(connection, address, self, received)
            except Exception:
                self.handle_error(connection, address)
            finally:
                self._close(connection)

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
    parser.add_argument("--deadline", type=float, default=DEFAULT_DEADLINE,
                        help=f"seconds a request has to arrive whole (default {DEFAULT_DEADLINE:g})")
    args = parser.parse_args(argv)
    if not args.deadline > 0:
        parser.error("--deadline must be above 0")
    book = ScoreBook(args.db)
    server = ScoreServer((args.host, args.port), book, read_key(args.key_file), quiet=args.quiet,
                         deadline=args.deadline)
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
