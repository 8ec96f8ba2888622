#include "scenes/DemoRenderOverlay.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/OverlayPainter.h"

namespace freekick {

void DemoRenderOverlay::OnGUI() {
  engine::OverlayPainter p;
  const float k = engine::OverlayPainter::Scale();
  const auto w = static_cast<float>(engine::Screen::width());
  const auto h = static_cast<float>(engine::Screen::height());
  const engine::Color panel{0.06f, 0.09f, 0.16f, 0.78f};
  const engine::Color gold{1.0f, 0.78f, 0.15f, 1};

  // Title bar along the top.
  const engine::Rect bar{0, h - 150 * k, w, 150 * k};
  p.Fill(bar, panel);
  p.Fill({0, bar.y, w, 6 * k}, gold);
  p.Text({40 * k, bar.y + 70 * k, w * 0.6f, 60 * k}, "FREEKICK", 44 * k, engine::Color::White(),
         engine::TextAlign::Left);
  p.Text({40 * k, bar.y + 20 * k, w * 0.6f, 40 * k}, "RENDER DEMO", 24 * k, gold, engine::TextAlign::Left);

  // Three star bars that fill and start again.
  const float t = engine::Mathf::Repeat(engine::Time::time() / 6.0f, 1.0f) * 3.0f;
  for (int i = 0; i < 3; ++i) {
    const engine::Rect back{w - (3 - static_cast<float>(i)) * 150 * k - 20 * k, bar.y + 50 * k, 130 * k,
                            34 * k};
    p.Fill(back, {0, 0, 0, 0.5f});
    const float fill = engine::Mathf::Clamp01(t - static_cast<float>(i));
    p.Fill({back.x + 4 * k, back.y + 4 * k, (back.width - 8 * k) * fill, back.height - 8 * k}, gold);
    p.Border(back, 3 * k, {1, 1, 1, 0.6f});
  }

  // A score counter below the bar.
  const engine::Rect score{w - 300 * k, bar.y - 110 * k, 280 * k, 90 * k};
  p.Fill(score, panel);
  p.Border(score, 4 * k, gold);
  const int shown = static_cast<int>(engine::Time::time() * 37.0f) % 10000;
  p.Text(score, std::to_string(shown), 44 * k, engine::Color::White());
}

}  // namespace freekick
