/*
 * Writes a recorded attempt as text, reads it back strictly, and plays it again to see whether the
 * game still gives the same outcome. Text and Parse must agree on words and their order within a
 * line, so a change to one needs the same change in the other. PlayBack feeds the samples to an
 * AttemptRun by frame number and compares the final outcome with the recorded one. Floats are
 * written so that they read back exactly, because a rounded pointer position could change the
 * ball's path and so the hash.
 */
#include "app/Replay.h"

#include <charconv>
#include <cstdio>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "app/ScratchDataDir.h"
#include "engine/platform/App.h"

namespace freekick {
namespace {

constexpr const char* kMagic = "freekick-replay";
// Frames a playback may run past the recorded end before it gives up waiting for a result.
constexpr int kGrace = 600;

// The shortest text that reads back as the same float.
std::string Exact(float v) {
  // Without a precision argument, to_chars picks the shortest form that restores the float, such
  // as 300.5, and 32 bytes are ample for it.
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc() ? std::string(buffer, end) : "0";
}

std::string Hex(std::uint64_t v) {
  // Sixteen digits and the terminator; smaller values are padded, so 255 becomes 00000000000000ff.
  char buffer[17];
  std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(v));
  return buffer;
}

bool ReadFloat(const std::string& word, float& v) {
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  // The whole word must be consumed, so `12px` is refused and not read as 12.
  return ec == std::errc() && end == word.data() + word.size();
}

template <class Int>
bool ReadInt(const std::string& word, Int& v, int base = 10) {
  // A number too large for Int is an error, not a wrapped value, and `base` is 16 for the hash,
  // which has no 0x prefix.
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v, base);
  return ec == std::errc() && end == word.data() + word.size();
}

}  // namespace

std::string Replay::Text() const {
  std::ostringstream out;
  out << kMagic << " 1\n";
  out << "level " << setup.level << "\n";
  out << "seed " << setup.seed << "\n";
  out << "gear " << (setup.bestGear ? "best" : "worn") << "\n";
  out << "size " << setup.width << " " << setup.height << "\n";
  out << "result " << (outcome.won ? "won" : "lost") << " " << outcome.stars << " score " << outcome.score
      << " shots " << outcome.shots << " frames " << outcome.frames << " hash " << Hex(outcome.hash) << "\n";
  for (const PointerSample& s : samples) {
    out << "input " << s.frame << (s.down ? " down " : " up ") << Exact(s.position.x) << " "
        << Exact(s.position.y) << "\n";
  }
  return out.str();
}

std::optional<Replay> Replay::Parse(std::istream& text, std::string& error) {
  Replay replay;
  std::string line;
  int number = 0;
  bool magic = false;
  bool level = false;
  int lastFrame = -1;
  while (std::getline(text, line)) {
    ++number;
    // Splitting on whitespace also drops the carriage return of a file with Windows line ends.
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    // Blank lines and lines whose first word starts with # are skipped, but they were already
    // counted, so the number in an error matches the file.
    if (w.empty() || w[0][0] == '#') continue;
    bool ok = false;
    if (!magic) {
      // The magic line must come before the others; after it, the remaining kinds of line may come
      // in any order.
      ok = magic = w.size() == 2 && w[0] == kMagic && w[1] == "1";
    } else if (w[0] == "level" && w.size() == 2) {
      replay.setup.level = w[1];
      ok = level = true;
    } else if (w[0] == "seed" && w.size() == 2) {
      ok = ReadInt(w[1], replay.setup.seed);
    } else if (w[0] == "gear" && w.size() == 2 && (w[1] == "worn" || w[1] == "best")) {
      replay.setup.bestGear = w[1] == "best";
      ok = true;
    } else if (w[0] == "size" && w.size() == 3) {
      ok = ReadInt(w[1], replay.setup.width) && ReadInt(w[2], replay.setup.height) && replay.setup.width > 0 &&
           replay.setup.height > 0 && replay.setup.width <= 16384 && replay.setup.height <= 16384;
    } else if (w[0] == "result" && w.size() == 11 && (w[1] == "won" || w[1] == "lost") && w[3] == "score" &&
               w[5] == "shots" && w[7] == "frames" && w[9] == "hash") {
      AttemptOutcome& o = replay.outcome;
      o.won = w[1] == "won";
      // The reads stop at the first bad number. Partly filled fields do no harm, because a line
      // that is not ok discards the whole replay.
      ok = ReadInt(w[2], o.stars) && ReadInt(w[4], o.score) && ReadInt(w[6], o.shots) && ReadInt(w[8], o.frames) &&
           ReadInt(w[10], o.hash, 16);
    } else if (w[0] == "input" && w.size() == 5 && (w[2] == "down" || w[2] == "up")) {
      PointerSample s;
      s.down = w[2] == "down";
      // One sample a frame, in order: what a finger on the glass can give.
      ok = ReadInt(w[1], s.frame) && s.frame > lastFrame && s.frame < 60 * 60 * 60 &&
           ReadFloat(w[3], s.position.x) && ReadFloat(w[4], s.position.y);
      if (ok) {
        lastFrame = s.frame;
        replay.samples.push_back(s);
      }
    }
    if (!ok) {
      error = "line " + std::to_string(number) + ": not a replay line: " + line.substr(0, 80);
      return std::nullopt;
    }
  }
  // Only the magic and level lines are required; the fields of another absent line keep their
  // defaults.
  if (!magic || !level) {
    error = magic ? "no level line" : "not a freekick replay";
    return std::nullopt;
  }
  return replay;
}

int Replay::PlayBack(engine::App& app, std::ostream& out, int linger) const {
  // Declared before the run, so it is destroyed after it and outlives everything the run does.
  ScratchDataDir data;
  AttemptRun run(app, setup);
  size_t next = 0;
  // Recorded frames 1204 with a last sample at frame 164 give a limit of 1804. The larger of the
  // two counts, so late samples are still reached.
  const int limit = std::max(outcome.frames, samples.empty() ? 0 : samples.back().frame) + kGrace;
  while (!run.finished() && run.frame() < limit && !run.stopped()) {
    // `next` moves on only when the frame numbers are equal, which is why Parse insists on rising
    // frames: a sample out of order would hold back those behind it.
    if (next < samples.size() && samples[next].frame == run.frame()) {
      run.Frame(samples[next++]);
    } else {
      run.Frame();
    }
  }
  for (int i = 0; i < linger && !run.stopped(); ++i) run.Frame();
  const AttemptOutcome& got = run.outcome();
  // A playback that hit the limit or was stopped before finishing is not a match, even if its
  // outcome looks equal.
  const bool match = run.finished() && got == outcome;
  out << nlohmann::ordered_json{{"event", "finish"}, {"won", got.won}, {"stars", got.stars}}.dump() << std::endl;
  out << nlohmann::ordered_json{{"event", "replay"}, {"level", setup.level}, {"score", got.score},
                                {"shots", got.shots}, {"frames", got.frames}, {"hash", Hex(got.hash)},
                                {"match", match}}
             .dump()
      << std::endl;
  return match ? 0 : 1;
}

}  // namespace freekick
