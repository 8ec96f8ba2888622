#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <fstream>
#include <vector>

#include "engine/TempDir.h"
#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/platform/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

class TextureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = Assets::root();
    Assets::SetRoot(dir.path());
    std::filesystem::create_directories(dir.path() / "UIReferences");
  }
  void TearDown() override { Assets::SetRoot(previous); }

  testing_support::TempDir dir;
  std::filesystem::path previous;
};

TEST_F(TextureTest, LoadsAPngTopRowFirstAndKeepsOneCopyPerPath) {
  // Two rows: red on top, blue below.
  const std::uint8_t px[] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
  const auto file = (dir.path() / "UIReferences" / "flagtest.png").string();
  ASSERT_TRUE(stbi_write_png(file.c_str(), 2, 2, 4, px, 8));
  auto t = Texture::Load("UIReferences/flagtest");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width(), 2);
  EXPECT_EQ(t->height(), 2);
  EXPECT_EQ(t->pixels()[0], 255);
  EXPECT_EQ(t->pixels()[8 + 2], 255);
  EXPECT_EQ(Texture::Load("UIReferences/flagtest"), t);
  auto sprite = Sprite::Load("UIReferences/flagtest");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture, t);
  EXPECT_EQ(Sprite::Load("UIReferences/flagtest"), sprite);
}

TEST_F(TextureTest, MissingOrBrokenFilesGiveNothingAndALogLine) {
  LogCapture log;
  EXPECT_EQ(Texture::Load("UIReferences/nothere"), nullptr);
  EXPECT_TRUE(log.Contains("nothere", LogLevel::Warning));
  std::ofstream(dir.path() / "UIReferences" / "broken.png") << "not a png";
  EXPECT_EQ(Texture::Load("UIReferences/broken"), nullptr);
  EXPECT_TRUE(log.Contains("broken", LogLevel::Warning));
  EXPECT_EQ(Sprite::Load("UIReferences/nothere"), nullptr);
}

// A scene may load its art before a test or the app chooses the asset root: what was missing under
// one root is asked for again under the next, and only once under its own.
TEST_F(TextureTest, AMissIsRememberedUnderItsRootOnly) {
  const std::uint8_t px[] = {1, 2, 3, 255};
  LogCapture log;
  EXPECT_EQ(Sprite::Load("UIReferences/later"), nullptr);
  EXPECT_EQ(Texture::Load("UIReferences/later"), nullptr);
  EXPECT_EQ(log.Count("later"), 1u);

  testing_support::TempDir other;
  std::filesystem::create_directories(other.path() / "UIReferences");
  ASSERT_TRUE(stbi_write_png((other.path() / "UIReferences" / "later.png").string().c_str(), 1, 1, 4, px, 4));
  Assets::SetRoot(other.path());
  auto sprite = Sprite::Load("UIReferences/later");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture, Texture::Load("UIReferences/later"));
  EXPECT_EQ(sprite->texture->width(), 1);
}

// Headless (no presenter) a texture keeps its file and decodes on first use; a file whose header reads
// but whose pixels do not keeps its size, shows transparent and logs once it is drawn.
TEST_F(TextureTest, AFileThatBreaksAfterItsHeaderKeepsItsSizeAndDecodesTransparent) {
  std::vector<std::uint8_t> px(16 * 16 * 4);
  for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>(i * 7);
  const auto file = dir.path() / "UIReferences" / "cut.png";
  ASSERT_TRUE(stbi_write_png(file.string().c_str(), 16, 16, 4, px.data(), 64));
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
  LogCapture log;
  auto t = Texture::Load("UIReferences/cut");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width(), 16);
  EXPECT_FALSE(log.Contains("cut", LogLevel::Warning)) << "nothing is decoded before it is drawn";
  ASSERT_EQ(t->pixels().size(), px.size());
  EXPECT_EQ(t->pixels()[5], 0);
  EXPECT_TRUE(log.Contains("cut", LogLevel::Warning));
}

// In a window a loaded file decodes on a worker thread: pixels() gives the image once it is done, and
// a body that breaks after its header shows transparent there too.
TEST_F(TextureTest, InAWindowFilesDecodeAheadAndPixelsWaitForThem) {
  std::vector<std::uint8_t> px(64 * 32 * 4);
  for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>(i * 13);
  const auto whole = dir.path() / "UIReferences" / "ahead.png";
  const auto cut = dir.path() / "UIReferences" / "aheadcut.png";
  ASSERT_TRUE(stbi_write_png(whole.string().c_str(), 64, 32, 4, px.data(), 64 * 4));
  ASSERT_TRUE(stbi_write_png(cut.string().c_str(), 64, 32, 4, px.data(), 64 * 4));
  std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
  ASSERT_TRUE(stbi_write_png((dir.path() / "UIReferences" / "aheadedit.png").string().c_str(), 64, 32, 4,
                             px.data(), 64 * 4));
  RenderSystem::AttachPresenter();
  LogCapture log;
  auto t = Texture::Load("UIReferences/ahead");
  auto broken = Texture::Load("UIReferences/aheadcut");
  RenderSystem::DetachPresenter();
  ASSERT_NE(t, nullptr);
  ASSERT_NE(broken, nullptr);
  EXPECT_EQ(t->width(), 64);
  EXPECT_EQ(t->pixels(), px);
  EXPECT_EQ(broken->pixels(), std::vector<std::uint8_t>(px.size(), 0));
  EXPECT_TRUE(log.Contains("aheadcut", LogLevel::Warning));

  // An edit made while the decode may still run applies to the decoded image and is kept.
  RenderSystem::AttachPresenter();
  auto edited = Texture::Load("UIReferences/aheadedit");
  RenderSystem::DetachPresenter();
  ASSERT_NE(edited, nullptr);
  edited->EditPixels([](std::vector<std::uint8_t>& pixels) {
    ASSERT_FALSE(pixels.empty());
    pixels[0] = 7;
  });
  EXPECT_EQ(edited->pixels()[0], 7);
  EXPECT_EQ(edited->pixels()[1], px[1]);

  // Pixels made by code (a font's atlas page) are made ahead the same way, and an edit waits for them.
  for (const bool window : {true, false}) {
    SCOPED_TRACE(window ? "window" : "headless");
    if (window) RenderSystem::AttachPresenter();
    auto made = Texture::MadeAhead(64, 32, [&px] { return px; }, "made");
    if (window) RenderSystem::DetachPresenter();
    EXPECT_EQ(made->width(), 64);
    made->EditRows(0, 1, [](std::vector<std::uint8_t>& pixels) {
      ASSERT_FALSE(pixels.empty());
      pixels[0] = 9;
    });
    EXPECT_EQ(made->pixels()[0], 9);
    EXPECT_EQ(made->pixels()[1], px[1]);
  }
}

// In a window loading reads only the file's header; its body is read by the worker that decodes it. A
// file that is gone by then keeps the header's size and shows transparent, with a warning.
TEST_F(TextureTest, InAWindowOnlyTheHeaderIsReadAsAFileLoads) {
  std::vector<std::uint8_t> px(8 * 4 * 4, 200);
  const auto file = dir.path() / "UIReferences" / "late.png";
  const auto kept = dir.path() / "UIReferences" / "kept.png";
  ASSERT_TRUE(stbi_write_png(file.string().c_str(), 8, 4, 4, px.data(), 8 * 4));
  ASSERT_TRUE(stbi_write_png(kept.string().c_str(), 8, 4, 4, px.data(), 8 * 4));
  LogCapture log;
  Workers::Shared().Hold();
  RenderSystem::AttachPresenter();
  auto gone = Texture::Load("UIReferences/late");
  auto read = Texture::Load("UIReferences/kept");
  RenderSystem::DetachPresenter();
  std::filesystem::remove(file);
  Workers::Shared().Release();
  ASSERT_NE(gone, nullptr);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(gone->width(), 8);
  EXPECT_EQ(gone->height(), 4);
  EXPECT_EQ(gone->pixels(), std::vector<std::uint8_t>(px.size(), 0));
  EXPECT_TRUE(log.Contains("late", LogLevel::Warning));
  EXPECT_EQ(read->pixels(), px);
}

TEST(Texture, PixelsMustFillTheSizeAndChangesBumpTheVersion) {
  EXPECT_EQ(Texture::FromPixels(2, 2, std::vector<std::uint8_t>(15)), nullptr);
  EXPECT_EQ(Texture::FromPixels(0, 0, {}), nullptr);
  auto t = Texture::FromPixels(1, 1, {1, 2, 3, 4}, "dot");
  ASSERT_NE(t, nullptr);
  const auto v = t->version();
  t->SetPixels({1, 2, 3});
  EXPECT_EQ(t->version(), v) << "a wrong size is ignored";
  EXPECT_EQ(t->pixels()[3], 4);
  t->SetPixels({9, 9, 9, 9});
  EXPECT_GT(t->version(), v);
  EXPECT_EQ(Texture::White()->pixels(), (std::vector<std::uint8_t>{255, 255, 255, 255}));
}

// What lets the renderer copy only an atlas page's new rows: a copy is brought up to date by rows
// only when every change since it was a row edit, and by all the rows those edits touched.
TEST(Texture, RowEditsSinceACopyAddUpAndAnyOtherChangeNeedsAWholeCopy) {
  auto t = Texture::FromPixels(1, 8, std::vector<std::uint8_t>(32, 0));
  ASSERT_NE(t, nullptr);
  auto noEdit = [](std::vector<std::uint8_t>&) {};
  int top = -1, bottom = -1;
  const auto copied = t->version();
  EXPECT_FALSE(t->EditedRowsSince(copied, top, bottom)) << "nothing changed";

  t->EditRows(5, 7, noEdit);
  t->EditRows(2, 3, noEdit);
  ASSERT_TRUE(t->EditedRowsSince(copied, top, bottom));
  EXPECT_EQ(top, 2);
  EXPECT_EQ(bottom, 7);
  const auto afterOne = t->version();
  t->EditRows(0, 20, noEdit);  // clamped to the image
  ASSERT_TRUE(t->EditedRowsSince(afterOne, top, bottom));
  EXPECT_EQ(bottom, 8);

  t->ForgetEditedRows();  // the renderer took them
  const auto taken = t->version();
  t->EditRows(4, 5, noEdit);
  ASSERT_TRUE(t->EditedRowsSince(taken, top, bottom));
  EXPECT_EQ(top, 4);
  EXPECT_FALSE(t->EditedRowsSince(copied, top, bottom)) << "a copy from before the taken rows";

  t->SetFilter(Texture::Filter::Nearest);
  EXPECT_FALSE(t->EditedRowsSince(taken, top, bottom));
  const auto filtered = t->version();
  t->EditPixels(noEdit);
  EXPECT_FALSE(t->EditedRowsSince(filtered, top, bottom)) << "an edit of the whole image";
}

TEST(Material, MainTextureOffsetByPropertyName) {
  auto m = Material::Unlit();
  m->SetTextureOffset("_MainTex", {0, 0.459f});
  EXPECT_EQ(m->mainTextureOffset(), Vector2(0, 0.459f));
  EXPECT_EQ(m->GetTextureOffset("_MainTex"), Vector2(0, 0.459f));
  LogCapture log;
  m->SetTextureOffset("_BumpMap", {1, 1});
  EXPECT_EQ(m->mainTextureOffset(), Vector2(0, 0.459f));
  EXPECT_TRUE(log.Contains("_BumpMap", LogLevel::Warning));
}

}  // namespace
}  // namespace engine
