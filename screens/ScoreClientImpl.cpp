// ScoreClientImpl.cpp: the upload's request: settings, query, digest and the two halves
// of the exchange.
#include "screens/ScoreClientImpl.h"

#include <cstdio>
#include <cstring>

#include "framework/LogFile.h"
#include "platform/System.h"

namespace {

// Turns a player's statistics into one signed GET request and reports whether the reply said
// success. The constructor fixes the key and the script address from brc.ini; BeginUpload then
// computes the digest, builds the query around it and starts the transfer through the HttpClient
// base. FinishUpload drains the reply, which fills the status text and the last record, and closes
// the session. Upload is simply the two halves in a row, so both ways of calling share one path.
constexpr const char* kUserAgent = "GameWebBrowser";
constexpr const char* kScriptPath = "/scoresKR.php";
constexpr const char* kDigestAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";

// FNV-1a over 32 bits: the digest's running mix. The score service repeats it exactly.
struct DigestMix {
    uint32_t h = 2166136261u;
    // The multiplication is meant to wrap modulo 2^32, which unsigned arithmetic guarantees.
    void Byte(uint8_t b) { h = (h ^ b) * 16777619u; }
    void Text(const char* s) {
        // The cast makes a character above 127 mix as the same byte whether char is signed or not.
        // The terminator itself is not mixed in.
        for (; *s; ++s) Byte(static_cast<uint8_t>(*s));
    }
};

}  // namespace

const char* const ScoreClientImpl::kDefaultKey = "Ondara-driftwood-7k3q-lantern-palm-9x2v-tide";

ScoreClientImpl::ScoreClientImpl() {
    const ScoreServerSettings settings = ReadSettings();
    key = settings.key;
    url = ScriptUrl(settings.host);
}

ScoreClientImpl::~ScoreClientImpl() = default;

bool ScoreClientImpl::IsValidServerAddress(const std::string& value) {
    std::string host;
    int port = 0;
    // Only the verdict counts here; the host and port that were split off are dropped.
    return HttpClient::SplitHostPort(value, host, port);
}

ScoreServerSettings ScoreClientImpl::ReadSettings() {
    ScoreServerSettings settings;
    const std::string ini = kit::ProgramFolder() + "brc.ini";
    const std::string host = kit::ReadIniString(ini, "brc", "ScoreServer", "");
    if (!host.empty()) {
        // A bad value leaves settings.host at its default, which is why the log line can print
        // that field as the address really used.
        if (IsValidServerAddress(host))
            settings.host = host;
        else
            LogFile::Instance()->WriteLine(
                "The ScoreServer setting is not a host name or host:port; the scores go to %s.",
                settings.host.c_str());
    }
    settings.key = kit::ReadIniString(ini, "brc", "ScoreKey", "");
    if (settings.key.empty()) settings.key = kDefaultKey;
    return settings;
}

std::string ScoreClientImpl::ScriptUrl(const std::string& host) { return "http://" + host + kScriptPath; }

bool ScoreClientImpl::ComputeDigest(char out[kDigestLength + 1], const char* name, int score) const {
    // Refusing an empty key also keeps the modulo by key.size() below from dividing by zero.
    if (!out || !name || !*name || score == 0 || key.empty()) return false;
    char number[16];
    DigestMix mix;
    mix.Text(key.c_str());
    // The zero bytes keep neighbouring fields apart. Without them the name "A1" with score 2 and
    // the name "A" with score 12 would both feed in "A12".
    mix.Byte(0);
    mix.Text(name);
    mix.Byte(0);
    std::snprintf(number, sizeof number, "%d", score);
    mix.Text(number);
    mix.Byte(0);
    std::snprintf(number, sizeof number, "%d", gameId);
    mix.Text(number);
    // Each round mixes in one key byte and the round number, then derives one output character. A
    // key shorter than 32 characters is reused from its start: with 10 characters, round 12 takes
    // key[2].
    for (int i = 0; i < kDigestLength; ++i) {
        mix.Byte(static_cast<uint8_t>(key[static_cast<size_t>(i) % key.size()]));
        mix.Byte(static_cast<uint8_t>(i));
        // The scrambling works on a copy, so mix.h carries on unchanged into the next round.
        uint32_t v = mix.h ^ (mix.h >> 13);
        v *= 0x5bd1e995u;
        v ^= v >> 15;
        // The remainder picks one of 36 characters: 46 % 36 is 10, which gives 'a'.
        out[i] = kDigestAlphabet[v % 36];
    }
    out[kDigestLength] = '\0';
    return true;
}

std::string ScoreClientImpl::PercentEncode(const char* text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    // A null text encodes as an empty string. Reading the bytes as unsigned keeps both hex indexes
    // below within 0 to 15.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text ? text : ""); *p; ++p) {
        const unsigned char c = *p;
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            // A space is 0x20, so its halves 2 and 0 give "%20"; an '&' becomes "%26" and cannot
            // end the name's value early.
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string ScoreClientImpl::BuildQuery(const char* name, const char* digest, int score, int hoursPlayed,
                                        int techPointsEarned, int babiesMade, int foodGathered,
                                        int peopleCured, int mushroomsFound, int peakPopulation,
                                        int villagersBuried, int oldestVillager, int eventsSeen,
                                        int twinsBorn, int tripletsBorn, int gameStartTime, int version,
                                        int puzzlesSolved) const {
    std::string q;
    // Values are appended as they are, so a caller must encode anything that could hold a reserved
    // character. Only the name needs it: the numbers are decimal and the digest holds digits and
    // lower-case letters.
    auto text = [&q](const char* k, const std::string& value) {
        if (!q.empty()) q += '&';
        q += k;
        q += '=';
        q += value;
    };
    auto number = [&text](const char* k, int value) { text(k, std::to_string(value)); };
    number("game", gameId);
    text("name", PercentEncode(name));
    number("score", score);
    number("hours_played", hoursPlayed);
    number("techpoints_earned", techPointsEarned);
    number("babies_made", babiesMade);
    number("food_gathered", foodGathered);
    number("people_cured", peopleCured);
    // The key names are the server's and differ from the parameters here and there: mushroomsFound
    // travels as crabs_found and villagersBuried as deaths.
    number("crabs_found", mushroomsFound);
    number("peak_population", peakPopulation);
    number("deaths", villagersBuried);
    number("oldest_villager", oldestVillager);
    number("number_events", eventsSeen);
    number("twins_birthed", twinsBorn);
    number("triplets_birthed", tripletsBorn);
    number("version", version);
    text("digest", digest);
    number("game_starttime", gameStartTime);
    number("puzzles_solved", puzzlesSolved);
    return q;
}

bool ScoreClientImpl::BeginUpload(const char* name, int score, int hoursPlayed, int techPointsEarned,
                                  int babiesMade, int foodGathered, int peopleCured, int mushroomsFound,
                                  int peakPopulation, int villagersBuried, int oldestVillager,
                                  int eventsSeen, int twinsBorn, int tripletsBorn, int gameStartTime,
                                  int version, int puzzlesSolved) {
    if (IsRequestRunning()) return false;  // one transfer at a time
    // Clears the previous status line so that an old "success" cannot count for this upload. It
    // comes after the running check, which leaves a transfer in progress untouched.
    responseText[0] = '\0';
    char digest[kDigestLength + 1];
    // Without a digest the server would refuse the request anyway: send nothing.
    if (!ComputeDigest(digest, name, score)) return false;
    const std::string query =
        BuildQuery(name, digest, score, hoursPlayed, techPointsEarned, babiesMade, foodGathered, peopleCured,
                   mushroomsFound, peakPopulation, villagersBuried, oldestVillager, eventsSeen, twinsBorn,
                   tripletsBorn, gameStartTime, version, puzzlesSolved);
    OpenSession(kUserAgent);
    // The session is already open at this point, so a failed start has to close it before
    // returning.
    if (!SendGet(url.c_str(), query.c_str())) {
        LogFile::Instance()->WriteLine("The score upload to %s did not start.", url.c_str());
        CloseHandles();
        return false;
    }
    return true;
}

bool ScoreClientImpl::FinishUpload() {
    // Reading comes first because it waits for the transfer to end; only then is LastError final
    // and the session ready to close.
    ReadReply();
    if (!LastError().empty())
        LogFile::Instance()->WriteLine("The score upload to %s failed: %s", url.c_str(), LastError().c_str());
    CloseHandles();
    // The verdict rests on the stored status line alone, which outlives the session; a transfer
    // error is only logged.
    return ReplySaysSuccess();
}

bool ScoreClientImpl::Upload(const char* name, int score, int hoursPlayed, int techPointsEarned, int babiesMade,
                             int foodGathered, int peopleCured, int mushroomsFound, int peakPopulation,
                             int villagersBuried, int oldestVillager, int eventsSeen, int twinsBorn,
                             int tripletsBorn, int gameStartTime, int version, int puzzlesSolved) {
    if (!BeginUpload(name, score, hoursPlayed, techPointsEarned, babiesMade, foodGathered, peopleCured,
                     mushroomsFound, peakPopulation, villagersBuried, oldestVillager, eventsSeen, twinsBorn,
                     tripletsBorn, gameStartTime, version, puzzlesSolved))
        return false;
    return FinishUpload();
}
