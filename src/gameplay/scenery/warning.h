#pragma once

#include <memory>
#include <string_view>

#include "ui/layout/f_spacer.h"

namespace gulpo {

/// A sign at the foot of the track that tells the player what went wrong in the last run.
class Warning final : public engine::Container {
public:
    Warning(std::string_view topElement, std::string_view text);

    float width() const { return _spacer->width(); }
    float height() const { return _spacer->height(); }

private:
    std::shared_ptr<FSpacer> _spacer;
};

} // namespace gulpo
