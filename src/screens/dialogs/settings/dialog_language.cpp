/*
 * Builds one button for each entry of TextManager::languages and switches the running game to the
 * one released. Every button carries its entry in data, so a single handler serves them all: it
 * compares that with the current language, saves the choice, reloads the texts and the defines,
 * and redoes the header in place. The buttons need no such refresh, since their labels come from
 * languageNames and not from translated text.
 */
#include "screens/dialogs/settings/dialog_language.h"

#include <vector>

#include "core/records/settings.h"
#include "core/text/defines.h"
#include "core/text/text_manager.h"

namespace gulpo {
namespace {

constexpr float GAP = Defines::GUI_SPACING;
constexpr float MIN_CONTENT_WIDTH = 220;
constexpr std::size_t BUTTONS_PER_ROW = 2;
constexpr int BUTTON_FONT_SIZE = 170;
constexpr float BUTTON_PADDING = 5;

} // namespace

DialogLanguage::DialogLanguage() : MenuDialog("DialogLanguage") {
    StartContent(2 * GAP, -2 * GAP, 4 * GAP, 3 * GAP, 3 * GAP);
    AddHeader(Text("LANGUAGE"));
    AddDummy(1)->SetWidth(MIN_CONTENT_WIDTH);
    CreateLanguageButtons();
    Finish();
}

void DialogLanguage::CreateLanguageButtons() {
    std::vector<std::shared_ptr<QVButton>> buttons;
    for (std::size_t i = 0; i < TextManager::languages.size(); ++i) {
        const auto& button = buttons.emplace_back(
            QVButton::CreateWithLabel("Button", Defines::font, BUTTON_FONT_SIZE, Defines::buttonTextColor,
                                      TextManager::languageNames[i], Defines::buttonTextOffset, true, BUTTON_PADDING));
        button->data = TextManager::languages[i];
        button->Released.Connect(this, &DialogLanguage::HandleButtonRelease);
    }
    // Done before the rows are built, so that they are laid out with the final widths.
    WidenToWidest(buttons);

    const auto column = _content->Add<FSpacer>(FSpacerType::Vertical);
    column->SetSpacing(GAP);
    std::shared_ptr<FSpacer> row;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Every even index opens a new row: five languages would give rows of 2, 2 and 1.
        if (i % BUTTONS_PER_ROW == 0) {
            row = column->Add<FSpacer>(FSpacerType::Horizontal);
            row->SetSpacing(2 * GAP);
        }
        row->AddChild(buttons[i]);
        row->UpdatePositions();
    }
    column->UpdatePositions();
}

void DialogLanguage::HandleButtonRelease(engine::Button& button) {
    const std::string& language = button.data;
    if (language == TextManager::GetInstance().language()) {
        return;
    }
    Settings::instance().language = language;
    Settings::Save();
    TextManager::GetInstance().LoadLanguage(language);
    Defines::SetupLanguage(language);
    // Has to come last, because it reads the header's text and offset, which the two calls above
    // renew.
    RefreshLanguage();
}

void DialogLanguage::RefreshLanguage() {
    _header->SetText(Text("LANGUAGE"));
    _header->SetY(Defines::headerOffsetY);
    _headerSpacer->UpdatePositions();
    _headerBackground->SetWidth(HeaderPlateWidth());
}

} // namespace gulpo
