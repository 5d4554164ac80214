#pragma once

#include <memory>

#include "platform/scene/button.h"

namespace gulpo {

class FSpacer;

enum class OnlineButtonsTrayStates { Closed, Appearing, Open, Disappearing };

/// A dark strip that grows to the right from behind the online button. Its two buttons act only while it is open.
class OnlineButtonsTray final : public engine::Container {
public:
    OnlineButtonsTray(std::shared_ptr<engine::Button> buttonLeaderboard,
                      std::shared_ptr<engine::Button> buttonAchievents);

    /// Closes it at once.
    void Reset() { Enter(OnlineButtonsTrayStates::Closed); }

    /// From that point, where its left end stays.
    void Open(float xPos, float yPos);
    void Close();

    OnlineButtonsTrayStates state() const { return _state; }

private:
    void Update();
    void Stretch();
    void Enter(OnlineButtonsTrayStates state);

    std::shared_ptr<engine::Sprite> _background;
    std::shared_ptr<FSpacer> _spacer;
    OnlineButtonsTrayStates _state = OnlineButtonsTrayStates::Closed;
    float _progress = 0;
    engine::Vec2 _leftEnd{0, 0};
};

} // namespace gulpo
