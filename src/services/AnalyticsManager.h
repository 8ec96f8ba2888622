#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "services/AnalyticsEvent.h"

namespace freekick {

// The one sender of the game's analytics events. Lives in the boot scene and is kept across scene
// changes; other parts reach it through `instance`, which is null until the boot scene made it.
class AnalyticsManager : public engine::Behaviour {
 public:
  // Where events go: the installed analytics SDK unless a test or a real back end sets another.
  using Sink = std::function<void(const AnalyticsEvent&)>;
  static void SetSink(Sink sink);
  static void UseSdkSink();

  static inline AnalyticsManager* instance = nullptr;
  // Every event sent, whatever the sink; the scenario runner keeps its tallies with it.
  static inline engine::Event<const AnalyticsEvent&> OnEventSent;

  void Init();
  // Callers with no label pass "" and with no value -1: neither is then sent.
  void SendEvent(std::string_view category, std::string_view action, std::string_view label, int value);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace freekick
