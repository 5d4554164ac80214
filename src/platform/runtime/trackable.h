#pragma once

#include <memory>

namespace engine {

/// Expires when the object that gave it out is destroyed.
using Lifetime = std::weak_ptr<const void>;

/// Base of whatever subscribes to signals or awaits callbacks: they end with it. Unlike `weak_from_this`, this also
/// works inside a constructor and for objects that no `shared_ptr` owns.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() = default;

    Lifetime lifetime() const {
        if (!_token) {
            _token = std::make_shared<char>();
        }
        return _token;
    }

private:
    mutable std::shared_ptr<const void> _token;
};

} // namespace engine
