#include "contraptions/challenges/challenge_info.h"

#include "core/records/record_fields.h"
#include "core/utility/parse_number.h"

namespace gulpo {

int ChallengeInfo::number() const {
    return ParseInt(challengeId).value_or(0);
}

void ChallengeInfo::Describe(RecordFields& fields) {
    fields.Field("challengesSetId", challengesSetId);
    fields.Field("challengeId", challengeId);
    fields.Field("challengeNr", challengeNr);
    fields.Field("unlocked", unlocked);
    fields.Field("attemptCount", attemptCount);
    fields.Field("clearCount", clearCount);
    fields.Field("bestScore", bestScore);
    fields.Field("length", length);
    fields.Field("seed", seed);
    fields.Field("speed", speed);
    fields.Field("spacing", spacing);
    fields.Field("difficulty", difficulty);
    fields.Field("contraptions", contraptions);

    fields.Require(!challengesSetId.empty(), "a challenge has no set");
    fields.Require(ParseInt(challengeId).has_value(), "a challenge's id is not a number");
}

} // namespace gulpo
