#include "host/GlyphRasterizer.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig keeps its configuration for the life of the process; that is no leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

namespace host {
namespace {

constexpr uint32_t kWhite = 0x00FFFFFF;

bool IsControlOrEmpty(std::string_view utf8) {
    if (utf8.empty()) return true;
    if (utf8.find('\0') != std::string_view::npos) return true;
    const auto lead = static_cast<uint8_t>(utf8[0]);
    if (lead < 0x20 || lead == 0x7F) return true;
    return lead == 0xC2 && utf8.size() > 1 && static_cast<uint8_t>(utf8[1]) < 0xA0;
}

}  // namespace

// One font map and context for the process' glyphs, and the baseline of each size already drawn.
struct GlyphRasterizer::Pango {
    PangoFontMap* fontMap = nullptr;
    PangoContext* context = nullptr;
    std::map<int, int> baselineBySize;  // Pango units of size -> pixels from the cell's top

    ~Pango() {
        if (context != nullptr) g_object_unref(context);
        if (fontMap != nullptr) g_object_unref(fontMap);
    }
};

GlyphRasterizer::GlyphRasterizer(std::string family, std::string language)
    : pango_(std::make_unique<Pango>()), family_(std::move(family)), language_(std::move(language)) {
    pango_->fontMap = pango_cairo_font_map_new();
    pango_->context = pango_font_map_create_context(pango_->fontMap);
    pango_context_set_language(pango_->context, pango_language_from_string(language_.c_str()));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(pango_->context, options);
    cairo_font_options_destroy(options);
}

GlyphRasterizer::~GlyphRasterizer() = default;

std::vector<int32_t> GlyphRasterizer::Draw(std::string_view utf8, int cell, float pixelSize) {
    if (cell < 1 || cell > kMaxGlyphCell) return std::vector<int32_t>(kGlyphWordCount, 0);
    std::vector<int32_t> glyph(kGlyphWordCount + std::size_t(cell) * cell, static_cast<int32_t>(kWhite));
    std::fill_n(glyph.begin(), kGlyphWordCount, 0);
    if (IsControlOrEmpty(utf8) || !(pixelSize > 0.0f) || pixelSize > 4.0f * kMaxGlyphCell) return glyph;

    PangoFontDescription* description = pango_font_description_from_string(family_.c_str());
    const int size = static_cast<int>(std::lround(pixelSize * PANGO_SCALE));
    pango_font_description_set_absolute_size(description, size);

    // Every character of a size shares one baseline, that of the main face, so that a line drawn glyph by glyph
    // stays level whichever face a character falls back to. The library takes a line to be the pixel size high from
    // the pen's y, and centres and bottom-aligns text by that size: the face's ascent and descent are fitted into it,
    // as a face's own ascent (more than the size in many faces) would put every line low by a fifth of its size.
    auto baseline = pango_->baselineBySize.find(size);
    if (baseline == pango_->baselineBySize.end()) {
        int ascent = size, descent = 0;
        if (PangoFont* font = pango_context_load_font(pango_->context, description)) {
            PangoFontMetrics* metrics = pango_font_get_metrics(font, nullptr);
            ascent = pango_font_metrics_get_ascent(metrics);
            descent = pango_font_metrics_get_descent(metrics);
            pango_font_metrics_unref(metrics);
            g_object_unref(font);
        }
        const double line = ascent > 0 && descent >= 0 ? double(ascent) + descent : double(size);
        const int fitted = static_cast<int>(std::lround(double(size) * std::max(0, ascent) / line));
        baseline = pango_->baselineBySize.emplace(size, PANGO_PIXELS(fitted)).first;
    }

    PangoLayout* layout = pango_layout_new(pango_->context);
    pango_layout_set_font_description(layout, description);
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const int advance = std::clamp(PANGO_PIXELS(logical.width), 0, cell);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, cell, cell);
    cairo_t* cr = cairo_create(surface);
    cairo_move_to(cr, 0.0, baseline->second - double(pango_layout_get_baseline(layout)) / PANGO_SCALE);
    pango_cairo_show_layout(cr, layout);
    cairo_surface_flush(surface);

    const unsigned char* coverage = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < cell; ++y) {
        for (int x = 0; x < cell; ++x) {
            const uint32_t alpha = coverage[std::size_t(y) * stride + x];
            glyph[kGlyphWordCount + std::size_t(y) * cell + x] = static_cast<int32_t>(alpha << 24 | kWhite);
        }
    }
    glyph[kGlyphAdvance] = advance;

    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    g_object_unref(layout);
    pango_font_description_free(description);
    return glyph;
}

}  // namespace host
