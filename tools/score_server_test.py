#!/usr/bin/python3
"""Tests of the score service over real HTTP on loopback: what it takes, what it refuses,
and the ranks it answers with."""

import http.client
import io
import os
import socket
import struct
import sys
import tempfile
import threading
import unittest
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import score_server  # noqa: E402

# The vector the game's own test checks too.
VECTOR_NAME, VECTOR_SCORE, VECTOR_DIGEST = b"Ayla", 1000, "khe7f03v6gurhxb2ehuwndngnpkiup1m"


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


class ScoreServerTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.book = score_server.ScoreBook(os.path.join(self.folder.name, "scores.sqlite3"))
        self.server = score_server.ScoreServer(("127.0.0.1", 0), self.book, quiet=True)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def tearDown(self):
        self.server.shutdown()
        self.server.server_close()
        self.book.close()
        self.folder.cleanup()

    def get(self, target):
        connection = http.client.HTTPConnection("127.0.0.1", self.server.server_address[1], timeout=10)
        connection.request("GET", target)
        response = connection.getresponse()
        body = response.read()
        connection.close()
        return body.split(b"\n")

    def upload(self, values=None, query=None):
        return self.get("/scoresKR.php?" + (query if query is not None else query_of(values)))

    def assert_refused(self, lines):
        self.assertTrue(lines[0].startswith(b"; refused"), lines)
        self.assertNotIn(b"success", b"\n".join(lines))
        self.assertNotIn(b"highscores", b"\n".join(lines))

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
        edge = good.replace("deaths=1", "deaths=-2147483648")
        self.assertEqual(self.upload(query=edge)[0], b"; success")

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


if __name__ == "__main__":
    unittest.main()
