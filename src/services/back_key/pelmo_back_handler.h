#pragma once

#include <functional>
#include <vector>

#include "platform/runtime/component.h"

namespace gulpo {

/// Gives the back key its meaning. Whatever is open on top of the game keeps a closing handler here, and the key runs
/// the newest. With nothing open, it sends the game to the background.
class PelmoBackHandler final : public engine::Component {
public:
    /// Only for the log.
    enum class State { BOOT_BASE, TITLE_SCREEN, OVERLAY_POPUP, GAME_SCREEN, MORE_GAMES };

    using BackDelegate = std::function<void()>;

    /// Names one handler. No two are the same, and none is `NO_TICKET`.
    using Ticket = int;
    static constexpr Ticket NO_TICKET = 0;

    /// The start scene's component; throws `engine::Error` when there is none.
    static PelmoBackHandler& Instance();

    /// The handler stays until it is popped or removed, however often it runs.
    static Ticket SetStateWithDelegate(State state, BackDelegate delegit);

    /// Takes out the newest handler, if there is one.
    static void PopStack();

    /// Takes out that handler wherever it is. Harmless when it is gone already, and while the game shuts down.
    static void Remove(Ticket ticket);

    /// The state that was pushed last; taking out a handler does not change it.
    static State GetState();

    ~PelmoBackHandler() override;

    void Awake() override;
    void Update() override;

private:
    struct Entry {
        Ticket ticket;
        BackDelegate handler;
    };

    void SetState(State state);

    static PelmoBackHandler* _instance;

    State _state = State::BOOT_BASE;
    std::vector<Entry> _delegateStack;
    Ticket _lastTicket = NO_TICKET;
};

} // namespace gulpo
