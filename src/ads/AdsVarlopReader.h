#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/SheetReader.h"
#include "engine/core/Event.h"

namespace freekick {

// The house adverts' list: the maker's other apps with a priority, a picture and a store link, read
// from their sheet when its version has grown (else from the stored copy), without the game's own
// entry, best first. Raises OnRead when the list is built.
class AdsVarlopReader : public SheetReader {
 public:
  struct AdVarlop {
    int adValue = 0;
    std::string texture;
    std::string url;
  };
  // Higher adValue first.
  struct Comparator {
    int operator()(const AdVarlop& a, const AdVarlop& b) const;
  };
  static Comparator sortAdGroups() { return {}; }
  using ReadEventHandler = engine::Event<>;

  static inline AdsVarlopReader* instance = nullptr;
  static inline ReadEventHandler OnRead;

  std::string masterUrlSheet;
  std::vector<std::string> androidValues, iosValues, textures, androidUrls, iosUrls;
  std::optional<std::vector<AdVarlop>> varlopList;

  static constexpr std::string_view version_key = "sheetVersion_adsVarlop";
  static constexpr std::string_view androidValues_key = "androidValues";
  static constexpr std::string_view iosValues_key = "iosValues";
  static constexpr std::string_view testures_key = "texture";
  static constexpr std::string_view androidUrls_key = "androidUrls";
  static constexpr std::string_view iosUrls_key = "iosUrls";
  static constexpr Position version_pos{2, 1};
  static constexpr Position androidValues_firstPos{2, 3};
  static constexpr Position iosValues_firstPos{2, 4};
  static constexpr Position textures_firstPos{2, 8};
  static constexpr Position androidUrls_firstPos{2, 10};
  static constexpr Position iosUrls_firstPos{2, 12};

  bool readAndroidValues() const { return readAndroidValuesR_; }
  bool readIosValues() const { return readIosValuesR_; }
  bool readTextures() const { return readTexturesR_; }
  bool readAndroidUrls() const { return readAndroidUrlsR_; }
  bool readIosUrls() const { return readIosUrlsR_; }

  void Init();
  void OnGetCell(const std::string& url, int column, int row, const std::string& value) override;
  void DownloadData() override;
  void LoadSavedData() override;
  void GetData(const Position& pos, const std::string& value);
  static std::vector<std::string> LoadColumn(std::string_view key);
  void CheckRead();
  void SetVarlopList();
  std::optional<AdVarlop> GetElement(size_t index) const;
  void OrderData();

  static std::optional<AdVarlop> ElementOf(const std::vector<std::string>& values,
                                           const std::vector<std::string>& textures,
                                           const std::vector<std::string>& urls, size_t index);
  // The list as SetVarlopList builds it from the columns before ordering it, leaving out entries
  // whose link holds `ownIdentifier`.
  static std::vector<AdVarlop> BuildList(const std::vector<std::string>& values,
                                         const std::vector<std::string>& textures,
                                         const std::vector<std::string>& urls,
                                         std::string_view ownIdentifier);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 protected:
  std::string SheetUrl() const override { return masterUrlSheet; }
  std::string_view VersionKey() const override { return version_key; }
  // A new list starts the rotation again.
  void OnNewVersion() override;

 private:
  struct Column {
    Position first;
    std::vector<std::string>* values;
    std::string_view key;
    bool* read;
  };
  std::vector<Column> Columns();

  bool readAndroidValuesR_ = false;
  bool readIosValuesR_ = false;
  bool readTexturesR_ = false;
  bool readAndroidUrlsR_ = false;
  bool readIosUrlsR_ = false;
};

}  // namespace freekick
