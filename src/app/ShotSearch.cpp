#include "app/ShotSearch.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "app/AttemptRun.h"
#include "engine/platform/Screen.h"
#include "physics/GoalDetermine.h"
#include "play/HudSetter.h"

namespace freekick {
namespace {

// Frames a trial may take after its swipe before it counts as a shot that never ended.
constexpr int kTrialFrames = 480;

struct TrialReport {
  std::int32_t gain = 0;
  std::int32_t goal = 0;
};

// A grid of candidates, aim by lift by bend, and the pick that scores best together with its
// neighbours.
struct Grid {
  std::vector<float> aims, lifts, bends;
  std::vector<ShotSearch::Trial> trials;  // aim-major, then lift, then bend

  std::vector<BotSwipe> Swipes() const {
    std::vector<BotSwipe> out;
    for (float a : aims) {
      for (float l : lifts) {
        for (float b : bends) {
          BotSwipe s;
          s.aim = a;
          s.lift = l;
          s.bend = b;
          out.push_back(s);
        }
      }
    }
    return out;
  }

  const ShotSearch::Trial& At(size_t a, size_t l, size_t b) const {
    return trials[(a * lifts.size() + l) * bends.size() + b];
  }

  size_t Pick() const {
    size_t best = 0;
    double bestSmooth = -1, bestOwn = -1;
    const int na = static_cast<int>(aims.size()), nl = static_cast<int>(lifts.size()),
              nb = static_cast<int>(bends.size());
    for (int a = 0; a < na; ++a) {
      for (int l = 0; l < nl; ++l) {
        for (int b = 0; b < nb; ++b) {
          double sum = 0;
          int count = 0;
          const std::array<std::array<int, 3>, 6> steps{
              {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};
          for (const auto& d : steps) {
            const int a2 = a + d[0], l2 = l + d[1], b2 = b + d[2];
            if (a2 < 0 || a2 >= na || l2 < 0 || l2 >= nl || b2 < 0 || b2 >= nb) continue;
            sum += At(a2, l2, b2).value();
            ++count;
          }
          const double own = At(a, l, b).value();
          const double smooth = 0.5 * own + 0.5 * (count ? sum / count : own);
          if (smooth > bestSmooth || (smooth == bestSmooth && own > bestOwn)) {
            bestSmooth = smooth;
            bestOwn = own;
            best = (static_cast<size_t>(a) * lifts.size() + l) * bends.size() + b;
          }
        }
      }
    }
    return best;
  }

  double Max() const {
    double m = 0;
    for (const auto& t : trials) m = std::max(m, t.value());
    return m;
  }
};

// Libraries a headless frame never runs: the window systems', the sound stack's (a headless game keeps
// the silent audio backend) and those curl brings in for its transfers, which run on the web client's
// thread (a forked copy has no other thread). Each fork duplicates every mapping, and these are most of
// them, so leaving them out of the trial copies makes a trial cheaper. gnutls and p11-kit stay: their
// fork handlers run in the copy. A trial that touched a library left out would crash, and a crashed
// trial fails its attempt loudly (PlayOne).
constexpr std::string_view kNotInTrials[] = {
    // window systems
    "libX11", "libXext", "libXcursor", "libXi.", "libXfixes", "libXrandr", "libXss", "libXrender", "libXau",
    "libXdmcp", "libxcb", "libxkbcommon", "libwayland-", "libdecor", "libdrm", "libgbm", "libffi", "libexpat",
    // curl's transfers
    "libnghttp2", "libidn2", "librtmp", "libssh2", "libpsl", "libssl", "libcrypto", "libgssapi_krb5",
    "libldap", "liblber", "libbrotli", "libunistring", "libhogweed", "libnettle", "libgmp", "libkrb5",
    "libk5crypto", "libcom_err", "libkrb5support", "libsasl2", "libtasn1", "libkeyutils", "libresolv",
    // sound: the mixer's decoders and devices and what they bring in
    "libfluidsynth", "libFLAC", "libmpg123", "libopus", "libvorbis", "libogg", "libmodplug", "libsamplerate",
    "libasound", "libpulse", "libjack", "libasyncns", "libsndfile", "libinstpatch", "libmp3lame", "libgomp",
    "libglib", "libgobject", "libgmodule", "libdbus-1", "libsystemd", "libgcrypt", "libgpg-error", "liblz4",
    "liblzma", "libcap", "libpcre2", "libreadline", "libtinfo", "libdb-5.3", "libbsd", "libmd"};

void KeepUnusedLibrariesOutOfTrials() {
  static bool done = false;
  if (done) return;
  done = true;
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    const size_t slash = line.rfind('/');
    if (slash == std::string::npos) continue;
    const std::string_view name = std::string_view(line).substr(slash + 1);
    const bool unused = std::any_of(std::begin(kNotInTrials), std::end(kNotInTrials),
                                    [&](std::string_view prefix) { return name.starts_with(prefix); });
    if (!unused) continue;
    std::uintptr_t start = 0, end = 0;
    if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR, &start, &end) != 2) continue;
    madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTFORK);
  }
}

std::vector<float> Around(float centre, float step, float lo, float hi) {
  std::vector<float> out;
  for (float v : {centre - step, centre, centre + step}) out.push_back(std::clamp(v, lo, hi));
  return out;
}

}  // namespace

BotSwipe ShotSearch::Choose() {
  Grid coarse;
  for (int i = 0; i < 7; ++i) coarse.aims.push_back(0.26f + 0.08f * static_cast<float>(i));
  coarse.lifts = {0.08f, 0.2f};
  coarse.bends = {0.0f};
  coarse.trials = Play(coarse.Swipes());
  if (coarse.Max() <= 0) {
    // Nothing straight scores: the way in bends round the wall or the keeper.
    coarse.bends = {-0.14f, 0.0f, 0.14f};
    coarse.trials = Play(coarse.Swipes());
  }
  const Trial rough = coarse.trials[coarse.Pick()];

  Grid fine;
  fine.aims = Around(rough.swipe.aim, 0.04f, 0.2f, 0.8f);
  fine.lifts = Around(rough.swipe.lift, 0.06f, 0.03f, 0.32f);
  fine.bends = {rough.swipe.bend};
  fine.trials = Play(fine.Swipes());
  const Trial refined = fine.trials[fine.Pick()];

  // Last, how much to curl it.
  Grid curl;
  curl.aims = {refined.swipe.aim};
  curl.lifts = {refined.swipe.lift};
  curl.bends = Around(refined.swipe.bend, 0.07f, -0.2f, 0.2f);
  curl.trials = Play(curl.Swipes());
  const Trial best = curl.trials[curl.Pick()];
  // Each stage only refines: it never settles on something worse than the pick before it.
  if (best.value() >= refined.value() && best.value() >= rough.value()) return best.swipe;
  return refined.value() >= rough.value() ? refined.swipe : rough.swipe;
}

std::vector<ShotSearch::Trial> ShotSearch::Play(const std::vector<BotSwipe>& candidates) {
  std::vector<Trial> out;
  out.reserve(candidates.size());
  for (const BotSwipe& swipe : candidates) out.push_back(PlayOne(swipe));
  return out;
}

ShotSearch::Trial ShotSearch::PlayOne(const BotSwipe& swipe) {
  for (const Trial& t : played_) {
    if (t.swipe == swipe) return t;
  }
  ++trials_;
  KeepUnusedLibrariesOutOfTrials();
  Trial trial{swipe};
  int fds[2];
  if (pipe(fds) != 0) return trial;
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    TrialChild(swipe, fds[1]);
  }
  close(fds[1]);
  TrialReport report;
  if (pid > 0) {
    const ssize_t got = read(fds[0], &report, sizeof report);
    int status = 0;
    waitpid(pid, &status, 0);
    if (got != static_cast<ssize_t>(sizeof report) || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      // A trial that ends without its report would pass for a shot that scored nothing.
      std::fprintf(stderr, "--bot: a trial swipe crashed\n");
      _exit(3);
    }
  }
  close(fds[0]);
  trial.gain = report.gain;
  trial.goal = report.goal != 0;
  played_.push_back(trial);
  return trial;
}

void ShotSearch::TrialChild(const BotSwipe& swipe, int fd) {
  const int before = run_.score();
  bool reported = false;
  bool goal = false;
  const engine::Connection finished = GoalDetermine::EventFinishShoot.Add([&](bool isGoal, Area) {
    reported = true;
    goal = isGoal;
  });
  for (const PointerSample& s : swipe.Samples(run_.frame(), static_cast<float>(engine::Screen::width()),
                                              static_cast<float>(engine::Screen::height()))) {
    run_.Frame(s);
  }
  for (int i = 0; i < kTrialFrames && !reported && !run_.finished(); ++i) run_.Frame();
  const TrialReport report{run_.score() - before, goal ? 1 : 0};
  const ssize_t written = write(fd, &report, sizeof report);
  _exit(written == static_cast<ssize_t>(sizeof report) ? 0 : 1);
}

}  // namespace freekick
