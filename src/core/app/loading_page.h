#pragma once

#include "ui/pages/page.h"

namespace gulpo {

/// The first page: a black screen that loads texts, pictures, fonts and every record, and then asks for the game page.
class LoadingPage final : public Page {
public:
    LoadingPage();

    void HandleUpdate() override;

private:
    bool _loaded = false;
};

} // namespace gulpo
