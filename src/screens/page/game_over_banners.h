#pragma once

namespace gulpo {

class Menu;

/// Chooses the banners for the emptied menu after a normal run: two at most, the most rewarding first.
void AddExtraButtonsToGameOverMenu(Menu& menu);

} // namespace gulpo
