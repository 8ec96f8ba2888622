#pragma once

#include <cstddef>

namespace engine {

// A GL that does nothing but count: every GL entry point the renderer uses is pointed at a stub, so
// the renderer's own work (building the frame, batching, deciding state changes and uniforms) can be
// timed and checked without a GPU or a display. Once installed, the process draws nothing for real.
class NullGl {
 public:
  struct Counters {
    size_t drawCalls = 0;  // instanced draws count once each
    size_t instancedDrawCalls = 0;
    size_t instancesDrawn = 0;  // copies drawn by the instanced draws
    size_t uniformUploads = 0;
    size_t stateChanges = 0;  // enable/disable, blend, cull, depth, binds, viewport, scissor
    size_t bytesUploaded = 0;
    size_t programsLinked = 0;
  };

  static void Install();
  static const Counters& counters();
  static void ResetCounters();
};

}  // namespace engine
