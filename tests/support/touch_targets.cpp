/*
 * Walks the visible nodes of the scene to tell tests which buttons a finger could reach and which
 * panels are open. Both lists come from the same walk, which visits a parent before its children
 * and the overlay stage last, so it runs from back to front. TouchTargets turns that order round
 * and then looks, for each button, for the first node that would take a touch at its middle.
 */
#include "support/touch_targets.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>
#include <fmt/core.h>

#include "platform/device/screen.h"
#include "platform/scene/button.h"
#include "platform/scene/scene.h"
#include "platform/widgets/sheet.h"
#include "ui/dialogs/dialog.h"

namespace gulpo::test {
namespace {

using Visitor = std::function<void(const engine::Node&)>;

void VisitShown(const engine::Node& node, const Visitor& visit) {
    // A hidden node ends the walk here, so its children count as hidden whatever their own flags
    // say.
    if (!node.isVisible()) {
        return;
    }
    visit(node);
    if (const auto* container = dynamic_cast<const engine::Container*>(&node)) {
        for (const auto& child : container->children()) {
            VisitShown(*child, visit);
        }
    }
}

/// In drawing order.
void VisitShown(const Visitor& visit) {
    const engine::Scene& scene = engine::Scene::instance();
    scene.VisitStages([&](const engine::Camera&, const engine::Stage& stage) { VisitShown(stage, visit); });
    VisitShown(scene.overlayStage(), visit);
}

bool IsSheet(const engine::Node& node) {
    return dynamic_cast<const engine::Sheet*>(&node) != nullptr;
}

bool IsPanel(const engine::Node& node) {
    return IsSheet(node) || dynamic_cast<const Dialog*>(&node) != nullptr;
}

// Turns "gulpo::Dialog" into "Dialog". Without a colon, rfind gives npos, and npos + 1 wraps to 0,
// which keeps the whole name. The demangled buffer comes from malloc, hence std::free.
std::string ClassName(const engine::Node& node) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = demangled.get();
    return name.substr(name.rfind(':') + 1);
}

// Climbs from the button to the nearest dialog or sheet. Outside a panel the name starts with
// "Menu" and ends with 0 instead of the place among the siblings, so it does not change when
// siblings come and go.
std::string NameOf(const engine::Button& button) {
    const engine::Node* panel = &button;
    while (panel && !IsPanel(*panel)) {
        panel = panel->container();
    }
    const auto& siblings = button.container()->children();
    const auto place = std::ranges::find(siblings, &button, &std::shared_ptr<engine::Node>::get) - siblings.begin();
    return fmt::format("{} {} {} {}", panel ? ClassName(*panel) : "Menu", button.sprite().element().name, button.data,
                       panel ? place : 0);
}

// A sheet takes a touch anywhere; a button only inside its hit rectangle, which is in the button's
// own coordinates.
bool Takes(const engine::Node& node, engine::Vec2 touch) {
    const auto* button = dynamic_cast<const engine::Button*>(&node);
    return !button || button->hitRect().Contains(button->GlobalToLocal(touch));
}

} // namespace

std::vector<TouchTarget> TouchTargets() {
    std::vector<const engine::Node*> takers;
    VisitShown([&](const engine::Node& node) {
        const auto* button = dynamic_cast<const engine::Button*>(&node);
        if (button ? button->isEnabled() : IsSheet(node)) {
            takers.push_back(&node);
        }
    });
    std::ranges::reverse(takers);

    // The origin is the middle of the screen: a width of 320 runs from -160 to 160.
    const engine::Rect screen = engine::Rect::Anchored(engine::Screen::size(), {0.5f, 0.5f});
    std::vector<TouchTarget> targets;
    for (const engine::Node* node : takers) {
        if (const auto* button = dynamic_cast<const engine::Button*>(node)) {
            const engine::Vec2 middle = button->LocalToGlobal(button->hitRect().center());
            const auto first = std::ranges::find_if(takers, [middle](auto* taker) { return Takes(*taker, middle); });
            if (screen.Contains(middle)) {
                targets.push_back({NameOf(*button), middle, first != takers.end() && *first == button});
            }
        }
    }
    return targets;
}

std::vector<std::string> OpenPanels() {
    std::vector<std::string> names;
    VisitShown([&](const engine::Node& node) {
        if (IsPanel(node)) {
            names.push_back(ClassName(node));
        }
    });
    return names;
}

} // namespace gulpo::test
