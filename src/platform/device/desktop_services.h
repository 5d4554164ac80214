#pragma once

namespace engine {

struct UserProfile;

/// Opens the store and the sound card, and provides the desktop's form of every service that shows nothing itself.
/// Call it once the application exists and before the window is shown. Throws `StartupError`.
void ProvideDesktopServices();

/// The share of that which needs no hardware, only the application's data folder and a `TimeSource`.
void ProvideLocalServices(const UserProfile& player);

} // namespace engine
