#pragma once

#include <vector>

#include "contraptions/challenges/challenge_info.h"

namespace gulpo {

/// The ids and parameters of every challenge in the asset "Data/Challenges", in its order:
///
///     {"ChallengesSets": {"EASY": {"1": {"length": "40", "seed": "7", "contraptions": "0,2.5,6"}, ...}, ...}}
///
/// Every value is a string, and may be left out. Throws `engine::Error`, naming the entry, when one is malformed.
std::vector<ChallengeInfo> ReadChallengeCatalogue();

} // namespace gulpo
