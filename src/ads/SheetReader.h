#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace freekick {

class GoSheets;

// What the two sheet readers share: their own fetcher, cell requests by position, the version cell that
// decides between reading the sheet and loading the stored copy, and the limit on how long the version
// may take. A version that does not arrive in time, or is no number (an empty download, an error page),
// loads the stored copy: the boot never waits on a sheet for more than a few seconds.
class SheetReader : public engine::Behaviour {
 public:
  class Position {
   public:
    int row = 0;
    int column = 0;
    constexpr Position(int row, int column) : row(row), column(column) {}
    bool IsEqual(const Position& other) const { return row == other.row && column == other.column; }
    void Print() const;
  };

  GoSheets* go = nullptr;
  // Seconds of frame time the version cell may take.
  float answerLimit = 4;
  // Version of the settings in use.
  int sheetVersion = 0;

  // The version last read from the sheet, in the preferences store; writing it sets sheetVersion too.
  int version() const;
  void SetVersion(int value);

  void GetCell(const Position& pos);
  virtual void OnGetCell(const std::string& url, int column, int row, const std::string& value) = 0;
  virtual void LoadSavedData() = 0;
  virtual void DownloadData() = 0;

  static std::optional<int> ParseInt(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);

 protected:
  // The address this reader reads, and the key of its version.
  virtual std::string SheetUrl() const = 0;
  virtual std::string_view VersionKey() const = 0;
  // A grown version reads the sheet, any other the stored copy.
  void ReadVersion(const std::string& value);
  virtual void OnNewVersion() {}
  // Adds the fetcher on first use and asks for the version cell.
  void FetchVersion(const Position& version);
  // A list column without its terminator ends with the sheet.
  bool PastSheetEnd(int row) const;

 private:
  engine::Routine AnswerDeadline();
  bool versionTaken_ = false;
};

}  // namespace freekick
