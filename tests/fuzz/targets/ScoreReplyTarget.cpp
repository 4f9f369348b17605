// ScoreReplyTarget.cpp: the score server's reply from outside (any server the settings
// name, or anything between): parsed whole, and again as it comes off the network in
// pieces of any size, which must give the same status and the same record.
#include <algorithm>
#include <cstring>
#include <random>

#include "screens/ScoreClientImpl.h"
#include "tests/fuzz/targets/FuzzSupport.h"
#include "tests/fuzz/targets/FuzzTargets.h"

namespace {

// The pieces' sizes come from the reply itself, so every input replays the same way.
uint32_t Fnv1a(const uint8_t* data, size_t size) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
    return h;
}

void CheckSame(const ScoreClientImpl& whole, const ScoreClientImpl& pieces) {
    FUZZ_CHECK(std::strcmp(whole.ResponseText(), pieces.ResponseText()) == 0);
    FUZZ_CHECK(whole.ReplySaysSuccess() == pieces.ReplySaysSuccess());
    const HighScoreRecord* a = whole.LastRecord();
    const HighScoreRecord* b = pieces.LastRecord();
    FUZZ_CHECK((a == nullptr) == (b == nullptr));
    if (!a) return;
    FUZZ_CHECK(a->name == b->name);
    FUZZ_CHECK(std::memcmp(a->values, b->values, sizeof a->values) == 0);
    FUZZ_CHECK(a->values[0] != 0);
}

}  // namespace

int FuzzScoreReply(const uint8_t* data, size_t size) {
    FuzzInput input;
    const char* bytes = reinterpret_cast<const char*>(data);
    ScoreClientImpl whole;
    whole.ConsumeReplyBytes(bytes, static_cast<int>(size));
    whole.EndReply();
    FUZZ_CHECK(std::memchr(whole.ResponseText(), '\0', ScoreClientImpl::kLineSize) != nullptr);

    for (int round = 0; round < 3; ++round) {
        std::minstd_rand pick(Fnv1a(data, size) + static_cast<uint32_t>(round));
        ScoreClientImpl pieces;
        for (size_t at = 0; at < size;) {
            // Mostly small pieces, now and then one of the reader's whole chunks.
            const size_t most = pick() % 4 == 0 ? ScoreClientImpl::kReadSize : 8;
            const size_t n = std::min(size - at, 1 + pick() % most);
            pieces.ConsumeReplyBytes(bytes + at, static_cast<int>(n));
            at += n;
        }
        pieces.EndReply();
        CheckSame(whole, pieces);
    }
    return 0;
}
