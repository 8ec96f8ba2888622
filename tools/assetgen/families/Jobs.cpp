/*
 * Queues pictures and sounds as generator jobs under their output paths, and finishes raw sounds.
 * A picture job creates the canvas, has the callback draw with the height as its size, then adds a
 * shadow and writes the image. A sound job calls its maker and writes the result, while Polish
 * works directly on the sound it is given.
 */
#include <algorithm>

#include "assetgen/Filter.h"
#include "assetgen/Gloss.h"
#include "assetgen/Reverb.h"
#include "assetgen/families/Families.h"

namespace assetgen {

void AddPicture(Generator& g, const std::string& path, const std::string& kind, int size,
                std::function<void(Canvas&, float size)> draw, const std::string& note) {
  AddPicture(g, path, kind, size, size, std::move(draw), note);
}

void AddPicture(Generator& g, const std::string& path, const std::string& kind, int width, int height,
                std::function<void(Canvas&, float size)> draw, const std::string& note) {
  g.Add(path, [=](AssetWriter& out) {
    Canvas canvas(width, height);
    draw(canvas, static_cast<float>(height));
    Gloss::Shadow(canvas);
    out.Image(path, kind, canvas, note);
  });
}

void AddSounds(Generator& g, std::initializer_list<SoundJob> sounds, bool loops) {
  for (const SoundJob& job : sounds) {
    const std::string path = std::string("Sound/") + job.name + ".wav";
    const auto make = job.make;
    g.Add(path, [path, make, loops](AssetWriter& out) { out.Audio(path, make(), loops); });
  }
}

Sound Polish(Sound s, float peak, float wet, float room, float tail, float highPass) {
  if (wet > 0) s = Reverb(room, 0.4f, wet).Apply(s, tail);
  Filter(Filter::Type::kHighPass, highPass).Process(s);
  s.Normalize(peak);
  s.FadeIn(0.001f);
  // The fade is an eighth of the sound, capped at 0.3 s: 0.8 s fades over 0.1 s.
  s.FadeOut(std::min(0.3f, s.seconds() / 8));
  return s;
}

}  // namespace assetgen
