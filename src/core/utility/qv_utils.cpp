/*
 * Small helpers for showing numbers, checking a font's glyphs and logging the scene. LogContainer
 * walks a tree, parent before children, and leaves the line for each node to LogNode. That line
 * starts with a dash per level and the class name; only sprites and labels add their position and
 * content.
 */
#include "core/utility/qv_utils.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>

#include "platform/runtime/log.h"
#include "platform/scene/container.h"
#include "platform/scene/sprite.h"
#include "platform/storage/number_format.h"
#include "platform/text/label.h"
#include "platform/text/utf8.h"

namespace gulpo {

namespace {

/// The name of the node's class, without its namespace.
std::string TypeName(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    // __cxa_demangle allocates with malloc, hence free as the deleter. It gives null on failure,
    // and then the raw name has to do.
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                                &std::free);
    const std::string name = demangled ? demangled.get() : mangled;
    // Without a colon, rfind gives npos, and npos + 1 wraps round to 0, which keeps the whole
    // name.
    return name.substr(name.rfind(':') + 1);
}

} // namespace

std::string QVUtils::GetFormattedValue(int distance) {
    return engine::FormatGrouped(distance);
}

bool QVUtils::HasPrintableCharacters(const engine::BitmapFont* font, std::string_view text) {
    // A null font or an empty text gives false. The text is decoded first because glyphs go by
    // character, not by byte.
    return font && std::ranges::any_of(engine::DecodeUtf8(text), [font](char32_t c) { return font->HasGlyph(c); });
}

void QVUtils::LogNode(const engine::Node& node, int depth) {
    const std::string head = StringExtensions::Repeat('-', depth) + TypeName(node);
    const auto logWith = [&](std::string_view content) {
        engine::Log("{}, ({}, {}), {}", head, node.x(), node.y(), content);
    };
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        logWith(sprite->element().name);
    } else if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        logWith(label->text());
    } else {
        engine::Log("{}", head);
    }
}

void QVUtils::LogContainer(const engine::Container& container, int depth) {
    LogNode(container, depth);
    for (const auto& child : container.children()) {
        if (const auto* inner = dynamic_cast<const engine::Container*>(child.get())) {
            LogContainer(*inner, depth + 1);
        } else {
            LogNode(*child, depth + 1);
        }
    }
}

std::string StringExtensions::Repeat(char c, int n) {
    // A negative count would convert to a huge size, so it is raised to 0.
    return std::string(std::max(n, 0), c);
}

} // namespace gulpo
