#!/usr/bin/python3
"""How fast the score service answers: upload latency against tables of stored villages and
the answers to bursts of concurrent uploads. Prints figures, checks nothing.

    /usr/bin/python3 tools/score_server_bench.py [--server SCRIPT] [--sizes 1000,100000,1000000]
                                                  [--uploads 200] [--bursts 200,1000]

Each table is filled with random villages before the service starts on it (the service's
start-up, which may build its indexes, is printed apart). The uploads are new villages, one
connection each, as the game sends them; a burst's uploads start together and each waits as
long as the game does (15 s).
"""

import argparse
import http.client
import os
import random
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import score_server  # noqa: E402

GAME_TIMEOUT = 15
# Rough means of the statistics (a village's hours, points, babies ... puzzles), exponential.
MEANS = (40, 3000, 30, 20000, 20, 15, 25, 10, 60, 12, 2, 1, 5)


def random_stats(rng):
    return {key: min(int(rng.expovariate(1 / mean)), score_server.STAT_LIMITS[key])
            for key, mean in zip(score_server.RANKED, MEANS)}


def fill(path, count, rng):
    """A table of count villages, as a service that has run for a while has it."""
    db = sqlite3.connect(path)
    columns = ", ".join(f"{k} INTEGER NOT NULL" for k in score_server.RANKED)
    db.execute("CREATE TABLE villages (name BLOB NOT NULL, game_starttime INTEGER NOT NULL, "
               f"score INTEGER NOT NULL, version INTEGER NOT NULL, {columns}, "
               "PRIMARY KEY (name, game_starttime))")
    names = ("name", "game_starttime", "score", "version") + score_server.RANKED
    rows = ((b"Stored%d" % i, i, 1000, 1007) + tuple(random_stats(rng).values()) for i in range(count))
    db.executemany(f"INSERT INTO villages ({', '.join(names)}) VALUES ({', '.join('?' for _ in names)})", rows)
    db.commit()
    db.close()


def target(name, rng):
    values = random_stats(rng)
    values.update(game=score_server.GAME_ID, name=name, score=1000, version=1007, game_starttime=1)
    values["digest"] = score_server.compute_digest(score_server.DEFAULT_KEY, name, 1000, score_server.GAME_ID)
    parts = []
    for key in score_server.KEYS:
        value = values[key]
        parts.append(f"{key}=" + (urllib.parse.quote_from_bytes(value, safe="") if isinstance(value, bytes)
                                  else str(value)))
    return "/scoresKR.php?" + "&".join(parts)


def upload(port, path):
    """Seconds to the whole answer, or None when it failed, was no success or came too late for the game."""
    start = time.perf_counter()
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=GAME_TIMEOUT)
    try:
        connection.request("GET", path)
        body = connection.getresponse().read()
    except OSError:
        return None
    finally:
        connection.close()
    seconds = time.perf_counter() - start
    return seconds if body.startswith(b"; success") and seconds <= GAME_TIMEOUT else None


class Service:
    def __init__(self, script, db):
        start = time.perf_counter()
        self.process = subprocess.Popen(
            ["/usr/bin/python3", script, "--host", "127.0.0.1", "--port", "0", "--db", db, "--quiet"],
            stdout=subprocess.PIPE)
        line = self.process.stdout.readline().decode()
        if not line.startswith("listening on "):
            raise SystemExit("the service did not start: " + line)
        self.port = int(line.rsplit(":", 1)[1])
        self.startup = time.perf_counter() - start

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.process.stdout.close()


def ms(seconds):
    return f"{seconds * 1000:9.1f}"


def p99(samples):
    return statistics.quantiles(samples, n=100)[98] if len(samples) > 1 else samples[0]


def latency(script, folder, count, uploads, rng):
    db = os.path.join(folder, f"latency{count}.sqlite3")
    fill(db, count, rng)
    service = Service(script, db)
    try:
        for i in range(5):  # warm the caches
            upload(service.port, target(b"Warm%d" % i, rng))
        times = [upload(service.port, target(b"New%d" % i, rng)) for i in range(uploads)]
    finally:
        service.stop()
    done = [t for t in times if t is not None]
    print(f"{count:>10} {len(done):>4}/{uploads:<4} {ms(statistics.median(done))} {ms(p99(done))} "
          f"{service.startup:9.1f}", flush=True)


def burst(script, folder, size, rng):
    db = os.path.join(folder, f"burst{size}.sqlite3")
    fill(db, 1000, rng)
    service = Service(script, db)
    paths = [target(b"Burst%d" % i, rng) for i in range(size)]
    times = [None] * size
    ready = threading.Barrier(size)

    def client(i):
        ready.wait()
        times[i] = upload(service.port, paths[i])

    clients = [threading.Thread(target=client, args=(i,)) for i in range(size)]
    try:
        for c in clients:
            c.start()
        for c in clients:
            c.join()
    finally:
        service.stop()
    done = sorted(t for t in times if t is not None)
    if not done:
        print(f"{size:>6}    0/{size:<5} (none answered)")
        return
    print(f"{size:>6} {len(done):>4}/{size:<5} {ms(statistics.median(done))} {ms(p99(done))} {ms(done[-1])}",
          flush=True)


def main():
    parser = argparse.ArgumentParser(description="Score service benchmark (figures only).")
    parser.add_argument("--server", default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                         "score_server.py"), help="the service script")
    parser.add_argument("--sizes", default="1000,100000,1000000", help="stored villages, comma separated")
    parser.add_argument("--uploads", type=int, default=200, help="timed uploads per table")
    parser.add_argument("--bursts", default="200,1000", help="concurrent uploads, comma separated")
    parser.add_argument("--seed", type=int, default=35)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    print(f"service: {args.server}")
    with tempfile.TemporaryDirectory() as folder:
        if args.sizes:
            print("  villages  answered  median ms   p99 ms  start s")
            for count in map(int, args.sizes.split(",")):
                latency(args.server, folder, count, args.uploads, rng)
        if args.bursts:
            print(" burst  answered   median ms   p99 ms   max ms   (on 1,000 villages; a failure is "
                  f"no success within {GAME_TIMEOUT} s)")
            for size in map(int, args.bursts.split(",")):
                burst(args.server, folder, size, rng)


if __name__ == "__main__":
    main()
