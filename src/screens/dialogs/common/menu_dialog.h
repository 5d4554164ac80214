#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/dialogs/dialog_gulpo.h"

namespace gulpo {

class FButtonScale;

/// Shows a dialog in `parent`, and takes it out again when it has closed.
Dialog& ShowDialogIn(engine::Container& parent, const std::shared_ptr<Dialog>& dialog,
                     DialogAnimations animation = DialogAnimations::SlideDown);

/// What the dialogs of the menu have in common: how they are finished, how they close, and dialogs on top of them.
class MenuDialog : public DialogGulpo {
protected:
    struct PagingButtons {
        std::shared_ptr<FButtonScale> prev;
        std::shared_ptr<FButtonScale> next;
    };

    explicit MenuDialog(std::string id);

    /// Starts the content with a header and a gap, which keeps the plate wide enough for the close button to clear it.
    void StartWithHeader(std::string_view text, float maxWidth, float gap);

    /// Running text, wrapped so that the dialog is no wider than the clipped column.
    void AddParagraph(std::string_view text);

    /// A line in the content, or in another column, that `Decorate` stretches across the plate.
    void AddDivider(float length = 100) { AddDivider(length, *_content); }
    void AddDivider(float length, FSpacer& column);
    float dividerWidth() const;

    /// Ends the content on a decorated plate, and scales the dialog until its header is on the screen too. A tall one
    /// moves down a little, to keep its close button clear of the diamond counter.
    void Finish();

    /// After `EndContent`: adds the close button and the header's plate, and stretches the dividers.
    void Decorate();

    /// After `EndContent`: a pair of arrows over the ends of the dividers.
    PagingButtons AddPagingButtons(float y);

    static void WidenToWidest(std::span<const std::shared_ptr<QVButton>> buttons);

    /// Hides the dialog, with the button's data as its result.
    void CloseBy(const engine::Button& button, DialogAnimations animation = DialogAnimations::SlideUp);
    virtual void HandleCloseReleased() { CloseBy(*_buttonClose); }

    /// Shows a dialog on top of this one, at its own size however much this one was scaled to fit the screen.
    Dialog& OpenChild(const std::shared_ptr<Dialog>& child, DialogAnimations animation = DialogAnimations::SlideDown);
    bool hasOpenChild() const { return _childLayer && !_childLayer->children().empty(); }

private:
    void MoveClearOfTheDiamondCounter();

    std::vector<std::shared_ptr<engine::Sprite>> _dividers;
    std::shared_ptr<engine::Container> _childLayer;
};

} // namespace gulpo
