// The full-screen pictures behind the menus (640 x 384, PNG) and the picture of the help pages.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/ImageWriter.h"
#include "sample/SampleGame.h"

namespace sample {
namespace {

using content::RgbaImage;

constexpr int kScreenW = 640, kScreenH = 384;

// Channels run from 0 to 255 but stay fractional while colours are mixed; Pack does the rounding.
struct Rgb {
    double r, g, b;
};

// Clamping t means the result never leaves the span between a and b, even if a caller's coverage
// exceeds 1.
Rgb Mix(Rgb a, Rgb b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Puts red in the top byte and alpha in the lowest: {22, 26, 58} becomes 0x161A3AFF. Colour
// channels are clamped, but alpha is merged as it is and must already lie in 0 .. 255.
uint32_t Pack(Rgb c, int alpha = 255) {
    const auto channel = [](double v) { return static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L)); };
    return channel(c.r) << 24 | channel(c.g) << 16 | channel(c.b) << 8 | static_cast<uint32_t>(alpha);
}

Rgb Unpack(uint32_t c) {
    return {static_cast<double>(c >> 24), static_cast<double>((c >> 16) & 0xFF), static_cast<double>((c >> 8) & 0xFF)};
}

// Lays `colour` over the pixel with coverage t (0 .. 1).
void Blend(RgbaImage& image, int x, int y, Rgb colour, double t) {
    // The bounds test lets Glow, Disc and the stave lines run over the picture's edge without
    // checks of their own.
    if (x < 0 || y < 0 || x >= image.width || y >= image.height || t <= 0) return;
    uint32_t& p = image.At(x, y);
    // Unpack drops alpha, so the pixel's own alpha is passed back to Pack; blending changes
    // colour, never opacity.
    p = Pack(Mix(Unpack(p), colour, t), static_cast<int>(p & 0xFF));
}

// A soft round glow: full at the centre, fading to nothing at `r`.
void Glow(RgbaImage& image, double cx, double cy, double r, Rgb colour, double strength) {
    for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y) {
        for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
            // Distance as a share of the radius, so r must not be 0. The squared falloff leaves a
            // quarter of the strength halfway out: 0.35 becomes about 0.09.
            const double d = std::hypot(x - cx, y - cy) / r;
            if (d < 1) Blend(image, x, y, colour, strength * (1 - d) * (1 - d));
        }
    }
}

// A filled disc with an antialiased rim.
void Disc(RgbaImage& image, double cx, double cy, double r, Rgb colour, double opacity = 1.0) {
    for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y) {
        for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // Coverage falls from 1 to 0 over the one pixel around the radius: with r = 5, a pixel
            // centre at 4.8 gets 0.7. The loops reach one pixel beyond r to include this rim.
            Blend(image, x, y, colour, opacity * std::clamp(r - d + 0.5, 0.0, 1.0));
        }
    }
}

// Overwrites every pixel with alpha 255, so it has to run before any blending: the pictures start
// filled with 0, and Blend would keep that alpha. Dividing by height - 1 makes the last row
// exactly `bottom`, and needs at least two rows.
void Gradient(RgbaImage& image, Rgb top, Rgb bottom) {
    for (int y = 0; y < image.height; ++y) {
        const uint32_t c = Pack(Mix(top, bottom, static_cast<double>(y) / (image.height - 1)));
        for (int x = 0; x < image.width; ++x) image.At(x, y) = c;
    }
}

// Darkens towards the corners.
void Vignette(RgbaImage& image, double strength) {
    const double cx = image.width * 0.5, cy = image.height * 0.5;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Each axis is scaled by its half size, so d is 1 at the corners whatever the
            // picture's shape. At the middle of an edge d * d is 0.5, which gives half the
            // strength.
            const double d = std::hypot((x - cx) / cx, (y - cy) / cy) / std::sqrt(2.0);
            Blend(image, x, y, {0, 0, 0}, strength * d * d);
        }
    }
}

// The common menu wallpaper: a night-blue field with a faint lattice and a few drifting lantern lights.
RgbaImage MenuWallpaper() {
    RgbaImage image = RgbaImage::Filled(kScreenW, kScreenH, 0);
    Gradient(image, {22, 26, 58}, {44, 52, 108});
    for (int y = 0; y < kScreenH; ++y) {
        for (int x = 0; x < kScreenW; ++x) {
            // Two families of diagonal lines 48 pixels apart make a diamond lattice.
            const int a = (x + y) % 48, b = (x - y + 4800) % 48;
            // The 4800 in `b` is 100 times 48: it keeps the remainder from going negative where y
            // exceeds x without shifting the lattice. The single test for both families keeps
            // crossings as faint as the lines.
            if (a == 0 || b == 0) Blend(image, x, y, {120, 140, 220}, 0.10);
            // Marks the middle of each diamond with two pixels side by side, such as x = 23 and x
            // = 24 in row 0.
            if ((a == 24 && b == 24) || (a == 23 && b == 23)) Blend(image, x, y, {200, 210, 255}, 0.35);
        }
    }
    const struct {
        double x, y, r;
    } lights[] = {{72, 300, 70}, {188, 92, 46}, {560, 70, 80}, {470, 318, 56}, {330, 196, 36}, {610, 236, 30}};
    for (const auto& l : lights) {
        Glow(image, l.x, l.y, l.r, {247, 190, 90}, 0.35);
        Disc(image, l.x, l.y, l.r * 0.08, {252, 235, 176}, 0.8);
    }
    Vignette(image, 0.45);
    return image;
}

// Behind the sound settings: wine-red dusk with five-line staves that sway across and a scatter of notes.
RgbaImage MusicWallpaper() {
    RgbaImage image = RgbaImage::Filled(kScreenW, kScreenH, 0);
    Gradient(image, {40, 18, 52}, {96, 36, 74});
    for (int staff = 0; staff < 3; ++staff) {
        const double base = 80 + staff * 112;
        for (int line = 0; line < 5; ++line) {
            for (int x = 0; x < kScreenW; ++x) {
                // One sway is about 603 pixels long (2 pi times 96), so a line makes roughly one
                // wave across the screen; staff * 150 shifts the phase of each stave.
                const double y = base + line * 8 + 14 * std::sin((x + staff * 150) / 96.0);
                const int yi = static_cast<int>(std::floor(y));
                const double f = y - yi;
                // Shares the line between the two rows it falls between, so the curve has no
                // steps: y = 83.25 gives row 83 three quarters of the 0.22 and row 84 the rest.
                Blend(image, x, yi, {240, 200, 230}, 0.22 * (1 - f));
                Blend(image, x, yi + 1, {240, 200, 230}, 0.22 * f);
            }
        }
        for (int note = 0; note < 6; ++note) {
            const double x = 50 + note * 104 + staff * 31;
            const double y = base + ((note * 3 + staff) % 5) * 8 + 14 * std::sin((x + staff * 150) / 96.0);
            Disc(image, x, y, 5, {252, 235, 176}, 0.55);
            for (int k = 0; k < 26; ++k)
                Blend(image, static_cast<int>(x + 4), static_cast<int>(y - k), {252, 235, 176}, 0.55);
        }
    }
    Glow(image, 520, 60, 150, {240, 138, 59}, 0.25);
    Vignette(image, 0.5);
    return image;
}

// The cloud information screen's picture: a pale morning sky with soft clouds, light enough for dark text.
RgbaImage CloudPicture() {
    RgbaImage image = RgbaImage::Filled(kScreenW, kScreenH, 0);
    Gradient(image, {170, 214, 242}, {240, 248, 255});
    const struct {
        double x, y, size;
    } clouds[] = {{90, 330, 1.3}, {300, 360, 1.6}, {540, 320, 1.2}, {600, 110, 0.8}, {420, 60, 0.6}};
    for (const auto& c : clouds) {
        const double puffs[5][3] = {{-40, 6, 22}, {-14, -8, 30}, {18, -2, 26}, {42, 8, 18}, {0, 12, 24}};
        // All shadows of a cloud are laid before its white puffs; in one loop, a later puff's
        // shadow would grey an earlier puff. Drawn 3 pixels lower, they show only along the
        // undersides.
        for (const auto& p : puffs) {
            Disc(image, c.x + p[0] * c.size, c.y + p[1] * c.size + 3, p[2] * c.size, {196, 210, 228}, 0.6);
        }
        for (const auto& p : puffs)
            Disc(image, c.x + p[0] * c.size, c.y + p[1] * c.size, p[2] * c.size, {255, 255, 255});
    }
    return image;
}

// The help pages' picture of the slide pad: a finger's ring, the four directions, and the knob pulled up.
RgbaImage PadPicture() {
    constexpr int w = 240, h = 150;
    RgbaImage image = RgbaImage::Filled(w, h, 0);
    Gradient(image, {30, 36, 80}, {56, 64, 130});
    const double cx = 120, cy = 75;
    // Each pair of discs makes a rim: the smaller one covers all but the outer 3 pixels here, and
    // 2 pixels on the inner ring.
    Disc(image, cx, cy, 62, {20, 22, 44});
    Disc(image, cx, cy, 59, {70, 72, 120});
    Disc(image, cx, cy, 28, {20, 22, 44});
    Disc(image, cx, cy, 26, {46, 43, 92});
    const double dirs[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    for (const auto& d : dirs) {
        const bool lit = d[1] < 0;
        for (int k = 0; k < 12; ++k) {
            for (int s = -k; s <= k; ++s) {
                // Every wedge starts one pixel wide 38 pixels from the centre and widens outwards
                // to 49. Steps of 0.8 across, less than a pixel, leave no gaps, and hitting a
                // pixel twice does no harm at full coverage.
                const double along = 50 - 12 + k, across = s * 0.8;
                const int x = static_cast<int>(cx + d[0] * along - d[1] * across);
                const int y = static_cast<int>(cy + d[1] * along + d[0] * across);
                Blend(image, x, y, lit ? Rgb{252, 235, 176} : Rgb{181, 179, 196}, 1.0);
            }
        }
    }
    // The knob comes after the wedges, so it hides the inner end of the lit one: its edge reaches
    // y = 31, while that wedge begins at y = 37.
    Disc(image, cx, cy - 24, 20, {20, 22, 44});
    Disc(image, cx, cy - 24, 18, {127, 184, 240});
    Disc(image, cx - 4, cy - 29, 7, {251, 250, 244});
    Vignette(image, 0.3);
    return image;
}

}  // namespace

// The pictures are drawn from constants alone and share no state, so one can be changed without
// affecting the others.
void AddMenuPictures(content::PackWriter& pack) {
    pack.Add("UI_wallpaper.png", content::WritePng(MenuWallpaper()));
    pack.Add("UI_music_wallpaper.png", content::WritePng(MusicWallpaper()));
    pack.Add("UI_cloudinfo.png", content::WritePng(CloudPicture()));
    pack.Add(kHelpPadPicture, content::WritePng(PadPicture()));
}

}  // namespace sample
