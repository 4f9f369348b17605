// DetailMeters.cpp: the bars' pictures and their slice arithmetic.
#include "screens/DetailMeters.h"

#include "core/GameState.h"
#include "framework/Display.h"
#include "framework/Image.h"

namespace {

// Draws a villager's bars by repeating a 16-pixel picture. One shared object, made on the first
// Instance call, owns the pictures until DestroyInstance; pointers to it must not be kept beyond
// that.
DetailMeters* g_meters = nullptr;

constexpr int kSliceWidth = 16;
constexpr int kBarLeft = 462;
// The rows of the skill bars, for types 3..7.
constexpr int kSkillRowY[] = {223, 265, 308, 351, 392};
constexpr int kHealthSliceY = 94;
constexpr int kBulbX = 417;
constexpr int kBulbY = 88;

}  // namespace

DetailMeters* DetailMeters::Instance() {
    if (!g_meters) g_meters = new DetailMeters();
    return g_meters;
}

void DetailMeters::DestroyInstance() {
    delete g_meters;
    g_meters = nullptr;
}

DetailMeters::DetailMeters()
    : display_(Display::Get()),
      gameState_(GameState::Instance()),
      skillSlice_(new Image("StatusBarSliceB.png")),
      healthSlice_(new Image("StatusBarSliceR.png")),
      healthBulb_(new Image("healthBarbulb.png")) {}

DetailMeters::~DetailMeters() {
    delete skillSlice_;
    delete healthSlice_;
    delete healthBulb_;
}

void DetailMeters::DrawMeter(int type, int value) {
    display_ = Display::Get();
    if (!display_) return;
    if (value < 0) value = 0;
    if (value > 100) value = 100;
    // Scales 0..100 to 0..256 pixels and rounds down to whole slices: 50 gives 128 and 8 slices,
    // 100 gives 16, and 6 gives 15 pixels and no slice.
    const int scaled = value * 256 / 100;
    const int slices = scaled / kSliceWidth;
    if (type >= MeterType::Farming && type <= MeterType::Breeding) {
        // The range check above keeps the index within 0..4; the table has to follow the order of
        // the MeterType values.
        const int y = kSkillRowY[type - MeterType::Farming];
        for (int i = 0; i < slices; ++i) display_->DrawImage(skillSlice_, kBarLeft + kSliceWidth * i, y);
    } else if (type == MeterType::Health) {
        // A little health still shows the bulb, so a dying villager is not drawn as dead.
        if (scaled > 0) display_->DrawImage(healthBulb_, kBulbX, kBulbY);
        for (int i = 0; i < slices; ++i)
            display_->DrawImage(healthSlice_, kBarLeft + kSliceWidth * i, kHealthSliceY);
    }
}
