#pragma once

#include <memory>

#include "platform/scene/button.h"
#include "platform/scene/container.h"

namespace gulpo {

/// Darkens the screen behind a spinner, and takes every touch. It starts transparent.
class SharingProgressIndicator final : public engine::Container {
public:
    SharingProgressIndicator();

private:
    void HandleUpdate();

    std::shared_ptr<engine::Button> _button;
    std::shared_ptr<engine::Sprite> _progressIndicator;
    float _progressIndicatorProgress = 0; // degrees
};

} // namespace gulpo
