#pragma once

#include <memory>
#include <string_view>

#include "core/vocabulary/game_modes.h"
#include "ui/layout/f_spacer.h"

namespace gulpo {

class QVLabel;

/// The verdict under the score: the record that the run has broken, the best score, or how the challenge went.
class RecordLine final : public FSpacer {
public:
    explicit RecordLine(float maxWidth);

    /// Fades in the verdict on the run that has just ended.
    void Show(GameModes mode, float delay);
    void Hide();

private:
    void SetRecordLabelNormal();
    void SetRecordLabelDaily();
    void SetRecordLabelChallenge();
    void SetText(std::string_view text);
    void FitRecordLabel();
    void Pulse();

    float _maxWidth;
    std::shared_ptr<QVLabel> _recordLabel; // null while hidden
    float _recordLabelScale = 1;
    bool _colorshiftRecordLabel = false;
    float _colorShiftProgress = 0; // radians
};

} // namespace gulpo
