#include "contraptions/daily/daily_challenge_data.h"

#include "core/records/record_fields.h"

namespace gulpo {

// November and December spill into the year, and so share their seeds with the next January and February.
int DailyChallengeData::GetSeed() const {
    return date.year() * 1000 + date.month() * 100 + date.day();
}

void DailyChallengeData::Describe(RecordFields& fields) {
    fields.Field("date", date);
    fields.Count("attempts", attempts);
    fields.Count("record", record);
}

} // namespace gulpo
