#pragma once

#include <string>
#include <vector>

#include "meta/MetaFixture.h"
#include "meta/MsgManager.h"
#include "services/AnalyticsManager.h"

namespace freekick {

// The meta fixture plus what the shop reports to: the analytics events it sends ("category|action")
// and the messages it shows.
class ShopFixture : public MetaFixture {
 protected:
  void SetUp() override {
    MetaFixture::SetUp();
    AnalyticsManager::SetSink([this](const AnalyticsEvent& event) {
      events.push_back(event.name + "|" + std::get<std::string>(event.parameters.front().second));
    });
    Make("Analytics").AddComponent<AnalyticsManager>();
    messages_ = MsgManager::OnShowMsg.Add([this](const std::string& text) { messages.push_back(text); });
  }
  void TearDown() override {
    MsgManager::OnShowMsg.Remove(messages_);
    AnalyticsManager::UseSdkSink();
    MetaFixture::TearDown();
  }

  std::vector<std::string> events;
  std::vector<std::string> messages;

 private:
  engine::Connection messages_;
};

}  // namespace freekick
