#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "screens/dialogs/common/sharing_dialog.h"

namespace gulpo {

/// The player's medals, recent scores and statistics, as they stood when the dialog was made.
class DialogStats final : public SharingDialog {
public:
    DialogStats();

    /// Adds a line with one text flush left and one flush right, and returns the right one. A button goes after the
    /// left text.
    static std::shared_ptr<QVLabel> AddLineToSpacer(FSpacer& spacer, std::string_view left, std::string_view right,
                                                    float lineWidth,
                                                    const std::shared_ptr<engine::Button>& button = nullptr);

protected:
    std::string ShareText() const override;
    void StartSharing() override { FadeControlsTo(0); }
    void EndSharing() override { FadeControlsTo(1); }

private:
    void AddMedals(float lineWidth);
    void AddGraph(float lineWidth);
    void AddStatistics(float lineWidth);
    void OpenAchievements();
    void FadeControlsTo(float alpha);

    void StartListening() { _content->SetInert(false); }
    void StopListening() { _content->SetInert(true); }

    std::shared_ptr<FButtonScale> _buttonInfo;
};

} // namespace gulpo
