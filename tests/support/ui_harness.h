#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/color.h"
#include "support/headless_engine.h"

namespace gulpo::test {

/// The engine with what widgets and dialogs count on: the fonts, the texts and styles of the language, `Core::time`
/// and the back key. The default screen is 320 x 568 points.
class UiHarness : public HeadlessEngine {
public:
    explicit UiHarness(LaunchOptions options = {});

    /// Makes a node and puts it on the stage.
    template <class T, class... Args>
    std::shared_ptr<T> Add(Args&&... args) {
        return stage().Add<T>(std::forward<Args>(args)...);
    }

    using HeadlessEngine::Tap;

    /// Taps the screen where the node's origin is.
    void Tap(const engine::Node& node);

    /// Changes the language as the player does.
    static void ChooseLanguage(std::string_view language);

    static int TimesPlayed(std::string_view soundId);

private:
    static void StartUi(engine::Application& application);
};

/// A quad of the frame, for tests of nodes that write their own mesh.
struct DrawnQuad {
    engine::Rect bounds; // screen points
    engine::Rect uvBounds;
    std::array<engine::Color, 4> colors; // premultiplied
};

/// All that the scene draws now, back to front. It needs no graphics.
std::vector<DrawnQuad> DrawnQuads();

} // namespace gulpo::test
