#pragma once

#include <memory>
#include <string_view>

#include "ui/buttons/elastic_button.h"

namespace engine {
class Font;
}

namespace gulpo {

/// The button of every dialog and screen: a picture, with or without a row of content that it widens to hold.
class QVButton : public ElasticButton {
public:
    explicit QVButton(std::string_view elementName) : ElasticButton(elementName, DEFAULT_INNER_PADDING) {}

    static std::shared_ptr<QVButton> Create(std::string_view elementName);

    /// Widens only with `resize`.
    static std::shared_ptr<QVButton> CreateWithLabel(std::string_view elementName, engine::Font* font, int fontSize,
                                                     const engine::Color& textColor, std::string_view text,
                                                     engine::Vec2 labelOffset, bool resize, float innerPadding);

    /// The badge stands left of the label; an empty name leaves it out.
    static std::shared_ptr<QVButton> CreateWithLabelAndBadge(std::string_view elementName, engine::Font* font,
                                                             int fontSize, const engine::Color& textColor,
                                                             std::string_view text, std::string_view badgeElementName,
                                                             engine::Vec2 labelOffset, engine::Vec2 badgeOffset,
                                                             float spacing);

    /// The caller has laid the content out.
    static std::shared_ptr<QVButton> CreateWithContent(std::string_view elementName, std::shared_ptr<FSpacer> content);

    /// Makes room for content of that width. A button only ever grows.
    void UpdateWidth(float newWidth);

    /// Stretches the button around its content, which it must have.
    void AddSliceSprite();

private:
    void Hold(std::shared_ptr<FSpacer> newContent, bool resize);
};

} // namespace gulpo
