/*
 * Keeps the player's challenges, joining saved progress with the catalogue's parameters.
 * `_challenges` is the flat list that gets saved, and the sets are an index over the same shared
 * objects, rebuilt through `Append`. `Load` first restores the saved challenges and then has
 * `Init` lay the catalogue over them; without a usable record it starts afresh through `Reset`.
 * What `Init` changes after a successful load stays in memory until the next `Save`.
 */
#include "contraptions/challenges/challenges_data.h"

#include <algorithm>
#include <utility>

#include "contraptions/challenges/challenge_catalogue.h"
#include "core/records/record.h"
#include "core/records/require_unique.h"
#include "platform/runtime/process_state.h"
#include "platform/storage/prefs.h"

namespace gulpo {

namespace {

using Challenges = std::vector<std::shared_ptr<ChallengeInfo>>;

constexpr std::string_view KEY = "Challenges";

// The id needs to be unique only within its set, so the key joins both: "EASY 1" and "HARD 1" can
// stand side by side.
void RequireUniqueIds(const Challenges& challenges) {
    RequireUnique(challenges,
                  [](const auto& challenge) { return challenge->challengesSetId + " " + challenge->challengeId; });
}

int CountCleared(const Challenges& challenges) {
    return static_cast<int>(std::ranges::count_if(challenges, &ChallengeInfo::isCleared));
}

} // namespace

std::shared_ptr<ChallengeInfo> ChallengeSet::FindChallenge(std::string_view challengeId) const {
    const auto found = std::ranges::find(challenges, challengeId, &ChallengeInfo::challengeId);
    return found != challenges.end() ? *found : nullptr;
}

ChallengesData& ChallengesData::instance() {
    return engine::Singleton<ChallengesData>::Get();
}

void ChallengesData::Load() {
    const std::optional<Challenges> saved = LoadRecord<Challenges>(KEY, RequireUniqueIds);
    if (!saved) {
        Reset();
        return;
    }
    ChallengesData& data = instance();
    // Emptied first, or a second `Load` would append every challenge again. The object is assigned
    // in place, so references to the instance stay good, but pointers to its sets do not.
    data = ChallengesData();
    for (const auto& challenge : *saved) {
        data.Append(challenge);
    }
    data.Init();
}

void ChallengesData::Save() {
    // The sets are not saved, as `Load` can rebuild them from this list.
    SaveRecord(KEY, instance()._challenges);
}

void ChallengesData::Reset() {
    instance() = ChallengesData();
    engine::Prefs::instance().DeleteKey(KEY);
    instance().Init();
    Save();
}

// Progress survives, since entries that are already known only get new parameters. Saved
// challenges that the catalogue no longer lists stay as they are.
void ChallengesData::Init() {
    for (const ChallengeInfo& entry : ReadChallengeCatalogue()) {
        AddChallengeInfo(entry.challengesSetId, entry.challengeId, entry.length, entry.seed, entry.speed, entry.spacing,
                         entry.difficulty, entry.contraptions);
    }

    // Numbered anew each time, set after set: with three in the first set, the second begins at 3.
    // This can differ from the order of `_challenges`, where a challenge new to the first set goes
    // to the very end.
    int challengeNr = 0;
    for (const ChallengeSet& set : _challengeSets) {
        // A set is never empty, because `Append` creates it together with its first challenge.
        set.challenges.front()->unlocked = true;
        for (const auto& challenge : set.challenges) {
            challenge->challengeNr = challengeNr++;
        }
    }
}

void ChallengesData::AddChallengeInfo(const std::string& challengeSetId, const std::string& challengeId, int length,
                                      int seed, int speed, float spacing, float difficulty,
                                      std::optional<std::string> contraptions) {
    // One that is found keeps its unlocking, counts and best score. Only the parameters below are
    // replaced.
    std::shared_ptr<ChallengeInfo> challenge = GetChallengeInfo(challengeSetId, challengeId);
    if (!challenge) {
        challenge = std::make_shared<ChallengeInfo>();
        challenge->challengesSetId = challengeSetId;
        challenge->challengeId = challengeId;
        Append(challenge);
    }
    challenge->length = length;
    challenge->seed = seed;
    challenge->speed = speed;
    challenge->spacing = spacing;
    challenge->difficulty = difficulty;
    challenge->contraptions = std::move(contraptions);
}

// Every challenge has to come in through here, to keep the list, the sets and the set ids in step.
// Sets stand in the order in which their first challenge arrives.
void ChallengesData::Append(const std::shared_ptr<ChallengeInfo>& challenge) {
    _challenges.push_back(challenge);
    const std::string& setId = challenge->challengesSetId;
    const auto set = std::ranges::find(_challengeSets, setId, &ChallengeSet::challengeSetId);
    if (set != _challengeSets.end()) {
        set->challenges.push_back(challenge);
    } else {
        _challengeSets.push_back({setId, {challenge}});
        _challengeSetsIds.push_back(setId);
    }
}

// The pointer leads into a vector, so it holds only until a set is added or the data is loaded or
// reset. An unknown id gives null.
const ChallengeSet* ChallengesData::GetChallengeSet(std::string_view challengeSetId) const {
    const auto set = std::ranges::find(_challengeSets, challengeSetId, &ChallengeSet::challengeSetId);
    return set != _challengeSets.end() ? &*set : nullptr;
}

int ChallengesData::GetChallengeSetCount(std::string_view challengeSetId) const {
    const ChallengeSet* set = GetChallengeSet(challengeSetId);
    return set ? static_cast<int>(set->challenges.size()) : 0;
}

int ChallengesData::GetChallengesClearedCount(std::string_view challengeSetId) const {
    const ChallengeSet* set = GetChallengeSet(challengeSetId);
    return set ? CountCleared(set->challenges) : 0;
}

bool ChallengesData::ChallengeSetHasUnclearedChallenges(std::string_view challengeSetId) const {
    // False for an unknown set too, as both counts are then 0.
    return GetChallengesClearedCount(challengeSetId) < GetChallengeSetCount(challengeSetId);
}

std::shared_ptr<ChallengeInfo> ChallengesData::GetChallengeInfo(std::string_view challengeSetId,
                                                                std::string_view challengeId) const {
    const ChallengeSet* set = GetChallengeSet(challengeSetId);
    return set ? set->FindChallenge(challengeId) : nullptr;
}

int ChallengesData::CalculateClearPercentage() const {
    if (_challenges.empty()) {
        return 0;
    }
    const float share = static_cast<float>(CountCleared(_challenges)) / static_cast<float>(_challenges.size());
    // Rounds down, so 1 of 3 gives 33 and 199 of 200 still gives 99.
    return static_cast<int>(share * 100);
}

// Changes memory only. It lasts beyond this session only if `Save` is called afterwards.
void ChallengesData::UnlockAllChallenges() {
    for (const auto& challenge : _challenges) {
        challenge->unlocked = true;
    }
}

} // namespace gulpo
