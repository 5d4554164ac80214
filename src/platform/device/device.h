#pragma once

#include <string>
#include <string_view>

#include "platform/storage/file_url.h"
#include "platform/storage/locale.h"

namespace engine {

/// The machine that the game runs on.
class Device {
public:
    static Device& instance();

    virtual ~Device() = default;

    /// The language by its English name: "German", "Portuguese", "ChineseSimplified".
    std::string language() const { return std::string(locale().englishLanguageName()); }

    virtual const Locale& locale() const = 0;
    virtual std::string model() const = 0;

    /// In pixels.
    virtual int maxTextureSize() const = 0;

    /// Hands the link to the program that is meant for it. A kind of link that the device cannot open is skipped.
    /// `FileUrl` makes the link of a file.
    virtual void OpenUrl(std::string_view url) = 0;

    /// False when there is no clipboard.
    virtual bool CopyToClipboard(std::string_view text) = 0;

    virtual void Vibrate() = 0;

    /// Sends the game to the background, where it keeps its state.
    virtual void MoveTaskToBack() = 0;
};

} // namespace engine
