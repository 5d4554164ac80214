#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

/// Restores every `Resettable` and then destroys every `Singleton`, newest first, so that the game can be launched
/// again in the same process.
void ResetProcessState();

namespace detail {

void AtEveryReset(std::function<void()> restore);
void AtNextReset(void (*destroy)());
[[noreturn]] void ThrowNotProvided(const std::type_info& type);

} // namespace detail

/// Initialises a static variable and has every reset give it that value again:
///
///     int Core::cellsWide = engine::Resettable(cellsWide, 8);
template <class T>
T Resettable(T& variable, std::type_identity_t<T> initial = {}) {
    detail::AtEveryReset([&variable, initial] { variable = initial; });
    return initial;
}

/// Holds the one `T` of a launch; what stands behind every `T::instance()`.
template <class T>
class Singleton {
public:
    /// Makes the instance on first use. An interface, or a class without a default constructor, must have been `Set`.
    static T& Get() {
        if (!slot()) {
            if constexpr (std::is_default_constructible_v<T>) {
                Set(std::make_shared<T>());
            } else {
                detail::ThrowNotProvided(typeid(T));
            }
        }
        return *slot();
    }

    /// Null until the instance has been made.
    static T* Find() { return slot().get(); }

    /// Provides the instance, or replaces it.
    static T& Set(std::shared_ptr<T> instance) {
        if (!slot()) {
            detail::AtNextReset([] { slot().reset(); });
        }
        slot() = std::move(instance);
        return *slot();
    }

private:
    static std::shared_ptr<T>& slot() {
        static std::shared_ptr<T> instance;
        return instance;
    }
};

} // namespace engine
