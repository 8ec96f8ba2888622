/*
 * Registers pictures with the generator: the square overload forwards to the rectangular one,
 * whose callback draws, adds the shadow and writes the image.
 */
#include "assetgen/Gloss.h"
#include "assetgen/families/Families.h"

namespace assetgen {

void AddPicture(Generator& g, const std::string& path, const std::string& kind, int size,
                std::function<void(Canvas&, float size)> draw, const std::string& note) {
  AddPicture(g, path, kind, size, size, std::move(draw), note);
}

void AddPicture(Generator& g, const std::string& path, const std::string& kind, int width, int height,
                std::function<void(Canvas&, float size)> draw, const std::string& note) {
  // Capturing by value gives the callback its own copies of the arguments.
  g.Add(path, [=](AssetWriter& out) {
    Canvas canvas(width, height);
    draw(canvas, static_cast<float>(height));
    Gloss::Shadow(canvas);
    out.Image(path, kind, canvas, note);
  });
}

}  // namespace assetgen
