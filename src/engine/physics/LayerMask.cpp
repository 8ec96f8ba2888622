/*
 * Keeps one process-wide table of layer names and converts between names, indices and bit masks.
 * Lookups scan the table from layer 0, so when two layers share a name the lower one is found.
 * Define replaces a game layer's name, after which the old name no longer resolves through that
 * layer.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kLayers = 32;
constexpr int kFirstGameLayer = 8;

std::array<std::string, kLayers>& Names() {
  static std::array<std::string, kLayers> names = [] {
    std::array<std::string, kLayers> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers hold empty strings, so without this test an empty name would match layer 3.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kLayers; ++i) {
    if (names[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayers) return {};
  return Names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view name : names) {
    // "Default" and "Water" give 1 | 16 = 17; repeating a name changes nothing.
    if (const int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

void LayerMask::Define(int layer, std::string name) {
  if (layer < kFirstGameLayer || layer >= kLayers) {
    Log::Warningf("Layer {} cannot be named \"{}\": game layers are {} to {}", layer, name, kFirstGameLayer,
                  kLayers - 1);
    return;
  }
  Names()[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace engine
