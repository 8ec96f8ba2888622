/*
 * Turns each SendEvent call into an AnalyticsEvent, raises OnEventSent with it and then hands it
 * to the current sink. The sink is one static shared by the whole program and starts as the SDK
 * sender, so it can be replaced before a manager exists. The manager itself holds no event state.
 */
#include "services/AnalyticsManager.h"

#include "engine/core/Engine.h"
#include "engine/sdk/Services.h"

namespace freekick {
namespace {

// By default events go to the installed analytics SDK (the local sink writes them to a file).
void SendToSdk(const AnalyticsEvent& event) {
  std::vector<engine::sdk::AnalyticsParameter> parameters;
  for (const auto& [key, value] : event.parameters) {
    if (const auto* text = std::get_if<std::string>(&value)) {
      parameters.push_back({key, *text});
    } else {
      parameters.push_back({key, static_cast<long long>(std::get<int32_t>(value))});
    }
  }
  engine::sdk::Services::analytics().LogEvent(event.name, parameters);
}

// Built on first use, so it is ready however early SetSink is called.
AnalyticsManager::Sink& TheSink() {
  static AnalyticsManager::Sink sink = SendToSdk;
  return sink;
}

}  // namespace

void AnalyticsManager::SetSink(Sink sink) {
  TheSink() = std::move(sink);
}

void AnalyticsManager::UseSdkSink() {
  TheSink() = SendToSdk;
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
  engine::sdk::Services::analytics().Initialize();
  engine::Log::Info("Analytics initialized");
}

void AnalyticsManager::SendEvent(std::string_view category, std::string_view action, std::string_view label,
                                 int value) {
  AnalyticsEvent event =
      AnalyticsEvent::Make(std::string(category), std::string(action), std::string(label), value);
  // Raised before the sink is checked, so listeners also hear an event that is then dropped.
  OnEventSent.Raise(event);
  if (!TheSink()) {
    engine::Log::Debugf("Analytics event \"{}\" dropped: no analytics back end", event.name);
    return;
  }
  TheSink()(event);
}

}  // namespace freekick
