#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace gulpo {

/// Keeps objects for reuse, so that play does not allocate. It owns them all, handed out or not, and grows on demand.
template <class T>
class ObjectPool {
public:
    using Generator = std::function<std::shared_ptr<T>()>;

    /// Makes `size` objects in advance.
    ObjectPool(Generator objectGenerator, int size) : _objectGenerator(std::move(objectGenerator)) {
        if (!_objectGenerator) {
            throw std::invalid_argument("objectGenerator");
        }
        for (int i = 0; i < size; ++i) {
            Grow();
        }
    }

    /// The same for objects that need no more than their default constructor.
    explicit ObjectPool(int size = 0) : ObjectPool([] { return std::make_shared<T>(); }, size) {}

    /// The object that came back last, in the state it came back in, or a new one.
    T& GetObject() {
        if (_objectPool.empty()) {
            Grow();
        }
        _objects.push_back(_objectPool.back());
        _objectPool.pop_back();
        return *_objects.back();
    }

    /// Takes back an object that is handed out.
    void PutObject(T& item) {
        _objectPool.push_back(&item);
        std::erase(_objects, &item);
    }

    /// Takes back all of them.
    void Reset() {
        _objectPool.insert(_objectPool.end(), _objects.begin(), _objects.end());
        _objects.clear();
    }

    /// The objects that are handed out, oldest first.
    const std::vector<T*>& objects() const { return _objects; }

    /// The free ones.
    const std::vector<T*>& objectPool() const { return _objectPool; }

private:
    void Grow() {
        _owned.push_back(_objectGenerator());
        // With room for every object in both lists, moving one between them never allocates.
        _objects.reserve(_owned.capacity());
        _objectPool.reserve(_owned.capacity());
        _objectPool.push_back(_owned.back().get());
    }

    Generator _objectGenerator;
    std::vector<std::shared_ptr<T>> _owned;
    std::vector<T*> _objects;
    std::vector<T*> _objectPool;
};

} // namespace gulpo
