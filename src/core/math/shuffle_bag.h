#pragma once

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/math/qv_random.h"
#include "platform/runtime/time.h"

namespace gulpo {

/// Hands out its elements in random order, each once, and then starts over.
template <class T>
class ShuffleBag {
public:
    /// With a stream of its own, seeded by the whole seconds since the launch.
    ShuffleBag()
        : _ownRandom(std::make_unique<QVSeededRandom>(static_cast<int>(engine::Time::timeSinceStart()))),
          _random(_ownRandom.get()) {}

    /// The stream must outlive the bag.
    explicit ShuffleBag(QVSeededRandom& random) : _random(&random) {}

    /// Also starts a new round.
    void Add(const T& element, int quantity = 1) {
        if (quantity < 1) {
            throw std::invalid_argument("quantity < 1");
        }
        _data.insert(_data.end(), quantity, element);
        _cursor = Size() - 1;
    }

    /// Throws `std::out_of_range` when the bag is empty.
    T Next() {
        if (_cursor <= 0) {
            _cursor = Size() - 1;
            return _data.at(0);
        }
        ListExtensions::Swap(_data, _random->Int(_cursor + 1), _cursor);
        return _data[_cursor--];
    }

    int Size() const { return static_cast<int>(_data.size()); }

private:
    std::unique_ptr<QVSeededRandom> _ownRandom;
    QVSeededRandom* _random;
    std::vector<T> _data;
    int _cursor = -1; // the elements up to here have not been handed out in this round
};

namespace ShuffleBagExtensions {

/// Adds every number from `min` to `max`, both included.
inline void AddRange(ShuffleBag<int>& bag, int min, int max, int quantity) {
    for (int number = min; number <= max; ++number) {
        bag.Add(number, quantity);
    }
}

/// Adds 0 .. n - 1.
inline void AddSequence(ShuffleBag<int>& bag, int n, int quantity) {
    AddRange(bag, 0, n - 1, quantity);
}

} // namespace ShuffleBagExtensions

} // namespace gulpo
