/*
 * Lists what the screen shows by walking each stage's tree of nodes. `Collect` carries the
 * transform and the alpha down from the parents, and `Describe` says whether a node is a sprite or
 * a text. The list is in drawing order, and the lookups rely on that to find the front-most match.
 */
#include "support/screen_contents.h"

#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "platform/text/label.h"
#include "platform/text/text_mesh.h"

namespace gulpo::test {
namespace {

using Kind = ShownNode::Kind;

/// In the node's local space; empty for a node that is neither a sprite nor a text.
std::optional<ShownNode> Describe(const engine::Node& node) {
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        return ShownNode{Kind::Sprite, sprite->element().name, sprite->textureRect()};
    }
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        return ShownNode{Kind::Text, label->text(), label->textRect()};
    }
    const auto* host = dynamic_cast<const engine::ObjectNode*>(&node);
    // A text mesh is not a node itself but an object that a node hosts. Casting a null pointer
    // gives null, so a node without one falls through.
    if (const auto* mesh = dynamic_cast<const engine::TextMesh*>(host ? host->object() : nullptr)) {
        return ShownNode{Kind::Text, mesh->text(), mesh->bounds()};
    }
    return std::nullopt;
}

// Transform and alpha are passed by value, so a child's changes never reach its siblings. A parent
// and child of alpha 0.5 each give 0.25.
void Collect(const engine::Node& node, engine::Matrix transform, float alpha, std::vector<ShownNode>& all) {
    transform *= node.localMatrix();
    alpha *= node.alpha();
    // Returning here drops the whole subtree, since nothing below a hidden node can show.
    if (!node.isVisible() || alpha <= 0) {
        return;
    }
    if (auto shown = Describe(node)) {
        all.push_back(
            {shown->kind, std::move(shown->content), TransformBounds(transform, shown->bounds), alpha, &node});
    } else if (const auto* container = dynamic_cast<const engine::Container*>(&node)) {
        for (const auto& child : container->children()) {
            Collect(*child, transform, alpha, all);
        }
    }
}

std::optional<ShownNode> Find(Kind kind, std::string_view content) {
    std::optional<ShownNode> frontMost;
    for (const ShownNode& shown : ShownNodes()) {
        if (shown.kind == kind && shown.content == content) {
            // No early exit: later nodes are drawn over earlier ones, so the last match is the one
            // in front.
            frontMost = shown;
        }
    }
    return frontMost;
}

} // namespace

std::vector<ShownNode> ShownNodes() {
    std::vector<ShownNode> all;
    const auto collect = [&all](const engine::Camera& camera, const engine::Stage& stage) {
        Collect(stage, camera.viewMatrix(), 1, all);
    };
    engine::Scene::instance().VisitStages(collect);
    // The overlay comes last because it lies over the other stages, and it takes a default camera.
    collect({}, engine::Scene::instance().overlayStage());
    return all;
}

std::optional<ShownNode> FindSprite(std::string_view element) {
    return Find(Kind::Sprite, element);
}

std::optional<ShownNode> FindText(std::string_view text) {
    return Find(Kind::Text, text);
}

} // namespace gulpo::test
