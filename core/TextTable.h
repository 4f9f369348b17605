// TextTable.h: every text the game shows, looked up by its numeric id, and the interface
// font the texts are drawn in.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/TextId.h"

class ArialBoldFont;

// One text of the compiled-in table. Only the English column is kept.
struct TextRecord {
    TextId id;
    const char* english;
};

// The table in its fixed order (not sorted by id; id 43 has two records and the first wins).
extern const TextRecord kTextRecords[];
extern const size_t kTextRecordCount;

class TextTable {
public:
    static TextTable* Instance();
    static void DestroyInstance();
    static bool Exists();

    // Creates the interface font (uiFont); the game controller calls it once at start-up.
    void CreateFont();

    // The text of an id in the current language; never null. The pointer stays valid and
    // unchanged for the whole run; callers neither free nor change it.
    const char* GetText(TextId id) const { return Find(id); }
    const char* Find(TextId id) const;

    static constexpr const char* kUnknownText = "Unknown String Id!!!!";

    ArialBoldFont* uiFont = nullptr;  // owned; none until CreateFont
    int language = 0;                 // 0 English, 1 German; nothing changes it

private:
    TextTable() = default;
    ~TextTable();
    TextTable(const TextTable&) = delete;
    TextTable& operator=(const TextTable&) = delete;
};
