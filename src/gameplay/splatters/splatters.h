#pragma once

#include <vector>

#include "core/vocabulary/game_modes.h"
#include "platform/runtime/process_state.h"
#include "platform/storage/date_time.h"

namespace gulpo {

class RecordFields;

/// Where a run ended in a bite.
struct Splatter {
    static constexpr int FIRST_TYPE = 1;
    static constexpr int LAST_TYPE = 6;
    static constexpr int NO_CHALLENGE = -1;
    static constexpr float FRESH_ALPHA = 0.7f;

    float x = 0;
    float y = 0;
    float rotation = 0;
    float size = 0;
    float alpha = 0;
    int type = 0; // its picture: 1 and 2 are small, 3 and 4 big, 5 and 6 drips
    engine::DateTime createdOn;
    GameModes gameMode = GameModes::Normal;
    int challengeNr = 0;

    void Describe(RecordFields& fields);
};

/// The saved record of recent splatters, which later runs of the same mode pass by.
class Splatters {
public:
    /// The oldest first.
    std::vector<Splatter> splatters;

    static Splatters& instance() { return engine::Singleton<Splatters>::Get(); }

    static void Load();
    static void Save();

    /// Empties the record and saves it.
    static void Reset();

    /// Makes room, when the record is full, by dropping the oldest.
    void AddSplatter(float x, float y, float rotation, float size, float alpha, int type, GameModes gameMode,
                     int challengeNr);
    void RemoveOldestSplatter();

    /// Fades each splatter by its age, and drops those that have all but gone.
    void AgeSplatters();

    void Describe(RecordFields& fields);
};

} // namespace gulpo
