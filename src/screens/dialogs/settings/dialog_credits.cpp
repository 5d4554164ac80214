/*
 * Lists the credits as a column of entries, each a small column of its own with a job and, where
 * given, a name below it. The version label is added after Finish, because it is placed by the
 * size of the finished dialog and is no part of the column.
 */
#include "screens/dialogs/settings/dialog_credits.h"

#include "core/app/version.h"
#include "core/text/defines.h"
#include "core/text/text_manager.h"

namespace gulpo {
namespace {

constexpr std::string_view TEAM = "The Gulpo team";
constexpr std::string_view SMALL_PRINT = "Gulpo © Orbalt";

} // namespace

DialogCredits::DialogCredits() : MenuDialog("DialogCredits") {
    StartWithHeader(Text("CREDITS"), 160, 1);
    _content->SetSpacing(Defines::creditsSpacing);
    AddEntries();
    Finish();
    AddVersion();
}

void DialogCredits::AddEntries() {
    AddLineToSpacer(*_content, Text("CREDITS_DEVELOPED_BY"), "Orbalt");
    AddLineToSpacer(*_content, Text("CREDITS_PUBLISHED_BY"), "Pelmora");
    AddLineToSpacer(*_content, Text("CREDITS_GRAPHIC_DESIGN"), TEAM);
    AddLineToSpacer(*_content, Text("CREDITS_MUSIC"), TEAM);
    AddLineToSpacer(*_content, Text("CREDITS_ENGINE"), Text("CREDITS_ENGINE_NAME"));
    AddLineToSpacer(*_content, SMALL_PRINT)->SetScale(0.7f);
    AddLineToSpacer(*_content, " "); // room for the version
}

// Adds an entry of up to three lines and returns it, so that the caller can still scale it. Empty
// texts get no label and take no room; a single space is not empty, which is how AddEntries
// reserves a blank line.
std::shared_ptr<FSpacer> DialogCredits::AddLineToSpacer(FSpacer& spacer, std::string_view job, std::string_view name,
                                                        std::string_view url) {
    auto entry = spacer.Add<FSpacer>(FSpacerType::Vertical);
    entry->SetSpacing(Defines::creditsSubSpacing);
    const auto addLabel = [&entry](std::string_view text, int fontSize, const engine::Color& color) {
        if (!text.empty()) {
            entry->Add<QVLabel>(Defines::font, text, fontSize)->SetColor(color);
        }
    };
    addLabel(job, Defines::textFontSize, Defines::CREDIT_TEXT_COLOR);
    addLabel(name, Defines::textFontSize, Defines::textColor);
    addLabel(url, Defines::textFontSizeSmall, Defines::URL_TEXT_COLOR);
    entry->UpdatePositions();
    return entry;
}

void DialogCredits::AddVersion() {
    constexpr float INSET = 3 * Defines::GUI_SPACING;
    const auto label = CreateLabel(Version::versionNr + ")");
    label->SetColor(Defines::URL_TEXT_COLOR);
    label->SetAlpha(0.35f);
    // Lower right corner, measured from the middle of the dialog. With a width of 400 and a label
    // of 100, x is 150 before the inset, which puts the label's right edge at 200, on the dialog's
    // edge; INSET then moves it inwards.
    label->SetPosition((_width - label->width()) / 2 - INSET, (label->height() - _height) / 2 + INSET);
    _content->AddStaticChild(label);
}

} // namespace gulpo
