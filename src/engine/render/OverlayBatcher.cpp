/*
 * Rebuilds the frame's overlay vertices, indices and batches from the draw list, walking the quads
 * once in list order. Quads with no area, no opacity or an empty clip are dropped before they can
 * affect the batching. The rest join the last batch when texture and clip match and open a new one
 * otherwise, so equal textures separated by a different one stay in separate batches.
 */
#include "engine/render/OverlayBatcher.h"

namespace engine {
namespace {

// The rectangle counts while clipping is on; two unclipped quads match whatever theirs hold.
bool SameClip(const Batch2D& b, const Quad2D& q) {
  if (b.clipped != q.clipped) return false;
  if (!q.clipped) return true;
  return b.clip.x == q.clip.x && b.clip.y == q.clip.y && b.clip.width == q.clip.width &&
         b.clip.height == q.clip.height;
}

}  // namespace

void OverlayBatcher::Build(const DrawList2D& list, RenderFrame& frame) {
  frame.overlayVertices.clear();
  frame.overlayIndices.clear();
  frame.overlayBatches.clear();
  frame.overlayVertices.reserve(list.quads().size() * 4);
  frame.overlayIndices.reserve(list.quads().size() * 6);
  for (const Quad2D& q : list.quads()) {
    if (q.max.x <= q.min.x || q.max.y <= q.min.y || q.color.a <= 0) continue;
    if (q.clipped && (q.clip.width <= 0 || q.clip.height <= 0)) continue;
    if (frame.overlayBatches.empty() || frame.overlayBatches.back().texture != q.texture ||
        !SameClip(frame.overlayBatches.back(), q)) {
      Batch2D b;
      b.texture = q.texture;
      b.clipped = q.clipped;
      b.clip = q.clip;
      b.firstIndex = static_cast<std::uint32_t>(frame.overlayIndices.size());
      frame.overlayBatches.push_back(b);
    }
    // Indices count from the start of the shared vertex array: the second quad kept gets base 4
    // and indices 4, 5, 6, 4, 6, 7.
    const auto base = static_cast<std::uint32_t>(frame.overlayVertices.size());
    const Vector3 n{0, 0, -1};
    frame.overlayVertices.push_back({{q.min.x, q.min.y, 0}, n, {q.uvMin.x, q.uvMin.y}, q.color});
    frame.overlayVertices.push_back({{q.max.x, q.min.y, 0}, n, {q.uvMax.x, q.uvMin.y}, q.color});
    frame.overlayVertices.push_back({{q.max.x, q.max.y, 0}, n, {q.uvMax.x, q.uvMax.y}, q.color});
    frame.overlayVertices.push_back({{q.min.x, q.max.y, 0}, n, {q.uvMin.x, q.uvMax.y}, q.color});
    frame.overlayIndices.insert(frame.overlayIndices.end(),
                                {base, base + 1, base + 2, base, base + 2, base + 3});
    frame.overlayBatches.back().indexCount += 6;
  }
}

}  // namespace engine
