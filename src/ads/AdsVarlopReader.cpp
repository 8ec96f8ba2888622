/*
 * Builds the ordered advert list from five sheet columns that are read independently. DownloadData
 * asks for the first cell of each, and GetData then walks down the column one request at a time,
 * saving each cell under a numbered key; LoadSavedData fills the same vectors from those keys.
 * Each finished column sets its flag, and once all five are set CheckRead has the list built,
 * sorted and announced. The row ties the columns together: entry i of each vector belongs to the
 * same advert.
 */
#include "ads/AdsVarlopReader.h"

#include <algorithm>

#include "ads/AdsVarlopManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"

namespace freekick {
namespace {

constexpr std::string_view kEnd = "end";

std::string EntryKey(std::string_view key, int index) {
  return std::string(key) + std::to_string(index);
}

}  // namespace

int AdsVarlopReader::Comparator::operator()(const AdVarlop& a, const AdVarlop& b) const {
  if (a.adValue > b.adValue) return -1;
  if (a.adValue < b.adValue) return 1;
  return 0;
}

void AdsVarlopReader::Awake() {
  instance = this;
}

void AdsVarlopReader::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void AdsVarlopReader::Start() {
  Init();
}

void AdsVarlopReader::Init() {
  FetchVersion(version_pos);
}

// The entries point into this object, so writing through them changes the reader's own vectors and
// flags.
std::vector<AdsVarlopReader::Column> AdsVarlopReader::Columns() {
  return {{androidValues_firstPos, &androidValues, androidValues_key, &readAndroidValuesR_},
          {iosValues_firstPos, &iosValues, iosValues_key, &readIosValuesR_},
          {textures_firstPos, &textures, testures_key, &readTexturesR_},
          {androidUrls_firstPos, &androidUrls, androidUrls_key, &readAndroidUrlsR_},
          {iosUrls_firstPos, &iosUrls, iosUrls_key, &readIosUrlsR_}};
}

void AdsVarlopReader::OnGetCell(const std::string&, int column, int row, const std::string& value) {
  const Position pos(row, column);
  if (pos.IsEqual(version_pos)) {
    ReadVersion(value);
  } else {
    GetData(pos, value);
  }
}

void AdsVarlopReader::OnNewVersion() {
  AdsVarlopManager::SetIndex(0);
}

void AdsVarlopReader::DownloadData() {
  for (const Column& c : Columns()) GetCell(c.first);
}

void AdsVarlopReader::GetData(const Position& pos, const std::string& value) {
  for (const Column& c : Columns()) {
    if (pos.column != c.first.column || pos.row < c.first.row) continue;
    // Saved entries count from 0: textures start in row 2, so row 4 is saved as texture2.
    const std::string key = EntryKey(c.key, pos.row - c.first.row);
    // An empty cell inside the sheet is kept, or the rows below would shift against the other
    // columns.
    if (value != kEnd && !PastSheetEnd(pos.row)) {
      c.values->push_back(value);
      engine::Preferences::SetString(key, value);
      GetCell(Position(pos.row + 1, pos.column));
      return;
    }
    // The mark goes under the key after the last entry and hides the rest of a longer column saved
    // earlier: 3 new entries put it at 3, so an old entry 4 is not loaded.
    engine::Preferences::SetString(key, kEnd);
    *c.read = true;
    CheckRead();
    return;
  }
}

void AdsVarlopReader::LoadSavedData() {
  for (const Column& c : Columns()) {
    *c.values = LoadColumn(c.key);
    *c.read = true;
    CheckRead();
  }
}

std::vector<std::string> AdsVarlopReader::LoadColumn(std::string_view key) {
  std::vector<std::string> column;
  for (int i = 0;; ++i) {
    const std::string entry = EntryKey(key, i);
    if (!engine::Preferences::HasKey(entry)) return column;
    std::string value = engine::Preferences::GetString(entry);
    if (value == kEnd) return column;
    column.push_back(std::move(value));
  }
}

// Columns may finish in any order, so each one asks; the list waits for the iOS columns too,
// though it is built from the Android ones.
void AdsVarlopReader::CheckRead() {
  if (readAndroidValuesR_ && readIosValuesR_ && readTexturesR_ && readAndroidUrlsR_ && readIosUrlsR_) {
    SetVarlopList();
  }
}

std::optional<AdsVarlopReader::AdVarlop> AdsVarlopReader::GetElement(size_t index) const {
  return ElementOf(androidValues, textures, androidUrls, index);
}

std::optional<AdsVarlopReader::AdVarlop> AdsVarlopReader::ElementOf(const std::vector<std::string>& values,
                                                                    const std::vector<std::string>& textures,
                                                                    const std::vector<std::string>& urls,
                                                                    size_t index) {
  // Columns of different lengths: an entry that lacks a cell is no advert.
  if (index >= values.size() || index >= textures.size() || index >= urls.size()) return std::nullopt;
  if (urls[index] == "null") return std::nullopt;
  const std::optional<int> value = ParseInt(values[index]);
  if (!value) return std::nullopt;
  return AdVarlop{*value, textures[index], urls[index]};
}

std::vector<AdsVarlopReader::AdVarlop> AdsVarlopReader::BuildList(const std::vector<std::string>& values,
                                                                  const std::vector<std::string>& textures,
                                                                  const std::vector<std::string>& urls,
                                                                  std::string_view ownIdentifier) {
  std::vector<AdVarlop> list;
  for (size_t i = 0; i < textures.size(); ++i) {
    std::optional<AdVarlop> element = ElementOf(values, textures, urls, i);
    if (!element) continue;
    // An empty string is found in any link, so without the first test an empty identifier would
    // drop every advert.
    if (!ownIdentifier.empty() && element->url.find(ownIdentifier) != std::string::npos) continue;
    list.push_back(std::move(*element));
  }
  return list;
}

void AdsVarlopReader::SetVarlopList() {
  varlopList = BuildList(androidValues, textures, androidUrls, engine::Device::identifier());
  // Sort before raising: a listener such as AdsVarlopManager::LoadAd picks from the list by index.
  OrderData();
  OnRead.Raise();
}

void AdsVarlopReader::OrderData() {
  if (!varlopList) return;
  // Equal values keep their sheet order: 5, 9, 5 becomes 9, first 5, second 5.
  std::stable_sort(varlopList->begin(), varlopList->end(),
                   [](const AdVarlop& a, const AdVarlop& b) { return sortAdGroups()(a, b) < 0; });
}

}  // namespace freekick
