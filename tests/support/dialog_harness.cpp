/*
 * Works the game's dialogs by touch and reads what the front-most one shows. Dialogs are gathered
 * from two stages in drawing order, and the lookups of sprites and texts keep what lies inside the
 * last of them. Most actions end in Settle, which plays frames until no dialog is moving, so the
 * next action meets a screen at rest. DoubleTapText and Drag leave that to the caller.
 */
#include "support/dialog_harness.h"

#include <algorithm>
#include <utility>

#include "core/app/gulpo_main.h"
#include "core/text/text_manager.h"
#include "platform/runtime/process_state.h"
#include "screens/dialogs/common/menu_dialog.h"

namespace gulpo::test {
namespace {

void CollectDialogs(const engine::Container& container, std::vector<Dialog*>& dialogs) {
    for (const auto& child : container.children()) {
        if (auto* dialog = dynamic_cast<Dialog*>(child.get())) {
            dialogs.push_back(dialog);
        }
        // Not an alternative to the check above: a dialog is searched as well, so one nested
        // inside it comes after it in the list and counts as further in front.
        if (const auto* inner = dynamic_cast<const engine::Container*>(child.get())) {
            CollectDialogs(*inner, dialogs);
        }
    }
}

// The null at the top of the tree ends the climb. A node counts as within itself.
bool IsWithin(const engine::Node* node, const engine::Node& ancestor) {
    return node && (node == &ancestor || IsWithin(node->container(), ancestor));
}

std::vector<ShownNode> OfTopDialog(ShownNode::Kind kind) {
    const std::vector<Dialog*> dialogs = DialogHarness::Dialogs();
    std::vector<ShownNode> nodes = ShownNodes();
    std::erase_if(nodes, [&](const ShownNode& shown) {
        // Without a dialog everything is dropped and the result is empty. That test has to come
        // before back(), which needs an element.
        return shown.kind != kind || dialogs.empty() || !IsWithin(shown.node, *dialogs.back());
    });
    return nodes;
}

} // namespace

struct DialogHarness::RecordingShareSheet final : engine::ShareSheet {
    void Share(const engine::ShareContent& content) override { shares.push_back(content); }

    std::vector<engine::ShareContent> shares;
};

DialogHarness::DialogHarness(std::function<void()> seedRecords, LaunchOptions options)
    : GameHarness(ReturningPlayer(std::move(seedRecords), std::move(options))),
      _shareSheet(std::make_shared<RecordingShareSheet>()) {
    engine::Singleton<engine::ShareSheet>::Set(_shareSheet);
    WaitForMenu();
}

const std::vector<engine::ShareContent>& DialogHarness::shares() const {
    return _shareSheet->shares;
}

std::vector<Dialog*> DialogHarness::Dialogs() {
    std::vector<Dialog*> dialogs;
    CollectDialogs(*GulpoMain::stageGui, dialogs);
    // Searched second, so a dialog on this stage counts as in front of those on the other.
    CollectDialogs(*GulpoMain::stageClippedGui, dialogs);
    return dialogs;
}

std::string DialogHarness::topDialogId() {
    const std::vector<Dialog*> dialogs = Dialogs();
    return dialogs.empty() ? "" : dialogs.back()->dialogId;
}

std::vector<ShownNode> DialogHarness::Sprites(std::string_view element) {
    std::vector<ShownNode> sprites = OfTopDialog(ShownNode::Kind::Sprite);
    std::erase_if(sprites, [element](const ShownNode& sprite) { return sprite.content != element; });
    return sprites;
}

std::vector<ShownNode> DialogHarness::Texts() {
    return OfTopDialog(ShownNode::Kind::Text);
}

void DialogHarness::Settle() {
    // A tap may take effect only in the next frame. Without this step the old dialogs, still at
    // rest, would end the wait at once. An empty list also counts as at rest, which is how closing
    // the last dialog ends.
    Step();
    WaitUntil("the dialogs to come to rest", [] {
        return std::ranges::all_of(Dialogs(),
                                   [](const Dialog* dialog) { return dialog->state() == DialogStates::Idle; });
    });
}

void DialogHarness::Show(const std::shared_ptr<Dialog>& dialog) {
    ShowDialogIn(*GulpoMain::stageGui, dialog);
    Settle();
}

void DialogHarness::OpenDeveloperDialog() {
    OpenDialog("Button_Settings"); // which leaves the bar unfolded
    Close();
    HoldSprite("Button_Settings", 10.2);
}

void DialogHarness::Choose(std::string_view textKey) {
    TapText(Text(textKey));
    Settle();
}

void DialogHarness::Close() {
    TapSprite("Button_Close");
    Settle();
}

void DialogHarness::Back() {
    PressBack();
    Settle();
}

void DialogHarness::DoubleTapText(std::string_view text) {
    // Looked up once, before the first tap, because that tap may move or remove the text. A text
    // that is not shown makes value() throw.
    const engine::Vec2 position = FindText(text).value().bounds.center();
    Tap(position);
    Tap(position);
}

void DialogHarness::HoldSprite(std::string_view element, double seconds) {
    Press(FindSprite(element).value().bounds.center());
    StepSeconds(seconds);
    Release();
    Settle();
}

void DialogHarness::Drag(engine::Vec2 from, engine::Vec2 to) {
    constexpr int FRAMES = 20;
    Press(from);
    for (int frame = 1; frame <= FRAMES; ++frame) {
        // The frame comes before the move, so the press is seen at its starting point first. The
        // last move has a share of 20 / 20 = 1 and ends exactly on the target; a drag of 100
        // points goes 5 points a frame.
        Step();
        Move(glm::mix(from, to, static_cast<float>(frame) / FRAMES));
    }
    Step(FRAMES);
    Release();
    Step();
}

} // namespace gulpo::test
