// TextId.h: the numeric key of a text in the text table.
#pragma once
#include <cstdint>

// Texts are named by number throughout the game ("text 383"); the table answers every id in
// 0..kTextIdLimit - 1, with "Unknown String Id!!!!" for the ids it holds no text for.
using TextId = int32_t;

inline constexpr TextId kTextIdLimit = 455;
