#pragma once
// The raw string table behind MlLoadString: one row per id with its English and German text
// as UTF-8, nullptr where the id has no text in that language. Use strings.h instead.

namespace orpa {

struct StringRow {
    const char* english;
    const char* german;
};

// Row of a string id, nullptr outside 1..kMaxStringId and kFirstOwnStringId..kLastOwnStringId.
const StringRow* StringTableRow(int id);

}  // namespace orpa
