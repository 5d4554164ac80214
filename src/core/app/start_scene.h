#pragma once

namespace engine {
class Application;
}

namespace gulpo {

/// Puts the game into a newly launched application. It starts with the first frame.
void LoadStartScene(engine::Application& application);

} // namespace gulpo
