#pragma once

#include <string>
#include <vector>

#include "platform/scene/node.h"

namespace gulpo::test {

/// A button whose middle is on the screen.
struct TouchTarget {
    /// The same for the same button whenever its dialog is open.
    std::string name;
    engine::Vec2 position;

    /// Nothing in front of it would take a touch there.
    bool isExposed = false;
};

/// Front to back, those of the modal sheets too.
std::vector<TouchTarget> TouchTargets();

/// The class names of the open dialogs and sheets, back to front.
std::vector<std::string> OpenPanels();

} // namespace gulpo::test
