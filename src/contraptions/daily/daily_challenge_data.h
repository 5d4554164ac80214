#pragma once

#include "platform/storage/date_time.h"

namespace gulpo {

class RecordFields;

/// One day of the daily challenge.
struct DailyChallengeData {
    /// What every player's runs of that day start from.
    int GetSeed() const;

    void Describe(RecordFields& fields);

    /// When the entry was made, in local time. Only the calendar date counts.
    engine::DateTime date;

    int attempts = 0;

    /// The day's best score.
    int record = 0;
};

} // namespace gulpo
