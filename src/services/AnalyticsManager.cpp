#include "services/AnalyticsManager.h"

#include "engine/core/Engine.h"

namespace freekick {
namespace {

AnalyticsManager::Sink& TheSink() {
  static AnalyticsManager::Sink sink;
  return sink;
}

}  // namespace

void AnalyticsManager::SetSink(Sink sink) {
  TheSink() = std::move(sink);
}

void AnalyticsManager::Awake() {
  instance = this;
}

void AnalyticsManager::Start() {
  Init();
  engine::DontDestroyOnLoad(&gameObject());
}

void AnalyticsManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void AnalyticsManager::Init() {
  engine::Log::Info("Analytics initialized");
}

void AnalyticsManager::SendEvent(std::string_view category, std::string_view action, std::string_view label,
                                 int value) {
  AnalyticsEvent event =
      AnalyticsEvent::Make(std::string(category), std::string(action), std::string(label), value);
  if (!TheSink()) {
    engine::Log::Debugf("Analytics event \"{}\" dropped: no analytics back end", event.name);
    return;
  }
  TheSink()(event);
}

}  // namespace freekick
