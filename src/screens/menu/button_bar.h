#pragma once

#include <memory>
#include <vector>

#include "platform/scene/container.h"

namespace gulpo {

class ButtonDate;
class ButtonShine;
class FButtonScale;
class FSpacer;
class OnlineButtonsTray;
class QVLabel;

/// The column of buttons in the menu's top left corner. The top one folds five more out and in, which pushes the daily
/// and challenges buttons down. The bar handles the online buttons itself, and leaves the rest to the menu.
class ButtonBar final : public engine::Container {
public:
    std::shared_ptr<FButtonScale> buttonTrails;
    std::shared_ptr<FButtonScale> buttonStats;
    std::shared_ptr<FButtonScale> buttonOnline;
    std::shared_ptr<FButtonScale> buttonPelmora;
    std::shared_ptr<FButtonScale> buttonSettings;

    std::shared_ptr<OnlineButtonsTray> onlineButtonsTray;
    std::shared_ptr<FButtonScale> buttonLeaderboards;
    std::shared_ptr<FButtonScale> buttonAchievements;

    /// Off the screen until the player has played once.
    std::shared_ptr<ButtonDate> buttonDaily;
    std::shared_ptr<ButtonShine> buttonChallenges;
    std::shared_ptr<QVLabel> labelChallengeProgress;

    ButtonBar();

    float width() const;
    void PositionButtons();

    /// Folds the bar at once.
    void Close();

private:
    void AddSubButtons();
    void AddOnlineTray();
    void AddChallengeButtons();

    void Update();
    void HandleMenuReleased();
    void HandleOnlineReleased();
    void Fold();

    std::shared_ptr<FButtonScale> _buttonMenu;
    std::vector<std::shared_ptr<FButtonScale>> _subButtons;
    std::shared_ptr<FSpacer> _challengeProgressSpacer;

    float _buttonSpacing = 0;
    float _openProgress = 0; // 0 is folded
    float _openDest = 0;
};

} // namespace gulpo
