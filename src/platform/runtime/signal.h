#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/trackable.h"

namespace engine {

/// An event. Handlers run in the order they were connected, and may connect, disconnect or destroy anything while it
/// fires; one connected meanwhile first runs the next time.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { DisconnectAll(); }

    /// `handler` is a method of the subscriber or any callable, and takes either all of the arguments or none.
    /// The connection ends with the subscriber.
    template <class Subscriber, class Handler>
    void Connect(Subscriber* subscriber, Handler handler) {
        auto slots = _slots ? std::make_shared<Slots>(*_slots) : std::make_shared<Slots>();
        std::erase_if(*slots, [](const auto& slot) { return slot->lifetime.expired(); });
        slots->push_back(
            std::make_shared<Slot>(Slot{subscriber, subscriber->lifetime(), Bind(subscriber, std::move(handler))}));
        _slots = std::move(slots);
    }

    /// Ends every connection of that subscriber.
    void Disconnect(const Trackable* subscriber) {
        ForEachSlot([subscriber](Slot& slot) {
            if (slot.subscriber == subscriber) {
                slot.lifetime.reset();
            }
        });
    }

    void DisconnectAll() {
        ForEachSlot([](Slot& slot) { slot.lifetime.reset(); });
    }

    bool hasSubscribers() const {
        bool any = false;
        ForEachSlot([&any](Slot&) { any = true; });
        return any;
    }

    void Emit(Args... args) const {
        ForEachSlot([&](Slot& slot) { slot.handler(args...); });
    }

private:
    struct Slot {
        const Trackable* subscriber;
        Lifetime lifetime;
        std::function<void(Args...)> handler;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    template <class Subscriber, class Handler>
    static std::function<void(Args...)> Bind(Subscriber* subscriber, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            return Bind(subscriber, std::bind_front(handler, subscriber));
        } else if constexpr (std::is_invocable_v<Handler&, Args...>) {
            return handler;
        } else {
            return [handler = std::move(handler)](Args...) mutable { handler(); };
        }
    }

    /// Visits the live slots. A list is never changed once it is shared, so holding it is all that a walk needs.
    template <class Visitor>
    void ForEachSlot(Visitor visit) const {
        if (const auto slots = _slots) {
            for (const auto& slot : *slots) {
                if (!slot->lifetime.expired()) {
                    visit(*slot);
                }
            }
        }
    }

    std::shared_ptr<const Slots> _slots;
};

} // namespace engine
