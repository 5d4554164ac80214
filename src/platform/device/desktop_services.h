#pragma once

namespace engine {

/// Opens the store and the sound card, and provides the desktop's form of every service that shows nothing itself.
/// Call it once the application exists and before the window opens. Throws `StartupError`.
void ProvideDesktopServices();

} // namespace engine
