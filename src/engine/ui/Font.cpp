/*
 * Loads TrueType fonts and bakes their glyphs into atlas pages with stb_truetype. Load keeps one
 * Font per path; metrics and kerning are cached in font units and multiplied by the size on each
 * query. GetGlyph reserves room on a page, puts the rasterized coverage on a pending list and
 * returns texture coordinates at once. Flush copies the pending pixels into the textures, so it
 * has to run after glyphs are requested and before they are drawn. A font that failed to load
 * measures zero and gives empty glyphs.
 */
#include "engine/ui/Font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
// Empty texels to the left of and above each glyph, so neighbours do not bleed into each other
// when the texture is filtered.
constexpr int kPadding = 1;
constexpr int kLargestBakedSize = 256;
constexpr std::string_view kDefault = "Fonts/DejaVuSans";
constexpr std::string_view kDefaultBold = "Fonts/DejaVuSans-Bold";

// The shared pointers held here keep each loaded font alive until the program ends. The
// transparent std::less<> lets Load search by string_view without building a string.
std::map<std::string, std::shared_ptr<Font>, std::less<>>& Fonts() {
  static std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts;
  return fonts;
}

}  // namespace

struct Font::Impl {
  struct Metrics {
    int glyph = 0;
    int advance = 0;
  };
  struct Pending {
    int x = 0, y = 0, width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
  };
  struct Page {
    std::shared_ptr<Texture> texture;
    int cursorX = 0, cursorY = 0, rowHeight = 0;
    std::vector<Pending> pending;
  };

  std::string name;
  // The stbtt_fontinfo points into these bytes and does not copy them, so they must stay in place
  // and unchanged while info is in use.
  std::string data;
  stbtt_fontinfo info{};
  bool valid = false;
  float emScale = 0;  // font units to em
  int ascent = 0, descent = 0, lineGap = 0;
  mutable std::unordered_map<char32_t, Metrics> metrics;
  mutable std::unordered_map<std::uint64_t, int> kerning;
  // GetGlyph hands out references to these entries; an unordered_map keeps them valid as it grows.
  std::unordered_map<std::uint64_t, Glyph> glyphs;
  std::vector<Page> pages;

  // A character the font lacks gets glyph 0, the missing-glyph shape. That result is cached too,
  // as is the zero advance of an invalid font.
  const Metrics& MetricsOf(char32_t c) const {
    auto it = metrics.find(c);
    if (it != metrics.end()) return it->second;
    Metrics m;
    if (valid) {
      m.glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(c));
      int lsb = 0;
      stbtt_GetGlyphHMetrics(&info, m.glyph, &m.advance, &lsb);
    }
    return metrics.emplace(c, m).first->second;
  }

  // Finds room for a w x h bitmap; returns the page index or -1 when it cannot fit any page.
  int Reserve(int w, int h, int& x, int& y) {
    if (w + kPadding > kPageSize || h + kPadding > kPageSize) return -1;
    if (pages.empty()) AddPage();
    // Glyphs fill rows from left to right. After a 20x30 glyph at (1, 1) the cursor is at 21 and
    // the row is 31 high, so the next glyph goes to x 22 and the next row's glyphs to y 32.
    Page* page = &pages.back();
    if (page->cursorX + w + kPadding > kPageSize) {
      page->cursorX = 0;
      page->cursorY += page->rowHeight;
      page->rowHeight = 0;
    }
    // Only the last page is filled; room left on earlier pages is not used again.
    if (page->cursorY + h + kPadding > kPageSize) {
      AddPage();
      page = &pages.back();
    }
    x = page->cursorX + kPadding;
    y = page->cursorY + kPadding;
    page->cursorX += w + kPadding;
    page->rowHeight = std::max(page->rowHeight, h + kPadding);
    return static_cast<int>(pages.size()) - 1;
  }

  void AddPage() {
    Page page;
    page.texture = Texture::MadeAhead(
        kPageSize, kPageSize,
        [] {
          std::vector<std::uint8_t> pixels(static_cast<size_t>(kPageSize) * kPageSize * 4, 255);
          // White with zero alpha: Flush writes only the alpha, so filtering at a glyph's edge
          // blends opacity and leaves the colour white.
          for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0;
          return pixels;
        },
        name + " atlas " + std::to_string(pages.size()));
    pages.push_back(std::move(page));
  }
};

Font::Font() : impl_(std::make_unique<Impl>()) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(std::string_view assetPath) {
  auto& fonts = Fonts();
  if (auto it = fonts.find(assetPath); it != fonts.end()) return it->second;
  auto font = std::make_shared<Font>();
  Impl& impl = *font->impl_;
  impl.name = std::string(assetPath);
  const auto file = Assets::Resolve(assetPath, {".ttf"});
  auto bytes = file ? Assets::Read(*file) : std::nullopt;
  if (!bytes) {
    Log::Warningf("Font not found: \"{}\"", assetPath);
  } else {
    impl.data = std::move(*bytes);
    const auto* data = reinterpret_cast<const unsigned char*>(impl.data.data());
    const int offset = stbtt_GetFontOffsetForIndex(data, 0);
    impl.valid = offset >= 0 && stbtt_InitFont(&impl.info, data, offset) != 0;
    if (!impl.valid) Log::Warningf("Font \"{}\" is not a TrueType font", assetPath);
  }
  if (impl.valid) {
    impl.emScale = stbtt_ScaleForMappingEmToPixels(&impl.info, 1.0f);
    stbtt_GetFontVMetrics(&impl.info, &impl.ascent, &impl.descent, &impl.lineGap);
    // Making a page (4 MiB) takes 1-3 ms: in a window the first is made with the font, on a worker
    // thread, rather than in the frame that draws its first glyph. Headless nothing bakes glyphs, so
    // nothing is made.
    if (RenderSystem::presenting()) impl.AddPage();
  }
  // A font that failed is stored as well, so later calls do not search for the file and warn
  // again.
  fonts.emplace(std::string(assetPath), font);
  return font;
}

void Font::ReadDefaultsAhead() {
  Assets::ReadAhead(kDefault, {".ttf"});
  Assets::ReadAhead(kDefaultBold, {".ttf"});
}

std::shared_ptr<Font> Font::Default() {
  return Load(kDefault);
}
std::shared_ptr<Font> Font::DefaultBold() {
  return Load(kDefaultBold);
}

void Font::FlushAll() {
  for (auto& [name, font] : Fonts()) font->Flush();
}

int Font::BakedSize(float pixelSize, bool moving) {
  // Small sizes are baked as drawn. Above them sizes come in steps of about 12 %, rounded up so a
  // glyph is only ever drawn a little smaller than baked: a text whose scale is tweened bakes a
  // handful of sizes instead of a new one (and a new atlas upload) every frame.
  constexpr int kExactUpTo = 32;
  constexpr double kStep = 1.12;
  // The steps begin 36, 40, 45, 50, so a drawn size of 41 is baked at 45.
  static const std::vector<int> sizes = [] {
    std::vector<int> v;
    for (double s = kExactUpTo * kStep; s < kLargestBakedSize; s *= kStep) {
      v.push_back(static_cast<int>(std::lround(s)));
    }
    v.push_back(kLargestBakedSize);
    return v;
  }();
  // Coarser steps for moving text: 16, 24, 36, 54, 81, 122, 182, 256. A size of 25 is baked at 36.
  static const std::vector<int> movingSizes = [] {
    std::vector<int> v;
    for (double s = 16; s < kLargestBakedSize; s *= 1.5) v.push_back(static_cast<int>(std::lround(s)));
    v.push_back(kLargestBakedSize);
    return v;
  }();
  // The clamp keeps lower_bound from reaching the end, since both lists finish with the largest
  // size. Anything above 256 is baked at 256.
  const int drawn = std::clamp(static_cast<int>(std::lround(pixelSize)), 1, kLargestBakedSize);
  if (moving) return *std::lower_bound(movingSizes.begin(), movingSizes.end(), drawn);
  if (drawn <= kExactUpTo) return drawn;
  return *std::lower_bound(sizes.begin(), sizes.end(), drawn);
}

bool Font::valid() const {
  return impl_->valid;
}
const std::string& Font::name() const {
  return impl_->name;
}

float Font::Ascent(float size) const {
  return static_cast<float>(impl_->ascent) * impl_->emScale * size;
}
float Font::Descent(float size) const {
  // The font's descent is normally negative, below the baseline; the sign is turned to give a
  // positive distance. LineHeight subtracts it for the same reason.
  return static_cast<float>(-impl_->descent) * impl_->emScale * size;
}
float Font::LineHeight(float size) const {
  return static_cast<float>(impl_->ascent - impl_->descent + impl_->lineGap) * impl_->emScale * size;
}

float Font::Advance(char32_t codepoint, float size) const {
  return static_cast<float>(impl_->MetricsOf(codepoint).advance) * impl_->emScale * size;
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
  if (!impl_->valid) return 0;
  // The left character takes the upper half of the key, so the pairs AV and VA are separate
  // entries.
  const std::uint64_t key = (static_cast<std::uint64_t>(left) << 32) | right;
  auto it = impl_->kerning.find(key);
  if (it == impl_->kerning.end()) {
    const int k =
        stbtt_GetGlyphKernAdvance(&impl_->info, impl_->MetricsOf(left).glyph, impl_->MetricsOf(right).glyph);
    it = impl_->kerning.emplace(key, k).first;
  }
  return static_cast<float>(it->second) * impl_->emScale * size;
}

const Font::Glyph& Font::GetGlyph(char32_t codepoint, int pixelSize) {
  Impl& impl = *impl_;
  // The size has the low 16 bits to itself; a negative one or one above 65535 would run into the
  // character's bits.
  const std::uint64_t key =
      (static_cast<std::uint64_t>(codepoint) << 16) | static_cast<std::uint64_t>(pixelSize);
  if (auto it = impl.glyphs.find(key); it != impl.glyphs.end()) return it->second;
  Glyph glyph;
  if (impl.valid) {
    const int index = impl.MetricsOf(codepoint).glyph;
    const float scale = impl.emScale * static_cast<float>(pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&impl.info, index, scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    int px = 0, py = 0;
    // Blank glyphs such as the space, and ones too large for a page, stay without a texture and
    // are cached that way.
    const int page = (w > 0 && h > 0) ? impl.Reserve(w, h, px, py) : -1;
    if (page >= 0) {
      Impl::Pending pending{px, py, w, h, std::vector<std::uint8_t>(static_cast<size_t>(w) * h)};
      stbtt_MakeGlyphBitmap(&impl.info, pending.coverage.data(), w, h, w, scale, scale, index);
      impl.pages[page].pending.push_back(std::move(pending));
      const float size = static_cast<float>(kPageSize);
      // A plain pointer is enough, because pages are never removed and each holds its texture as
      // long as the font lives.
      glyph.texture = impl.pages[page].texture.get();
      // Atlas rows run top down; texture coordinates run bottom up like the screen.
      glyph.uvMin = {static_cast<float>(px) / size, 1.0f - static_cast<float>(py + h) / size};
      glyph.uvMax = {static_cast<float>(px + w) / size, 1.0f - static_cast<float>(py) / size};
      // The bitmap box has y growing downward from the baseline, so its lower edge is negated: a
      // glyph reaching 3 pixels below the line gets an offset of -3.
      glyph.offset = {static_cast<float>(x0), static_cast<float>(-y1)};
      glyph.size = {static_cast<float>(w), static_cast<float>(h)};
    }
  }
  return impl.glyphs.emplace(key, glyph).first->second;
}

void Font::Flush() {
  for (Impl::Page& page : impl_->pages) {
    if (page.pending.empty()) continue;
    int top = kPageSize, bottom = 0;
    for (const Impl::Pending& p : page.pending) {
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y + p.height);
    }
    // One band of rows spans all the pending glyphs, so a page gets a single edit per flush
    // however many were added.
    page.texture->EditRows(top, bottom, [&page](std::vector<std::uint8_t>& pixels) {
      for (const Impl::Pending& p : page.pending) {
        for (int row = 0; row < p.height; ++row) {
          for (int col = 0; col < p.width; ++col) {
            // Four bytes a texel, the last of them alpha.
            const size_t at =
                (static_cast<size_t>(p.y + row) * kPageSize + static_cast<size_t>(p.x + col)) * 4 + 3;
            pixels[at] = p.coverage[static_cast<size_t>(row) * p.width + col];
          }
        }
      }
    });
    page.pending.clear();
  }
}

size_t Font::atlasPageCount() const {
  return impl_->pages.size();
}

// Blank and oversized glyphs count too, as they are cached like the others.
size_t Font::bakedGlyphCount() const {
  return impl_->glyphs.size();
}

}  // namespace engine
