#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace gulpo {

/// The contraptions that a challenge prescribes, handed out in order.
class ChallengeScript {
public:
    struct Step {
        int contraptionId = 0;

        /// In cells. It takes the place of the challenge's spacing after this contraption.
        std::optional<float> gap;
    };

    ChallengeScript() = default;

    /// Reads a list like "5,2.5,7", where an entry with a decimal point is the gap after the id before it. Throws
    /// `engine::Error` for an entry that is neither.
    explicit ChallengeScript(std::string_view list);

    /// Nothing once the list is used up.
    std::optional<Step> Next();

private:
    /// False for an entry that makes no sense where it stands.
    bool Read(std::string_view entry);

    std::vector<Step> _steps;
    std::size_t _next = 0;
};

} // namespace gulpo
