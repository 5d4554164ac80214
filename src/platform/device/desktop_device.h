#pragma once

#include <memory>

#include "platform/device/device.h"

namespace engine {

/// A Linux desktop. Its background is the minimised window, and it vibrates if something that rumbles is plugged in.
class DesktopDevice final : public Device {
public:
    /// Web pages and local files. A phone app's own kind of link would only bring up the desktop's error message.
    static bool CanOpen(std::string_view url);

    DesktopDevice();
    ~DesktopDevice() override;

    const Locale& locale() const override { return _locale; }
    std::string model() const override;
    int maxTextureSize() const override;
    void OpenUrl(std::string_view url) override;
    bool CopyToClipboard(std::string_view text) override;
    void Vibrate() override;
    void MoveTaskToBack() override;

private:
    class Rumble;

    Locale _locale;
    std::unique_ptr<Rumble> _rumble;
};

} // namespace engine
