#pragma once

#include <array>
#include <ostream>
#include <string_view>

namespace gulpo::test {

/// One of the game's saved records, with a number in it that the game only changes when it is played.
struct SavedRecord {
    const char* key;

    /// Sets that number, which is 0 for a new player, and saves the record as the game does.
    void (*saveMark)(int mark);

    /// That number in the record that the game has loaded.
    int (*mark)();

    /// Whether the game would take that text for this record.
    bool (*accepts)(std::string_view json);
};

inline void PrintTo(const SavedRecord& record, std::ostream* stream) {
    *stream << record.key;
}

extern const std::array<SavedRecord, 8> SAVED_RECORDS;

} // namespace gulpo::test
