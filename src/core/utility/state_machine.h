#pragma once

#include <functional>
#include <vector>

namespace gulpo {

/// A table of actions by state and event, both of them enumerations or integers that count from 0. It starts in the
/// first state and never leaves a state by itself: the actions do that.
template <class State = int, class Event = int>
class StateMachine {
public:
    using Action = std::function<void()>;

    StateMachine(int numberOfStates, int numberOfEvents)
        : _nrOfEvents(numberOfEvents), _actions(numberOfStates * numberOfEvents) {}

    State state() const { return _state; }
    void SetState(State state) { _state = state; }

    /// Replaces any earlier action for that event in that state.
    void AddEventHandler(Event forEvent, State inState, const Action& action) { ActionFor(forEvent, inState) = action; }

    /// Runs the current state's action for the event, if it has one.
    void HandleEvent(Event theEvent) {
        if (const Action& action = ActionFor(theEvent, _state)) {
            action();
        }
    }

private:
    Action& ActionFor(Event event, State state) {
        return _actions.at(static_cast<int>(event) + static_cast<int>(state) * _nrOfEvents);
    }

    int _nrOfEvents;
    std::vector<Action> _actions;
    State _state{};
};

} // namespace gulpo
