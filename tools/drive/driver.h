#pragma once

#include <optional>
#include <string>

#include "layout_preview.h"
#include "platform/storage/json_fwd.h"
#include "support/game_harness.h"

namespace gulpo::drive {

class Arguments;

/// Carries out the commands of gulpo-drive on one launch of the game.
class Driver {
public:
    explicit Driver(const test::LaunchOptions& options) : _game(options) {}

    /// One line of JSON. A bad command changes nothing and is answered with an error.
    std::string Answer(const std::string& line);

private:
    engine::Json Run(const std::string& command, Arguments& arguments);
    void Step(int frames);
    void Shoot(const std::string& file);
    engine::Json ShowLayout(const LayoutRequest& request);

    test::GameHarness _game;
    std::optional<LayoutPreview> _preview;
};

} // namespace gulpo::drive
