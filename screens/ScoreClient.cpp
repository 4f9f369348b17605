// ScoreClient.cpp: the facade forwards to its implementation.
#include "screens/ScoreClient.h"

#include "screens/ScoreClientImpl.h"

// Passes each call straight to the ScoreClientImpl that the constructor creates and this object
// owns, so callers can do without that class's header. A caller either uses Upload, which waits,
// or calls BeginUpload, polls IsReplyReady and then calls FinishUpload. The record and the
// response text belong to a finished exchange.
ScoreClient::ScoreClient() : impl_(new ScoreClientImpl()) {}

ScoreClient::~ScoreClient() { delete impl_; }

bool ScoreClient::Upload(const char* name, int score, int hoursPlayed, int techPointsEarned, int babiesMade,
                         int foodGathered, int peopleCured, int mushroomsFound, int peakPopulation,
                         int villagersBuried, int oldestVillager, int eventsSeen, int twinsBorn, int tripletsBorn,
                         int gameStartTime, int version, int puzzlesSolved) {
    return impl_->Upload(name, score, hoursPlayed, techPointsEarned, babiesMade, foodGathered, peopleCured,
                         mushroomsFound, peakPopulation, villagersBuried, oldestVillager, eventsSeen, twinsBorn,
                         tripletsBorn, gameStartTime, version, puzzlesSolved);
}

bool ScoreClient::BeginUpload(const char* name, int score, int hoursPlayed, int techPointsEarned,
                              int babiesMade, int foodGathered, int peopleCured, int mushroomsFound,
                              int peakPopulation, int villagersBuried, int oldestVillager, int eventsSeen,
                              int twinsBorn, int tripletsBorn, int gameStartTime, int version,
                              int puzzlesSolved) {
    return impl_->BeginUpload(name, score, hoursPlayed, techPointsEarned, babiesMade, foodGathered,
                              peopleCured, mushroomsFound, peakPopulation, villagersBuried, oldestVillager,
                              eventsSeen, twinsBorn, tripletsBorn, gameStartTime, version, puzzlesSolved);
}

bool ScoreClient::IsReplyReady() const { return impl_->IsReplyReady(); }

// Meant to follow a BeginUpload that returned true; called before IsReplyReady gives true, it
// waits for the reply.
bool ScoreClient::FinishUpload() { return impl_->FinishUpload(); }

void ScoreClient::Abort() { impl_->Abort(); }

// The record stays owned by the implementation, so copy what is needed before deleting this
// client.
HighScoreRecord* ScoreClient::LastRecord() { return impl_->LastRecord(); }

// Points into the implementation's own buffer, which a new BeginUpload empties and the destructor
// frees.
const char* ScoreClient::ResponseText() { return impl_->ResponseText(); }
