#include "platform/runtime/process_state.h"

#include <vector>

#include <fmt/core.h>

#include "platform/runtime/error.h"

namespace engine {
namespace {

// Functions, because statics of other files register themselves before main.
std::vector<std::function<void()>>& Restorers() {
    static std::vector<std::function<void()>> restorers;
    return restorers;
}

std::vector<void (*)()>& Destroyers() {
    static std::vector<void (*)()> destroyers;
    return destroyers;
}

} // namespace

void ResetProcessState() {
    for (const auto& restore : Restorers()) {
        restore();
    }
    // A destructor may make a singleton again, which then goes on the same stack.
    while (!Destroyers().empty()) {
        const auto destroy = Destroyers().back();
        Destroyers().pop_back();
        destroy();
    }
}

void detail::AtEveryReset(std::function<void()> restore) {
    Restorers().push_back(std::move(restore));
}

void detail::AtNextReset(void (*destroy)()) {
    Destroyers().push_back(destroy);
}

void detail::ThrowNotProvided(const std::type_info& type) {
    throw Error(fmt::format("No instance of {} has been provided", type.name()));
}

} // namespace engine
