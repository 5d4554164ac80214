/*
 * Presses the back key against a stack of handlers. The newest handler runs first, and once none
 * is left the key sends the game to the background. Each handler adds its letter to a shared
 * string, so the string shows who ran and in which order.
 */
#include <string>

#include <gtest/gtest.h>

#include "services/back_key/pelmo_back_handler.h"
#include "support/headless_engine.h"

namespace gulpo::test {
namespace {

class BackKey : public testing::Test {
protected:
    BackKey() { engine.application().AddComponent<PelmoBackHandler>(); }

    // A handler that does not pop itself stays on the stack and answers the next press too.
    PelmoBackHandler::Ticket Push(char name, bool popsItself) {
        return PelmoBackHandler::SetStateWithDelegate(PelmoBackHandler::State::GAME_SCREEN,
                                                      [this, popsItself, entry = std::string(1, name)] {
                                                          if (popsItself) {
                                                              PelmoBackHandler::PopStack();
                                                          }
                                                          ran += entry;
                                                      });
    }

    void PressBack(int times) {
        for (; times > 0; --times) {
            engine.PressBack();
            engine.Step(2);
        }
    }

    HeadlessEngine engine;
    std::string ran;
};

TEST_F(BackKey, ClosesFromTheTopAndThenLeavesTheGame) {
    // Popping before anything has been pushed must not upset the handlers added next.
    PelmoBackHandler::PopStack();
    Push('a', true);
    Push('b', true);
    PressBack(2);
    EXPECT_EQ(ran, "ba");
    EXPECT_EQ(engine.services().device().movesToBack, 0);
    EXPECT_EQ(PelmoBackHandler::GetState(), PelmoBackHandler::State::GAME_SCREEN);

    PressBack(1);
    EXPECT_EQ(engine.services().device().movesToBack, 1);
}

TEST_F(BackKey, ATicketRemovesOnlyItsOwnHandler) {
    Push('a', false);
    const auto ticket = Push('b', true);
    Push('c', true);
    PelmoBackHandler::Remove(ticket);
    // The second removal must do nothing. The string then reads c, which pops itself, and a twice,
    // because a stays on the stack. Had the repeat removed another handler, a letter would be
    // missing.
    PelmoBackHandler::Remove(ticket);
    PressBack(3);
    EXPECT_EQ(ran, "caa");
}

} // namespace
} // namespace gulpo::test
