// SettingsFileTarget.cpp: brc.ini from outside: every key the game reads, through the
// code that reads it (the game state's screen mode, the window's vsync, the score
// client's server and key).
#include <cstring>
#include <string>

#include "core/GameState.h"
#include "framework/AppWindow.h"
#include "screens/ScoreClientImpl.h"
#include "tests/fuzz/targets/FuzzSupport.h"
#include "tests/fuzz/targets/FuzzTargets.h"

namespace {

// Whether a request's query holds only what the percent encoding lets through.
bool IsPlainQuery(const std::string& query) {
    for (char c : query) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::strchr("-._~%=&", c) != nullptr;
        if (!plain || c == '\0') return false;
    }
    return true;
}

}  // namespace

int FuzzSettingsFile(const uint8_t* data, size_t size) {
    FuzzInput input;
    input.world.WriteFile("brc.ini", data, size);

    // No settings save: the defaults read FullScreen and ForceFullScreen.
    GameState* gs = GameState::Instance();
    FUZZ_CHECK(gs->fullScreen == 0 || gs->fullScreen == 1);
    FUZZ_CHECK(gs->Save(0));
    GameState::DestroyInstance();
    // A settings save: its load reads ForceFullScreen and ForceWindowed.
    gs = GameState::Instance();
    FUZZ_CHECK(gs->fullScreen == 0 || gs->fullScreen == 1);

    const WindowConfig config = AppWindow::MakeConfig(gs->GetWidth(), gs->GetHeight());
    FUZZ_CHECK(config.width == 800 && config.height == 600);

    // The score client: a host that cannot change what the request means, a key, and a
    // query that carries nothing unencoded.
    const ScoreServerSettings settings = ScoreClientImpl::ReadSettings();
    FUZZ_CHECK(ScoreClientImpl::IsValidServerAddress(settings.host));
    FUZZ_CHECK(!settings.key.empty());
    ScoreClientImpl client;
    char digest[ScoreClientImpl::kDigestLength + 1];
    FUZZ_CHECK(client.ComputeDigest(digest, "Mele", 1234));
    FUZZ_CHECK(std::strlen(digest) == ScoreClientImpl::kDigestLength);
    const std::string query =
        client.BuildQuery("Mele", digest, 1234, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    FUZZ_CHECK(IsPlainQuery(query));
    return 0;
}
