/*
 * Checks that a signal copes with subscribers that change, or even destroy it, from inside a
 * handler that it is calling.
 */
#include <gtest/gtest.h>

#include "platform/runtime/signal.h"

namespace gulpo::test {
namespace {

TEST(Signal, SkipsSubscribersThatLeftOrDiedWhileItFired) {
    engine::Signal<char> signal;
    engine::Trackable first;
    engine::Trackable leaving;
    engine::Trackable joining;
    auto dying = std::make_unique<engine::Trackable>();
    std::string heard;

    // This handler goes on using its captures after it has disconnected itself, so the signal must
    // keep it alive until it returns. The subscriber that joins here must wait for the next
    // emission.
    signal.Connect(&first, [&](char c) {
        heard += c;
        signal.Disconnect(&first);
        signal.Disconnect(&leaving);
        dying.reset();
        signal.Connect(&joining, [&] { heard += "joined"; });
    });
    signal.Connect(&leaving, [&] { heard += "left"; });
    signal.Connect(dying.get(), [&] { heard += "died"; });

    signal.Emit('a');
    EXPECT_EQ(heard, "a");
    signal.Emit('b');
    // The second emission reaches just the one that joined; the other three are gone.
    EXPECT_EQ(heard, "ajoined");
}

TEST(Signal, MayBeDestroyedByItsOwnHandler) {
    auto signal = std::make_unique<engine::Signal<>>();
    engine::Trackable subscriber;
    // Emit() must not touch the signal's own members after this handler returns, because the
    // signal no longer exists.
    signal->Connect(&subscriber, [&] { signal.reset(); });
    signal->Connect(&subscriber, [] { FAIL() << "a destroyed signal went on firing"; });
    signal->Emit();
}

} // namespace
} // namespace gulpo::test
