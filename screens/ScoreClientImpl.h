// ScoreClientImpl.h: the score upload's request and reply: the query of nineteen keys with
// its digest, one GET of the score script, and the line-based reply with its status line
// and high-score section.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "screens/HighScoreRecord.h"
#include "screens/HttpClient.h"

// Where the score script lives and which key signs the digest (brc.ini, section "brc").
struct ScoreServerSettings {
    std::string host = "localhost";  // ScoreServer: host or host:port
    std::string key;                 // ScoreKey: the digest's table; never logged
};

class ScoreClientImpl : public HttpClient {
public:
    static constexpr int kGameId = 7301;  // this game at the score server
    static constexpr int kLineSize = 4096;
    static constexpr int kReadSize = 256;
    static constexpr int kDigestLength = 32;
    // The digest's table when brc.ini sets no ScoreKey; the score service's default too.
    static const char* const kDefaultKey;

    ScoreClientImpl();
    ~ScoreClientImpl();

    // The whole exchange, waiting for the reply: true when the reply's status word is
    // "success". Nothing is sent, and false comes back, when the digest cannot be made.
    bool Upload(const char* name, int score, int hoursPlayed, int techPointsEarned, int babiesMade,
                int foodGathered, int peopleCured, int mushroomsFound, int peakPopulation,
                int villagersBuried, int oldestVillager, int eventsSeen, int twinsBorn, int tripletsBorn,
                int gameStartTime, int version, int puzzlesSolved);
    // The first half of Upload: the request is sent on the worker thread. False (nothing
    // sent) when the digest cannot be made or the request cannot start.
    bool BeginUpload(const char* name, int score, int hoursPlayed, int techPointsEarned, int babiesMade,
                     int foodGathered, int peopleCured, int mushroomsFound, int peakPopulation,
                     int villagersBuried, int oldestVillager, int eventsSeen, int twinsBorn,
                     int tripletsBorn, int gameStartTime, int version, int puzzlesSolved);
    // The second half: reads and parses the reply (waiting for it when it has not come),
    // closes the session and tells whether the status word is "success".
    bool FinishUpload();

    // 32 characters of '0'-'9' and 'a'-'z' and a terminator from the name, the score, the
    // game id and the key; false, writing nothing, for a null or empty name or score 0.
    bool ComputeDigest(char out[kDigestLength + 1], const char* name, int score) const;
    // The query of an upload, keys in the server's order.
    std::string BuildQuery(const char* name, const char* digest, int score, int hoursPlayed,
                           int techPointsEarned, int babiesMade, int foodGathered, int peopleCured,
                           int mushroomsFound, int peakPopulation, int villagersBuried,
                           int oldestVillager, int eventsSeen, int twinsBorn, int tripletsBorn,
                           int gameStartTime, int version, int puzzlesSolved) const;
    // Every byte but ASCII letters, digits and "-._~" as '%' and two upper-case hex digits.
    static std::string PercentEncode(const char* text);

    // Reads the whole reply in 256-byte chunks; the number of bytes read.
    int ReadReply();
    // Takes reply bytes as they come: lines end at a line feed or a zero byte; a line
    // longer than 4095 bytes wraps in the buffer and loses its beginning.
    void ConsumeReplyBytes(const char* bytes, int count);
    // Parses what is left after the last byte, when it is not empty.
    void EndReply();
    void ParseReplyLine(const char* line);
    void SetResponseText(const char* text);
    // The status word of the last status line is exactly "success".
    bool ReplySaysSuccess() const;

    HighScoreRecord* LastRecord() const { return lastRecord.get(); }
    const char* ResponseText() const { return responseText; }

    // The settings as brc.ini gives them now; a bad ScoreServer is logged and replaced by
    // the default, an empty or missing ScoreKey is the compiled-in table.
    static ScoreServerSettings ReadSettings();
    // A host of letters, digits, '.' and '-' with at most one ":port" (1..65535).
    static bool IsValidServerAddress(const std::string& value);
    // The score script's address on that host.
    static std::string ScriptUrl(const std::string& host);

private:
    std::unique_ptr<HighScoreRecord> lastRecord;
    char responseText[kLineSize] = {};
    bool inHighScores = false;
    const int gameId = kGameId;
    std::string key;  // the digest's table, from the settings
    std::string url;
    char line[kLineSize] = {};
    int linePos = 0;
};
