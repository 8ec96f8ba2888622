/*
 * Plays the part of an online game service with a timer for sign-in and a JSON file for
 * achievements and scores. Authenticate gathers callers until the timer answers them together.
 * Reports pass Refuse first, then change the cached document that Data loads on demand, and Save
 * writes it back. The screens are only recorded as state, and signing out closes them.
 */
#include "engine/sdk/LocalGameServices.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Config.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonText.h"
#include "engine/sdk/RealTimeScheduler.h"
#include "engine/sdk/UtcTimestamp.h"

namespace engine::sdk {
using nlohmann::json;

namespace {
// Fields of a file a person may have edited: a wrong type reads as the default, never throws.
double NumberOr(const json& object, const char* key, double fallback) {
  if (!object.is_object()) return fallback;
  auto it = object.find(key);
  return it != object.end() && it->is_number() ? it->get<double>() : fallback;
}
bool FlagOr(const json& object, const char* key, bool fallback) {
  if (!object.is_object()) return fallback;
  auto it = object.find(key);
  return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}
std::string TextOr(const json& object, const char* key, std::string fallback) {
  if (!object.is_object()) return fallback;
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}
}  // namespace

LocalGameServices::Settings LocalGameServices::SettingsFromConfig() {
  Settings s;
  RecordReader gs = Config::Section("sdk").Child("gameServices");
  std::string signIn = "succeed";
  gs.Read("signIn", signIn);
  // An unknown word is reported but still counts as success, since only "fail" makes the sign-in
  // fail.
  if (signIn != "succeed" && signIn != "fail") gs.Fault("signIn", "expected \"succeed\" or \"fail\"");
  s.signInSucceeds = signIn != "fail";
  gs.Read("signInDelay", s.signInDelay);
  gs.Read("file", s.file);
  return s;
}

LocalGameServices::LocalGameServices(Settings settings) : settings_(std::move(settings)) {}

LocalGameServices::~LocalGameServices() {
  // The pending sign-in captures this object, so it must not fire after destruction.
  RealTimeScheduler::Cancel(this);
}

std::filesystem::path LocalGameServices::path() const {
  return Files::DataDir() / settings_.file;
}

void LocalGameServices::Authenticate(std::function<void(bool)> callback) {
  // A player already signed in is answered before the call returns, and no event is raised.
  if (authenticated_) {
    if (callback) callback(true);
    return;
  }
  if (callback) waiting_.push_back(std::move(callback));
  // Calls made during a sign-in share its timer: three calls before the delay ends give one event
  // and three callbacks.
  if (signingIn_) return;
  signingIn_ = true;
  RealTimeScheduler::After(this, settings_.signInDelay, [this] {
    signingIn_ = false;
    initialized_ = true;
    authenticated_ = settings_.signInSucceeds;
    Log::Info(authenticated_ ? "Local game services: signed in" : "Local game services: sign-in failed");
    // The list is emptied before anything is raised, so a handler that calls Authenticate again
    // after a failure queues for the new attempt and does not change the vector being walked.
    std::vector<std::function<void(bool)>> waiting;
    waiting.swap(waiting_);
    (authenticated_ ? OnSignInSucceeded : OnSignInFailed).Raise();
    for (auto& cb : waiting) cb(authenticated_);
  });
}

void LocalGameServices::SignOut() {
  authenticated_ = false;
  screen_ = Screen::None;
}

// True means the caller must stop: the callback, if there is one, has already been given false.
bool LocalGameServices::Refuse(std::string_view what, const std::function<void(bool)>& callback) const {
  if (authenticated_) return false;
  Log::Warningf("Local game services: {} refused, no player is signed in", what);
  if (callback) callback(false);
  return true;
}

json& LocalGameServices::Data() {
  const std::filesystem::path file = path();
  // The cache belongs to one path; if the data folder changes, the next call loads the file found
  // there.
  if (data_ && loadedFrom_ == file) return *data_;
  loadedFrom_ = file;
  // Both sections exist as objects from the start, so callers can index them even when the file
  // cannot be read or a section has the wrong type.
  data_ = json{{"achievements", json::object()}, {"leaderboards", json::object()}};
  std::optional<json> parsed = JsonText::ReadDataObject(file);
  if (!parsed) return *data_;
  // Only the sections named here are taken from the file; a new one must be added here and above,
  // or the next Save drops it.
  for (const char* part : {"achievements", "leaderboards"}) {
    if (parsed->contains(part) && (*parsed)[part].is_object()) (*data_)[part] = std::move((*parsed)[part]);
  }
  return *data_;
}

void LocalGameServices::Save() {
  // Text that is not valid UTF-8, such as a bad id, is written with replacement characters; by
  // default dump would throw.
  Files::WriteIfChanged(path(), Data().dump(-1, ' ', false, json::error_handler_t::replace));
}

void LocalGameServices::ReportProgress(std::string_view achievementId, double progress,
                                       std::function<void(bool)> callback) {
  if (Refuse("achievement report", callback)) return;
  // A first report creates a null entry, which NumberOr reads as progress 0.
  json& entry = Data()["achievements"][std::string(achievementId)];
  const double before = NumberOr(entry, "progress", 0.0);
  // Progress never goes back, and an unlocked achievement stays unlocked.
  const double kept = std::clamp(std::max(before, progress), 0.0, 100.0);
  // Derived from the kept value: after 60, a report of 40 keeps 60 and stays locked, while 120 is
  // clamped to 100 and unlocks.
  const bool unlocked = kept >= 100.0;
  entry = json{{"progress", kept}, {"unlocked", unlocked}};
  Save();
  if (callback) callback(true);
}

void LocalGameServices::ReportScore(long score, std::string_view boardId,
                                    std::function<void(bool)> callback) {
  if (Refuse("score report", callback)) return;
  json& board = Data()["leaderboards"][std::string(boardId)];
  // A new board starts as null, and one of a wrong type is replaced by an empty list.
  if (!board.is_array()) board = json::array();
  board.push_back({{"score", score}, {"date", UtcTimestamp()}});
  // Highest first. The new score was added last and the sort is stable, so it ranks behind older
  // equal scores.
  std::stable_sort(board.begin(), board.end(), [](const json& a, const json& b) {
    return NumberOr(a, "score", 0) > NumberOr(b, "score", 0);
  });
  // Trimmed after sorting, so the lowest go; a new score that ranks too low is itself dropped, yet
  // the callback still gets true.
  if (board.size() > kScoresKept) board.erase(board.begin() + kScoresKept, board.end());
  Save();
  if (callback) callback(true);
}

void LocalGameServices::ShowAchievementsUI() {
  if (Refuse("achievements screen", {})) return;
  screen_ = Screen::Achievements;
}

void LocalGameServices::ShowLeaderboardUI(std::string_view boardId) {
  if (Refuse("leaderboard screen", {})) return;
  screen_ = Screen::Leaderboard;
  screenBoard_ = std::string(boardId);
}

std::vector<LocalGameServices::Achievement> LocalGameServices::achievements() {
  std::vector<Achievement> out;
  for (const auto& [id, entry] : Data()["achievements"].items()) {
    if (entry.is_object())
      out.push_back({id, NumberOr(entry, "progress", 0.0), FlagOr(entry, "unlocked", false)});
  }
  return out;
}

std::vector<LocalGameServices::Score> LocalGameServices::scores(std::string_view boardId) {
  std::vector<Score> out;
  const json& boardsData = Data()["leaderboards"];
  // Uses find, so reading an unknown board does not add it to the data as indexing would.
  auto it = boardsData.find(std::string(boardId));
  if (it == boardsData.end() || !it->is_array()) return out;
  for (const json& e : *it) {
    // Entries without an integer score are left out here, though the sort in ReportScore still
    // ranks them: 12.5 by its value, text as 0.
    if (!e.is_object() || !e.contains("score") || !e["score"].is_number_integer()) continue;
    out.push_back({e["score"].get<long>(), TextOr(e, "date", "")});
  }
  return out;
}

std::vector<std::string> LocalGameServices::boards() {
  std::vector<std::string> out;
  // The ids come in sorted order, because a json object keeps its keys sorted.
  for (const auto& [id, board] : Data()["leaderboards"].items()) out.push_back(id);
  return out;
}

}  // namespace engine::sdk
