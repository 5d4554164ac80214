#pragma once

#include <functional>
#include <string_view>

namespace gulpo {

class GdprConsentPopupWindow {
public:
    using Callback = std::function<void(bool trackingAllowed)>;

    static void ShowIfRequired(Callback onDone);
    static void Show(Callback onClose);
    static void Show(std::string_view languageCode, Callback onClose);
};

} // namespace gulpo
