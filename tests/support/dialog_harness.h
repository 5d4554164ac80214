#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/online/share_sheet.h"
#include "support/game_harness.h"
#include "support/screen_contents.h"
#include "ui/dialogs/dialog.h"

namespace gulpo::test {

/// The whole game at its menu, with what it takes to work the dialogs. Whatever opens or closes a dialog returns once
/// all of them are at rest.
class DialogHarness : public GameHarness {
public:
    /// For a player who has played before; see `ReturningPlayer`.
    explicit DialogHarness(std::function<void()> seedRecords = nullptr, LaunchOptions options = {});

    /// Back to front, whoever opened them.
    static std::vector<Dialog*> Dialogs();

    /// Empty when no dialog is open.
    static std::string topDialogId();

    /// The sprites of that element, and the texts, that belong to the front-most dialog, in drawing order.
    static std::vector<ShownNode> Sprites(std::string_view element);
    static std::vector<ShownNode> Texts();

    void Settle();

    /// Puts a dialog up as its owner would.
    void Show(const std::shared_ptr<Dialog>& dialog);

    /// Holds the settings button for long enough.
    void OpenDeveloperDialog();

    /// Taps what shows the text of that key.
    void Choose(std::string_view textKey);
    void Close();
    void Back();

    /// The second tap follows in the very next frames.
    void DoubleTapText(std::string_view text);
    void HoldSprite(std::string_view element, double seconds);

    /// Rests before it lets go, so that nothing is flicked.
    void Drag(engine::Vec2 from, engine::Vec2 to);

    /// What has reached the share sheet, which stays out of sight.
    const std::vector<engine::ShareContent>& shares() const;

private:
    struct RecordingShareSheet;

    std::shared_ptr<RecordingShareSheet> _shareSheet;
};

} // namespace gulpo::test
