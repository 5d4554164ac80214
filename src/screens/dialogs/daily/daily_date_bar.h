#pragma once

#include <memory>

#include "platform/runtime/signal.h"
#include "ui/layout/f_spacer.h"

namespace engine {
class DateTime;
}

namespace gulpo {

class ButtonDate;

/// Five days in a row, with a pointer under the chosen one. Earlier days can be chosen only if they have a score.
class DailyDateBar final : public FSpacer {
public:
    engine::Signal<> DateChosen;

    /// Ends with that day, which starts out chosen.
    explicit DailyDateBar(const engine::DateTime& lastDay);

    const ButtonDate& activeDateButton() const { return *_activeDateButton; }

    void MovePointerToX(float newX);

private:
    ButtonDate& AddDate(const engine::DateTime& date, bool alwaysEnabled);
    void HandleDateButtonReleased(ButtonDate& button);
    void UpdatePointer();

    ButtonDate* _activeDateButton = nullptr;
    std::shared_ptr<engine::Sprite> _pointer;
    bool _pointerMoving = false;
    float _pointerProgress = 0;
    float _pointerStartX = 0;
    float _pointerEndX = 0;
};

} // namespace gulpo
