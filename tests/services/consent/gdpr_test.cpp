/*
 * Checks how the game finds out whether the consent rules apply and how the popup collects the
 * player's answer. The first tests ask a local server in real time and make sure that the wait
 * never blocks a frame. The popup tests then follow one answer through the callback, the stored
 * setting and a relaunch. Gdpr::Initialize() has to come before the question whether the rules
 * apply.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "platform/runtime/error.h"
#include "services/consent/gdpr.h"
#include "services/consent/gdpr_consent_popup_window.h"
#include "support/loopback_server.h"
#include "support/sheet_helpers.h"

namespace gulpo::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Clock = std::chrono::steady_clock;

/// Runs the check in real time. No frame may take anything like the time of a wait for the network.
bool RulesApplyAccordingTo(HeadlessEngine& engine, const std::string& url) {
    engine.services().settings().consentUrl = url;
    const auto start = Clock::now();
    Gdpr::Initialize();
    // Initialize() itself counts as the first frame, so a blocking request would be noticed there
    // too.
    auto longestFrame = Clock::now() - start;
    // The limit of 30 seconds keeps a check that never finishes from hanging the test run.
    while (!Gdpr::IsInitialized() && Clock::now() - start < 30s) {
        std::this_thread::sleep_for(2ms);
        const auto frameStart = Clock::now();
        engine.Step();
        longestFrame = std::max(longestFrame, Clock::now() - frameStart);
    }
    EXPECT_LT(longestFrame, 1s);
    return Gdpr::IsGdprApplicable();
}

TEST(ConsentCheck, BelievesOnlyAProperAnswerAndAsksOnce) {
    struct Case {
        int status;
        const char* body;
        bool applies;
    };
    // Only a readable object with status 200 can lift the rules, by saying false or by not
    // mentioning them. An error status, broken or empty text, a list, or "false" as a string all
    // leave them in force.
    for (const auto& [status, body, applies] : {
             Case{200, R"({"isgdpr":true})", true},
             Case{200, R"({"isgdpr":false})", false},
             Case{200, R"({"other":1})", false},
             Case{500, R"({"isgdpr":false})", true},
             Case{200, "<html>\xFF", true},
             Case{200, "", true},
             Case{200, "[]", true},
             Case{200, R"({"isgdpr":"false"})", true},
         }) {
        SCOPED_TRACE(body);
        const LoopbackServer server({.status = status, .body = body});
        HeadlessEngine engine;
        EXPECT_EQ(RulesApplyAccordingTo(engine, server.url()), applies);

        engine.Relaunch();
        Gdpr::Initialize();
        // True without a single frame in between, so the result comes from what was stored. The
        // server's list confirms it, with one request for both launches.
        EXPECT_TRUE(Gdpr::IsInitialized());
        EXPECT_EQ(Gdpr::IsConsentPromptRequired(), applies);
        EXPECT_EQ(Gdpr::IsTrackingAllowed(), !applies);
        EXPECT_THAT(server.requests(), ElementsAre("GET /isgdpr"));
    }
}

TEST(ConsentCheck, WithoutAnAnswerTheRulesApply) {
    const LoopbackServer silent({.withheld = true});
    for (const std::string& url : {std::string(), LoopbackServer::DeadUrl(), silent.url()}) {
        HeadlessEngine engine;
        // Asking too early is an error, whereas the question about the prompt simply gets a no.
        EXPECT_THROW(Gdpr::IsGdprApplicable(), engine::Error);
        EXPECT_FALSE(Gdpr::IsConsentPromptRequired());

        const auto start = Clock::now();
        EXPECT_TRUE(RulesApplyAccordingTo(engine, url)) << url;
        // Only the server that accepts the request but withholds its answer may use up the
        // timeout. The empty and the dead address have to fail well before 4.5 seconds.
        EXPECT_EQ(Clock::now() - start > 4500ms, url == silent.url()) << url;
    }
}

class ConsentPopup : public testing::Test {
protected:
    GdprConsentPopupWindow::Callback Record() {
        return [this](bool allowed) { answers.push_back(allowed); };
    }

    void Start(HeadlessEngine& engine) {
        engine::Scene::instance().SetTouchEnabled(false);
        Gdpr::Initialize();
        GdprConsentPopupWindow::ShowIfRequired(Record());
        SettleSheets(engine);
    }

    // Belongs to the fixture and not to an engine, so it gathers the answers across relaunches and
    // across several engines in one test.
    std::vector<bool> answers;
};

TEST_F(ConsentPopup, InsistsOnAnAnswerAndRemembersIt) {
    HeadlessEngine engine;
    Start(engine);
    engine::Task waiting = Gdpr::WaitForConsent();
    // Neither the back key nor a look at the privacy policy counts as an answer, so the waiting
    // task must still be pending after both.
    PressBackOnSheet(engine);
    TapSheetText(engine, "Privacy policy");
    waiting.Resume();
    EXPECT_FALSE(waiting.isDone());
    EXPECT_THAT(engine.services().device().openedUrls, ElementsAre(testing::EndsWith("/Pages/about.html")));

    TapSheetText(engine, "Don't allow");
    waiting.Resume();
    EXPECT_TRUE(waiting.isDone());
    EXPECT_THAT(answers, ElementsAre(false));

    engine.Relaunch();
    Start(engine);
    EXPECT_EQ(SheetCount(), 0);
    // No popup the second time, yet the caller still hears the stored answer, hence two entries.
    EXPECT_THAT(answers, ElementsAre(false, false));
}

TEST_F(ConsentPopup, AnEarlierAnswerCanBeChangedOrKept) {
    HeadlessEngine engine({.locale = "de_DE"});
    Gdpr::SetIsTrackingAllowed(false);
    // Show() opens the popup although an answer exists, unlike ShowIfRequired().
    GdprConsentPopupWindow::Show(Record());
    TapSheetText(engine, "Erlauben");

    // The given language takes precedence over the German locale. With an answer already stored,
    // the back key may close the popup, and it reports the unchanged yes from the tap before.
    GdprConsentPopupWindow::Show("ru", Record());
    EXPECT_TRUE(FindText("Разрешить"));
    PressBackOnSheet(engine);
    EXPECT_THAT(answers, ElementsAre(true, true));
}

TEST_F(ConsentPopup, IsSkippedWhereTheRulesDoNotApply) {
    HeadlessEngine engine;
    Gdpr::SetIsGdprApplicable(false);
    Start(engine);
    EXPECT_EQ(SheetCount(), 0);
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(ConsentPopup, WithoutItsTemplateTheCallerHearsNo) {
    using Overrides = decltype(LaunchOptions::assetOverrides);
    // The template missing, the template cut down to a lone brace, and the text table missing. The
    // caller hears no each time, but the player is not marked as asked.
    for (const Overrides& overrides : {Overrides{{"Pelmo/GdprConsentPopupWindow.json", std::nullopt}},
                                       Overrides{{"Pelmo/GdprConsentPopupWindow.json", "{"}},
                                       Overrides{{"Pelmo/GdprLocalization.csv", std::nullopt}}}) {
        HeadlessEngine engine({.assetOverrides = overrides});
        Start(engine);
        EXPECT_TRUE(engine.HasLogged("prefab not found"));
        EXPECT_FALSE(Gdpr::DidPromptForGdprConsent());
    }
    EXPECT_THAT(answers, ElementsAre(false, false, false));
}

} // namespace
} // namespace gulpo::test
