// WidestVillagerName.h: the name of the two villager name lists that is widest in a font,
// for the tests of texts that show a name. Header only: the lists live in the island library,
// which the programs that use it link.
#pragma once
#include <string>

#include "framework/BitmapFont.h"
#include "island/VillagerNames.h"

inline std::string WidestVillagerName(BitmapFont& font) {
    std::string widest;
    for (const char* list : {kFemaleNames, kMaleNames}) {
        std::string name;
        for (const char* p = list; *p; ++p) {
            if (*p != ',') {
                name += *p;
                continue;
            }
            if (font.GetTextWidth(name.c_str()) > font.GetTextWidth(widest.c_str())) widest = name;
            name.clear();
        }
    }
    return widest;
}
