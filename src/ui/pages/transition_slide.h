#pragma once

#include <memory>

#include "ui/pages/transition.h"

namespace gulpo {

/// The new page pushes the old one off the screen within a second. It is on the default stage, and started, as soon as
/// the slide has been made. Throws `engine::Error` without an old page.
class TransitionSlide : public Transition {
public:
    void Update(float time) override;

protected:
    enum class Direction { Up, Down };

    TransitionSlide(std::shared_ptr<Page> fromPage, std::shared_ptr<Page> toPage, bool moveNewPageToBottom,
                    Direction direction);

private:
    float _fromPageStartY = 0;
    float _toPageEndY = 0;
    float _travel = 0; // upward
};

class TransitionSlideUp final : public TransitionSlide {
public:
    TransitionSlideUp(std::shared_ptr<Page> fromPage, std::shared_ptr<Page> toPage, bool moveNewPageToBottom);
};

class TransitionSlideDown final : public TransitionSlide {
public:
    TransitionSlideDown(std::shared_ptr<Page> fromPage, std::shared_ptr<Page> toPage, bool moveNewPageToBottom);
};

} // namespace gulpo
