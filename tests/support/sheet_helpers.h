#pragma once

#include <cstddef>
#include <string_view>

#include "platform/scene/scene.h"
#include "support/headless_engine.h"
#include "support/screen_contents.h"

namespace gulpo::test {

inline std::size_t SheetCount() {
    return engine::Scene::instance().overlayStage().children().size();
}

/// Long enough for a modal sheet to arrive or to leave.
inline void SettleSheets(HeadlessEngine& engine) {
    engine.StepSeconds(0.5);
}

/// Taps that text once the sheets stand still, and lets them settle again. Throws when the text is not shown.
inline void TapSheetText(HeadlessEngine& engine, std::string_view text) {
    SettleSheets(engine);
    engine.Tap(FindText(text).value().bounds.center());
    SettleSheets(engine);
}

inline void PressBackOnSheet(HeadlessEngine& engine) {
    engine.PressBack();
    SettleSheets(engine);
}

} // namespace gulpo::test
