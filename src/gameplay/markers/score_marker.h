#pragma once

#include <string_view>

#include "gameplay/markers/marker_line.h"

namespace gulpo {

class QVLabel;

/// A line at a score that the player knows, such as their record.
class ScoreMarker final : public MarkerLine {
public:
    ScoreMarker();

    void SetupScoreMarker(float y, LineListener& game, std::string_view text);

private:
    bool TryPass(LineListener& game) override;
    void SetLabelColor(const engine::Color& color) override;

    std::shared_ptr<QVLabel> _label;
    std::shared_ptr<QVLabel> _labelShadow;
};

} // namespace gulpo
