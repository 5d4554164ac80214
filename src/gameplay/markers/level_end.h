#pragma once

#include <string_view>

#include "gameplay/markers/marker_line.h"

namespace engine {
class Label;
}

namespace gulpo {

class QVLabel;

/// The line between two levels, or a challenge's finish line.
class LevelEnd final : public MarkerLine {
public:
    LevelEnd();

    /// A text of digits is shown in the score font, any other in the text font.
    void SetupLevelEnd(float y, LineListener& game, std::string_view text, int levelNr);

    /// The level that ends here.
    int levelNr() const { return _levelNr; }

private:
    bool TryPass(LineListener& game) override;
    void HandleEnteredScreen(LineListener& game) override { game.LevelEndEnteredScreen(*this); }
    void SetLabelColor(const engine::Color& color) override;

    template <class Label>
    void ShowLabel(const std::shared_ptr<Label>& label, const std::shared_ptr<Label>& shadow, std::string_view text);

    std::shared_ptr<FSpacer> _labelSpacer;
    std::shared_ptr<engine::Label> _label;
    std::shared_ptr<engine::Label> _labelShadow;
    std::shared_ptr<QVLabel> _labelText;
    std::shared_ptr<QVLabel> _labelShadowText;
    int _levelNr = 0;
};

} // namespace gulpo
