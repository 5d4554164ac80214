/*
 * Finds characters in an ordered list of typefaces and measures and renders them with FreeType.
 * Parse reads the list from JSON. HasCharacter, Advance and Rasterize all go through Impl::Find,
 * which remembers each result until the text language changes, so they agree on the typeface used.
 * Rasterize loads an outline, applies the style, grows it if an edge is asked for, and only then
 * turns it into pixels.
 */
#include "platform/text/typefaces.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <freetype/ftsynth.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/assets.h"

namespace engine {
namespace {

template <auto Free>
struct Freed {
    void operator()(auto* handle) const { Free(handle); }
};

using LibraryHandle = std::unique_ptr<FT_LibraryRec_, Freed<FT_Done_FreeType>>;
using FaceHandle = std::unique_ptr<FT_FaceRec_, Freed<FT_Done_Face>>;
using GlyphHandle = std::unique_ptr<FT_GlyphRec_, Freed<FT_Done_Glyph>>;
using StrokerHandle = std::unique_ptr<FT_StrokerRec_, Freed<FT_Stroker_Done>>;

/// FreeType measures in 64ths of a pixel.
constexpr float SUBPIXELS = 64;

// One font file, of which several faces may be in use, since languages can name different ones.
// Faces are opened when first needed and stay open.
struct Typeface {
    std::filesystem::path file;
    // Applies to the rasterised size and the advance alike, so that drawing and measuring agree.
    float scale = 1;
    int defaultFace = 0;
    std::map<std::string, int> faceByLanguage;
    std::map<int, FaceHandle> openFaces;

    /// Null when the file cannot be read.
    FT_Face FaceFor(const std::string& language, FT_Library library) {
        const auto preferred = faceByLanguage.find(language);
        const int index = preferred == faceByLanguage.end() ? defaultFace : preferred->second;
        // Entries go by face index, so languages with the same index share a face. A face that
        // fails to open stays null and is not tried again.
        const auto [entry, isNew] = openFaces.try_emplace(index);
        if (FT_Face face = nullptr; isNew && FT_New_Face(library, file.c_str(), index, &face) == 0) {
            entry->second.reset(face);
        }
        return entry->second.get();
    }
};

/// Where a character is found. Glyph 0 is the box that stands for a missing one.
struct Character {
    // Belongs to the typeface's open faces and is not freed here.
    FT_Face face = nullptr;
    FT_UInt glyph = 0;
    float scale = 1;
    // In ems, with the scale included.
    float advance = 0;
};

Character MakeCharacter(FT_Face face, FT_UInt glyph, float scale) {
    FT_Fixed advance = 0;
    // Unscaled advances are in font units and do not depend on the size last set on the face. 500
    // of 1000 units at a scale of 1.1 make 0.55 em.
    FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &advance);
    return {face, glyph, scale, static_cast<float>(advance) / static_cast<float>(face->units_per_EM) * scale};
}

/// Replaces the glyph by what a FreeType operation makes of it.
void Convert(GlyphHandle& glyph, auto operation) {
    // The operations passed in destroy the old glyph when they succeed and leave the pointer alone
    // when they fail. The handle must therefore let go first and then own whatever the pointer
    // holds.
    FT_Glyph converted = glyph.release();
    operation(&converted);
    glyph.reset(converted);
}

GlyphHandle LoadOutline(const Character& character, const GlyphRequest& request) {
    FT_Face face = character.face;
    // 66 pixels at a scale of 1 are 4224 units. The face is shared by all requests, so its size is
    // set for each.
    const auto size = static_cast<FT_F26Dot6>(static_cast<float>(request.pixelSize) * character.scale * SUBPIXELS);
    // A resolution of 0 means 72 dpi, at which a point is a pixel. Embedded bitmaps are refused
    // because the edge needs an outline to work on.
    if (FT_Set_Char_Size(face, 0, size, 0, 0) != 0 ||
        FT_Load_Glyph(face, character.glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return nullptr;
    }
    if (request.style == FontStyle::Bold || request.style == FontStyle::BoldAndItalic) {
        FT_GlyphSlot_Embolden(face->glyph);
    }
    if (request.style == FontStyle::Italic || request.style == FontStyle::BoldAndItalic) {
        FT_GlyphSlot_Oblique(face->glyph);
    }
    FT_Glyph glyph = nullptr;
    // Takes a copy out of the face's slot, which the next load overwrites.
    FT_Get_Glyph(face->glyph, &glyph);
    return GlyphHandle(glyph);
}

void GrowEdge(GlyphHandle& glyph, int edge) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(glyph->library, &stroker);
    const StrokerHandle owner(stroker);
    FT_Stroker_Set(stroker, edge, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps only the outer border, which when filled covers the letter and its edge together.
    Convert(glyph, [stroker](FT_Glyph* outline) { FT_Glyph_StrokeBorder(outline, stroker, false, true); });
}

Image ToImage(const FT_Bitmap& bitmap) {
    Image image = Image::Transparent(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), 1);
    for (int row = 0; row < image.height && image.width > 0; ++row) {
        // Rows are copied one by one, since the distance between them in the source may be more
        // than the width.
        std::copy_n(bitmap.buffer + row * bitmap.pitch, image.width, image.PixelAt(0, row));
    }
    return image;
}

} // namespace

struct Typefaces::Impl {
    // Declared before the typefaces so that it is destroyed after them: closing the library first
    // would free faces that their handles free again.
    LibraryHandle library;
    std::vector<Typeface> typefaces;
    std::unordered_map<char32_t, Character> characters;
    std::string language; // that `characters` was filled for

    const Character& Find(char32_t codePoint) {
        if (language != TextLanguage()) {
            language = TextLanguage();
            // Another language may choose other faces, so the results are void, though faces
            // already open are kept.
            characters.clear();
        }
        const auto [entry, isNew] = characters.try_emplace(codePoint);
        if (isNew) {
            entry->second = Search(codePoint);
        }
        return entry->second;
    }

    Character Search(char32_t codePoint) {
        // The order of the list is the priority: the first typeface that has the character wins,
        // and those that cannot be opened are passed over.
        for (Typeface& typeface : typefaces) {
            FT_Face face = typeface.FaceFor(language, library.get());
            if (const FT_UInt glyph = face ? FT_Get_Char_Index(face, codePoint) : 0) {
                return MakeCharacter(face, glyph, typeface.scale);
            }
        }
        if (codePoint == U'\u202F') {
            // Goes one level deep at most, as a plain space does not meet the condition.
            return Search(U' '); // some locales group digits with this narrow blank, which few typefaces have
        }
        // The box has a width, so a missing character still moves the pen, while its glyph 0 makes
        // HasCharacter false.
        FT_Face first = typefaces.front().FaceFor(language, library.get());
        return first ? MakeCharacter(first, 0, typefaces.front().scale) : Character{};
    }
};

std::unique_ptr<Typefaces> Typefaces::Parse(std::string_view description) {
    auto parsed = std::make_unique<Typefaces>();
    auto& typefaces = parsed->_impl->typefaces;
    try {
        const auto font = nlohmann::json::parse(description);
        for (const auto& entry : font.at("typefaces")) {
            Typeface& typeface = typefaces.emplace_back();
            typeface.file = Assets::folder() / "Fonts" / entry.at("file").get<std::string>();
            typeface.scale = entry.value("scale", 1.0f);
            typeface.defaultFace = entry.value("face", 0);
            typeface.faceByLanguage = entry.value("faceByLanguage", typeface.faceByLanguage);
        }
    } catch (const nlohmann::json::exception&) {
        // One bad entry rejects the whole font, including the typefaces read before it.
        return nullptr;
    }
    // Search falls back on the first typeface, so the list must have one and it must open now.
    // Later ones may fail without rejecting the font.
    if (typefaces.empty() || !typefaces.front().FaceFor(TextLanguage(), parsed->_impl->library.get())) {
        return nullptr;
    }
    return parsed;
}

Typefaces::Typefaces() : _impl(std::make_unique<Impl>()) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    _impl->library.reset(library);
}

Typefaces::~Typefaces() = default;

bool Typefaces::HasCharacter(char32_t codePoint) {
    return _impl->Find(codePoint).glyph != 0;
}

float Typefaces::Advance(char32_t codePoint) {
    return _impl->Find(codePoint).advance;
}

GlyphBitmap Typefaces::Rasterize(const GlyphRequest& request) {
    const Character& character = _impl->Find(request.codePoint);
    GlyphBitmap result;
    // Set before anything can fail, so a character that cannot be drawn still takes its width. It
    // ignores style and edge, so bold text is spaced like normal text.
    result.advance = character.advance * static_cast<float>(request.pixelSize);

    GlyphHandle glyph = character.face ? LoadOutline(character, request) : nullptr;
    if (!glyph) {
        return result;
    }
    if (request.edge > 0) {
        GrowEdge(glyph, request.edge);
    }
    Convert(glyph, [](FT_Glyph* outline) { FT_Glyph_To_Bitmap(outline, FT_RENDER_MODE_NORMAL, nullptr, true); });
    // A glyph that could not be rendered is still an outline, and the cast below holds only for
    // bitmaps.
    if (glyph->format == FT_GLYPH_FORMAT_BITMAP) {
        const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
        result.image = ToImage(rendered.bitmap);
        // Measured from the pen, with y upwards. Rendering takes it from the grown outline, so an
        // edge moves the corner outwards by itself.
        result.topLeft = {rendered.left, rendered.top};
    }
    return result;
}

} // namespace engine
