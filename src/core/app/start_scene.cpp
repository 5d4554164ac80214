/*
 * Assembles the application's components, with consent set up first and the entry object added
 * last, once its trail templates have been loaded and split.
 */
#include "core/app/start_scene.h"

#include <algorithm>

#include "core/app/gulpo_main.h"
#include "platform/runtime/application.h"
#include "platform/runtime/error.h"
#include "services/back_key/pelmo_back_handler.h"
#include "services/consent/gdpr.h"
#include "services/rating/app_review_manager.h"

namespace gulpo {

namespace {

void AddEntryObject(engine::Application& application) {
    std::vector<engine::TrailTemplate> trails = engine::TrailTemplate::LoadAll("Data/TrailTemplates");
    const auto diamond = std::ranges::find(trails, "Diamond", &engine::TrailTemplate::name);
    // At least two templates, so that one is left for the player when the diamond's is taken out.
    if (diamond == trails.end() || trails.size() < 2) {
        throw engine::Error("Data/TrailTemplates needs the template \"Diamond\" and at least one other");
    }
    // Moved out before the erase, which invalidates the iterator and shifts later templates into
    // its place.
    engine::TrailTemplate diamondTrail = std::move(*diamond);
    trails.erase(diamond);
    application.AddComponent<GulpoMain>(std::move(trails), std::move(diamondTrail));
}

} // namespace

void LoadStartScene(engine::Application& application) {
    Gdpr::Initialize();
    application.AddComponent<PelmoBackHandler>();
    application.AddComponent<AppReviewManager>();
    AddEntryObject(application);
}

} // namespace gulpo
