/*
 * Holds the one shared overlay font, created on first use.
 */
#include "engine/render/OverlayFont.h"

#include "engine/render/BlockFont.h"

namespace engine {
namespace {
std::shared_ptr<const OverlayFont>& Installed() {
  static std::shared_ptr<const OverlayFont> font = std::make_shared<BlockFont>();
  return font;
}
}  // namespace

// Do not keep the reference across Install, which gives up this owner of the font.
const OverlayFont& OverlayFont::Current() {
  return *Installed();
}

void OverlayFont::Install(std::shared_ptr<const OverlayFont> font) {
  Installed() = font ? std::move(font) : std::make_shared<BlockFont>();
}

}  // namespace engine
