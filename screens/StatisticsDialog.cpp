// StatisticsDialog.cpp: the table of statistics and ranks, and the Refresh flow over the
// frames: notice 389 drawn, the request sent, the reply taken when it comes.
#include "screens/StatisticsDialog.h"

#include <cstdio>
#include <cstring>

#include "core/GameState.h"
#include "core/TextTable.h"
#include "framework/ArialBoldFont.h"
#include "framework/Button.h"
#include "framework/FrameGridImage.h"
#include "framework/InputEvents.h"
#include "framework/NineSliceFrame.h"
#include "framework/TextAlign.h"
#include "framework/TextField.h"
#include "screens/DialogStyle.h"
#include "screens/DialogWidgets.h"
#include "screens/NoticeBanner.h"
#include "screens/ScoreClient.h"

namespace {

// Shows the player's thirteen statistics beside their internet ranks and refreshes those ranks
// through a ScoreClient without stopping the frames. A press on Refresh sets refreshRequested; the
// next overlay draw puts up the notice and turns that into uploadPending; the next update sends
// the request. From then on a non-null client means a transfer is running, and OnUpdate polls it
// until TakeReply stores the ranks, shows the outcome and deletes the client. Closing down at any
// of these stages goes through AbortUpload.
constexpr int kContentWidth = 490;
constexpr int kContentHeight = 350;
constexpr TextId kOkText = 384;
constexpr TextId kRefreshText = 387;
constexpr TextId kSendingText = 389;
constexpr TextId kUpdatedText = 390;
constexpr TextId kFailedText = 391;
constexpr TextId kYourStatisticsText = 419;
constexpr TextId kInternetStatisticsText = 420;
constexpr TextId kYourRankText = 422;
constexpr TextId kPressRefreshText = 423;
constexpr TextId kRowLabels[StatisticsDialog::kRows] = {421, 424, 425, 426, 427, 428, 429,
                                                       430, 431, 432, 433, 434, 435};
constexpr int kHoursRank = 0;
constexpr int kOldestVillagerRank = 8;

// GameState.internetRanks holds the thirteen ranks in its first thirteen int32 slots.
void ReadRanks(const GameStatistics& ranks, int32_t out[StatisticsDialog::kRows]) {
    // Copies raw memory, so the leading fields of GameStatistics must stay thirteen consecutive
    // int32 slots. WriteRanks relies on the same layout in the other direction.
    std::memcpy(out, &ranks, sizeof(int32_t) * StatisticsDialog::kRows);
}
void WriteRanks(GameStatistics& ranks, const int32_t in[StatisticsDialog::kRows]) {
    std::memcpy(&ranks, in, sizeof(int32_t) * StatisticsDialog::kRows);
}

}  // namespace

StatisticsDialog::StatisticsDialog(int style) : PopupDialog(true) {
    frameImage = DialogStyle::LoadTiles(style);
    SetFrame(frameImage, kContentWidth, kContentHeight);
    const int width = rect.GetWidth();
    const int height = rect.GetHeight();
    // Centres the content area inside the framed dialog; the labels are placed relative to this
    // corner.
    contentX = (width - kContentWidth) / 2;
    contentY = (height - kContentHeight) / 2;
    gameState = GameState::Instance();
    TextTable* texts = TextTable::Instance();
    ArialBoldFont* font = texts->uiFont;

    Button* ok = MakeDialogButton(kOkId, texts->GetText(kOkText), this, false);
    const int w = ok->GetWidth();
    const int h = ok->GetHeight();
    // The row is two buttons with half a button's width between them, 5/2 of w in all. With a
    // width of 600 and w of 100, OK starts at 175 and Refresh at 325, leaving 175 on both sides.
    const int x0 = (width - w * 5 / 2) / 2;
    const int y0 = height - (h / 4 + h) - 11;
    ok->SetPosition(x0, y0);
    AddChild(ok);
    Button* refresh = MakeDialogButton(kRefreshId, texts->GetText(kRefreshText), this, false);
    refresh->SetPosition(x0 + w * 3 / 2, y0);
    AddChild(refresh);

    auto label = [&](int x, int y, const char* text, int align) {
        AddChild(new TextField(this, contentX + x, contentY + y, text, align, font));
    };
    label(120, 10, texts->GetText(kYourStatisticsText), TextAlign::Center);
    label(330, 10, texts->GetText(kInternetStatisticsText), TextAlign::Center);

    // Counted once here and sent as it stands by a later upload, whereas UploadStatistics reads
    // the other figures from the game state again.
    for (ProjectId puzzle : kPuzzleProjects)
        if (gameState->projects[puzzle].done) ++puzzlesSolved;
    const GameStatistics& s = gameState->statistics;
    // The order must match kRowLabels and the rank slots, since one index serves all three: row 8
    // is the oldest villager in each.
    const int32_t values[kRows] = {gameState->HoursPlayed(), s.pointsEarned,   s.babiesMade,   s.foodGathered,
                                   s.peopleCured,            s.mushroomsFound, s.maxPopulation, s.villagersBuried,
                                   s.oldestVillager,         s.eventsSeen,     s.twinsBorn,    s.tripletsBorn,
                                   puzzlesSolved};
    for (int i = 0; i < kRows; ++i) {
        // Rows are 20 apart starting at 40, so the last one, i = 12, sits at 280 of the 350 high
        // content area.
        const int y = 40 + 20 * i;
        char value[32];
        std::snprintf(value, sizeof value, i == kRows - 1 ? "%d of 16" : "%d", values[i]);
        label(16, y, texts->GetText(kRowLabels[i]), TextAlign::Left);
        label(226, y, value, TextAlign::Right);
        label(246, y, texts->GetText(kYourRankText), TextAlign::Left);
        // Each rank field gets its own id, by which ShowInternetRanks finds it later; until then
        // it asks the player to press Refresh.
        AddChild(new TextField(this, kFirstRankId + i, contentX + 350, contentY + y, texts->GetText(kPressRefreshText),
                               font, TextAlign::Left, false));
    }

    int32_t ranks[kRows];
    ReadRanks(gameState->internetRanks, ranks);
    // Either of these ranks being positive is taken as a sign that ranks were stored before;
    // otherwise the prompts stay.
    if (ranks[kHoursRank] > 0 || ranks[kOldestVillagerRank] > 0) ShowInternetRanks();
}

StatisticsDialog::~StatisticsDialog() {
    // A transfer may still be running if the dialog is destroyed without being deactivated first.
    // After a deactivation this finds nothing left to do.
    AbortUpload();
    // The frame keeps a pointer to the tiles; it goes first.
    delete frame;
    frame = nullptr;
    delete frameImage;
}

// Covers the three stages in turn: asked for, notice drawn, and request sent but not yet taken.
bool StatisticsDialog::IsUploading() const { return refreshRequested || uploadPending || client; }

bool StatisticsDialog::OnKey(int type, int code, int) {
    if (type == InputEventType::KeyDown && (code == KeyCode::Escape || code == KeyCode::Enter))
        return OnMessage(MessageId::ButtonClicked, kOkId);
    return false;
}

bool StatisticsDialog::OnMessage(int id, int param) {
    // Answering true swallows the press, so neither OK nor Refresh has an effect now. A request
    // still waiting for its first draw is not blocked here, which lets OK withdraw it.
    if (id != MessageId::ButtonClicked) return false;
    // While an upload is on its way the dialog stays, and one upload runs at a time.
    if (uploadPending || client) return true;
    if (param == kOkId) {
        // OK in the same frame as Refresh wins: nothing goes out while the dialog fades.
        refreshRequested = false;
        result = 0;
        Close();
    } else if (param == kRefreshId) {
        refreshRequested = true;
    }
    return true;
}

void StatisticsDialog::OnDrawOverlay() {
    NoticeBanner* banner = NoticeBanner::Instance();
    if (refreshRequested) {
        banner->Show(kSendingText);
        banner->Draw();
        // Set only after the notice has been drawn, so the player sees it before the request is
        // made.
        uploadPending = true;
        refreshRequested = false;
    } else if (client) {
        // The notice stays up as long as the transfer runs, past its own two seconds.
        banner->Show(kSendingText);
        // When the notice has run out, it is shown and drawn again in the same frame, which avoids
        // a gap.
        if (!banner->Draw()) {
            banner->Show(kSendingText);
            banner->Draw();
        }
    } else {
        banner->Draw();
    }
}

void StatisticsDialog::OnUpdate() {
    PopupDialog::OnUpdate();
    if (uploadPending) {
        // This may fail at once and delete the client itself. Because the poll is in the else
        // branch, a reply is taken in a later update at the earliest.
        UploadStatistics();
        uploadPending = false;
    } else if (client && client->IsReplyReady()) {
        TakeReply(client->FinishUpload());
    }
}

void StatisticsDialog::OnActivate(bool active) {
    PopupDialog::OnActivate(active);
    if (!active) AbortUpload();
}

void StatisticsDialog::UploadStatistics() {
    if (client) return;
    char name[sizeof gameState->playerName];
    std::memcpy(name, gameState->playerName, sizeof name);
    // Forces a terminator even if the stored name fills its whole array; in that case the last
    // character is lost.
    name[sizeof name - 1] = '\0';
    const int score = kUploadScore;
    client = new ScoreClient();
    const GameStatistics& s = gameState->statistics;
    // An empty name or a zero score skips the call. The client already exists by then, so
    // TakeReply(false) both reports the failure and frees it.
    const bool sent = name[0] != '\0' && score != 0 &&
                      client->BeginUpload(name, score, gameState->HoursPlayed(), s.pointsEarned, s.babiesMade,
                                          s.foodGathered, s.peopleCured, s.mushroomsFound, s.maxPopulation,
                                          s.villagersBuried, s.oldestVillager, s.eventsSeen, s.twinsBorn,
                                          s.tripletsBorn, s.gameStartTime, kVersion, puzzlesSolved);
    if (!sent) TakeReply(false);
}

void StatisticsDialog::TakeReply(bool succeeded) {
    // A successful reply without a valid record counts as a failure too, and the stored ranks stay
    // as they were.
    const HighScoreRecord* record = succeeded && client ? client->LastRecord() : nullptr;
    if (record) {
        int32_t ranks[kRows];
        // The first two values of the record are not ranks for this table: row 0 takes Value(2)
        // and row 12 takes Value(14).
        for (int i = 0; i < kRows; ++i) ranks[i] = record->Value(2 + i);
        WriteRanks(gameState->internetRanks, ranks);
        NoticeBanner::Instance()->Show(kUpdatedText);
        ShowInternetRanks();
    } else {
        NoticeBanner::Instance()->Show(kFailedText);
    }
    // The record belongs to the client, so the ranks have to be copied out before this.
    delete client;
    client = nullptr;
}

void StatisticsDialog::AbortUpload() {
    uploadPending = false;
    refreshRequested = false;
    if (!client) return;
    // Counted as failed: the ranks stay as they were. The game is on its way out, so no
    // notice follows.
    client->Abort();
    client->FinishUpload();
    delete client;
    client = nullptr;
}

void StatisticsDialog::ShowInternetRanks() {
    int32_t ranks[kRows];
    ReadRanks(gameState->internetRanks, ranks);
    for (int i = 0; i < kRows; ++i) {
        // The cast holds because the constructor gives these ids to TextField children only.
        TextField* box = static_cast<TextField*>(FindChild(kFirstRankId + i));
        if (!box) continue;
        // Room for the longest int32, "-2147483648", and its terminator.
        char text[16];
        std::snprintf(text, sizeof text, "%d", ranks[i]);
        box->SetText(text);
    }
}
