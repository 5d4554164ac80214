/*
 * Describes how a challenge is stored in the player's record, and which stored values are
 * acceptable. The fields are described first and the rules on ids and script come after them, so
 * that in a load they judge what was just read.
 */
#include "contraptions/challenges/challenge_info.h"

#include "core/records/record_fields.h"
#include "core/utility/parse_number.h"
#include "gameplay/game/challenge_script.h"
#include "platform/runtime/error.h"

namespace gulpo {

namespace {

// Builds a script only to see whether that throws.
bool IsScript(std::string_view list) {
    try {
        const ChallengeScript script(list);
        return true;
    } catch (const engine::Error&) {
        return false;
    }
}

} // namespace

int ChallengeInfo::number() const {
    // An id that is not a number counts as 0.
    return ParseInt(challengeId).value_or(0);
}

void ChallengeInfo::Describe(RecordFields& fields) {
    fields.Field("challengesSetId", challengesSetId);
    fields.Field("challengeId", challengeId);
    fields.Field("challengeNr", challengeNr);
    fields.Field("unlocked", unlocked);
    fields.Count("attemptCount", attemptCount);
    fields.Count("clearCount", clearCount);
    fields.Count("bestScore", bestScore);
    fields.Count("length", length);
    // Both this and the speed may be negative: the catalogue gives -1 where an entry leaves them
    // out.
    fields.Field("seed", seed);
    fields.Field("speed", speed);
    fields.Count("spacing", spacing);
    fields.Count("difficulty", difficulty);
    fields.Field("contraptions", contraptions);

    fields.Require(!challengesSetId.empty(), "a challenge has no set");
    fields.Require(ParseInt(challengeId).has_value(), "a challenge's id is not a number");

    // One that has left the catalogue is still played as it was saved.
    fields.Require(IsScript(contraptions.value_or("")), "a challenge's contraptions cannot be read");
}

} // namespace gulpo
