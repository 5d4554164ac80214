#pragma once

namespace engine {

/// Provides the desktop's share sheet, rating prompt and games screens. Nothing is loaded until one of them opens.
void ProvideDesktopSheets();

} // namespace engine
