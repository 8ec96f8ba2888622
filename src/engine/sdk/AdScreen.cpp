#include "engine/sdk/AdScreen.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/sdk/RealTimeScheduler.h"

namespace engine::sdk {
namespace {
// Never destroyed, as the scheduler's tasks: a network held in a static discards its advert from its
// destructor at exit.
std::unique_ptr<AdScreen>& Slot() {
  static auto* screen = new std::unique_ptr<AdScreen>();
  return *screen;
}
}  // namespace

AdScreen::AdScreen(const void* owner, AdInfo info, const AdUnitSettings& unit, Ended ended)
    : owner_(owner),
      info_(std::move(info)),
      length_(std::max(0.0f, unit.length)),
      skipAfter_(unit.skipAfter),
      openedAt_(RealTimeScheduler::now()),
      ended_(std::move(ended)) {}

AdScreen::~AdScreen() {
  RealTimeScheduler::Cancel(this);
}

bool AdScreen::Open(const void* owner, AdInfo info, const AdUnitSettings& unit, Ended ended) {
  if (Slot()) {
    Log::Warningf("Advert of {} not shown: another advert is on screen", info.network);
    return false;
  }
  Slot().reset(new AdScreen(owner, std::move(info), unit, std::move(ended)));
  AdScreen* screen = Slot().get();
  RealTimeScheduler::Attach();  // the countdown runs on this clock even without a scheduled end
  Log::Infof("Advert on screen: {} {} ({} s)", screen->info_.network, screen->info_.placement,
             screen->length_);
  if (unit.autoClose) RealTimeScheduler::After(screen, screen->length_, [screen] { screen->End(true); });
  return true;
}

AdScreen* AdScreen::current() {
  return Slot().get();
}

void AdScreen::Discard(const void* owner) {
  if (Slot() && Slot()->owner_ == owner) Slot().reset();
}

float AdScreen::elapsed() const {
  return static_cast<float>(RealTimeScheduler::now() - openedAt_);
}

float AdScreen::remaining() const {
  return std::max(0.0f, length_ - elapsed());
}

bool AdScreen::canSkip() const {
  return skipAfter_ >= 0 && elapsed() >= skipAfter_ && !watched();
}

bool AdScreen::Skip() {
  if (!canSkip()) return false;
  End(false);
  return true;
}

bool AdScreen::Close() {
  if (!watched()) return false;
  End(true);
  return true;
}

void AdScreen::End(bool watched) {
  // Leave the screen first, so the callback may already open the next advert.
  std::unique_ptr<AdScreen> self = std::move(Slot());
  Ended ended = std::move(ended_);
  Log::Infof("Advert closed: {} {} ({})", info_.network, info_.placement, watched ? "watched" : "skipped");
  if (ended) ended(watched);
}

}  // namespace engine::sdk
