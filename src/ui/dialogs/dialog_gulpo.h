#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/scroller.h"
#include "ui/buttons/qv_button.h"
#include "ui/dialogs/dialog.h"

namespace gulpo {

enum class DialogModes {
    FixedSize,  ///< on a plate, scaled down to fit the screen
    Scrolling,  ///< on a plate at full size, for `AddScroller`
    Fullscreen, ///< without a plate
};

/// A dialog in the game's look. Build one in this order: `StartContent`, `AddHeader`, the content, `EndContent`,
/// `AddHeaderbackground`, `AddCornerCloseButton` and, if it may be taller than the screen, `AddScroller`.
class DialogGulpo : public Dialog {
public:
    static constexpr float NO_WIDTH_LIMIT = std::numeric_limits<float>::max();

    explicit DialogGulpo(std::string id);

    using Dialog::AddDialogBackground;
    using Dialog::AddHeader;
    using Dialog::EndContent;
    using Dialog::StartContent;

    void StartContent();
    std::shared_ptr<QVLabel> AddHeader(std::string_view text, float maxWidth = NO_WIDTH_LIMIT);
    void ResizeHeaderToWidth(float maxWidth);
    void EndContent(DialogModes mode);
    void AddDialogBackground();
    void AddHeaderbackground();

    /// Makes `_buttonClose`, whose data is "Close". The subclass connects to it.
    void AddCornerCloseButton(bool inRightCorner = true);

    /// Lets the finger drag a plate that is taller than the screen, under a header that stays in view.
    void AddScroller();

    /// These make a widget without adding it.
    static std::shared_ptr<QVLabel> CreateLabel(std::string_view text);
    static std::shared_ptr<QVLabel> CreateLabel(std::string_view text, int fontSize);
    static std::shared_ptr<QVLabel> CreateParagraph(std::string_view text, int fontSize, float width);
    static std::shared_ptr<QVButton> CreateButton(std::string_view text);
    static std::shared_ptr<QVButton> CreateButtonWithBadge(std::string_view text, std::string_view badgeElementName,
                                                           float spacing);
    static std::shared_ptr<engine::Sprite> CreateDummy(float height);

    /// Adds a caption, unless it is empty, and a button to `spacer`, together in a row or a column of their own.
    static std::shared_ptr<QVButton> CreateCheckBox(std::string_view text, std::string_view elementName,
                                                    FSpacer& spacer, int textFontSize);
    static std::shared_ptr<QVButton> CreateCheckBox(std::string_view text, int textSize, std::string_view elementName,
                                                    FSpacerType spacerType, FSpacer& spacer);

    /// A divider in the content, or in another column.
    std::shared_ptr<engine::Sprite> AddLine(float length);
    static std::shared_ptr<engine::Sprite> AddLine(float length, FSpacer& spacer);

    bool HandleSingleTouchBegan(const engine::Touch& touch) override;
    void HandleSingleTouchMoved(const engine::Touch& touch) override;
    void HandleSingleTouchEnded(const engine::Touch& touch) override;
    void HandleSingleTouchCanceled(const engine::Touch& touch) override;

protected:
    float HeaderPlateWidth() const;

    /// Where a new scroller starts, unless that is above its top.
    static float _lastScrollPosition;

    /// Only in a dialog that is taller than the screen.
    std::optional<engine::Scroller> _scroller;

    std::shared_ptr<engine::Sprite> _headerBar;
    std::shared_ptr<QVButton> _buttonClose;

private:
    float HeaderPlateHeight() const;
    void UpdateScroller();
    void PinHeader();

    float _maxButtonCloseY = 0;
};

} // namespace gulpo
