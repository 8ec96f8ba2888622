#pragma once

#include <memory>

#include "engine/platform/PlatformBackend.h"

namespace freekick {

// A platform whose frames all last the same time whatever the clock says, around a real one that
// keeps its window, events and presenting (and so its pace): a replay shown in a window steps the
// game exactly as the headless run that recorded it.
class FixedStepBackend : public engine::PlatformBackend {
 public:
  FixedStepBackend(std::unique_ptr<engine::PlatformBackend> inner, double step)
      : inner_(std::move(inner)), step_(step) {}

  bool headless() const override { return inner_->headless(); }
  bool PollEvents() override { return inner_->PollEvents(); }
  double FrameDelta() override {
    inner_->FrameDelta();  // the real clock still runs, for whatever it times
    return step_;
  }
  void Present() override { inner_->Present(); }
  std::string presentNote() const override { return inner_->presentNote(); }

 private:
  std::unique_ptr<engine::PlatformBackend> inner_;
  double step_;
};

}  // namespace freekick
