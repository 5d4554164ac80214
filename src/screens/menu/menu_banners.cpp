/*
 * Keeps the menu's banners in two places: _extraButtonSpacer holds them as children in the scene,
 * and _activeExtraButtons lists those still on offer. Offer lists a banner and passes its presses
 * on, Withdraw takes it off the list but leaves it in the column, and Reset empties both. The
 * reward for sharing is settled here too, by swapping one banner for another and paying out.
 */
#include <algorithm>

#include "core/math/qv_random.h"
#include "core/records/stats.h"
#include "core/text/defines.h"
#include "platform/scene/tween.h"
#include "screens/mascot/monster.h"
#include "screens/menu/button_bar.h"
#include "screens/menu/menu.h"
#include "services/sharing/social_manager.h"
#include "ui/motion/burst.h"

namespace gulpo {
namespace {

constexpr float BANNER_STAGGER = 0.25f;
constexpr float WITHDRAW_TIME = 0.1f;
constexpr int MAX_TILT = 3; // degrees

} // namespace

void Menu::AddExtraButton(ButtonExtraTypes type, int amount) {
    Offer(_extraButtonSpacer->Add<ButtonExtra>(type, amount));
}

void Menu::RemoveExtraButton(ButtonExtraTypes type) {
    if (const auto button = FindExtraButton(type)) {
        Withdraw(*button);
    }
}

void Menu::ReplaceExtraButton(ButtonExtraTypes typeToReplace, ButtonExtraTypes newType, int amount) {
    // This copy of the pointer keeps the old banner alive while it is taken off the list below.
    if (const auto old = FindExtraButton(typeToReplace)) {
        const auto button = _extraButtonSpacer->AddStatic<ButtonExtra>(newType, amount);
        // Placed by hand on the old banner's spot, so the rest of the column needn't move.
        button->SetPosition(old->position());
        button->Open(/*instant=*/false, BANNER_STAGGER);
        Offer(button);
        Withdraw(*old);
    }
}

void Menu::Reset() {
    _extraButtonSpacer->RemoveAllChildren();
    _activeExtraButtons.clear();
}

std::shared_ptr<ButtonExtra> Menu::FindExtraButton(ButtonExtraTypes type) const {
    const auto found = std::ranges::find(_activeExtraButtons, type, &ButtonExtra::buttonExtraType);
    return found == _activeExtraButtons.end() ? nullptr : *found;
}

void Menu::Offer(const std::shared_ptr<ButtonExtra>& button) {
    // The limit is the bar's right side in its open position, wherever the bar is now: with a
    // screen of 400 and a bar of 100, -150 + 50 = -100.
    button->KeepContentRightOf(_buttonsOpenX + _buttonBar->width() / 2); // banners pass behind the bar
    _activeExtraButtons.push_back(button);
    button->ButtonExtraPressed.Connect(this, [this](ButtonExtra& pressed) { ButtonExtraPressed.Emit(pressed); });
}

/// The banner stays in the column, flat, so that the others keep their places.
void Menu::Withdraw(ButtonExtra& button) {
    // The banner stays in the scene while it flattens, and could otherwise still report a press.
    button.ButtonExtraPressed.Disconnect(this);
    engine::Tween(button, engine::TweenProperty::ScaleY, 0, WITHDRAW_TIME);
    // This shifts the list, so don't call Withdraw from a loop that iterates over it.
    std::erase_if(_activeExtraButtons, [&button](const auto& offered) { return offered.get() == &button; });
}

void Menu::ArrangeExtraButtons() {
    if (!_activeExtraButtons.empty()) {
        _extraButtonSpacer->UpdatePositions();
        _extraButtonSpacer->SetY(Monster::instance().extraButtonY());
        _extraButtonSpacer->SetRotation(static_cast<float>(QVRandom::Range(-MAX_TILT, MAX_TILT)));
    }
}

float Menu::OpenExtraButtons(float firstDelay) {
    // Three banners with a first delay of 0.75 open at 0.75, 1 and 1.25 seconds, and 1.5 is
    // returned. Without banners, the first delay comes back unchanged.
    float delay = firstDelay;
    for (const auto& button : _activeExtraButtons) {
        button->Open(/*instant=*/false, delay);
        delay += BANNER_STAGGER;
    }
    return delay;
}

void Menu::SettleRewardShare() {
    if (HasExtraButton(ButtonExtraTypes::ShareWithReward) &&
        SocialManager::instance().shareResult == ShareResult::Succes) {
        // The swap comes first, so that the gift finds a reward banner to throw its diamonds from.
        // It also removes the share banner, so a second call can't pay again.
        ReplaceExtraButton(ButtonExtraTypes::ShareWithReward, ButtonExtraTypes::VideoReward,
                           Defines::DIAMONDS_PER_SHARE);
        GiveVideoGift(Defines::DIAMONDS_PER_SHARE);
    } else {
        RemoveExtraButton(ButtonExtraTypes::ShareWithReward);
    }
}

void Menu::GiveVideoGift(int amount) {
    // Without a reward banner the diamonds start from the column's origin; with several, the last
    // one listed counts.
    engine::Vec2 origin{0, 0};
    for (const auto& button : _activeExtraButtons) {
        if (button->buttonExtraType() == ButtonExtraTypes::VideoReward) {
            origin = button->position();
        }
    }
    // Paid and saved before the burst starts, so the balance doesn't depend on the animation.
    Stats::instance().diamondsBalance += amount;
    Stats::Save();
    SpawnDiamonds(origin.x, origin.y, amount);
}

void Menu::SpawnDiamonds(float xPos, float yPos, int amount) {
    const ButtonExtra* first = _activeExtraButtons.empty() ? nullptr : _activeExtraButtons.front().get();
    BurstDiamonds(*_extraButtonSpacer, {xPos, yPos}, amount, first);
}

} // namespace gulpo
