/*
 * Settles for each sheet whether its settings are downloaded or come from the stored copy.
 * FetchVersion asks for the version cell and starts a deadline. The answer reaches OnGetCell of
 * the derived reader, which can hand the text to ReadVersion. ReadVersion and AnswerDeadline race
 * for the versionTaken_ flag, and whichever sets it first decides, so the choice is made once per
 * reader.
 */
#include "ads/SheetReader.h"

#include <charconv>
#include <cmath>

#include "ads/GoSheets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

namespace freekick {

void SheetReader::Position::Print() const {
  engine::Log::Infof("row: {} column: {}", row, column);
}

void SheetReader::GetCell(const Position& pos) {
  if (!go) return;
  // The answer may come after this reader is destroyed, so the callback checks the life token
  // before it touches `this`.
  go->GetCell(
      SheetUrl(), pos.column, pos.row,
      [this, life = lifeToken()](const std::string& url, int column, int row, const std::string& value) {
        if (!life.expired()) OnGetCell(url, column, row, value);
      });
}

void SheetReader::FetchVersion(const Position& version) {
  // The fetcher must exist before GetCell, which silently asks for nothing without one.
  if (!go) go = &gameObject().AddComponent<GoSheets>();
  GetCell(version);
  StartCoroutine(AnswerDeadline());
}

engine::Routine SheetReader::AnswerDeadline() {
  co_await engine::WaitForSecondsRealtime(answerLimit);
  if (versionTaken_) co_return;
  // Set before loading, so a version that arrives later is ignored by ReadVersion.
  versionTaken_ = true;
  engine::Log::Warningf("Sheet {} did not answer in {} s: the stored settings serve", SheetUrl(),
                        answerLimit);
  LoadSavedData();
}

int SheetReader::version() const {
  return engine::Preferences::GetInt(VersionKey(), 0);
}

void SheetReader::SetVersion(int value) {
  engine::Preferences::SetInt(VersionKey(), value);
  sheetVersion = value;
}

void SheetReader::ReadVersion(const std::string& value) {
  // A version that comes after the stored copy already serves changes nothing.
  if (versionTaken_) return;
  versionTaken_ = true;
  const std::optional<int> v = ParseInt(value);
  if (!v) {
    engine::Log::Warningf("Sheet {}: version \"{}\" is no number; the stored settings serve", SheetUrl(),
                          value);
    sheetVersion = version();
    LoadSavedData();
    return;
  }
  // With 3 stored, a sheet at 4 stores 4, runs the OnNewVersion hook and then downloads; a sheet
  // at 3 or 2 loads the stored copy.
  if (*v > version()) {
    SetVersion(*v);
    OnNewVersion();
    DownloadData();
    return;
  }
  sheetVersion = *v;
  LoadSavedData();
}

bool SheetReader::PastSheetEnd(int row) const {
  // Rows count from 1: with a RowCount of 10, row 10 is still inside and row 11 is past the end.
  return !go || row > go->RowCount();
}

std::optional<int> SheetReader::ParseInt(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // The whole text must be the number: "12" passes, while "12\r", " 12", "+12" and a value too
  // large for int give nothing.
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

std::optional<float> SheetReader::ParseFloat(std::string_view text) {
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // from_chars accepts "inf" and "nan", so the finite check has to turn them away.
  if (text.empty() || error != std::errc() || at != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace freekick
