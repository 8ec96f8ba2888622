/*
 * Measures levels by playing each attempt in a forked child and collecting its replay through a
 * pipe. Run checks the level list, builds a job list, then loops: start children up to the limit,
 * wait for output, read each pipe to its end, reap the child, store the result and print the
 * levels that are complete. Results are filed by level and attempt number, so the order in which
 * children finish does not affect the output. A casual player's shared openings are jobs too, and
 * attempts that depend on one are held back until it has ended.
 */
#include "app/LevelBot.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "app/AttemptRun.h"
#include "app/BotPlayer.h"
#include "app/Replay.h"
#include "app/ScratchDataDir.h"
#include "app/ShotSearch.h"
#include "play/LevelInfo.h"
#include "play/LevelManager.h"

namespace freekick {
namespace {

// One child in flight and the read end of its pipe. Its text grows over several reads and is
// interpreted only at end of file.
struct Running {
  size_t level = 0;
  int attempt = 0;
  pid_t pid = -1;
  int fd = -1;
  std::string text;
};

// Folds one value into a running hash. The order of calls matters, and changing a shift or
// constant changes every attempt's seed, and with it the measured results.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  return h ^ (h >> 29);
}

// Which of two attempts shows better how a level is beaten: more stars, a win, more points, then
// the shorter one.
bool Better(const AttemptOutcome& a, const AttemptOutcome& b) {
  if (a.stars != b.stars) return a.stars > b.stars;
  if (a.won != b.won) return a.won;
  if (a.score != b.score) return a.score > b.score;
  return a.frames < b.frames;
}

void WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    // A pipe may accept only part of the text, so each pass continues from the bytes already
    // written.
    const ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

}  // namespace

std::uint64_t LevelBot::AttemptSeed(std::uint64_t seed, const std::string& level, int attempt) {
  std::uint64_t h = Mix(0x6A09E667F3BCC908ull, seed);
  for (unsigned char c : level) h = Mix(h, c);
  // Attempt -1 becomes the largest unsigned value, so it cannot coincide with a numbered attempt.
  // The mask clears the top bit, keeping the seed within the positive range of a signed 64-bit
  // number.
  return Mix(h, static_cast<std::uint64_t>(attempt)) & 0x7FFFFFFFFFFFFFFFull;
}

std::vector<std::string> LevelBot::MeasuredLevels() {
  std::vector<std::string> out;
  for (const auto& level : LevelManager::levels()) {
    if (!level->unlimited) out.push_back(level->levelId);
  }
  return out;
}

int LevelBot::Run(std::ostream& out, std::ostream& err) {
  std::vector<std::string> levels;
  if (options_.level == "all") {
    levels = MeasuredLevels();
  } else {
    // A comma-separated list measures just those levels, in the order given.
    std::istringstream list(options_.level);
    for (std::string id; std::getline(list, id, ',');) {
      // An unknown id ends the run before a single process has been started.
      if (!LevelManager::Find(id)) {
        err << "--bot: no level \"" << id << "\"\n";
        return 2;
      }
      levels.push_back(id);
    }
  }
  if (!options_.recordDir.empty()) {
    std::error_code error;
    std::filesystem::create_directories(options_.recordDir, error);
  }
  // A forked child inherits a copy of unflushed output, and flushing it there would print the same
  // text twice.
  out.flush();
  err.flush();

  const int attempts = options_.attempts;
  std::vector<std::vector<std::optional<Replay>>> results(levels.size(),
                                                          std::vector<std::optional<Replay>>(attempts));
  std::vector<int> done(levels.size(), 0);
  size_t printed = 0;
  std::vector<Running> running;

  // A casual player on a level whose every attempt opens on the same turn means the same swipe there
  // each time: the expert's search in a copy of that opening, played once per level from a seed of
  // its own (attempt -1), so the swipe is a function of the level, the gear and the run's seed alone,
  // whatever `jobs` is. The level's attempts wait for it.
  enum class Opening { None, Waiting, Ready };
  // None lets attempts start at once, Waiting holds them back, and Ready releases them whether or
  // not a swipe was found.
  std::vector<Opening> opening(levels.size(), Opening::None);
  std::vector<std::optional<BotSwipe>> openingSwipe(levels.size());
  struct Job {
    size_t level;
    int attempt;  // -1: the level's shared opening
  };
  std::vector<Job> jobs;
  for (size_t l = 0; l < levels.size(); ++l) {
    const LevelInfo* info = LevelManager::Find(levels[l]);
    if (options_.casual && info && BotPlayer::SharedOpening(*info)) {
      opening[l] = Opening::Waiting;
      jobs.push_back({l, -1});
    }
    for (int a = 0; a < attempts; ++a) jobs.push_back({l, a});
  }

  // Runs inside the forked child and returns the bytes to send back: a raw BotSwipe for an
  // opening, replay text for an attempt. It sees openingSwipe as it was at the fork, which is why
  // the opening has to be stored before the attempts launch.
  auto child = [&](size_t level, int attempt) {
    ScratchDataDir data;
    Replay replay;
    replay.setup = {levels[level], AttemptSeed(options_.seed, levels[level], attempt), options_.bestGear,
                    options_.width, options_.height};
    AttemptRun run(app_, replay.setup);
    if (attempt < 0) {
      // Gives up after 3600 frames. The empty string returned then fails the parent's size check,
      // so the attempts go on without a shared swipe.
      for (int f = 0; f < 60 * 60 && !run.finished() && !run.ReadyForSwipe(); ++f) run.Frame();
      if (!run.ReadyForSwipe()) return std::string();
      const BotSwipe swipe = ShotSearch(run).Choose();
      return std::string(reinterpret_cast<const char*>(&swipe), sizeof swipe);
    }
    BotPlayer player(run, options_.casual, replay.setup.seed, openingSwipe[level]);
    replay.outcome = player.Play();
    replay.samples = run.samples();
    return replay.Text();
  };

  auto launch = [&](const Job& job) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t pid = fork();
    if (pid < 0) {
      close(fds[0]);
      close(fds[1]);
      return false;
    }
    if (pid == 0) {
      close(fds[0]);
      // The lambda's locals, the scratch folder among them, are destroyed when it returns. That
      // has to happen before _exit, which runs no destructors and no exit handlers inherited from
      // the parent.
      WriteAll(fds[1], child(job.level, job.attempt));
      _exit(0);
    }
    // The parent must drop its write end, or the read would never report end of file. Doing it
    // before the next fork also keeps later children from inheriting it.
    close(fds[1]);
    running.push_back({job.level, job.attempt, pid, fds[0], {}});
    return true;
  };

  // Prints in list order and stops at the first level with attempts outstanding, so a later level
  // that finishes early waits its turn.
  auto printReady = [&] {
    while (printed < levels.size() && done[printed] == attempts) {
      const std::vector<std::optional<Replay>>& rs = results[printed];
      int wins = 0, shots = 0;
      std::vector<int> stars(4, 0);
      const Replay* best = nullptr;
      for (const auto& r : rs) {
        const AttemptOutcome o = r ? r->outcome : AttemptOutcome{};
        wins += o.won ? 1 : 0;
        shots += o.shots;
        ++stars[static_cast<size_t>(std::clamp(o.stars, 0, 3))];
        // Only attempts with a replay can be best, and a tie keeps the earlier one because Better
        // is strict.
        if (r && (!best || Better(o, best->outcome))) best = &*r;
      }
      // Rounds to one decimal: 22 shots in 7 attempts give 31.43, then 31, then 3.1.
      const double meanShots = std::round(10.0 * shots / attempts) / 10.0;
      out << nlohmann::ordered_json{{"event", "bot"},   {"level", levels[printed]},
                                    {"player", options_.casual ? "casual" : "expert"},
                                    {"attempts", attempts}, {"wins", wins}, {"stars", stars},
                                    {"meanShots", meanShots}}
                 .dump()
          << std::endl;
      if (!options_.recordDir.empty()) {
        const std::filesystem::path dir(options_.recordDir);
        const std::string stem = levels[printed] + "-" + (options_.casual ? "casual" : "expert") + "-" +
                                 (options_.bestGear ? "best" : "worn");
        for (int a = 0; a < attempts; ++a) {
          const auto& r = rs[static_cast<size_t>(a)];
          if (!r || !(options_.recordEvery || &*r == best)) continue;
          const std::string name = options_.recordEvery ? stem + "-" + std::to_string(a) : stem;
          std::ofstream(dir / (name + ".replay")) << r->Text();
        }
      }
      results[printed].clear();
      ++printed;
    }
  };

  const int jobCount = std::max(1, options_.jobs);
  size_t nextJob = 0;  // every job before it has been launched
  std::vector<bool> launched(jobs.size(), false);
  while (printed < levels.size()) {
    // The scan runs past nextJob because attempts waiting for an opening can sit in front of jobs
    // that are free to start.
    for (size_t j = nextJob; j < jobs.size() && static_cast<int>(running.size()) < jobCount; ++j) {
      if (launched[j]) continue;
      const Job& job = jobs[j];
      if (job.attempt >= 0 && opening[job.level] == Opening::Waiting) continue;
      if (!launch(job)) break;
      launched[j] = true;
      while (nextJob < jobs.size() && launched[nextJob]) ++nextJob;
    }
    // An opening precedes its own attempts in the list, so some job can always be tried; nothing
    // running here means that launching failed.
    if (running.empty()) {
      err << "--bot: no process could be started\n";
      return 1;
    }
    std::vector<pollfd> fds;
    for (const Running& r : running) fds.push_back({r.fd, POLLIN, 0});
    if (poll(fds.data(), fds.size(), -1) < 0) continue;
    // Goes backwards so that erasing an entry leaves the lower indexes in step with fds.
    for (size_t i = running.size(); i-- > 0;) {
      if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Running& r = running[i];
      char buffer[65536];
      const ssize_t n = read(r.fd, buffer, sizeof buffer);
      if (n > 0) {
        r.text.append(buffer, static_cast<size_t>(n));
        continue;
      }
      close(r.fd);
      int status = 0;
      waitpid(r.pid, &status, 0);
      if (r.attempt < 0) {
        // Without its opening the level's attempts search their first turn themselves.
        if (r.text.size() == sizeof(BotSwipe) && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
          BotSwipe swipe;
          std::memcpy(&swipe, r.text.data(), sizeof swipe);
          openingSwipe[r.level] = swipe;
        }
        // Set even when the search failed, otherwise the level's attempts would wait forever.
        opening[r.level] = Opening::Ready;
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      std::istringstream text(r.text);
      std::string error;
      std::optional<Replay> replay = Replay::Parse(text, error);
      if (!replay || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // A crashed attempt counts as lost and says so.
        err << "--bot: attempt " << r.attempt << " of " << levels[r.level] << " failed\n";
        replay.reset();
      }
      results[r.level][static_cast<size_t>(r.attempt)] = std::move(replay);
      // Failed attempts count as done too, or printReady would never get past this level.
      ++done[r.level];
      running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
    }
    printReady();
  }
  return 0;
}

}  // namespace freekick
