/*
 * Pairs the mediation settings with their places in the sheet and their names in the preferences,
 * and holds the values once they are known. Cells arrive one at a time through OnGetCell, while
 * DownloadData and LoadSavedData are the overrides for the two sources. A flag per list records
 * that it is complete, and OnRead is static, so listeners can subscribe before a reader exists.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/SheetReader.h"
#include "engine/core/Event.h"

namespace freekick {

// The advert mediator's settings: the seconds between full-screen adverts and the three network lists,
// read from the mediation sheet when its version has grown and from the preferences store otherwise.
// Raises OnRead once all three lists are complete.
class AdmanReader : public SheetReader {
 public:
  enum class networks { none = 0, admob = 1, adsVarlop = 2, videoNet = 3, next = 4 };
  using ReadEventHandler = engine::Event<>;

  // Does not own the reader and starts null, so test it before use.
  static inline AdmanReader* instance = nullptr;
  static inline ReadEventHandler OnRead;

  std::string masterUrlSheet;
  std::string alternativeUrlSheet;
  float time = 0;
  // An unset optional can stand for a list not yet read, which an empty vector could not tell from
  // a list without networks.
  std::optional<std::vector<networks>> bannerMediation;
  std::optional<std::vector<networks>> rewardedMediation;
  std::optional<std::vector<networks>> fullScreenMediation;

  // Position takes the row first, so {2, 1} is row 2, column 1, whereas OnGetCell is handed the
  // column first.
  static constexpr Position version_pos{2, 1};
  static constexpr Position time_pos{2, 3};
  // The lists start side by side in row 5, in columns 4, 7 and 10.
  static constexpr Position bannerMediationFirst_pos{5, 4};
  static constexpr Position rewardedMediationFirst_pos{5, 7};
  static constexpr Position fullScreenMediationFirst_pos{5, 10};
  static constexpr std::string_view version_key = "sheetVersion";
  static constexpr std::string_view time_key = "adTime";
  static constexpr std::string_view bannerMediation_key = "bannerMediation";
  static constexpr std::string_view rewardedMediation_key = "rewardedMediation";
  static constexpr std::string_view fullScreenMediation_key = "fullScreenMediation";

  bool readBanner() const { return readBannerR_; }
  bool readRewarded() const { return readRewardedR_; }
  bool readFullScreen() const { return readFullScreenR_; }
  void SetReadBanner(bool value);
  void SetReadRewarded(bool value);
  void SetReadFullScreen(bool value);

  void Init();
  engine::Routine InitLoop();
  void OnGetCell(const std::string& url, int column, int row, const std::string& value) override;
  void DownloadData() override;
  void LoadSavedData() override;
  void GetData(const Position& pos, const std::string& value);
  static std::vector<networks> LoadMediation(std::string_view key);
  static networks StringToNetworks(std::string_view text);
  static const char* NetworkName(networks network);
  void CheckRead();
  static bool CheckInternetConnection();
  static void CastRead();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 protected:
  std::string SheetUrl() const override;
  std::string_view VersionKey() const override { return version_key; }

 private:
  void SendSentence(int index) const;

  bool readBannerR_ = false;
  bool readRewardedR_ = false;
  bool readFullScreenR_ = false;
};

}  // namespace freekick
