// ScoreClient.h: the score upload as the statistics dialog sees it: one client per upload,
// which sends the player's statistics and hands back the record of ranks.
#pragma once
#include "screens/HighScoreRecord.h"

class ScoreClientImpl;

class ScoreClient {
public:
    ScoreClient();
    // Aborts a transfer still running.
    ~ScoreClient();
    ScoreClient(const ScoreClient&) = delete;
    ScoreClient& operator=(const ScoreClient&) = delete;

    // Sends the statistics and waits for the reply: true when its status word is
    // "success". A null or empty name or a score of 0 sends nothing and gives false.
    bool Upload(const char* name, int score, int hoursPlayed, int techPointsEarned, int babiesMade,
                int foodGathered, int peopleCured, int mushroomsFound, int peakPopulation,
                int villagersBuried, int oldestVillager, int eventsSeen, int twinsBorn, int tripletsBorn,
                int gameStartTime, int version, int puzzlesSolved);
    // The same in two halves for a caller that keeps its frames going: Begin sends (false:
    // nothing was sent), IsReplyReady tells when the reply or a failure is there, Finish
    // parses it and gives Upload's result. Abort ends the transfer at once as failed.
    bool BeginUpload(const char* name, int score, int hoursPlayed, int techPointsEarned, int babiesMade,
                     int foodGathered, int peopleCured, int mushroomsFound, int peakPopulation,
                     int villagersBuried, int oldestVillager, int eventsSeen, int twinsBorn,
                     int tripletsBorn, int gameStartTime, int version, int puzzlesSolved);
    bool IsReplyReady() const;
    bool FinishUpload();
    void Abort();

    // The last valid record of the reply's high-score section, or null.
    HighScoreRecord* LastRecord();
    // The reply's last status line.
    const char* ResponseText();

private:
    ScoreClientImpl* impl_;  // owned
};
