#pragma once

#include <string>
#include <utility>

#include "platform/scene/container.h"

namespace engine {

/// The root of a tree of nodes. Every camera whose culling mask has the bit of its layer draws it.
class Stage final : public Container {
public:
    explicit Stage(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }

    /// 0..31.
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

private:
    std::string _name;
    int _layer = 0;
};

} // namespace engine
