#pragma once

#include <string_view>

#include "ui/buttons/elastic_button.h"

namespace gulpo {

/// An icon button, which can also widen around a label in a bitmap font.
class FButtonScale : public ElasticButton {
public:
    explicit FButtonScale(std::string_view upElementName, float innerPadding = DEFAULT_INNER_PADDING)
        : ElasticButton(upElementName, innerPadding) {}

    engine::Label& AddLabel(std::string_view fontName, std::string_view text, const engine::Color& color) override;

    /// The badge stands left of the label, touching it.
    engine::Label& AddLabelAndBadge(std::string_view fontName, std::string_view text, std::string_view badgeElement,
                                    const engine::Color& color);

    /// Makes room for content of that width. A button only ever grows.
    void UpdateWidth(float newWidth);
};

} // namespace gulpo
