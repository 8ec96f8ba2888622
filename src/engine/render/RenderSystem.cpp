/*
 * Keeps the lists of live renderers, cameras and lights and fills one reused RenderFrame from
 * them. Render releases held textures, then builds the 3D part if a presenter is attached:
 * BuildFrame takes the ambient colour, the light and the sorted cameras, and BuildPass gathers the
 * renderers' draws and sorts them. BuildOverlay replaces the overlay part on its own. The lists
 * store plain pointers, so components must be removed before they are destroyed.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCollector.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/OverlayBatcher.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void RemoveFrom(std::vector<T*>& list, T& item) {
  list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

}  // namespace

void RenderSystem::Add(Renderer& r) {
  AddOnce(renderers_, r);
}
void RenderSystem::Remove(Renderer& r) {
  RemoveFrom(renderers_, r);
}
void RenderSystem::Add(Camera& c) {
  AddOnce(cameras_, c);
  camerasSorted_ = false;
}
// Erasing keeps the order of the rest, so no new sort is needed.
void RenderSystem::Remove(Camera& c) {
  RemoveFrom(cameras_, c);
}
void RenderSystem::Add(Light& l) {
  AddOnce(lights_, l);
}
void RenderSystem::Remove(Light& l) {
  RemoveFrom(lights_, l);
}

// Sorts on demand inside a const getter, hence the mutable members; the stable sort leaves equal
// depths in list order.
const std::vector<Camera*>& RenderSystem::cameras() const {
  if (!camerasSorted_) {
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    camerasSorted_ = true;
  }
  return cameras_;
}

namespace {
// One count for the whole process, not per world, so attaches and detaches must pair up.
int g_presenters = 0;
}

void RenderSystem::AttachPresenter() {
  ++g_presenters;
}
void RenderSystem::DetachPresenter() {
  --g_presenters;
}
bool RenderSystem::presenting() {
  return g_presenters > 0;
}

void RenderSystem::Render() {
  // Done even with no presenter, since a running frame ends the hold.
  held_.clear();
  if (presenting()) BuildFrame(Screen::width(), Screen::height());
}

void RenderSystem::Hold() {
  // The overlay names its textures by address; those shared with the frame are kept for it.
  const auto keep = [this](const Texture* texture) {
    if (!texture) return;
    // A texture that no shared_ptr owns gives an empty lock and is skipped, so its owner must keep
    // it alive.
    if (auto owned = texture->weak_from_this().lock()) held_.push_back(std::move(owned));
  };
  for (const Batch2D& batch : frame_.overlayBatches) keep(batch.texture);
  for (const Quad2D& quad : DrawList2D::Frame().quads()) keep(quad.texture);
}

const RenderFrame& RenderSystem::BuildFrame(int width, int height) {
  builtInFrame_ = world_.clock().frameCount;
  frame_.width = width;
  frame_.height = height;
  frame_.ambient = RenderSettings::ambientLight();
  if (const Light* l = light()) {
    frame_.toLight = -SafeNormalize(l->direction());
    const Color c = l->color();
    // Intensity is multiplied in here: a channel of 0.5 at intensity 2 becomes 1.
    frame_.lightColor = {c.r * l->intensity(), c.g * l->intensity(), c.b * l->intensity(), 1};
  } else {
    frame_.lightColor = Color::Black();
  }
  frame_.dynamicVertices.clear();
  frame_.dynamicIndices.clear();
  // Depth may have changed since the cameras were enabled.
  camerasSorted_ = false;
  const auto& cams = cameras();
  // The vector grows but does not shrink, so spare passes keep their storage; passCount tells how
  // many are valid.
  if (frame_.passes.size() < cams.size()) frame_.passes.resize(cams.size());
  frame_.passCount = cams.size();
  for (size_t i = 0; i < cams.size(); ++i) BuildPass(*cams[i], frame_.passes[i]);
  return frame_;
}

const RenderFrame& RenderSystem::BuildOverlay(const DrawList2D& overlay) {
  OverlayBatcher::Build(overlay, frame_);
  return frame_;
}

void RenderSystem::BuildPass(const Camera& camera, CameraPass& pass) {
  const CameraView view = camera.ViewFor(frame_.width, frame_.height);
  pass.view = view.view;
  pass.viewProjection = view.viewProjection;
  pass.position = view.position;
  pass.viewport = camera.PixelRectFor(frame_.width, frame_.height);
  pass.clearFlags = camera.clearFlags();
  pass.background = camera.backgroundColor();
  pass.opaque.clear();
  pass.transparent.clear();
  DrawCollector collector(frame_, pass, view);
  const int mask = camera.cullingMask();
  for (Renderer* r : renderers_) {
    const int layer = r->gameObject().layer();
    // Layers are mask bits: layer 3 is seen when the mask contains 8. The range test comes first
    // because the shift needs an amount from 0 to 31.
    if (layer < 0 || layer > 31 || (mask & (1 << layer)) == 0) continue;
    r->Collect(collector);
  }
  // Opaque draws grouped so that material and mesh change as rarely as possible; transparent ones
  // from the farthest to the nearest, ties in the order renderers were enabled.
  std::stable_sort(pass.opaque.begin(), pass.opaque.end(), [](const DrawCall& a, const DrawCall& b) {
    // These compare addresses: the order itself means nothing, but equal materials, then equal
    // meshes, end up side by side.
    if (a.material != b.material) return a.material < b.material;
    return a.mesh < b.mesh;
  });
  std::stable_sort(pass.transparent.begin(), pass.transparent.end(),
                   [](const DrawCall& a, const DrawCall& b) { return a.depth > b.depth; });
}

}  // namespace engine
