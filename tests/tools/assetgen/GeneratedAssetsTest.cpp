// Runs the whole asset generator into a temporary folder and checks what it wrote as the game
// and its players will meet it: files where the game looks for them, images that decode and
// show something, sounds that are audible, unclipped and loop cleanly.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "assetgen/AssetWriter.h"
#include "assetgen/Generator.h"

namespace fs = std::filesystem;

namespace {

// LoadPng leaves this default-constructed when decoding fails, so a width of 0 marks an image that
// could not be read. Rows are packed without padding, four bytes to a pixel, top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  // Points at the R, G, B and A bytes of one pixel without checking the coordinates. In an image 4
  // pixels wide, (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  float Luma(int x, int y) const {
    const uint8_t* p = At(x, y);
    // Rec. 709 weights scaled by alpha, giving 0 to 1. Opaque white gives 1, and a fully
    // transparent pixel gives 0 whatever colour its hidden bytes hold.
    return (0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2]) * p[3] / (255.0f * 255.0f);
  }
};

struct Wav {
  bool valid = false;
  std::string problem;
  std::vector<int16_t> samples;
};

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Image LoadPng(const fs::path& path) {
  Image image;
  int channels = 0;
  // The final 4 asks stb for RGBA whatever the file stores. AssetWriter saves opaque pictures with
  // three channels, and those come back with alpha 255; channels receives the file's own count and
  // is not used.
  unsigned char* data = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
  if (!data) return {};
  image.rgba.assign(data, data + static_cast<size_t>(image.width) * image.height * 4);
  stbi_image_free(data);
  return image;
}

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  // The top byte is widened before the shift because a value of 128 or more moved up 24 bits would
  // not fit a signed int. The hex bytes 44 AC 00 00 give 44100.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// Parses the canonical 44-byte header of 16-bit PCM mono 44.1 kHz that the game expects.
Wav LoadWav(const fs::path& path) {
  const std::vector<uint8_t> b = ReadBytes(path);
  Wav wav;
  // The length is tested before memcmp, so a file too short to hold the tag counts as a mismatch.
  auto tag = [&](size_t at, const char* t) { return b.size() >= at + 4 && std::memcmp(&b[at], t, 4) == 0; };
  if (!tag(0, "RIFF") || !tag(8, "WAVE") || !tag(12, "fmt ") || !tag(36, "data")) {
    wav.problem = "not a canonical RIFF/WAVE file";
    return wav;
  }
  // From here the checks run on after a failure, and each one overwrites problem, so the last
  // mismatch found is the one reported. The RIFF size leaves out the 8 bytes taken by the tag and
  // the size field itself.
  if (Le32(b, 4) != b.size() - 8) wav.problem = "RIFF size does not match the file";
  if (Le16(b, 20) != 1 || Le16(b, 22) != 1 || Le32(b, 24) != 44100 || Le16(b, 34) != 16) {
    wav.problem = "not 16-bit PCM mono at 44.1 kHz";
  }
  if (Le32(b, 28) != 44100 * 2 || Le16(b, 32) != 2) wav.problem = "byte rate or block align wrong";
  if (Le32(b, 40) != b.size() - 44) wav.problem = "data size does not match the file";
  if (!wav.problem.empty()) return wav;
  wav.samples.resize((b.size() - 44) / 2);
  for (size_t i = 0; i < wav.samples.size(); ++i) wav.samples[i] = static_cast<int16_t>(Le16(b, 44 + 2 * i));
  wav.valid = true;
  return wav;
}

// Compares two windows of equal width, starting at columns ax and bx, over the full height of a.
// Both windows must lie inside their images, and b must be at least as tall as a. Passing one
// image twice compares two of its parts.
float MeanAbsDifference(const Image& a, int ax, const Image& b, int bx, int width) {
  double sum = 0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < width; ++x) sum += std::abs(a.Luma(ax + x, y) - b.Luma(bx + x, y));
  }
  return static_cast<float>(sum / (static_cast<double>(a.height) * width));
}

// How much neighbouring columns differ across the wrap (last column to first) compared with
// how much they differ inside the image: near 1 for a texture that tiles across.
float WrapRatio(const Image& image, int x0, int width) {
  auto columnStep = [&](int a, int b) {
    double sum = 0;
    for (int y = 0; y < image.height; ++y) sum += std::abs(image.Luma(a, y) - image.Luma(b, y));
    return sum / image.height;
  };
  double inside = 0;
  for (int x = x0; x + 1 < x0 + width; ++x) inside += columnStep(x, x + 1);
  inside /= (width - 1);
  // The floor of 1e-6 keeps a flat image from dividing by zero. A wrap step of 0.03 against an
  // average of 0.01 inside gives 3.
  return static_cast<float>(columnStep(x0 + width - 1, x0) / std::max(inside, 1e-6));
}

// Shares one generated folder and its parsed manifest among the tests. The state is static because
// googletest builds a new fixture object for each test, while SetUpTestSuite runs once before the
// first.
class GeneratedAssets : public ::testing::Test {
 protected:
  // Generating everything takes a few seconds of CPU, and CTest runs each test in its own
  // process: the first process generates into a folder named after this test binary, under a
  // lock, and the others (and later runs of the same binary) read that folder.
  static void SetUpTestSuite() {
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    const auto stamp = fs::last_write_time(exe).time_since_epoch().count();
    // The path hash identifies the binary and the time stamp its build, so a rebuild gets a new
    // folder, while the part before the underscore stays the same and finds the old ones.
    const std::string key =
        std::to_string(std::hash<std::string>{}(exe.string())) + "_" + std::to_string(stamp);
    const fs::path base = fs::temp_directory_path() / "freekick_assetgen_test";
    fs::create_directories(base);
    root_ = new fs::path(base / key);
    const int lock = ::open((base / "lock").c_str(), O_CREAT | O_RDWR, 0644);
    ::flock(lock, LOCK_EX);
    // Tested after the lock is held, so a process that had to wait finds the finished folder and
    // skips the work.
    if (!fs::exists(*root_ / "manifest.json")) {
      // Outputs of earlier builds of this binary are no longer wanted.
      const std::string prefix = key.substr(0, key.find('_') + 1);
      for (const auto& old : fs::directory_iterator(base)) {
        if (old.path().filename().string().rfind(prefix, 0) == 0) fs::remove_all(old.path());
      }
      // Work goes into a sibling folder that is renamed once the manifest is written. An
      // interrupted or failed run therefore leaves root_ absent, and its .partial folder is
      // cleared by the prefix match on the next attempt.
      const fs::path scratch = base / (key + ".partial");
      assetgen::AssetWriter writer(scratch);
      // hardware_concurrency may return 0 when the count is unknown; the floor of 2 covers that.
      const int threads = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
      if (assetgen::Generator::Full().Run(writer, threads) && writer.WriteManifest())
        fs::rename(scratch, *root_);
    }
    ::flock(lock, LOCK_UN);
    ::close(lock);
    std::ifstream in(*root_ / "manifest.json");
    // The false argument turns off exceptions: a missing or malformed manifest parses to a
    // discarded value, is_object is then false, and the first test reports it through ok_.
    manifest_ = new nlohmann::json(nlohmann::json::parse(in, nullptr, false));
    ok_ = manifest_->is_object();
  }
  static void TearDownTestSuite() {
    delete root_;
    delete manifest_;
  }

  // The non-const [] adds a null member when "files" is absent, so a test for the key has to come
  // before the first call here.
  static const nlohmann::json& Files() { return (*manifest_)["files"]; }
  static std::vector<nlohmann::json> FilesOfKind(std::initializer_list<const char*> kinds) {
    std::vector<nlohmann::json> out;
    for (const auto& f : Files()) {
      if (std::find(kinds.begin(), kinds.end(), f["kind"].get<std::string>()) != kinds.end())
        out.push_back(f);
    }
    return out;
  }
  static Image Png(const std::string& path) { return LoadPng(*root_ / path); }

  static inline fs::path* root_ = nullptr;
  static inline nlohmann::json* manifest_ = nullptr;
  static inline bool ok_ = false;
};

TEST_F(GeneratedAssets, GenerationSucceedsAndWritesAReadableManifest) {
  ASSERT_TRUE(ok_) << "generation failed or manifest.json did not parse";
  ASSERT_TRUE(manifest_->contains("files"));
  EXPECT_GT(Files().size(), 100u);
}

TEST_F(GeneratedAssets, EveryPathTheGameLoadsExists) {
  const char* required[] = {
      // Sprites loaded by name from "UIReferences/".
      "UIReferences/billetes.png", "UIReferences/balonoro.png", "UIReferences/vidas.png",
      "UIReferences/check.png", "UIReferences/noCheck.png", "UIReferences/tiempo-rojo.png",
      "UIReferences/balones-rojo.png", "UIReferences/target.png", "UIReferences/accept.png",
      "UIReferences/reward.png", "UIReferences/videoRewardLives.png", "UIReferences/videoRewardHardCoins.png",
      // The sound player's fourteen clips.
      "Sound/shoot.wav", "Sound/goalkeeper_catch.wav", "Sound/whistle.wav", "Sound/crowd_goal.wav",
      "Sound/crowd_out.wav", "Sound/button.wav", "Sound/ball_hit_bar.wav", "Sound/ball_hit_net.wav",
      "Sound/ball_hit_player_wall.wav", "Sound/ball_hit_goal_signal.wav",
      "Sound/ball_hit_goal_extra_signal.wav", "Sound/BG_crowd.wav", "Sound/BG_Football_Menu.wav",
      "Sound/BG_Football_Fast.wav",
      // Clips and textures the scenes are dressed with.
      "Sound/cheer.wav", "Sound/jeer.wav", "Sound/goal.wav", "Sound/gift.wav", "Sound/bad_luck.wav",
      "Sound/roulette_tick.wav", "Sound/star_good.wav", "Sound/star_bad.wav", "Sound/purchase.wav",
      "Textures/Pitch/pitch.png", "Textures/Goal/net.png", "Textures/Goal/marker_normal.png",
      "Textures/Goal/marker_critical.png", "Textures/Stadium/boards.png", "Textures/Stadium/crowd_home.png"};
  std::set<std::string> listed;
  for (const auto& f : Files()) listed.insert(f["path"].get<std::string>());
  for (const char* path : required) {
    // EXPECT lets the loop go on, so one run names each missing path. The folder and the manifest
    // are checked separately because either can lack a file the other has.
    EXPECT_TRUE(fs::is_regular_file(*root_ / path)) << path;
    EXPECT_TRUE(listed.count(path)) << path << " missing from the manifest";
  }
}

TEST_F(GeneratedAssets, ManifestAndFolderAgree) {
  std::set<std::string> listed;
  for (const auto& f : Files()) {
    const std::string path = f["path"];
    EXPECT_TRUE(listed.insert(path).second) << path << " listed twice";
    ASSERT_TRUE(fs::is_regular_file(*root_ / path)) << path;
    EXPECT_EQ(f["bytes"].get<uintmax_t>(), fs::file_size(*root_ / path)) << path;
    const std::string kind = f["kind"];
    // Other tests pick their files by kind, so a file with an unknown kind would escape them.
    EXPECT_TRUE(kind == "sprite" || kind == "icon" || kind == "texture" || kind == "sound" || kind == "loop")
        << path;
  }
  for (const auto& entry : fs::recursive_directory_iterator(*root_)) {
    if (!entry.is_regular_file()) continue;
    // Manifest paths use forward slashes, which generic_string yields on each platform. A .tmp
    // file left by an unfinished write would also be caught by this loop.
    const std::string path = fs::relative(entry.path(), *root_).generic_string();
    if (path != "manifest.json") {
      EXPECT_TRUE(listed.count(path)) << path << " written but not listed";
    }
  }
}

TEST_F(GeneratedAssets, ImagesDecodeAtTheirListedSizeAndShowSomething) {
  for (const auto& f : FilesOfKind({"sprite", "icon", "texture"})) {
    const std::string path = f["path"];
    SCOPED_TRACE(path);
    const Image image = Png(path);
    ASSERT_GT(image.width, 0) << "does not decode";
    EXPECT_EQ(image.width, f["width"].get<int>());
    EXPECT_EQ(image.height, f["height"].get<int>());
    const int longest = std::max(image.width, image.height);
    if (f["kind"] == "texture") {
      EXPECT_GE(longest, 128);
      EXPECT_LE(longest, 1024);
    } else {
      EXPECT_GE(longest, 128);
      EXPECT_LE(longest, 512);
    }
    // Not blank: the picture varies, in colour or in coverage. Skin and cloth are nearly flat by
    // nature, so any variation a viewer could see counts (about one grey level).
    double sum = 0, sum2 = 0, alphaSum = 0, alphaSum2 = 0;
    int transparent = 0, painted = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const float l = image.Luma(x, y);
        const float a = image.At(x, y)[3] / 255.0f;
        sum += l, sum2 += l * l, alphaSum += a, alphaSum2 += a * a;
        // A comparison adds 0 or 1. Faint pixels with alpha from 0.05 to 0.25 count for neither
        // side.
        transparent += a < 0.05f;
        painted += a > 0.25f;
      }
    }
    const double n = static_cast<double>(image.width) * image.height;
    // Variance is the mean of the squares less the square of the mean; the larger of luma and
    // alpha is used. A solid black shape has luma 0 everywhere, but if it covers half the picture
    // its alpha gives 0.5 - 0.25 = 0.25.
    const double variance =
        std::max(sum2 / n - (sum / n) * (sum / n), alphaSum2 / n - (alphaSum / n) * (alphaSum / n));
    EXPECT_GT(variance, 1e-5) << "looks blank";
    if (f["kind"] != "texture") {
      // A sprite is a shape on nothing: it must have both.
      EXPECT_GT(transparent, n * 0.02) << "no transparent surround";
      // For 256 by 256 pixels, n is 65536, so more than 3276 pixels must be painted and more than
      // 1310 clear.
      EXPECT_GT(painted, n * 0.05) << "hardly anything painted";
    }
  }
}

TEST_F(GeneratedAssets, SoundsAreValidAudibleUnclippedAndStartAndEndSilent) {
  for (const auto& f : FilesOfKind({"sound", "loop"})) {
    const std::string path = f["path"];
    SCOPED_TRACE(path);
    const Wav wav = LoadWav(*root_ / path);
    ASSERT_TRUE(wav.valid) << wav.problem;
    ASSERT_GT(wav.samples.size(), 1000u);
    EXPECT_NEAR(static_cast<double>(wav.samples.size()) / 44100, f["seconds"].get<double>(), 0.001);
    int peak = 0;
    size_t clipped = 0;
    double energy = 0;
    for (int16_t s : wav.samples) {
      peak = std::max(peak, std::abs(static_cast<int>(s)));
      clipped += std::abs(static_cast<int>(s)) >= 32767;
      energy += static_cast<double>(s) * s;
    }
    const double rms = std::sqrt(energy / static_cast<double>(wav.samples.size()));
    EXPECT_EQ(clipped, 0u);
    EXPECT_GT(peak, 32768 * 0.3) << "too quiet";
    EXPECT_LT(peak, 32768 * 0.95) << "no headroom";
    EXPECT_GT(rms, 32768 * 0.01) << "nearly silent";
    if (f["kind"] == "sound") {
      // One-shots fade in and out, so starting or cutting them off cannot click.
      EXPECT_LE(std::abs(wav.samples.front()), 32) << "starts with a jump";
      // 32 is about a thousandth of full scale, or -60 dB.
      EXPECT_LE(std::abs(wav.samples.back()), 32) << "ends with a jump";
      EXPECT_LT(f["seconds"].get<double>(), 4.5) << "one-shot is too long";
    }
  }
}

TEST_F(GeneratedAssets, BackgroundLoopsJoinWithoutAClick) {
  const auto loops = FilesOfKind({"loop"});
  // Without this count, a manifest with no loops would pass by running the body zero times.
  ASSERT_EQ(loops.size(), 3u);
  for (const auto& f : loops) {
    const std::string path = f["path"];
    SCOPED_TRACE(path);
    const Wav wav = LoadWav(*root_ / path);
    ASSERT_TRUE(wav.valid) << wav.problem;
    const double seconds = static_cast<double>(wav.samples.size()) / 44100;
    EXPECT_GE(seconds, 4.0);
    EXPECT_LE(seconds, 8.5);
    EXPECT_LT(std::abs(wav.samples.front()), 32768 * 0.05);
    EXPECT_LT(std::abs(wav.samples.back()), 32768 * 0.05);
    // The step from the last sample back to the first is no bigger than the loop's ordinary
    // steps between neighbours: the seam is inaudible.
    std::vector<int> steps;
    // n samples give n - 1 steps; the join between the last and the first is left out because it
    // is the one being judged.
    for (size_t i = 1; i < wav.samples.size(); ++i)
      steps.push_back(std::abs(wav.samples[i] - wav.samples[i - 1]));
    // nth_element places the value for one index without a full sort, with nothing larger before
    // it. Among 100000 steps that index is 90000, so usual is the step that about nine tenths of
    // them do not exceed.
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 9 / 10), steps.end());
    const int usual = steps[steps.size() * 9 / 10];
    EXPECT_LE(std::abs(wav.samples.front() - wav.samples.back()), usual);
  }
}

TEST_F(GeneratedAssets, CrowdStripsHoldTwoDifferentFramesThatEachTile) {
  for (const char* name : {"home", "away", "mixed"}) {
    SCOPED_TRACE(name);
    const Image strip = Png(std::string("Textures/Stadium/crowd_") + name + ".png");
    ASSERT_GT(strip.width, 0);
    // The frames lie side by side, A in the left half and B in the right, so each is tested for
    // its own wrap.
    const int half = strip.width / 2;
    EXPECT_GT(MeanAbsDifference(strip, 0, strip, half, half), 0.01f) << "the two frames look the same";
    EXPECT_LT(WrapRatio(strip, 0, half), 3.0f) << "frame A has a seam where it repeats";
    EXPECT_LT(WrapRatio(strip, half, half), 3.0f) << "frame B has a seam where it repeats";
  }
}

TEST_F(GeneratedAssets, AdvertBoardStripShowsSixDifferentImagesAtTheGamesOffsets) {
  const Image boards = Png("Textures/Stadium/boards.png");
  ASSERT_GT(boards.width, 0);
  const float offsets[] = {0, 0.152f, 0.305f, 0.459f, 0.613f, 0.768f};
  // The mean colour of each image's window (offsets count from the bottom of the texture).
  std::vector<std::array<double, 3>> means;
  for (float offset : offsets) {
    // Image rows count from the top, so offsets are flipped, and 4 rows are trimmed at each end to
    // keep a neighbour's pixels out. For height 512 and offset 0, bottom is 508 and top is 437.
    const int bottom = static_cast<int>(boards.height * (1 - offset)) - 4;
    const int top = static_cast<int>(boards.height * (1 - offset - 0.153f)) + 4;
    std::array<double, 3> mean{};
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < boards.width; ++x) {
        for (int c = 0; c < 3; ++c) mean[c] += boards.At(x, y)[c];
      }
    }
    for (double& m : mean) m /= static_cast<double>(bottom - top) * boards.width;
    means.push_back(mean);
  }
  for (size_t i = 0; i < means.size(); ++i) {
    for (size_t j = i + 1; j < means.size(); ++j) {
      const double d = std::abs(means[i][0] - means[j][0]) + std::abs(means[i][1] - means[j][1]) +
                       std::abs(means[i][2] - means[j][2]);
      EXPECT_GT(d, 20) << "adverts " << i << " and " << j << " look alike";
    }
  }
}

TEST_F(GeneratedAssets, NetIsSeeThroughAndTilesBothWays) {
  const Image net = Png("Textures/Goal/net.png");
  ASSERT_GT(net.width, 0);
  int holes = 0, cords = 0;
  for (int y = 0; y < net.height; ++y) {
    for (int x = 0; x < net.width; ++x) {
      holes += net.At(x, y)[3] == 0;
      cords += net.At(x, y)[3] > 200;
      // Opposite edges carry the same cords, so the tile repeats without a seam.
      if (x == 0) {
        EXPECT_NEAR(net.At(0, y)[3], net.At(net.width - 1, y)[3], 40) << "row " << y;
      }
      if (y == 0) {
        EXPECT_NEAR(net.At(x, 0)[3], net.At(x, net.height - 1)[3], 40) << "column " << x;
      }
    }
  }
  EXPECT_GT(holes, net.width * net.height / 2);
  EXPECT_GT(cords, net.width * net.height / 20);
}

TEST_F(GeneratedAssets, DesignsThatMustDifferDoDiffer) {
  // Every ball design is its own; a texture repeated under two names would be a wasted pick.
  std::vector<std::pair<std::string, Image>> balls;
  for (const auto& f : FilesOfKind({"texture"})) {
    const std::string path = f["path"];
    if (path.rfind("Textures/Balls/", 0) == 0) balls.emplace_back(path, Png(path));
  }
  ASSERT_GE(balls.size(), 6u);
  for (size_t i = 0; i < balls.size(); ++i) {
    for (size_t j = i + 1; j < balls.size(); ++j) {
      // The first ball's width and height set the area compared, so the second has to be at least
      // as large.
      EXPECT_GT(MeanAbsDifference(balls[i].second, 0, balls[j].second, 0, balls[i].second.width), 0.03f)
          << balls[i].first << " and " << balls[j].first;
    }
  }
  // The warning counters are red where the normal ones are not.
  auto redness = [](const Image& image) {
    double red = 0, other = 0;
    for (size_t i = 0; i < image.rgba.size(); i += 4) {
      red += image.rgba[i] * image.rgba[i + 3];
      other += (image.rgba[i + 1] + image.rgba[i + 2]) / 2.0 * image.rgba[i + 3];
    }
    // Grey gives 1, and an opaque pixel of 200, 50, 50 gives 4. The floor of 1 avoids a division
    // by zero when there is no green or blue.
    return red / std::max(other, 1.0);
  };
  EXPECT_GT(redness(Png("UIReferences/balones-rojo.png")), redness(Png("UIReferences/balones.png")) * 1.3);
  EXPECT_GT(redness(Png("UIReferences/tiempo-rojo.png")), redness(Png("UIReferences/tiempo.png")) * 1.3);
  const Image normal = Png("Textures/Goal/marker_normal.png");
  const Image critical = Png("Textures/Goal/marker_critical.png");
  EXPECT_GT(MeanAbsDifference(normal, 0, critical, 0, normal.width), 0.02f);
}

TEST(AssetGenerator, WritesTheSameBytesOnEveryRun) {
  // Seeds, not thread timing, decide every pixel and sample: builds are reproducible.
  const std::string only =
      "UIReferences/balonoro,Textures/Stadium/crowd_mixed,Sound/crowd_goal,Sound/BG_crowd";
  std::vector<fs::path> dirs;
  for (int run = 0; run < 2; ++run) {
    dirs.push_back(fs::temp_directory_path() /
                   ("freekick_assetgen_same_" + std::to_string(::getpid()) + "_" + std::to_string(run)));
    assetgen::AssetWriter writer(dirs.back());
    // One run uses a single thread and the other four, so output that depended on scheduling could
    // differ between the two folders.
    ASSERT_TRUE(assetgen::Generator::Full().Run(writer, run == 0 ? 1 : 4, only));
    // A failed write adds no entry, so a count of 4 shows that the files compared below were
    // really written.
    EXPECT_EQ(writer.entries().size(), 4u);
  }
  for (const char* path : {"UIReferences/balonoro.png", "Textures/Stadium/crowd_mixed.png",
                           "Sound/crowd_goal.wav", "Sound/BG_crowd.wav"}) {
    EXPECT_EQ(ReadBytes(dirs[0] / path), ReadBytes(dirs[1] / path)) << path;
  }
  for (const fs::path& d : dirs) fs::remove_all(d);
}

}  // namespace
