// ScoreClientTest.cpp: the score upload client: the reply parser on a table of bodies
// however they are cut into chunks, the query and its digest, the ScoreServer and ScoreKey
// settings, and whole exchanges with our score service, a refused port and a silent server.
#include "screens/ScoreClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "framework/LogFile.h"
#include "platform/HttpSession.h"
#include "screens/ScoreClientImpl.h"
#include "tests/support/ScoreService.h"
#include "tests/support/TestSupport.h"

namespace {

// The vector the score service's own test checks too.
constexpr const char* kVectorDigest = "khe7f03v6gurhxb2ehuwndngnpkiup1m";

// A record line: a name and the fourteen values given.
std::string Record(const std::string& name, std::vector<std::string> values) {
    // The count of values is not checked here, so a caller can pass a short list to build a line
    // the parser has to refuse.
    std::string line = name;
    for (const std::string& v : values) line += "," + v;
    return line;
}
// Gives fourteen consecutive numbers as text, so value n of a record built from them is first + n
// - 1: Values(20) has 21 as value 2 and 33 as value 14. A dropped or shifted field shows in the
// two values the tests compare.
std::vector<std::string> Values(int first) {
    std::vector<std::string> v;
    for (int i = 0; i < 14; ++i) v.push_back(std::to_string(first + i));
    return v;
}

// One reply body and what the parser must report after it. Success and record are separate
// results: a body can fail and still leave a record, or succeed without one. With hasRecord false,
// the name and the two values are not compared.
struct ReplyCase {
    const char* label;
    std::string body;
    bool success;
    bool hasRecord;
    std::string name;   // of the record
    int32_t value2;     // the record's value 2 (the first rank)
    int32_t value14;    // the last value
};

std::vector<ReplyCase> ReplyCases() {
    const std::string ann = Record("Ann", Values(1));  // values 1..14
    // A name and thirteen values make fourteen fields, one short of a record.
    std::vector<std::string> fourteen = Values(1);
    fourteen.pop_back();
    // Values 0 to 13: the count is right, but value 1 is zero, which alone makes the parser skip
    // the line.
    std::vector<std::string> zeroFirst = Values(0);
    std::vector<std::string> tooLarge = Values(1);
    // Index 5 is value 6. The number is one above the largest int32_t, so the whole line must go
    // rather than be stored clamped or wrapped.
    tooLarge[5] = "2147483648";
    std::vector<std::string> smallest = Values(1);
    // The lower bound itself must still be accepted. The table writes it as -2147483647 - 1
    // because the literal 2147483648 does not fit an int.
    smallest[1] = "-2147483648";
    std::vector<std::string> loose = Values(1);
    // Value 2 must read as 7: leading blanks and a plus sign are accepted, and reading stops at
    // the first character that is not a digit.
    loose[1] = "  +7abc";
    loose[13] = "x";  // no digits: 0
    // The gap between the two commas does not count as a field: 1 and then 2 to 13 are thirteen
    // numbers, too few. With ",14" appended there are fourteen and value 2 is 2, not 0, so the
    // later numbers close up.
    std::string emptyField = "Bo,1,,2,3,4,5,6,7,8,9,10,11,12,13";  // thirteen numbers after the comma run
    std::string overlong(5000, 'x');
    // The expected name is exactly "Tail", so precisely the first 4096 characters must be dropped.
    // One fewer would leave a y before the name, one more would cut into it. Its values run from 3
    // to 16, hence 4 and 16 in the table.
    std::string wrapped = std::string(4096, 'y') + Record("Tail", Values(3));
    // In the zero byte row the length has to be given, since a string built from the bare literal
    // would end at the first zero. 24 is 9 + 1 + 12 + 1 characters plus the literal's own
    // terminator, so an empty line stands before the record and must not end the section.
    return {
        {"success, no section", "; success\n", true, false, "", 0, 0},
        {"status after the records", "; highscores\n" + ann + "\n; success\n", true, true, "Ann", 2, 14},
        {"later status line counts (fails)", "; success\n; highscores\n" + ann + "\n; refused\n", false, true,
         "Ann", 2, 14},
        {"later status line counts (succeeds)", "; refused\n; success\n", true, false, "", 0, 0},
        {"unsuccessful is not success", "; upload unsuccessful\n; highscores\n" + ann + "\n", false, true, "Ann", 2,
         14},
        {"successful is another word", ";successful\n", false, false, "", 0, 0},
        {"status word after blanks, CR", ";  \tsuccess \r\n", true, false, "", 0, 0},
        {"status word then more words", "; success 3 villages\n", true, false, "", 0, 0},
        {"no status line", "; highscores\n" + ann + "\n", false, true, "Ann", 2, 14},
        {"records only inside the section", ann + "\n; success\n", true, false, "", 0, 0},
        {"14 fields ignored, earlier stays",
         "; success\n; highscores\n" + ann + "\n" + Record("Cy", fourteen) + "\n", true, true, "Ann", 2, 14},
        {"value 1 zero ignored", "; success\n; highscores\n" + ann + "\n" + Record("Di", zeroFirst) + "\n", true,
         true, "Ann", 2, 14},
        {"last valid record wins",
         "; success\n; highscores\n" + ann + "\n" + Record("Ed", Values(20)) + "\n", true, true, "Ed", 21, 33},
        {"empty field vanishes", "; success\n; highscores\n" + emptyField + "\n", true, false, "", 0, 0},
        {"empty field with one more after",
         "; success\n; highscores\n" + emptyField + ",14\n", true, true, "Bo", 2, 14},
        {"out-of-range number drops the line",
         "; success\n; highscores\n" + ann + "\n" + Record("Fa", tooLarge) + "\n", true, true, "Ann", 2, 14},
        {"smallest int32 is fine", "; success\n; highscores\n" + Record("Gi", smallest) + "\n", true, true, "Gi",
         -2147483647 - 1, 14},
        {"blanks, sign, trailing text", "; success\n; highscores\n" + Record("Hu", loose) + "\n", true, true, "Hu",
         7, 0},
        {"no final line feed", "; highscores\n" + ann + "\n; success", true, true, "Ann", 2, 14},
        {"CR LF lines", "; success\r\n; highscores\r\n" + ann + "\r\n", true, true, "Ann", 2, 14},
        {"zero byte ends a line", std::string("; success\0; highscores\0", 24) + ann, true, true, "Ann", 2, 14},
        {"5000-byte status line loses its start", "; success" + overlong + "\n", false, false, "", 0, 0},
        {"long line keeps only its tail", "; success\n; highscores\n" + wrapped + "\n", true, true, "Tail", 4, 16},
    };
}

// Feeds a body in chunks that end where cut says, the way ReadReply hands them on.
void Feed(ScoreClientImpl& impl, const std::string& body, const std::function<bool(size_t)>& cutAfter) {
    // Each chunk includes the byte cutAfter accepted, and the last byte always closes one, so the
    // whole body is delivered in order and without gaps.
    size_t start = 0;
    for (size_t i = 0; i < body.size(); ++i)
        if (cutAfter(i) || i + 1 == body.size()) {
            impl.ConsumeReplyBytes(body.data() + start, static_cast<int>(i + 1 - start));
            start = i + 1;
        }
    // Needed after the last chunk: a final line without a line feed is complete only now. The "no
    // final line feed" row gets its success from this call.
    impl.EndReply();
}

// The common ground of the client tests. Tests write the settings file in the fixture's folder
// first and create the client after it, and those that read the log look for it in the same
// folder.
class ScoreClientTest : public GameTestBase {
protected:
    // The log is a single shared instance, so one left over from an earlier test is dropped before
    // this test logs anything.
    ScoreClientTest() { LogFile::DestroyInstance(); }
    ~ScoreClientTest() override {
        // The time-outs are set through a free function and outlive the client, so the default
        // values are put back for the tests that follow.
        kit::SetHttpTimeouts(kit::HttpTimeouts{});
        LogFile::DestroyInstance();
    }
    // Uploads a village with these hours and puzzles (every other statistic 1).
    bool UploadVillage(ScoreClient& client, const char* name, int hours, int puzzles, int start = 1000) {
        // The start time comes after the eleven fixed statistics, then the version 1007, and the
        // puzzles last. Uploads with the same name and start time count as the same village in the
        // service tests.
        return client.Upload(name, 1000, hours, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, start, 1007, puzzles);
    }
    bool BeginVillage(ScoreClient& client, const char* name = "Ayla") {
        // Only starts the transfer. The caller then polls IsReplyReady and collects the result
        // with FinishUpload, or calls Abort.
        return client.BeginUpload(name, 1000, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1000, 1007, 1);
    }
    // As a member it covers the whole test body, including tests of derived fixtures.
    NoProxyScope noProxy;
};

// Runs each body with each way of cutting it and expects identical results, so line state has to
// survive from one ConsumeReplyBytes call to the next. The cut after a CR puts the LF at the start
// of the next chunk; bodies without a CR arrive whole there.
TEST_F(ScoreClientTest, RepliesParseTheSameHoweverTheyAreCut) {
    const struct {
        const char* label;
        std::function<bool(const std::string&, size_t)> cut;
    } cuttings[] = {
        {"whole", [](const std::string&, size_t) { return false; }},
        {"byte by byte", [](const std::string&, size_t) { return true; }},
        {"inside CR LF", [](const std::string& b, size_t i) { return b[i] == '\r'; }},
        {"256-byte reads", [](const std::string&, size_t i) { return (i + 1) % 256 == 0; }},
    };
    for (const ReplyCase& c : ReplyCases()) {
        for (const auto& cutting : cuttings) {
            SCOPED_TRACE(std::string(c.label) + " / " + cutting.label);
            // A new parser for each run, since a status or record kept from the previous one would
            // hide a failure.
            ScoreClientImpl impl;
            Feed(impl, c.body, [&](size_t i) { return cutting.cut(c.body, i); });
            EXPECT_EQ(impl.ReplySaysSuccess(), c.success);
            // An assertion that stops the test, because the lines below dereference the record.
            ASSERT_EQ(impl.LastRecord() != nullptr, c.hasRecord);
            if (!c.hasRecord) continue;
            EXPECT_EQ(impl.LastRecord()->name, c.name);
            EXPECT_EQ(impl.LastRecord()->Value(2), c.value2);
            EXPECT_EQ(impl.LastRecord()->Value(14), c.value14);
        }
    }
}

TEST_F(ScoreClientTest, StatusLineIsKeptWithItsSemicolon) {
    ScoreClientImpl impl;
    // The line feed is removed but the CR stays in the kept text. The section heading also starts
    // with a semicolon, yet it must not replace the status line.
    Feed(impl, "; success\r\n; highscores\r\n", [](size_t) { return false; });
    EXPECT_STREQ(impl.ResponseText(), "; success\r");
}

TEST_F(ScoreClientTest, QueryHasTheNineteenKeysInOrderAndAnEncodedName) {
    ScoreClientImpl impl;
    // 32 characters and the terminating zero.
    char digest[33];
    ASSERT_TRUE(impl.ComputeDigest(digest, "A B&C", 1000));
    const std::string q =
        impl.BuildQuery("A B&C", digest, 1000, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, -14, 1007, 16);
    // The order of the keys differs from that of the arguments: the digest follows the version,
    // and the start time comes after it. The digest is computed from the plain name; only the
    // query carries the encoded one.
    EXPECT_EQ(q, std::string("game=7301&name=A%20B%26C&score=1000&hours_played=2&techpoints_earned=3"
                             "&babies_made=4&food_gathered=5&people_cured=6&crabs_found=7&peak_population=8"
                             "&deaths=9&oldest_villager=10&number_events=11&twins_birthed=12"
                             "&triplets_birthed=13&version=1007&digest=") +
                     digest + "&game_starttime=-14&puzzles_solved=16");
    // Letters, digits and -._~ stay as they are; everything else becomes a percent sign and two
    // uppercase hex digits. The byte e9 is negative where char is signed and must still give %E9,
    // and 01 keeps its leading zero.
    EXPECT_EQ(ScoreClientImpl::PercentEncode("aZ09-._~ /%+\xe9\x01"), "aZ09-._~%20%2F%25%2B%E9%01");
}

TEST_F(ScoreClientTest, DigestMatchesTheServiceVectorAndNeedsANameAndAScore) {
    ScoreClientImpl impl;
    char digest[33];
    ASSERT_TRUE(impl.ComputeDigest(digest, "Ayla", 1000));
    EXPECT_STREQ(digest, kVectorDigest);

    // '#' is not a character a digest can contain, so a write to the first byte by a refused call
    // would be seen below.
    std::memset(digest, '#', sizeof digest);
    EXPECT_FALSE(impl.ComputeDigest(digest, "", 1000));
    EXPECT_FALSE(impl.ComputeDigest(digest, nullptr, 1000));
    EXPECT_FALSE(impl.ComputeDigest(digest, "Ayla", 0));
    EXPECT_EQ(digest[0], '#');  // nothing written

    WriteScoreSettings(folder.Path(), "ScoreKey = another table\n");
    // Created after the settings were written, so that it works with the new key. The digest must
    // change with the key but keep its length and its alphabet of digits and lowercase letters.
    ScoreClientImpl keyed;
    ASSERT_TRUE(keyed.ComputeDigest(digest, "Ayla", 1000));
    EXPECT_STRNE(digest, kVectorDigest);
    EXPECT_EQ(std::strlen(digest), 32u);
    EXPECT_EQ(std::strspn(digest, "0123456789abcdefghijklmnopqrstuvwxyz"), 32u);
}

// Ports 1 to 65535 are accepted. A value with any flaw is dropped as a whole in favour of
// localhost, not trimmed to its usable part: "host:80:81" does not become "host:80".
TEST_F(ScoreClientTest, ScoreServerSettingTakesOnlyAHostAndOnePort) {
    const struct {
        const char* value;
        const char* host;  // what is used
    } cases[] = {
        {"scores.example.org", "scores.example.org"},
        {"my-host:8080", "my-host:8080"},
        {"10.0.0.2:65535", "10.0.0.2:65535"},
        {"host:0", "localhost"},
        {"host:65536", "localhost"},
        {"host:", "localhost"},
        {":80", "localhost"},
        {"host:80:81", "localhost"},
        {"host:8a", "localhost"},
        {"user@host", "localhost"},
        {"host/other.php?x=", "localhost"},
        {"evil host", "localhost"},
        {"http://host", "localhost"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        WriteScoreSettings(folder.Path(), std::string("ScoreServer=") + c.value + "\n");
        EXPECT_EQ(ScoreClientImpl::ReadSettings().host, c.host);
    }
    // The log is closed before its file is read. The check covers the loop as a whole: at least
    // one refused value has to be mentioned.
    LogFile::DestroyInstance();
    EXPECT_NE(folder.ReadText("brcLog.txt").find("ScoreServer setting"), std::string::npos);

    // An empty file replaces the previous settings, so both the host and the key must fall back to
    // their defaults.
    WriteScoreSettings(folder.Path(), "");
    EXPECT_EQ(ScoreClientImpl::ReadSettings().host, "localhost");
    EXPECT_EQ(ScoreClientImpl::ScriptUrl("localhost"), "http://localhost/scoresKR.php");
    EXPECT_EQ(ScoreClientImpl::ReadSettings().key, ScoreClientImpl::kDefaultKey);
}

TEST_F(ScoreClientTest, NoNameOrNoScoreSendsNothing) {
    // Listens without answering, so a request sent by mistake would stay visible as a pending
    // connection.
    SilentServer silent;
    WriteScoreSettings(folder.Path(), "ScoreServer=127.0.0.1:" + std::to_string(silent.port) + "\n");
    ScoreClient client;
    // The same three inputs for which ComputeDigest gives no digest: an empty name, a score of 0
    // and a null name.
    EXPECT_FALSE(client.Upload("", 1000, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1007, 1));
    EXPECT_FALSE(client.Upload("Ayla", 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1007, 1));
    EXPECT_FALSE(client.Upload(nullptr, 1000, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1007, 1));
    EXPECT_FALSE(silent.HasPendingConnection());
    EXPECT_EQ(client.LastRecord(), nullptr);
}

// Adds a running score service and points the settings at it. The base class is built first, so
// the folder exists when the service starts, and the address is written only once the service
// member is there. Each test checks Running first, so that a failed start is not mistaken for a
// failed upload.
class ScoreServiceTest : public ScoreClientTest {
protected:
    ScoreServiceTest() : service(folder.Path()) {
        WriteScoreSettings(folder.Path(), "ScoreServer=" + service.Address() + "\n");
    }
    ScoreService service;
};

TEST_F(ScoreServiceTest, UploadsReturnRanksThatChangeWithTheNextVillage) {
    ASSERT_TRUE(service.Running());
    ScoreClient first;
    ASSERT_TRUE(UploadVillage(first, "A B&C", 10, 2));
    ASSERT_NE(first.LastRecord(), nullptr);
    EXPECT_EQ(first.LastRecord()->name, "A B&C");  // the name reached the service intact
    EXPECT_EQ(first.LastRecord()->Value(1), 1);
    // Alone in the table, the village is first in all thirteen rankings.
    for (int n = 2; n <= 14; ++n) EXPECT_EQ(first.LastRecord()->Value(n), 1) << n;
    EXPECT_STREQ(first.ResponseText(), "; success");

    ScoreClient second;
    ASSERT_TRUE(UploadVillage(second, "Bo", 20, 1, 2000));
    ASSERT_NE(second.LastRecord(), nullptr);
    // Value 1 counts the villages, while values 2 to 14 are ranks. With 20 hours against 10 this
    // one leads value 2; with 1 puzzle against 2 it is second in value 14.
    EXPECT_EQ(second.LastRecord()->Value(1), 2);
    EXPECT_EQ(second.LastRecord()->Value(2), 1);   // most hours
    EXPECT_EQ(second.LastRecord()->Value(14), 2);  // fewer puzzles
    EXPECT_EQ(second.LastRecord()->Value(3), 1);   // a tie shares the rank

    ScoreClient again;
    // Same name and start time as the first upload. The count stays at 2, and the ranks are now
    // taken against the second village: 10 hours are second to 20, 2 puzzles beat 1.
    ASSERT_TRUE(UploadVillage(again, "A B&C", 10, 2));
    ASSERT_NE(again.LastRecord(), nullptr);
    EXPECT_EQ(again.LastRecord()->Value(1), 2);  // replaced, not added
    EXPECT_EQ(again.LastRecord()->Value(2), 2);
    EXPECT_EQ(again.LastRecord()->Value(14), 1);
}

TEST_F(ScoreServiceTest, AWrongScoreKeyIsRefused) {
    ASSERT_TRUE(service.Running());
    // Writing the settings replaces the whole file, so the server's address has to be given again
    // beside the key.
    WriteScoreSettings(folder.Path(), "ScoreServer=" + service.Address() + "\nScoreKey=not the table\n");
    ScoreClient client;
    EXPECT_FALSE(UploadVillage(client, "Ayla", 1, 1));
    EXPECT_EQ(client.LastRecord(), nullptr);
    // rfind with position 0 matches only at the start, so this tests for a prefix; the service may
    // add a reason after it.
    EXPECT_EQ(std::string(client.ResponseText()).rfind("; refused", 0), 0u);
    LogFile::DestroyInstance();
    EXPECT_EQ(folder.ReadText("brcLog.txt").find("not the table"), std::string::npos);  // never logged
}

TEST_F(ScoreServiceTest, ServiceWithItsOwnKeyTakesClientsWithThatKey) {
    folder.WriteText("service.key", "island secret\n");
    // The fixture's own service is still running, so this one gets a different path prefix, and
    // the settings below are turned to its address.
    ScoreService keyed(folder.Path() + "k-", folder.File("service.key"));
    ASSERT_TRUE(keyed.Running());
    WriteScoreSettings(folder.Path(), "ScoreServer=" + keyed.Address() + "\nScoreKey=island secret\n");
    ScoreClient client;
    EXPECT_TRUE(UploadVillage(client, "Ayla", 1, 1));
    EXPECT_NE(client.LastRecord(), nullptr);
}

// One HTTP/1.0 GET with the game's user agent and no cookies; the body decides, not the
// status; a redirect is not followed; a body past 64 KiB fails.
TEST_F(ScoreClientTest, TheRequestIsAPlainGetAndOnlyTheBodyCounts) {
    const std::string record = Record("Ann", Values(1));
    // Status 500 above a body that reports success: the upload must succeed. No length is given,
    // so the end of the connection ends the body.
    OneShotServer server("HTTP/1.0 500 Internal Server Error\r\nSet-Cookie: a=b\r\n\r\n; success\n; highscores\n" +
                         record + "\n");
    WriteScoreSettings(folder.Path(), "ScoreServer=127.0.0.1:" + std::to_string(server.port) + "\n");
    ScoreClient client;
    EXPECT_TRUE(UploadVillage(client, "Ayla", 1, 1));
    ASSERT_NE(client.LastRecord(), nullptr);
    EXPECT_EQ(client.LastRecord()->Value(14), 14);
    const std::string& request = server.Request();
    EXPECT_EQ(request.rfind("GET /scoresKR.php?game=7301&name=Ayla&score=1000&", 0), 0u) << request;
    EXPECT_NE(request.find(" HTTP/1.0\r\n"), std::string::npos);
    EXPECT_NE(request.find("\r\nUser-Agent: GameWebBrowser\r\n"), std::string::npos);
    EXPECT_NE(request.find("\r\nHost: 127.0.0.1:" + std::to_string(server.port) + "\r\n"), std::string::npos);
    EXPECT_EQ(request.find("Cookie"), std::string::npos);
}

TEST_F(ScoreClientTest, ARedirectIsNotFollowed) {
    // The redirect points to a port that really listens, so following it would leave a pending
    // connection there.
    SilentServer elsewhere;
    OneShotServer server("HTTP/1.0 302 Found\r\nLocation: http://127.0.0.1:" + std::to_string(elsewhere.port) +
                         "/scoresKR.php\r\n\r\n; moved\n");
    WriteScoreSettings(folder.Path(), "ScoreServer=127.0.0.1:" + std::to_string(server.port) + "\n");
    ScoreClient client;
    EXPECT_FALSE(UploadVillage(client, "Ayla", 1, 1));
    // The body of the redirect reply is still parsed, and its status line is not a success.
    EXPECT_STREQ(client.ResponseText(), "; moved");
    EXPECT_FALSE(elsewhere.HasPendingConnection());
}

TEST_F(ScoreClientTest, ABodyPast64KiBFails) {
    for (const size_t size : {size_t{64 * 1024}, size_t{64 * 1024 + 1}}) {
        SCOPED_TRACE(size);
        // The success line comes first, so the larger body fails for its size although its status
        // has already arrived. The filler lines hold at most 99 characters and a line feed; the
        // last is shortened to hit the size exactly: after 10 + 655 * 100 bytes, 65536 needs 25
        // characters and a line feed.
        std::string body = "; success\n";
        while (body.size() < size) body += std::string(std::min<size_t>(99, size - body.size() - 1), 'p') + "\n";
        ASSERT_EQ(body.size(), size);
        OneShotServer server("HTTP/1.0 200 OK\r\n\r\n" + body);
        WriteScoreSettings(folder.Path(), "ScoreServer=127.0.0.1:" + std::to_string(server.port) + "\n");
        ScoreClient client;
        EXPECT_EQ(UploadVillage(client, "Ayla", 1, 1), size == 64 * 1024);
    }
}

// The refusal ends the transfer, not the connect time-out: a wait for it would end in a
// time-out's failure instead.
TEST_F(ScoreClientTest, AClosedPortFailsAtOnce) {
    // Connect and total time-out in milliseconds, both long, so that neither can be what ends this
    // upload.
    kit::SetHttpTimeouts(kit::HttpTimeouts{20000, 60000});
    RefusedPort refused;
    ASSERT_NE(refused.port, 0);
    WriteScoreSettings(folder.Path(), "ScoreServer=127.0.0.1:" + std::to_string(refused.port) + "\n");
    ScoreClient client;
    EXPECT_FALSE(UploadVillage(client, "Ayla", 1, 1));
    EXPECT_EQ(client.LastRecord(), nullptr);
    // Without a reply the text is empty, not null.
    EXPECT_STREQ(client.ResponseText(), "");
    const std::string failure = LoggedUploadFailure(folder.Path());
    EXPECT_NE(failure.find("Couldn't connect"), std::string::npos) << failure;
    EXPECT_EQ(failure.find("timed out"), std::string::npos) << failure;
}

// The caller's frames go on while the request waits: right after the start no reply is
// there, and the end comes from the total time-out.
TEST_F(ScoreClientTest, ASilentServerFailsWithinTheTimeOutsWhileTheCallerGoesOn) {
    // Short limits, since this test has to sit through the total one.
    kit::SetHttpTimeouts(kit::HttpTimeouts{300, 600});
    SilentServer silent;
    WriteScoreSettings(folder.Path(), "ScoreServer=127.0.0.1:" + std::to_string(silent.port) + "\n");
    ScoreClient client;
    ASSERT_TRUE(BeginVillage(client));
    EXPECT_FALSE(client.IsReplyReady());
    // A real socket's time-out takes real time: the ceiling only stops a hang.
    ASSERT_TRUE(WaitUntil([&] { return client.IsReplyReady(); }, 60)) << "the time-out did not end the transfer";
    // The connection was made, so it was the missing reply and not the connect that ran out of
    // time.
    EXPECT_TRUE(silent.HasPendingConnection());
    EXPECT_FALSE(client.FinishUpload());
    EXPECT_EQ(client.LastRecord(), nullptr);
    const std::string failure = LoggedUploadFailure(folder.Path());
    EXPECT_NE(failure.find("timed out"), std::string::npos) << failure;
}

TEST_F(ScoreClientTest, AnAbortEndsARunningTransferAtOnceAndASecondWaitsItsTurn) {
    kit::SetHttpTimeouts(kit::HttpTimeouts{20000, 60000});
    SilentServer silent;
    WriteScoreSettings(folder.Path(), "ScoreServer=127.0.0.1:" + std::to_string(silent.port) + "\n");
    {
        ScoreClient client;
        ASSERT_TRUE(BeginVillage(client));
        // The abort must meet a transfer that is under way, not one that has yet to connect.
        ASSERT_TRUE(WaitUntil([&] { return silent.HasPendingConnection(); }, 60));  // the request is out
        EXPECT_FALSE(BeginVillage(client));  // one transfer at a time: the first goes on
        EXPECT_FALSE(client.IsReplyReady());
        client.Abort();
        // After an abort the upload still finishes in the normal way, as a failure.
        EXPECT_FALSE(client.FinishUpload());
        // Ended by the abort: waiting for the minute's time-out would have failed otherwise.
        EXPECT_EQ(LoggedUploadFailure(folder.Path()), "aborted");
    }
    // Deleting a client in the middle of a transfer aborts it as well. Only the wall clock
    // tells that from the 60-second time-out on a real socket; half of it is beyond any load.
    const auto start = std::chrono::steady_clock::now();
    {
        // The inner scope destroys the client right after the start, and the time is taken only
        // once its destructor has returned.
        ScoreClient client;
        ASSERT_TRUE(BeginVillage(client));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

}  // namespace
