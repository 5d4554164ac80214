// Each interface of this folder answers with whichever implementation was provided at the launch.

#include "platform/online/ad_sdk.h"
#include "platform/online/analytics.h"
#include "platform/online/games_screens.h"
#include "platform/online/games_service.h"
#include "platform/online/http.h"
#include "platform/online/in_app_review.h"
#include "platform/online/rating_prompt.h"
#include "platform/online/share_sheet.h"
#include "platform/runtime/process_state.h"

namespace engine {

AdSdk& AdSdk::instance() {
    return Singleton<AdSdk>::Get();
}

// Analytics has pure virtual methods, so what comes back is an object of a derived class. Defining
// the accessor here keeps process_state.h out of the interface's header.
Analytics& Analytics::instance() {
    return Singleton<Analytics>::Get();
}

// LocalGamesService asks for this when a screen opens, not when it is constructed, so the screens
// may be provided after the service.
GamesScreens& GamesScreens::instance() {
    return Singleton<GamesScreens>::Get();
}

GamesService& GamesService::instance() {
    return Singleton<GamesService>::Get();
}

Http& Http::instance() {
    return Singleton<Http>::Get();
}

InAppReview& InAppReview::instance() {
    return Singleton<InAppReview>::Get();
}

RatingPrompt& RatingPrompt::instance() {
    return Singleton<RatingPrompt>::Get();
}

ShareSheet& ShareSheet::instance() {
    return Singleton<ShareSheet>::Get();
}

} // namespace engine
