#pragma once

#include "platform/online/share_sheet.h"

namespace engine {

/// Shows the picture and the text, and offers to copy the one and to open the other.
class DesktopShareSheet final : public ShareSheet {
public:
    void Share(const ShareContent& content) override;
};

} // namespace engine
