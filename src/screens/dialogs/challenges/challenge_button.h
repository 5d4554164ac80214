#pragma once

#include <memory>
#include <string_view>

#include "ui/buttons/f_button_scale.h"

namespace gulpo {

class QVLabel;
struct ChallengeInfo;

/// One cell of the challenges grid.
class ChallengeButton final : public FButtonScale {
public:
    static constexpr engine::Color unlockedColor = engine::ColorFromHex(0xF6F6BC);
    static constexpr engine::Color clearedColor = engine::ColorFromHex(0xF27F00);

    enum class Look { Locked, Unlockable, Playable, Cleared };

    /// Null in a cell past the end of the set.
    std::shared_ptr<ChallengeInfo> challengeInfo;

    explicit ChallengeButton(int number);

    void SetLook(Look look);
    void SetText(std::string_view text, float scale, const engine::Color& color);

    /// Above the other cells, those of other rows too.
    void BringToFront();

private:
    int _number;
    std::shared_ptr<QVLabel> _labelNr;
};

} // namespace gulpo
