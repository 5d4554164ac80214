/*
 * Loads an SVG as a size in points and a function that draws it, so that the same drawing can be
 * rasterised at several scales. Every failure is thrown with the name of the file in front.
 */
#include "drawing.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <librsvg/rsvg.h>

namespace atlas {
namespace {

[[noreturn]] void Reject(const std::filesystem::path& file, const std::string& reason) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), reason));
}

} // namespace

Picture Drawing::Rasterize(double scale) const {
    Picture picture({static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)});
    // The scale is set on the pen first, so draw can work in points throughout: 10 x 20 points at
    // scale 2 fill 20 x 40 pixels.
    cairo_scale(picture.pen(), scale, scale);
    draw(picture.pen());
    return picture;
}

Drawing LoadSvg(const std::filesystem::path& file, Ink ink) {
    GError* error = nullptr;
    RsvgHandle* loaded = rsvg_handle_new_from_file(file.c_str(), &error);
    if (!loaded) {
        Reject(file, error->message);
    }
    // The draw function can be copied, so its copies share the handle, and the last one to go
    // releases it.
    const std::shared_ptr<RsvgHandle> svg(loaded, g_object_unref);

    RsvgRectangle canvas{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(loaded, &canvas.width, &canvas.height) || canvas.width < 1 ||
        canvas.height < 1 || std::trunc(canvas.width) != canvas.width || std::trunc(canvas.height) != canvas.height) {
        Reject(file, "its width and height must be whole points");
    }

    Drawing drawing{{static_cast<int>(canvas.width), static_cast<int>(canvas.height)}, [=](cairo_t* pen) {
                        if (GError* failure = nullptr;
                            !rsvg_handle_render_document(svg.get(), pen, &canvas, &failure)) {
                            Reject(file, failure->message);
                        }
                    }};
    // This trial run also brings a rendering error to light while loading; with Ink::Optional it
    // would surface at the first real rasterising.
    if (ink == Ink::Required && drawing.Rasterize(1).InkBounds().width == 0) {
        Reject(file, "it draws nothing");
    }
    return drawing;
}

} // namespace atlas
