#!/usr/bin/python3
"""Tests of the score service over real HTTP on loopback: what it takes, what it refuses,
the ranks it answers with, and how it holds under bursts, slow clients and a kill."""

import http.client
import io
import os
import random
import select
import selectors
import signal
import socket
import sqlite3
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import unittest.mock
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import score_server  # noqa: E402

# The vector the game's own test checks too.
VECTOR_NAME, VECTOR_SCORE, VECTOR_DIGEST = b"Ayla", 1000, "khe7f03v6gurhxb2ehuwndngnpkiup1m"
SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "score_server.py")
GAME_TIMEOUT = 15  # seconds the game waits for an answer


def village(name=b"Ayla", start=1_700_000_000, **stats):
    """A valid request's values; statistics not given are 1."""
    values = {k: stats.get(k, 1) for k in score_server.RANKED}
    values.update(game=score_server.GAME_ID, name=name, score=1000, version=1007, game_starttime=start)
    values["digest"] = score_server.compute_digest(score_server.DEFAULT_KEY, name, 1000, score_server.GAME_ID)
    return values


def query_of(values, order=score_server.KEYS):
    parts = []
    for key in order:
        value = values[key]
        text = urllib.parse.quote_from_bytes(value, safe="") if isinstance(value, bytes) else str(value)
        parts.append(f"{key}={text}")
    return "&".join(parts)


def get(port, target, timeout=10):
    """The status and the lines of the answer to a GET of the target."""
    connection = http.client.HTTPConnection("127.0.0.1", port, timeout=timeout)
    try:
        connection.request("GET", target)
        response = connection.getresponse()
        return response.status, response.read().split(b"\n")
    finally:
        connection.close()


class ServiceFixture(unittest.TestCase):
    """A service in this process on a fresh book."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.book = score_server.ScoreBook(os.path.join(self.folder.name, "scores.sqlite3"))
        self.server = None
        self.serve()

    def serve(self, **settings):
        """Starts the service (again) on the same book with these settings."""
        if self.server:
            self.stop()
        self.server = score_server.ScoreServer(("127.0.0.1", 0), self.book, quiet=True, **settings)
        self.port = self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()

    def tearDown(self):
        self.stop()
        self.book.close()
        self.folder.cleanup()

    def get(self, target):
        self.status, lines = get(self.port, target)
        return lines

    def upload(self, values=None, query=None):
        return self.get("/scoresKR.php?" + (query if query is not None else query_of(values)))

    def assert_refused(self, lines):
        self.assertEqual(self.status, 400)
        self.assertTrue(lines[0].startswith(b"; refused"), lines)
        self.assertNotIn(b"success", b"\n".join(lines))
        self.assertNotIn(b"highscores", b"\n".join(lines))


class ScoreServerTest(ServiceFixture):
    def test_digest_vector_matches_the_game(self):
        self.assertEqual(
            score_server.compute_digest(score_server.DEFAULT_KEY, VECTOR_NAME, VECTOR_SCORE, score_server.GAME_ID),
            VECTOR_DIGEST)
        other = score_server.compute_digest(b"another key", VECTOR_NAME, VECTOR_SCORE, score_server.GAME_ID)
        self.assertNotEqual(other, VECTOR_DIGEST)

    def test_ranks_count_the_villages_with_a_larger_value(self):
        lines = self.upload(village(b"Ayla", hours_played=5, puzzles_solved=3))
        self.assertEqual(lines[:2], [b"; success", b"; highscores"])
        self.assertEqual(lines[2], b"Ayla,1," + b",".join([b"1"] * 13))

        lines = self.upload(village(b"Bo", start=5, hours_played=9, puzzles_solved=3, deaths=0))
        fields = lines[2].split(b",")
        self.assertEqual(fields[:2], [b"Bo", b"2"])
        ranks = dict(zip(score_server.RANKED, map(int, fields[2:])))
        self.assertEqual(ranks["hours_played"], 1)
        self.assertEqual(ranks["puzzles_solved"], 1)  # a tie shares the rank
        self.assertEqual(ranks["deaths"], 2)

        # The first village again: its row is replaced, not added.
        lines = self.upload(village(b"Ayla", hours_played=5, puzzles_solved=3))
        fields = lines[2].split(b",")
        self.assertEqual(fields[1], b"2")
        self.assertEqual(int(fields[2]), 2)  # hours: Bo has more

    def test_ranks_match_a_count_of_the_stored_villages(self):
        # Values on both sides of the tally's bucket edges, names uploaded again replacing their rows.
        rng = random.Random(35)
        edges = (0, 1, 2, 1023, 1024, 1025, 2**20 - 1, 2**20, 2**20 + 1, 2**30)
        stored = {}
        for _ in range(300):
            name = b"R%d" % rng.randrange(150)
            stats = {k: min(rng.choice(edges + (rng.randrange(most + 1),)), most)
                     for k, most in score_server.STAT_LIMITS.items()}
            fields = self.upload(village(name, **stats))[2].split(b",")
            stored[name] = stats
            expected = [1 + sum(other[k] > stats[k] for other in stored.values()) for k in score_server.RANKED]
            self.assertEqual([int(f) for f in fields[1:]], [len(stored)] + expected)

    def test_name_in_the_reply_loses_commas_semicolons_and_control_bytes(self):
        name = b"A B&C,;\r\x01\xe9"
        lines = self.upload(village(name))
        self.assertEqual(lines[0], b"; success")
        self.assertEqual(lines[2].split(b",")[0], b"A B&C\xe9")

    def test_bad_digest_and_wrong_game_are_refused(self):
        values = village()
        values["digest"] = "0" * 32
        self.assert_refused(self.upload(values))
        values = village()
        values["score"] = 1001  # the digest was made for another score
        self.assert_refused(self.upload(values))
        values = village()
        values["game"] = score_server.GAME_ID + 1
        self.assert_refused(self.upload(values))

    def test_a_wrong_key_is_refused(self):
        values = village()
        values["digest"] = score_server.compute_digest(b"not the key", b"Ayla", 1000, score_server.GAME_ID)
        self.assert_refused(self.upload(values))

    def test_missing_repeated_unknown_and_malformed_keys_are_refused(self):
        good = query_of(village())
        cases = {
            "missing": query_of(village(), [k for k in score_server.KEYS if k != "deaths"]),
            "repeated": good + "&deaths=2",
            "unknown": good + "&cheat=1",
            "no value sign": good.replace("deaths=1", "deaths"),
            "letters": good.replace("deaths=1", "deaths=one"),
            "blank": good.replace("deaths=1", "deaths="),
            "above int32": good.replace("deaths=1", "deaths=2147483648"),
            "below int32": good.replace("deaths=1", "deaths=-2147483649"),
            "plus sign": good.replace("deaths=1", "deaths=%2B1"),
            "empty query": "",
        }
        for label, query in cases.items():
            with self.subTest(label):
                self.assert_refused(self.upload(query=query))
        edge = good.replace("game_starttime=1700000000", "game_starttime=-2147483648")
        self.assertEqual(self.upload(query=edge)[0], b"; success")

    def test_statistics_the_game_can_never_send_are_refused(self):
        most = dict(score_server.STAT_LIMITS)
        self.assertEqual((most["puzzles_solved"], most["deaths"], most["peak_population"]), (16, 50, 1024))
        self.assertEqual((most["hours_played"], most["oldest_villager"]), (596523, 107374182))
        forged = [(key, -1) for key in score_server.RANKED] + [(key, most[key] + 1) for key in score_server.RANKED
                                                               if most[key] < score_server.INT32_MAX]
        forged.append(("hours_played", score_server.INT32_MIN))
        for key, value in forged:
            with self.subTest(key=key, value=value):
                self.assert_refused(self.upload(village(b"Forger", **{key: value})))
        # Every statistic at its most, then at 0, is taken; nothing forged was stored.
        lines = self.upload(village(b"Most", **most))
        self.assertEqual(lines[2], b"Most,1," + b",".join([b"1"] * 13))
        lines = self.upload(village(b"Least", **{key: 0 for key in score_server.RANKED}))
        self.assertEqual(lines[2], b"Least,2," + b",".join([b"2"] * 13))

    def test_name_length_is_one_to_32_bytes(self):
        self.assertEqual(self.upload(village(b"x" * 32))[0], b"; success")
        for name in (b"x" * 33, b""):
            with self.subTest(len(name)):
                values = village(b"x")
                values["name"] = name
                self.assert_refused(self.upload(values))

    def test_a_game_that_hangs_up_before_the_answer_leaves_no_traceback(self):
        hung_up, done = threading.Event(), threading.Event()
        record = self.book.record

        def record_after_the_hang_up(values):
            hung_up.wait(10)
            return record(values)

        def shutdown_request(request, finish=self.server.shutdown_request):
            finish(request)
            done.set()

        self.book.record = record_after_the_hang_up
        self.server.shutdown_request = shutdown_request
        stderr, sys.stderr = sys.stderr, io.StringIO()
        try:
            client = socket.create_connection(("127.0.0.1", self.server.server_address[1]), timeout=10)
            client.sendall(("GET /scoresKR.php?" + query_of(village()) + " HTTP/1.0\r\n\r\n").encode())
            # Closed with a reset, as a transfer that gave up is.
            client.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
            client.close()
            hung_up.set()
            self.assertTrue(done.wait(10))
            logged = sys.stderr.getvalue()
        finally:
            sys.stderr = stderr
        self.assertNotIn("Traceback", logged)
        self.assertEqual(self.upload(village(b"Bo"))[0], b"; success")

    def test_other_paths_are_not_found(self):
        lines = self.get("/scores.php?" + query_of(village()))
        self.assertEqual(lines[0], b"; not found")


class TableFromBeforeTheTallyTest(unittest.TestCase):
    def test_a_table_stored_without_the_tally_is_counted_when_opened(self):
        stored = [dict(village(b"Old%d" % i, hours_played=h, deaths=d)) for i, (h, d) in
                  enumerate([(5, 3), (2**20 + 7, 0), (-2147483648, 9), (5, 3), (1024, 50)])]
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "scores.sqlite3")
            book = score_server.ScoreBook(path)
            book.close()
            with sqlite3.connect(path) as db:  # as a service without the tally left it
                db.execute("DROP TABLE tally")
                names = ("name", "game_starttime", "score", "version") + score_server.RANKED
                db.executemany(f"INSERT INTO villages ({', '.join(names)}) VALUES ({', '.join('?' * len(names))})",
                               [tuple(v[k] for k in names) for v in stored])
            db.close()
            book = score_server.ScoreBook(path)
            try:
                for hours, deaths, ranks in [(5, 3, [3, 3]), (0, 0, [6, 6]), (2**20 + 8, 50, [1, 1])]:
                    villages, got = book.record(village(b"New%d" % hours, hours_played=hours, deaths=deaths))
                    self.assertEqual((got[0], got[7]), tuple(ranks))
                self.assertEqual(villages, 8)
            finally:
                book.close()


class ScoreServerLoadTest(ServiceFixture):
    """Many players at once, slow and idle connections."""

    def test_a_burst_of_200_uploads_is_answered_with_ranks(self):
        count = 200
        ready = threading.Barrier(count)
        answers = [None] * count

        def upload(i):
            values = village(b"V%d" % i, hours_played=i)
            ready.wait()
            try:
                answers[i] = get(self.port, "/scoresKR.php?" + query_of(values), GAME_TIMEOUT)
            except OSError as error:
                answers[i] = error

        clients = [threading.Thread(target=upload, args=(i,)) for i in range(count)]
        for client in clients:
            client.start()
        for client in clients:
            client.join()
        seen = []
        for i, answer in enumerate(answers):
            with self.subTest(i):
                self.assertIsInstance(answer, tuple)
                status, lines = answer
                self.assertEqual((status, lines[:2]), (200, [b"; success", b"; highscores"]))
                fields = lines[2].split(b",")
                self.assertEqual((fields[0], len(fields)), (b"V%d" % i, 15))
                villages, ranks = int(fields[1]), [int(f) for f in fields[2:]]
                # Only the villages with more hours that were stored before it rank above it.
                self.assertTrue(1 <= ranks[0] <= min(villages, count - i), (villages, ranks))
                seen.append(villages)
        self.assertEqual(max(seen), count)  # the last one stored counts them all
        self.assertEqual(self.upload(village(b"After"))[2].split(b",")[1], b"%d" % (count + 1))

    def test_a_client_sending_a_byte_a_second_is_cut_off_at_the_deadline(self):
        deadline = 3
        self.serve(deadline=deadline)
        request = ("GET /scoresKR.php?" + query_of(village(b"Slow")) + " HTTP/1.0\r\n\r\n").encode()
        slow = socket.create_connection(("127.0.0.1", self.port), timeout=10)
        start, sent, answered, cut = time.monotonic(), 0, [], None
        while cut is None and time.monotonic() - start < 6 * deadline:
            slow.send(request[sent:sent + 1])
            sent += 1
            # Other players are answered meanwhile.
            answered.append(self.upload(village(b"Other%d" % sent))[0])
            if select.select([slow], [], [], max(0.0, start + sent - time.monotonic()))[0]:
                try:
                    leftover = slow.recv(1024)
                except ConnectionError:
                    leftover = b""
                cut = time.monotonic() - start
        slow.close()
        self.assertIsNotNone(cut, "the slow client was never cut off")
        self.assertEqual(leftover, b"")  # closed, never answered
        self.assertGreaterEqual(cut, deadline - 0.2)
        self.assertLess(sent, len(request))
        self.assertEqual(set(answered), {b"; success"})
        self.assertGreaterEqual(len(answered), deadline)

    def test_connections_beyond_the_bound_add_no_thread_and_the_idle_give_way(self):
        bound = score_server.MAX_CONNECTIONS
        self.assertEqual(self.upload(village(b"First"))[0], b"; success")  # the workers run
        threads = threading.active_count()
        idle = [socket.create_connection(("127.0.0.1", self.port), timeout=10) for _ in range(bound + 100)]
        try:
            # The first ones hold every place, the rest wait in the listen queue; the upload
            # behind them is answered once the longest idle give way, well before the deadline.
            self.assertEqual(self.upload(village(b"Waiting"))[0], b"; success")
            self.assertEqual(threading.active_count(), threads)
            closed = []
            for i, connection in enumerate(idle):
                if select.select([connection], [], [], 0)[0]:
                    self.assertEqual(connection.recv(1), b"")
                    closed.append(i)
            self.assertEqual(closed, list(range(101)))  # the oldest, one for each newcomer
        finally:
            for connection in idle:
                connection.close()
        self.assertEqual(threading.active_count(), threads)

    def test_a_connection_giving_way_in_the_round_it_sends_leaves_the_service_running(self):
        # One place, given way at once. A newcomer and a byte from the connection holding the
        # place arrive while the service's loop is held, so that one round sees both; the
        # system may give a round's events in any order, here the newcomer's first.
        listening = []

        class NewcomersFirst(selectors.DefaultSelector):
            def select(self, timeout=None):
                return sorted(super().select(timeout), key=lambda event: event[0].fd not in listening)

        with unittest.mock.patch.object(selectors, "DefaultSelector", NewcomersFirst):
            self.serve(max_connections=1, patience=0)
            listening.append(self.server.socket.fileno())
            held = socket.create_connection(("127.0.0.1", self.port), timeout=10)
            try:
                time.sleep(0.3)  # taken in; the loop waits for the next event
                with self.server._open_lock:  # the loop takes it before each round
                    held.send(b"G")
                    time.sleep(0.3)  # the byte is read; the loop waits for the lock
                    newcomer = socket.create_connection(("127.0.0.1", self.port), timeout=10)
                    held.send(b"E")
                self.assertEqual(held.recv(1), b"")  # it gave way to the newcomer
                newcomer.close()
                self.assertEqual(self.upload(village(b"After"))[0], b"; success")
            finally:
                held.close()


class KilledServiceTest(unittest.TestCase):
    """The service as the host runs it, killed with SIGKILL in the middle of a load."""

    def start(self, db):
        process = subprocess.Popen(
            ["/usr/bin/python3", SCRIPT, "--host", "127.0.0.1", "--port", "0", "--db", db, "--quiet"],
            stdout=subprocess.PIPE)
        line = process.stdout.readline().decode()
        self.assertTrue(line.startswith("listening on "), line)
        return process, int(line.rsplit(":", 1)[1])

    def test_every_acknowledged_upload_survives_a_kill(self):
        with tempfile.TemporaryDirectory() as folder:
            db = os.path.join(folder, "scores.sqlite3")
            process, port = self.start(db)
            acknowledged, lock, stop = [], threading.Lock(), threading.Event()

            def load(client):
                for i in range(10**6):
                    values = village(b"C%d-%d" % (client, i), start=i, hours_played=i % 500, deaths=client)
                    try:
                        status, lines = get(port, "/scoresKR.php?" + query_of(values))
                    except OSError:
                        return  # the service is gone
                    if lines[0] == b"; success":
                        with lock:
                            acknowledged.append(values)
                    if stop.is_set():
                        return

            clients = [threading.Thread(target=load, args=(c,)) for c in range(8)]
            for client in clients:
                client.start()
            try:
                while len(acknowledged) < 400 and process.poll() is None:
                    time.sleep(0.05)
            finally:
                process.send_signal(signal.SIGKILL)
                process.wait()
                process.stdout.close()
                stop.set()
                for client in clients:
                    client.join()
            self.assertEqual(process.returncode, -signal.SIGKILL)

            with sqlite3.connect(db) as check:
                self.assertEqual(check.execute("PRAGMA integrity_check").fetchall(), [("ok",)])
                rows = {(name, start): (hours, deaths) for name, start, hours, deaths in check.execute(
                    "SELECT name, game_starttime, hours_played, deaths FROM villages")}
            check.close()
            self.assertGreaterEqual(len(acknowledged), 400)
            for values in acknowledged:
                self.assertEqual(rows.get((values["name"], values["game_starttime"])),
                                 (values["hours_played"], values["deaths"]), values["name"])

            # The service starts again on the same file and counts what it kept.
            process, port = self.start(db)
            try:
                status, lines = get(port, "/scoresKR.php?" + query_of(village(b"Again")))
            finally:
                process.terminate()
                process.wait()
                process.stdout.close()
            self.assertEqual(lines[2].split(b",")[1], b"%d" % (len(rows) + 1))


if __name__ == "__main__":
    unittest.main()
