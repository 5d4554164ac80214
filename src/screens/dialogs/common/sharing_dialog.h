#pragma once

#include <memory>
#include <string>

#include "screens/dialogs/common/menu_dialog.h"

namespace gulpo {

/// A dialog that can share a picture of itself. It drives the share, so it stays open until that has ended.
class SharingDialog : public MenuDialog {
public:
    void Hide(DialogAnimations animation) override;

    bool isSharing() const { return _sharing; }

protected:
    explicit SharingDialog(std::string id);

    /// Adds a button to the content that calls `SharePressed`.
    std::shared_ptr<QVButton> AddShareButton();

    /// Shares, or asks a player who is not logged in to do that first.
    void SharePressed();

    virtual std::string ShareText() const = 0;

    /// Take the controls out of the picture, and bring them back.
    virtual void StartSharing() = 0;
    virtual void EndSharing() = 0;

    void HandleUpdate() override;

private:
    void SetSharing(bool sharing);

    bool _sharing = false;
};

} // namespace gulpo
