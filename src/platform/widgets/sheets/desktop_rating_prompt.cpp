/*
 * Asks the player for a rating once enough time has passed since the first start, and again later
 * if no answer was given. The stored preferences carry the state: install time, time last asked,
 * and the answer, whose mere presence ends the asking. Init must run before Show, since it
 * supplies the settings and notes the install time. Show checks whether the prompt is due;
 * ForceShow skips that check but still refuses a second open sheet.
 */
#include "platform/widgets/sheets/desktop_rating_prompt.h"

#include <cmath>
#include <optional>
#include <utility>

#include "platform/device/clock.h"
#include "platform/device/device.h"
#include "platform/storage/prefs.h"
#include "platform/widgets/sheet.h"

namespace engine {
namespace {

constexpr std::string_view INSTALLED_KEY = "RatingPrompt.installed";
constexpr std::string_view LAST_ASKED_KEY = "RatingPrompt.lastAsked";
constexpr std::string_view ANSWER_KEY = "RatingPrompt.answer";

constexpr std::string_view RATED = "rated";
constexpr std::string_view REJECTED = "rejected";

constexpr int MESSAGE_FONT_SIZE = 195;

// The stars stand in an arch; the steps are from one to the next, outward.
constexpr int STARS_EACH_SIDE = 2;
constexpr float STAR_ROW_HEIGHT = 42;
constexpr float STAR_SIZE = 36;
constexpr float STAR_SIZE_STEP = 3;
constexpr float STAR_STEP = 37;
constexpr float STAR_TILT_STEP = 8;
constexpr float STAR_ARCH = 2;

// Gives nothing when the stored text does not parse as a time, which callers treat as not yet
// noted.
std::optional<DateTime> StoredTime(std::string_view key) {
    return DateTime::ParseIso(Prefs::instance().GetString(key));
}

void Store(std::string_view key, std::string_view value) {
    Prefs::instance().SetString(key, value);
    Prefs::instance().Save();
}

DateTime Now() {
    return TrustedClock::instance().Now();
}

class RatingSheet final : public Sheet {
public:
    explicit RatingSheet(const RatingPromptSettings& settings) : Sheet(settings.title, {.withMascot = true}) {
        AppendStars();
        AppendText(settings.message, MESSAGE_FONT_SIZE, theme().textColor);

        const auto rate = AppendButton(settings.rateButton, PushButton::Style::Primary);
        const auto [reject, postpone] =
            AppendButtonPair(settings.rejectButton, settings.postponeButton, PushButton::Style::Quiet);
        // The address is copied into the handler, as the settings are only a reference here. The
        // answer is saved before the game hands over to the store.
        rate->Clicked.Connect(this, [this, url = settings.storeUrl] {
            Answer(RATED);
            Device::instance().OpenUrl(url);
        });
        reject->Clicked.Connect(this, [this] { Answer(REJECTED); });
        // Stores no answer, so the prompt can come due again.
        postpone->Clicked.Connect(this, &Sheet::Close);
    }

private:
    void AppendStars() {
        const auto row = Append<Widget>(Vec2(contentWidth(), STAR_ROW_HEIGHT));
        for (int index = -STARS_EACH_SIDE; index <= STARS_EACH_SIDE; ++index) {
            const auto place = static_cast<float>(index);
            // From the middle outward the heights are 2, 0 and -6, and the sizes 36, 33 and 30;
            // the sideways steps stay at 37.
            const Vec2 position(place * STAR_STEP, STAR_ARCH * (1 - place * place));
            row->AddIcon(theme().starIcon, STAR_SIZE - std::abs(place) * STAR_SIZE_STEP, position)
                ->SetRotation(place * STAR_TILT_STEP);
        }
    }

    void Answer(std::string_view answer) {
        Store(ANSWER_KEY, answer);
        Close();
    }
};

} // namespace

void DesktopRatingPrompt::Init(RatingPromptSettings settings) {
    _settings = std::move(settings);
    // Later starts keep the first time; overwriting it would restart the delay at each launch.
    if (!StoredTime(INSTALLED_KEY)) {
        Store(INSTALLED_KEY, Now().ToIso());
    }
}

void DesktopRatingPrompt::Show() {
    if (IsDue()) {
        ForceShow();
    }
}

bool DesktopRatingPrompt::IsDue() const {
    const auto installed = StoredTime(INSTALLED_KEY);
    const auto lastAsked = StoredTime(LAST_ASKED_KEY);
    // Either answer blocks the prompt. Without an earlier asking only the delay after install
    // counts.
    return !Prefs::instance().HasKey(ANSWER_KEY) && installed &&
           Now() >= installed->AddSeconds(_settings.delayAfterInstall) &&
           (!lastAsked || Now() >= lastAsked->AddHours(POSTPONE_HOURS));
}

// The time is noted at once, so that leaving without an answer puts the prompt off too.
void DesktopRatingPrompt::ForceShow() {
    if (!std::exchange(_isOpen, true)) {
        Store(LAST_ASKED_KEY, Now().ToIso());
        // OnClose comes as the sheet starts to leave, so the prompt may be opened again from that
        // moment.
        Sheet::Open<RatingSheet>(_settings).OnClose.Connect(this, [this] { _isOpen = false; });
    }
}

void DesktopRatingPrompt::ClearStatistics() {
    Prefs::instance().DeleteKey(LAST_ASKED_KEY);
    Prefs::instance().DeleteKey(ANSWER_KEY);
    // Install time starts afresh, so the full delay applies again. Storing it also saves the two
    // deletions above.
    Store(INSTALLED_KEY, Now().ToIso());
}

bool DesktopRatingPrompt::hasRated() const {
    return Prefs::instance().GetString(ANSWER_KEY) == RATED;
}

} // namespace engine
