/*
 * Prepares the next house advert in the background and draws it as a full-screen overlay.
 * AdsVarlopReader::OnRead or a dismissed advert leads to LoadAd, which takes the entry at the
 * stored index, starts its picture download and moves the index on. OnGUI draws whatever is
 * current while isVisible is set, keeps the event system off beneath it, and on a tap goes through
 * Leave before loading the next advert. The rectangles depend on the window size, so they are
 * worked out again when a picture arrives or the size changes.
 */
#include "ads/AdsVarlopManager.h"

#include "ads/AdsVarlopReader.h"
#include "ads/SheetAddress.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GUI.h"
#include "engine/web/WaitForRequest.h"
#include "engine/web/WebSystem.h"
#include "services/AnalyticsManager.h"

namespace freekick {

int AdsVarlopManager::index() {
  return engine::Preferences::GetInt(kIndexKey, 0);
}

void AdsVarlopManager::SetIndex(int value) {
  const AdsVarlopReader* reader = AdsVarlopReader::instance;
  if (value < 0 || (reader && reader->varlopList && value >= static_cast<int>(reader->varlopList->size()))) {
    value = 0;
  }
  engine::Preferences::SetInt(kIndexKey, value);
}

void AdsVarlopManager::OnEnable() {
  AdsVarlopReader::OnRead.Add(this, &AdsVarlopManager::LoadAd);
}

void AdsVarlopManager::OnDisable() {
  AdsVarlopReader::OnRead.Remove(this, &AdsVarlopManager::LoadAd);
  // If this is disabled while an advert shows, OnGUI no longer runs to give input back.
  OnOffEventSystem(true);
}

void AdsVarlopManager::Start() {
  SetScreenCords();
  // Shown before any list was read (its sheet never answered), the advert is the fallback picture with
  // the maker's store page.
  if (!currentInterstitial) currentInterstitial = defaultInterstitial;
  if (currentUrl.empty()) currentUrl = defaultUrl;
  isReady = true;
}

void AdsVarlopManager::SetScreenCords() {
  const int w = engine::Screen::width();
  const int h = engine::Screen::height();
  fullScreenCords = {0, 0, static_cast<float>(w), static_cast<float>(h)};
  interstitialCords = fullScreenCords;
  closeButtonCords = {20, 20, static_cast<float>(w / 10), static_cast<float>(w / 10)};
  cordsWidth_ = w;
  cordsHeight_ = h;
}

void AdsVarlopManager::LoadAd() {
  // The fallback pair goes in first, so each early return below leaves a complete advert.
  currentInterstitial = defaultInterstitial;
  currentUrl = defaultUrl;
  SetScreenCords();
  const AdsVarlopReader* reader = AdsVarlopReader::instance;
  if (!reader || !reader->varlopList) return;
  const std::vector<AdsVarlopReader::AdVarlop>& list = *reader->varlopList;
  const int at = index();
  // Also catches an empty list, where index 0 is already past the end.
  if (at < 0 || at >= static_cast<int>(list.size())) return;
  currentUrl = list[static_cast<size_t>(at)].url;
  StartCoroutine(GetTexture(list[static_cast<size_t>(at)].texture));
  // The turn moves on at loading, not at showing: 3 adverts go 0, 1, 2, 0.
  SetIndex(at + 1);
}

// Takes the address by value, since the coroutine outlives the call and the list it came from may
// be rebuilt meanwhile.
engine::Routine AdsVarlopManager::GetTexture(std::string address) {
  const std::string resolved = SheetAddress::Resolve(address);
  auto request = co_await world().System<engine::WebSystem>().client().GetImage(
      resolved, SheetAddress::ImageOptions(resolved));
  if (const engine::ImageData* image = request->image()) {
    currentInterstitial = engine::Texture::FromPixels(image->width, image->height, image->rgba, address);
    RecalculateCords();
  } else {
    engine::Log::Warningf("House advert picture {}: {}", address, request->error());
  }
  co_await engine::WaitForEndOfFrame();
}

void AdsVarlopManager::RecalculateCords() {
  const float W = static_cast<float>(engine::Screen::width());
  const float H = static_cast<float>(engine::Screen::height());
  SetScreenCords();
  if (!currentInterstitial || currentInterstitial->width() <= 0 || currentInterstitial->height() <= 0) return;
  const float iw = static_cast<float>(currentInterstitial->width());
  const float ih = static_cast<float>(currentInterstitial->height());
  // On a landscape screen a wide picture gets 0.6 of the width and a tall one about 0.93 of the
  // height; on a portrait screen the shares swap. At 1920 by 1080, a 1200 by 600 picture becomes
  // about 1152 by 576 at (384, 252).
  const bool landscape = W > H;
  const float widthDivisor = landscape ? 1.6666f : 1.08f;
  const float heightDivisor = landscape ? 1.08f : 1.6666f;
  float width = 0;
  float height = 0;
  if (iw > ih) {
    width = W / widthDivisor;
    height = width * ih / iw;
  } else {
    height = H / heightDivisor;
    width = height * iw / ih;
  }
  interstitialCords = {W * 0.5f - width * 0.5f, H * 0.5f - height * 0.5f, width, height};
  const int w = engine::Screen::width();
  closeButtonCords = {interstitialCords.x + 5, interstitialCords.y + 5, static_cast<float>(w / 12),
                      static_cast<float>(w / 12)};
}

void AdsVarlopManager::OnOffEventSystem(bool on) {
  engine::EventSystem* system = engine::EventSystem::current();
  // OnGUI calls this on every pass while an advert shows, so esState lets only real changes
  // through.
  if (!system || on == esState) return;
  system->SetEnabled(on);
  esState = on;
}

void AdsVarlopManager::OnClose() {
  LoadAd();
}

void AdsVarlopManager::Leave(const char* action) {
  if (AnalyticsManager::instance) AnalyticsManager::instance->SendEvent("AdsVarlop", action, "", -1);
  OnOffEventSystem(true);
  isVisible = false;
}

void AdsVarlopManager::OnGUI() {
  if (!isVisible) return;
  // A turned or resized window lays the advert out again.
  if (engine::Screen::width() != cordsWidth_ || engine::Screen::height() != cordsHeight_) RecalculateCords();
  OnOffEventSystem(false);
  engine::GUI::Box(fullScreenCords, engine::Color{0, 0, 0, 1});
  if (currentInterstitial) engine::GUI::DrawTexture(interstitialCords, currentInterstitial.get());
  // Tested before the picture because the button lies on top of it; the return keeps one tap from
  // counting twice.
  if (engine::GUI::Button(closeButtonCords, closeButton.get())) {
    Leave("Close Ad");
    LoadAd();
    return;
  }
  if (engine::GUI::Button(interstitialCords)) {
    Leave("Click Ad");
    // Must come before LoadAd, which replaces currentUrl.
    engine::Device::OpenURL(currentUrl);
    LoadAd();
  }
}

}  // namespace freekick
