/*
 * Lays out the rules as paragraphs and, on request, adds a checkbox that stops them from opening
 * unasked. The checkbox keeps no state of its own: a click flips the flag in Settings, saves it
 * and redraws the box from that flag.
 */
#include "screens/dialogs/daily/dialog_daily_rules.h"

#include "core/records/settings.h"
#include "core/text/defines.h"
#include "core/text/text_manager.h"

namespace gulpo {

DialogDailyRules::DialogDailyRules(bool addDontShowAgainCheckbox) : MenuDialog("DialogDailyRules") {
    StartWithHeader(Text("DAILY_CHALLENGE"), 200, 5);
    AddParagraph(Text("DAILY_CHALLENGE_RULES_1"));
    AddDivider();
    AddParagraph(Text("DAILY_CHALLENGE_RULES_2"));
    AddParagraph(Text("DAILY_CHALLENGE_RULES_3"));
    AddParagraph(Text("DAILY_CHALLENGE_RULES_4"));
    AddParagraph(Text("DAILY_CHALLENGE_HAVE_FUN"));
    if (addDontShowAgainCheckbox) {
        AddDivider();
        AddCheckbox();
    }
    Finish();
}

// The box is created with the ticked picture whatever the setting is, so the closing
// UpdateCheckbox call is needed to show the stored value before the first click.
void DialogDailyRules::AddCheckbox() {
    _buttonDontShowAgain =
        CreateCheckBox(Text("DAILY_CHALLENGE_DONT_SHOW_AGAIN"), "Checkbox_On", *_content, Defines::textFontSizeSmall);
    _buttonDontShowAgain->Released.Connect(this, [this] {
        bool& dontShow = Settings::instance().dontShowDailyChallengeRules;
        dontShow = !dontShow;
        Settings::Save();
        UpdateCheckbox();
    });
    UpdateCheckbox();
}

void DialogDailyRules::UpdateCheckbox() {
    _buttonDontShowAgain->SetElement(Settings::instance().dontShowDailyChallengeRules ? "Checkbox_On" : "Checkbox_Off");
}

} // namespace gulpo
