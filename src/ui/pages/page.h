#pragma once

#include "core/vocabulary/page_types.h"
#include "platform/scene/container.h"

namespace gulpo {

/// One whole screen of the application. A `Transition` leads from one page to the next.
class Page : public engine::Container {
public:
    PageTypes type;

    explicit Page(PageTypes pageType);

    /// Right after the page was added to its stage.
    virtual void Start() {}

    /// When the transition to the page has ended.
    virtual void Begin() {}

    /// Every frame on a stage, which may be before `Begin`.
    virtual void HandleUpdate() {}

    /// Just before the page is removed from its stage.
    virtual void Destroy() {}

    float topY() const { return _topY; }
    float bottomY() const { return _bottomY; }

protected:
    float _topY;
    float _bottomY;
};

} // namespace gulpo
