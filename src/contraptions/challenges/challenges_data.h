#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contraptions/challenges/challenge_info.h"

namespace gulpo {

/// One page of the challenges dialog.
struct ChallengeSet {
    /// Null when the set has no such challenge.
    std::shared_ptr<ChallengeInfo> FindChallenge(std::string_view challengeId) const;

    std::string challengeSetId;
    std::vector<std::shared_ptr<ChallengeInfo>> challenges;
};

/// Every challenge. The catalogue is merged over the saved record, so a new catalogue changes parameters and adds
/// challenges without losing progress. Challenges are shared, since the one being played may outlive a `Reset`.
class ChallengesData {
public:
    static ChallengesData& instance();

    /// Without a usable record, this is `Reset`.
    static void Load();
    static void Save();

    /// Forgets all progress, and saves.
    static void Reset();

    /// Merges the catalogue, unlocks the first challenge of each set and numbers them all. Throws `engine::Error`,
    /// naming the entry, for a malformed catalogue.
    void Init();

    /// Sets a challenge's parameters and keeps its progress. A new challenge or set goes last.
    void AddChallengeInfo(const std::string& challengeSetId, const std::string& challengeId, int length, int seed,
                          int speed, float spacing, float difficulty, std::optional<std::string> contraptions);

    /// In page order.
    const std::vector<std::string>& challengeSetsIds() const { return _challengeSetsIds; }

    /// An unknown id gives null, 0 or false. A set is valid until the next `Load`, `Reset` or `AddChallengeInfo`.
    const ChallengeSet* GetChallengeSet(std::string_view challengeSetId) const;
    int GetChallengeSetCount(std::string_view challengeSetId) const;
    int GetChallengesClearedCount(std::string_view challengeSetId) const;
    bool ChallengeSetHasUnclearedChallenges(std::string_view challengeSetId) const;
    std::shared_ptr<ChallengeInfo> GetChallengeInfo(std::string_view challengeSetId,
                                                    std::string_view challengeId) const;

    /// The part of all challenges that is cleared, rounded down.
    int CalculateClearPercentage() const;

    /// The caller saves.
    void UnlockAllChallenges();

private:
    /// Adds a challenge that is not there yet.
    void Append(const std::shared_ptr<ChallengeInfo>& challenge);

    std::vector<std::shared_ptr<ChallengeInfo>> _challenges; // in the order first seen; this is what is saved
    std::vector<ChallengeSet> _challengeSets;
    std::vector<std::string> _challengeSetsIds;
};

} // namespace gulpo
