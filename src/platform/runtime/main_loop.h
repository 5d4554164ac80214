#pragma once

#include <filesystem>
#include <functional>

#include "platform/device/window.h"

namespace engine {

class Application;

/// The folder of that name among the user's application data.
std::filesystem::path DefaultDataFolder(const std::string& name);

/// Runs the application on the desktop until its window is closed or the process is told to end.
/// Throws `StartupError` when it cannot run here.
void RunInWindow(const WindowOptions& windowOptions, const std::filesystem::path& dataFolder,
                 const std::function<void(Application&)>& loadStartScene);

} // namespace engine
