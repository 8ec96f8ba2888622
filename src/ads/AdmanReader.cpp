/*
 * Loads the waiting time and three ordered network lists, from a sheet read cell by cell or from
 * Preferences. Init fetches the version cell once the sheet can be reached, and OnGetCell passes
 * that value to ReadVersion and other cells to GetData. Each list grows down its column, one
 * request at a time, until an end marker. When all three are flagged as read, OnRead is raised and
 * Adman initializes.
 */
#include "ads/AdmanReader.h"

#include "ads/Adman.h"
#include "ads/SheetAddress.h"
#include "core/SentencesReader.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"

namespace freekick {
namespace {

std::string EntryKey(std::string_view key, int index) {
  return std::string(key) + std::to_string(index);
}

}  // namespace

void AdmanReader::Awake() {
  instance = this;
}

void AdmanReader::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void AdmanReader::Start() {
  Init();
}

std::string AdmanReader::SheetUrl() const {
  return alternativeUrlSheet.empty() ? masterUrlSheet : alternativeUrlSheet;
}

void AdmanReader::SendSentence(int index) const {
  Adman::SendMsg(SentencesReader::instance ? SentencesReader::instance->Translation(index, -1)
                                           : std::string());
}

void AdmanReader::Init() {
  // Adman may be absent; the fallback indices 0, 1 and 2 equal the defaults of its fields.
  const Adman* adman = Adman::instance;
  SendSentence(adman ? adman->loadingSentenceIndex : 0);
  // A sheet that ships with the game needs no network.
  if (!SheetAddress::IsRemote(SheetUrl()) || CheckInternetConnection()) {
    SendSentence(adman ? adman->downloadingSentenceIndex : 1);
    FetchVersion(version_pos);
    return;
  }
  SendSentence(adman ? adman->internetRequiredSentenceIndex : 2);
  StartCoroutine(InitLoop());
}

engine::Routine AdmanReader::InitLoop() {
  co_await engine::WaitForSecondsRealtime(3);
  // Init starts this coroutine again if there is still no connection, so the retry repeats until
  // one is found.
  Init();
}

bool AdmanReader::CheckInternetConnection() {
  return engine::Device::internetReachability() != engine::NetworkReachability::NotReachable;
}

void AdmanReader::OnGetCell(const std::string&, int column, int row, const std::string& value) {
  // The callback delivers the column first, while Position takes the row first.
  const Position pos(row, column);
  if (pos.IsEqual(version_pos)) {
    ReadVersion(value);
  } else {
    GetData(pos, value);
  }
}

// Only the first cell of each list is requested; GetData asks for the rest. OnRead does not depend
// on the time cell, which has no flag in CheckRead.
void AdmanReader::DownloadData() {
  GetCell(time_pos);
  GetCell(bannerMediationFirst_pos);
  GetCell(rewardedMediationFirst_pos);
  GetCell(fullScreenMediationFirst_pos);
}

void AdmanReader::GetData(const Position& pos, const std::string& value) {
  if (pos.IsEqual(time_pos)) {
    // Zero is accepted; a negative or unparsable value leaves the stored time in use, or 30 if
    // none is stored.
    if (const std::optional<float> seconds = ParseFloat(value); seconds && *seconds >= 0) {
      time = *seconds;
      engine::Preferences::SetFloat(time_key, time);
    } else {
      engine::Log::Warningf("Mediation sheet: time \"{}\" is no number of seconds; the stored one serves",
                            value);
      time = engine::Preferences::GetFloat(time_key, 30);
    }
    return;
  }
  struct List {
    Position first;
    std::optional<std::vector<networks>>& list;
    std::string_view key;
    void (AdmanReader::*setRead)(bool);
  };
  const List lists[] = {
      {fullScreenMediationFirst_pos, fullScreenMediation, fullScreenMediation_key,
       &AdmanReader::SetReadFullScreen},
      {rewardedMediationFirst_pos, rewardedMediation, rewardedMediation_key, &AdmanReader::SetReadRewarded},
      {bannerMediationFirst_pos, bannerMediation, bannerMediation_key, &AdmanReader::SetReadBanner},
  };
  for (const List& l : lists) {
    // A cell belongs to a list if it lies in that column at or below the first row. For a list
    // starting at row 4, row 6 is entry 2.
    if (pos.column != l.first.column || pos.row < l.first.row) continue;
    // Running past the sheet counts as the end marker, so a column without one still finishes.
    const networks n = PastSheetEnd(pos.row) ? networks::none : StringToNetworks(value);
    // Creates the list even when its first cell is the end marker, while entries already gathered
    // are kept.
    if (!l.list || l.list->empty()) l.list.emplace();
    if (n == networks::none) {
      // Marks the end, so entries of a longer list stored before are not loaded as part of this one.
      engine::Preferences::SetString(EntryKey(l.key, pos.row - l.first.row), "none");
      (this->*l.setRead)(true);
      return;
    }
    l.list->push_back(n);
    // The raw text is stored, and LoadMediation parses it again to the same network.
    engine::Preferences::SetString(EntryKey(l.key, pos.row - l.first.row), value);
    // Asked for only after this entry is added, which keeps the list in sheet order.
    GetCell(Position(pos.row + 1, pos.column));
    return;
  }
}

// Each flag is raised after its list is filled and the time comes first, so from a fresh start
// OnRead finds everything in place.
void AdmanReader::LoadSavedData() {
  time = engine::Preferences::GetFloat(time_key, 30);
  bannerMediation = LoadMediation(bannerMediation_key);
  SetReadBanner(true);
  rewardedMediation = LoadMediation(rewardedMediation_key);
  SetReadRewarded(true);
  fullScreenMediation = LoadMediation(fullScreenMediation_key);
  SetReadFullScreen(true);
}

std::vector<AdmanReader::networks> AdmanReader::LoadMediation(std::string_view key) {
  std::vector<networks> list;
  for (int i = 0;; ++i) {
    // A missing key reads as "none", so the loop ends at the stored marker or at the first gap.
    const networks n = StringToNetworks(engine::Preferences::GetString(EntryKey(key, i), "none"));
    if (n == networks::none) return list;
    list.push_back(n);
  }
}

AdmanReader::networks AdmanReader::StringToNetworks(std::string_view text) {
  if (text == "VIH" || text == "none") return networks::none;
  for (networks n : {networks::admob, networks::adsVarlop, networks::videoNet, networks::next}) {
    if (text == NetworkName(n)) return n;
  }
  // Unknown text becomes next, not none: the entry keeps its place and is passed over by the
  // mediation, instead of cutting the list short.
  return networks::next;
}

const char* AdmanReader::NetworkName(networks network) {
  switch (network) {
    case networks::none:
      return "none";
    case networks::admob:
      return "admob";
    case networks::adsVarlop:
      return "adsVarlop";
    case networks::videoNet:
      return "videoNet";
    case networks::next:
      return "next";
  }
  return "none";
}

void AdmanReader::SetReadBanner(bool value) {
  readBannerR_ = value;
  CheckRead();
}

void AdmanReader::SetReadRewarded(bool value) {
  readRewardedR_ = value;
  CheckRead();
}

void AdmanReader::SetReadFullScreen(bool value) {
  readFullScreenR_ = value;
  CheckRead();
}

void AdmanReader::CheckRead() {
  // The lists may finish in any order; the last one to be flagged triggers the event.
  if (readBannerR_ && readRewardedR_ && readFullScreenR_) CastRead();
}

void AdmanReader::CastRead() {
  OnRead.Raise();
}

}  // namespace freekick
