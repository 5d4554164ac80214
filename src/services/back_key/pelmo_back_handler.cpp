/*
 * Runs the newest closing handler when the back key is released. SetStateWithDelegate pushes a
 * handler and returns the ticket by which Remove finds it, even under later ones, while PopStack
 * takes whatever is on top. The static functions reach the component through _instance, which
 * Awake sets and the destructor clears.
 */
#include "services/back_key/pelmo_back_handler.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/device/device.h"
#include "platform/device/input.h"
#include "platform/runtime/error.h"
#include "platform/runtime/log.h"
#include "platform/runtime/process_state.h"

namespace gulpo {
namespace {

std::string_view NameOf(PelmoBackHandler::State state) {
    // The names must follow the order of the enum, whose value is the index; a state beyond the
    // last name makes at() throw.
    static constexpr std::array<std::string_view, 5> NAMES{"BOOT_BASE", "TITLE_SCREEN", "OVERLAY_POPUP", "GAME_SCREEN",
                                                           "MORE_GAMES"};
    return NAMES.at(static_cast<std::size_t>(state));
}

} // namespace

PelmoBackHandler* PelmoBackHandler::_instance = engine::Resettable(_instance);

PelmoBackHandler& PelmoBackHandler::Instance() {
    if (!_instance) {
        throw engine::Error("The start scene has no back-key handler");
    }
    return *_instance;
}

PelmoBackHandler::Ticket PelmoBackHandler::SetStateWithDelegate(State state, BackDelegate delegit) {
    PelmoBackHandler& self = Instance();
    self.SetState(state);
    // Counting up before use makes the first ticket 1, which keeps 0 free for NO_TICKET. Removal
    // does not give numbers back.
    self._delegateStack.push_back({++self._lastTicket, std::move(delegit)});
    return self._lastTicket;
}

void PelmoBackHandler::PopStack() {
    if (auto& stack = Instance()._delegateStack; !stack.empty()) {
        stack.pop_back();
    }
}

void PelmoBackHandler::Remove(Ticket ticket) {
    // Tests the pointer itself, because Instance() would throw once the component is gone.
    if (_instance) {
        std::erase_if(_instance->_delegateStack, [ticket](const Entry& entry) { return entry.ticket == ticket; });
    }
}

PelmoBackHandler::State PelmoBackHandler::GetState() {
    return Instance()._state;
}

PelmoBackHandler::~PelmoBackHandler() {
    // Awake keeps the first component that registers, so a second one must not clear the pointer
    // when it is destroyed.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void PelmoBackHandler::Awake() {
    engine::Log("********PelmoBackHandler Init");
    if (!_instance) {
        _instance = this;
    }
    SetState(State::BOOT_BASE);
}

void PelmoBackHandler::Update() {
    if (!engine::Input::instance().backKeyReleased()) {
        return;
    }
    if (_delegateStack.empty()) {
        engine::Device::instance().MoveTaskToBack();
        return;
    }
    // An entry with an empty delegate still uses up the key: nothing is called, and the game does
    // not go to the background.
    engine::Log("********PelmoBackHandler back pressed");
    // A copy, because a handler usually takes itself off the stack.
    if (const BackDelegate handler = _delegateStack.back().handler) {
        handler();
    }
    engine::Log("Final State: {}", NameOf(_state));
}

void PelmoBackHandler::SetState(State state) {
    engine::Log("PelmobackHandler setSate: {}", NameOf(state));
    _state = state;
}

} // namespace gulpo
