/*
 * Reads a JSON asset into one map of texts for each language, and looks a key up from the most
 * specific language to English. The engine's own sheets share a single table, which is loaded on
 * first use.
 */
#include "platform/widgets/text_table.h"

#include "platform/runtime/assets.h"
#include "platform/runtime/error.h"
#include "platform/runtime/process_state.h"
#include "platform/storage/json.h"
#include "platform/text/font.h"

namespace engine {
namespace {

struct SheetTexts : TextTable {
    SheetTexts() : TextTable("Widgets/Texts") {}
};

} // namespace

TextTable::TextTable(std::string_view resourcePath) {
    Json::parse(Assets::RequireText(resourcePath)).get_to(_textsByLanguage);
}

const std::string& TextTable::Get(std::string_view key) const {
    const std::string_view tag = TextLanguage();
    // For "pt-PT" this tries "pt-PT", "pt" and "en", and a key missing from one falls through to
    // the next. A tag without a hyphen is just tried twice.
    for (const std::string_view language : {tag, tag.substr(0, tag.find('-')), std::string_view("en")}) {
        if (const auto texts = _textsByLanguage.find(language); texts != _textsByLanguage.end()) {
            if (const auto text = texts->second.find(key); text != texts->second.end()) {
                return text->second;
            }
        }
    }
    throw Error("No language has the text " + std::string(key));
}

const std::string& SheetText(std::string_view key) {
    return Singleton<SheetTexts>::Get().Get(key);
}

} // namespace engine
