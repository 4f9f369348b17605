// TextTable.cpp: the lookup of texts by id and the life of the interface font.
#include "core/TextTable.h"

#include "framework/ArialBoldFont.h"

namespace {
TextTable* g_instance = nullptr;
}

TextTable* TextTable::Instance() {
    if (!g_instance) g_instance = new TextTable();
    return g_instance;
}

void TextTable::DestroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

bool TextTable::Exists() { return g_instance != nullptr; }

TextTable::~TextTable() { delete uiFont; }

void TextTable::CreateFont() {
    if (!uiFont) uiFont = new ArialBoldFont();
}

const char* TextTable::Find(TextId id) const {
    if (id < 0 || id >= kTextIdLimit) return kUnknownText;
    // A plain walk in table order: the first record of an id wins, which is what keeps
    // "Tech Points " ahead of the second record of id 43. The table holds only English,
    // so both language settings read the English column.
    for (size_t i = 0; i < kTextRecordCount; ++i) {
        if (kTextRecords[i].id == id) return kTextRecords[i].english;
    }
    return kUnknownText;
}
