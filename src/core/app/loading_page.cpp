/*
 * Does all the loading in one go, in the page's first update, and then keeps asking for the game
 * page. The constructor only puts up the backdrop. The order inside the load matters: records are
 * read first, then judged by the build number stored last time, and only then is that number
 * replaced by the current one.
 */
#include "core/app/loading_page.h"

#include "contraptions/challenges/challenges_data.h"
#include "contraptions/daily/daily_challange_mananger.h"
#include "core/app/gulpo_main.h"
#include "core/app/version.h"
#include "core/records/settings.h"
#include "core/records/stats.h"
#include "core/sound/sound_player.h"
#include "core/text/defines.h"
#include "core/text/text_manager.h"
#include "gameplay/splatters/splatters.h"
#include "gameplay/trails/trail_data.h"
#include "platform/device/screen.h"
#include "platform/runtime/log.h"
#include "platform/scene/sprite.h"
#include "platform/storage/prefs.h"
#include "platform/text/bitmap_font.h"
#include "platform/text/font.h"
#include "services/achievements/local_achievements.h"
#include "services/gifts/free_gift_manager.h"
#include "services/records/reset_records.h"

namespace gulpo {

namespace {

// Changing this key would make every installation look like a first start, and its records would
// be wiped.
constexpr std::string_view KEY_LAST_VERSION_PLAYED = "Last_version_played";
constexpr std::string_view KEY_FIRST_VERSION_PLAYED = "First_version_played";

// With no language set, neither call is made and the texts stay as they are.
void LoadTexts() {
    TextManager& texts = TextManager::GetInstance();
    const std::string& language = Settings::instance().language;
    if (!language.empty()) {
        texts.LoadLanguage(language);
        Defines::SetupLanguage(language);
    }
}

void LoadGraphics() {
    engine::AtlasManager::instance().LoadAtlas("Atlases/Game");
    engine::BitmapFont::Load("Font_Score", "Font_Score", "Atlases/Font_Score");
    Defines::font = engine::Font::Load("Fonts/Foo");
}

/// The achievements come after the trails and challenges that their targets count.
void LoadRecords() {
    Stats::Load();
    TrailData::instance().Load();
    DailyChallangeMananger::Load();
    ChallengesData::Load();
    Splatters::Load();
    LocalAchievements::instance().Load();
    FreeGiftManager::Load();
}

/// A first start counts as too old as well.
void WipeRecordsOfOldBuilds() {
    // Compares with the number left by the previous run. If the limit were 50, records last saved
    // by build 49 would go and those of build 50 would stay.
    if (engine::Prefs::instance().GetInt(KEY_LAST_VERSION_PLAYED) >= Defines::DELETE_BEFORE_BUILD) {
        return;
    }
    engine::Log("Data was saved with an older version, starting with a clean slate.");
    ResetRecords(Spared::SplattersAndRatingPrompt);
}

void StoreBuildNumber() {
    engine::Prefs& prefs = engine::Prefs::instance();
    prefs.SetInt(KEY_LAST_VERSION_PLAYED, Version::buildNr);
    if (prefs.HasKey(KEY_FIRST_VERSION_PLAYED)) {
        prefs.SetInt(KEY_FIRST_VERSION_PLAYED, Version::buildNr);
    }
    prefs.Save();
}

void LoadResources() {
    LoadTexts();
    LoadGraphics();
    LoadRecords();
    // Start-up has set the full volume regardless of the player's choice, which takes effect here.
    SoundPlayer::instance().SetSoundVolume(Settings::instance().soundFxOn ? Defines::SOUND_VOLUME : 0);
    // Has to run before `StoreBuildNumber`, which overwrites the number it checks. Swapped, the
    // current build would be compared with the limit and old records would slip through.
    WipeRecordsOfOldBuilds();
    StoreBuildNumber();
}

} // namespace

LoadingPage::LoadingPage() : Page(PageTypes::LoadingPage) {
    // A plain white element takes on exactly the colour it is tinted with, so it can be stretched
    // to any size as a black area.
    const auto backdrop = Add<engine::Sprite>(engine::AtlasManager::instance().whiteElement());
    backdrop->SetColor(engine::BLACK);
    backdrop->SetSize(engine::Screen::width(), engine::Screen::height());
}

void LoadingPage::HandleUpdate() {
    // Updates go on until the page change is accepted. Without this flag, each of them would load
    // everything again.
    if (!_loaded) {
        LoadResources();
        _loaded = true;
    }
    // Asked every frame, because the request is ignored while this page is still on its way in.
    GulpoMain::instance().GoToPage(PageTypes::GamePage);
}

} // namespace gulpo
