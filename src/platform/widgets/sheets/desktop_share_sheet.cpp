/*
 * Builds a sheet around one piece of shared content: a framed snapshot where a picture can be
 * decoded, the text, and a button for each of the two that is there to use. Share opens the sheet
 * and reports a pause to the application, which lasts until the sheet's close signal. Both buttons
 * work from the sheet's own copy of the content.
 */
#include "platform/widgets/sheets/desktop_share_sheet.h"

#include "platform/device/device.h"
#include "platform/runtime/application.h"
#include "platform/storage/file_url.h"
#include "platform/widgets/picture.h"
#include "platform/widgets/sheet.h"
#include "platform/widgets/text_table.h"

namespace engine {
namespace {

constexpr int TEXT_FONT_SIZE = 175;

constexpr Vec2 MAX_PICTURE_SIZE{170, 200};
constexpr float FRAME_MARGIN = 7;
constexpr float FRAME_TILT = -2.5f; // degrees
constexpr float CAPTION_HEIGHT = 16;
constexpr int CAPTION_FONT_SIZE = 150;
constexpr Vec2 SHADOW_OFFSET{2, -3};
constexpr float SHADOW_ALPHA = 0.25f;

/// A picture in a white frame with a caption, a little askew.
class Snapshot final : public Widget {
public:
    Snapshot(const std::shared_ptr<Picture>& picture, std::string_view caption)
        : Widget(picture->size() + Vec2(2 * FRAME_MARGIN, 3 * FRAME_MARGIN + CAPTION_HEIGHT)) {
        // The widget is one margin taller than its frame, which leaves a gap between the snapshot
        // and what the sheet puts next to it. A picture of 170 by 200 gives a widget of 184 by 237
        // and a frame of 184 by 230.
        const Vec2 frame = size() - Vec2(0, FRAME_MARGIN);
        AddPlate(theme().panel, frame, WithAlpha(theme().textColor, SHADOW_ALPHA))->SetPosition(SHADOW_OFFSET);
        AddPlate(theme().panel, frame);
        AddChild(picture);
        // Moving the picture up by half the caption's height leaves 7 above it and 23 below, where
        // the caption is centred at -103.5 in a frame of 230.
        picture->SetY(CAPTION_HEIGHT / 2);
        Add<TextBox>(caption, picture->width(),
                     TextBox::Style{CAPTION_FONT_SIZE, theme().faintTextColor, TextBox::Fit::OneLine})
            ->SetY((FRAME_MARGIN + CAPTION_HEIGHT - frame.y) / 2);
        SetRotation(FRAME_TILT);
    }
};

class SharingSheet final : public Sheet {
public:
    explicit SharingSheet(const ShareContent& content) : Sheet(SheetText("share"), {}), _content(content) {
        // No picture, or one that does not decode, leaves just the text and its button.
        const std::optional<Image> image = content.image ? Image::LoadPng(*content.image) : std::nullopt;
        if (image) {
            Append<Snapshot>(std::make_shared<Picture>(content.image->filename(), *image, MAX_PICTURE_SIZE),
                             content.subject);
        }
        AppendText(content.text, TEXT_FONT_SIZE, theme().textColor);

        _copyButton = AppendButton(SheetText("copyText"), PushButton::Style::Primary);
        _copyButton->Clicked.Connect(this, &SharingSheet::CopyText);
        if (image) {
            AppendButton(SheetText("openPicture"), PushButton::Style::Quiet)
                ->Clicked.Connect(this, &SharingSheet::OpenPicture);
        }
    }

private:
    void CopyText() {
        const bool copied = Device::instance().CopyToClipboard(_content.text);
        _copyButton->label().SetText(SheetText(copied ? "copied" : "notCopied"));
    }

    // Connected only when the picture was decoded, so the optional has a value here.
    void OpenPicture() const { Device::instance().OpenUrl(FileUrl(*_content.image)); }

    ShareContent _content;
    std::shared_ptr<PushButton> _copyButton;
};

} // namespace

void DesktopShareSheet::Share(const ShareContent& content) {
    Sheet& sheet = Sheet::Open<SharingSheet>(content);
    sheet.OnClose.Connect(&sheet, [] { Application::instance().NotifyPause(false); });
    Application::instance().NotifyPause(true);
}

} // namespace engine
