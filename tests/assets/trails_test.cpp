/*
 * Checks the trail catalogue against the templates and atlas elements that its trails need. The
 * fixture starts a headless engine, then loads the templates and the catalogue. Ids go from the
 * catalogue into a lookup by name: plain among the templates, and with "Trails/" in front of them
 * in the atlas.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gameplay/trails/trail_data.h"
#include "platform/render/atlas.h"
#include "platform/trails/trail_effect.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

using engine::TrailTemplate;

class TrailAssets : public testing::Test {
protected:
    TrailAssets() { _catalogue.Load(); }

    std::vector<std::string> TrailIds() const {
        std::vector<std::string> ids(_catalogue.GetTrailCount());
        // The counter lives inside the lambda, so the entries are asked for as 0, 1, 2 and so on,
        // and the ids keep the catalogue's order.
        std::ranges::generate(ids, [this, index = 0]() mutable { return _catalogue.GetTrailInfo(index++).trailId; });
        return ids;
    }

    // Members are built in the order they stand here, so the engine is up before the templates
    // load; the constructor's body loads the catalogue last.
    HeadlessEngine _engine;
    TrailData& _catalogue = TrailData::instance();
    std::vector<TrailTemplate> _templates = TrailTemplate::LoadAll("Data/TrailTemplates");
};

TEST_F(TrailAssets, TheCatalogueHasTheTrailsThatTheGameHandsOut) {
    const std::vector<std::string> ids = TrailIds();
    ASSERT_EQ(ids.size(), 20);
    EXPECT_EQ(ids.front(), TrailData::DEFAULT_TRAIL);
    EXPECT_THAT(ids, testing::IsSupersetOf({"Music", "Purple"}));
    EXPECT_EQ(_catalogue.CountUnlockedTrails(), 2);
    EXPECT_EQ(_catalogue.CountUnlockableTrails(), 14);

    for (const Achievements achievement : {Achievements::Gulpo_Easy_challenges, Achievements::Gulpo_Hard_challenges,
                                           Achievements::Gulpo_Speed_challenges, Achievements::Gulpo_7_day_streak}) {
        EXPECT_NE(_catalogue.GetTrailInfoForAchievement(achievement), nullptr) << static_cast<int>(achievement);
    }
}

TEST_F(TrailAssets, EveryTrailHasAPreviewAndATemplateWhoseHeadShowsTheFinger) {
    for (const std::string& id : TrailIds()) {
        SCOPED_TRACE(id);
        EXPECT_NE(engine::AtlasManager::instance().FindElement("Trails/" + id), nullptr);

        const auto found = std::ranges::find(_templates, id, &TrailTemplate::name);
        // An assertion, since the next line reads through `found`; a missing template therefore
        // ends the test at that id.
        ASSERT_NE(found, _templates.end());
        EXPECT_TRUE(found->head);
    }
    EXPECT_NE(engine::AtlasManager::instance().FindElement("Trails/Random"), nullptr);
    EXPECT_EQ(std::ranges::count(_templates, "Diamond", &TrailTemplate::name), 1);
    EXPECT_EQ(_templates.front().name, TrailData::DEFAULT_TRAIL) << "the first stands in for an unknown trail";
}

TEST_F(TrailAssets, EveryTemplateFindsItsElements) {
    for (const TrailTemplate& trailTemplate : _templates) {
        // Building the effect is the whole check: a template that it cannot use has to throw.
        EXPECT_NO_THROW(engine::TrailEffect{trailTemplate}) << trailTemplate.name;
    }
}

} // namespace
} // namespace gulpo::test
