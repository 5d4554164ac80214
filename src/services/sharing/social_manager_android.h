#pragma once

#include <string>

#include "services/sharing/social_manager.h"

namespace gulpo {

/// Gives the screen a moment to pose, takes its picture and hands both to the platform's share sheet.
class SocialManager_Android final : public SocialManager {
public:
    SocialManager_Android() { _areSocialFeaturesAvailable = true; }

    void Share(std::string_view text, ShareTypes shareType) override;
    void Update(float time) override;

private:
    void WaitForScreenshot();

    std::string _text;
};

} // namespace gulpo
