#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/runtime/process_state.h"
#include "platform/runtime/signal.h"
#include "platform/scene/container.h"
#include "ui/buttons/button_extra.h"
#include "ui/motion/wobble.h"

namespace gulpo {

class ButtonBar;

enum class MenuStates { Opening, Open, Closing, Closed };

/// What lies on the mascot's face between runs: the button bar, the banners and the line that says how to play. It
/// reports presses, and leaves every decision to the game page.
class Menu final : public engine::Container {
public:
    using MenuEventHandler = engine::Signal<>;
    using MenuEventHandlerWithTime = engine::Signal<float>; // the seconds for which the button was held
    using MenuButtonExtraEventHandler = engine::Signal<ButtonExtra&>;

    MenuEventHandler TrailsPressed;
    MenuEventHandler StatsPressed;
    MenuEventHandler PelmoraPressed;
    MenuEventHandlerWithTime SettingsPressed;
    MenuEventHandler DailyPressed;
    MenuEventHandler ChallengesPressed;
    MenuButtonExtraEventHandler ButtonExtraPressed;

    MenuStates menuState = MenuStates::Closed;

    static Menu& instance() { return engine::Singleton<Menu>::Get(); }

    Menu();

    /// Closing drops the banners.
    void Open(bool instant);
    void Close(bool instant);

    /// Gets out of the picture, and comes back.
    void PrepSharing();
    void EndSharing();

    /// Also drops the banners and the last run's result, whose texts are in the old language.
    void RefreshLanguage();

    /// In place of the last run's result.
    void ShowLogo();

    void UpdateButtons();
    void UpdateDailyChallengeButton();
    void UpdateChallengeButton();
    void StopShines();

    /// Lets the daily button speak.
    void ShowDialyMessage(std::string_view message, float delay, float showTime);

    // The banners, in menu_banners.cpp. One that is added appears when the menu next opens.
    void AddExtraButton(ButtonExtraTypes type, int amount = 0);
    bool HasExtraButton(ButtonExtraTypes type) const { return FindExtraButton(type) != nullptr; }
    int extraButtonCount() const { return static_cast<int>(_activeExtraButtons.size()); }

    /// These act on the first banner of that type, if there is one.
    void RemoveExtraButton(ButtonExtraTypes type);
    void ReplaceExtraButton(ButtonExtraTypes typeToReplace, ButtonExtraTypes newType, int amount);

    /// Drops every banner at once.
    void Reset();

    /// Pays the diamonds, and throws them from the reward's banner.
    void GiveVideoGift(int amount);
    void SpawnDiamonds(float xPos, float yPos, int amount);

private:
    void AddButtonBar();
    void AddTapLabel();

    void Update();
    void UpdateState();
    void UpdateTapLabel();
    void PutAwayTrimmings();
    void SlideBar(float fromX, float toX);
    void TweenBar(float fromX, float toX, float delay);

    std::shared_ptr<ButtonExtra> FindExtraButton(ButtonExtraTypes type) const;
    void Offer(const std::shared_ptr<ButtonExtra>& button);
    void Withdraw(ButtonExtra& button);
    void ArrangeExtraButtons();
    void SettleRewardShare();

    /// One after another; returns when the next one would be due.
    float OpenExtraButtons(float firstDelay);

    std::shared_ptr<ButtonBar> _buttonBar;
    float _buttonsOpenX = 0;
    float _buttonsCloseX = 0;
    float _progress = 0; // of the bar's slide
    float _challengeButtonTimer = 0;

    std::shared_ptr<QVLabel> _labelTap;
    AttentionWobble _tapWobble;

    std::shared_ptr<FSpacer> _extraButtonSpacer;
    std::vector<std::shared_ptr<ButtonExtra>> _activeExtraButtons;
};

} // namespace gulpo
