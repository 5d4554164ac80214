#pragma once

#include <memory>

#include "platform/runtime/signal.h"
#include "platform/scene/button.h"
#include "ui/layout/f_spacer.h"

namespace gulpo {

/// The offer of the day's next run: two are free, the third costs diamonds, and then there are no more.
class DailyPlayButtons final : public FSpacer {
public:
    static constexpr int FREE_ATTEMPTS = 2;
    static constexpr int MAX_ATTEMPTS = 3;
    static constexpr int RETRY_PRICE = 50;

    engine::Signal<> PlayPressed;
    engine::Signal<> PaidRetryPressed;

    explicit DailyPlayButtons(int attempts);

    /// Takes the present position as its place. `screenBottom` is in its container's space.
    void Settle(float screenBottom);

    /// Slides to its place, or to below the screen.
    void SetShown(bool shown) { _buttonsProgressDest = shown ? 1 : 0; }

private:
    void AddButton(const std::shared_ptr<engine::Button>& button, engine::Signal<>& pressed);
    void Slide();

    float _buttonsPlayY = 0;
    float _buttonsHiddenY = 0;
    float _buttonsProgress = 1;
    float _buttonsProgressDest = 1;
};

} // namespace gulpo
