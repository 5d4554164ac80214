/*
 * Notes the screen's top and bottom edges once, and has HandleUpdate called every frame.
 */
#include "ui/pages/page.h"

#include "platform/device/screen.h"

namespace gulpo {

Page::Page(PageTypes pageType)
    : type(pageType), _topY(engine::Screen::halfHeight()), _bottomY(-engine::Screen::halfHeight()) {
    ListenForUpdate(&Page::HandleUpdate);
}

} // namespace gulpo
