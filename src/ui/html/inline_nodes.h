#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/button.h"
#include "ui/html/html_parameters.h"

namespace gulpo {

/// What `<fsprite/>` and `<fbutton/>` stand for; null when "src" names no atlas element. Percentages are of `maxWidth`.
std::shared_ptr<engine::Sprite> CreateInlineSprite(const HtmlParameters& parameters, float maxWidth);
std::shared_ptr<engine::Button> CreateInlineButton(const HtmlParameters& parameters, float maxWidth,
                                                   std::string_view fontName);

} // namespace gulpo
