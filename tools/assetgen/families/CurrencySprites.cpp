// The currency and reward pictures the screens load from "UIReferences/".
#include "assetgen/Motifs.h"
#include "assetgen/families/Families.h"

namespace assetgen {

// Adds one job per picture, each handing its callback a square canvas on which the shared motifs
// are placed. Positions and sizes are fractions of the side `s`, so changing `kSize` rescales the
// drawings without touching them.
void AddCurrencySprites(Generator& g) {
  constexpr int kSize = 256;
  AddPicture(g, "UIReferences/billetes.png", "sprite", kSize, [](Canvas& c, float s) {
    Motifs::DrawBanknotes(c, {s / 2, s / 2}, s * 0.92f);
  });
  AddPicture(g, "UIReferences/balonoro.png", "sprite", kSize, [](Canvas& c, float s) {
    Motifs::DrawGoldBall(c, {s / 2, s / 2}, s * 0.36f);
  });
  AddPicture(g, "UIReferences/vidas.png", "sprite", kSize, [](Canvas& c, float s) {
    Motifs::DrawHeart(c, {s / 2, s * 0.5f}, s * 0.82f);
  });
  AddPicture(g, "UIReferences/target.png", "sprite", kSize, [](Canvas& c, float s) {
    Motifs::DrawTarget(c, {s * 0.46f, s * 0.54f}, s * 0.38f);
    // Drawn after the target so that the dart lies on top of it.
    Motifs::DrawDart(c, {s * 0.48f, s * 0.52f}, s * 0.52f, 2.35f);
  });
  AddPicture(g, "UI/ticket.png", "sprite", kSize, [](Canvas& c, float s) {
    Motifs::DrawTicket(c, {s / 2, s / 2}, s * 0.86f, -0.2f);
  });
}

}  // namespace assetgen
