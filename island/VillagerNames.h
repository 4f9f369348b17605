// VillagerNames.h: the compiled-in name lists and taste words of the villagers.
#pragma once

// 101 names each, every one followed by a comma; entry 0 is never chosen.
extern const char kFemaleNames[];
extern const char kMaleNames[];
// The 47 taste words, separated by a comma and a blank, no comma after the last.
extern const char kTasteWords[];
