/*
 * Tests the game's own adverts from sheet to screen: AdsVarlopReader turns a sheet into a list of
 * apps, and AdsVarlopManager picks an entry, fetches its picture, lays it out and handles taps.
 * Start publishes the sheet, creates both components and waits for the list; the picture is a
 * separate download that may come later, so tests that need it wait again. The list and the place
 * in the rotation are kept in Preferences. Tests that loop over cases clear these, because a sheet
 * with an unchanged version is not read again.
 */
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include "ads/AdsFixture.h"
#include "ads/AdsVarlopManager.h"
#include "ads/AdsVarlopReader.h"
#include "engine/platform/Config.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"

namespace freekick {
namespace {

std::string MakePng(int w, int h) {
  std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4, 200);
  std::string png;
  // The encoder hands its output to the callback, which appends it to the string passed as
  // context, so the picture is never written to disk.
  stbi_write_png_to_func(
      [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<char*>(data), size);
      },
      &png, w, h, 4, rgba.data(), w * 4);
  return png;
}

struct Entry {
  std::string value, texture, url;
};

// The house-advert sheet: version in row 2, then one row per app (priority in column 3 and 4, picture in
// 8, links in 10 and 12), every column ended by "end".
std::string HouseSheet(const std::string& version, const std::vector<Entry>& entries) {
  std::vector<std::vector<std::string>> rows = {
      {"v", "", "android", "ios", "", "", "", "picture", "", "link", "", "ios"}};
  auto row = [](std::string v, const Entry& e) {
    return std::vector<std::string>{v, "", e.value, e.value, "", "", "", e.texture, "", e.url, "", e.url};
  };
  // The version belongs to row 2 alone, so it goes with the first entry. Without entries the
  // closing "end" row is row 2 and carries it instead.
  for (size_t i = 0; i < entries.size(); ++i) rows.push_back(row(i == 0 ? version : "", entries[i]));
  rows.push_back(row(entries.empty() ? version : "", {"end", "end", "end"}));
  return AdsFixture::Sheet(rows);
}

class HouseAdsTest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    SetPage("wide.png", MakePng(1000, 500));
    SetPage("tall.png", MakePng(300, 600));
    // A tiny file that decodes to a picture 6000 pixels wide; the fallback is expected to stay in
    // its place.
    SetPage("bomb.png", MakePng(6000, 2));
    SetPage("garbage.png", "GIF89a\x01\x00garbage that is no picture");
    Serve([this](enginetest::LocalServer& local) {
      local.http().Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("file:///etc/hostname");
      });
    });
    // Gives the game a known identifier, which one of the tests puts into a store link.
    engine::Config::Override({{"identifier", "com.freekick.game"}});
    fallback = engine::Texture::FromPixels(1, 1, {1, 2, 3, 255}, "fallback");
  }
  // Configuration, link opener and screen size are shared by the whole process. The opener may
  // also hold a reference to a local of the test that set it, so it is dropped here.
  void TearDown() override {
    engine::Config::Reload();
    engine::Device::SetUrlOpener({});
    engine::Screen::SetSize(540, 960);
    AdsFixture::TearDown();
  }

  AdsVarlopManager& Start(const std::string& sheet) {
    SetPage("houseads", sheet);
    engine::GameObject& root = Make("HouseAds");
    house = &Make("AdsVarlopManager", &root).AddComponent<AdsVarlopManager>();
    house->defaultInterstitial = fallback;
    house->defaultUrl = "https://example.com/maker";
    reader = &Make("AdsVarlopReader", &root).AddComponent<AdsVarlopReader>();
    reader->masterUrlSheet = Url("houseads");
    reader->answerLimit = 1000;
    // An ASSERT needs a function that returns nothing, so a failed wait is reported here and the
    // test carries on.
    EXPECT_TRUE(FramesUntil([this] { return reader->varlopList.has_value(); }));
    return *house;
  }
  std::shared_ptr<engine::Texture> fallback;
  AdsVarlopManager* house = nullptr;
  AdsVarlopReader* reader = nullptr;
};

// Priorities 5, 9 and 1 give the order nine, five, one. The stored index names the advert to come
// next, so it is already 1 while nine is current; closing moves it to 2, then past the end to 0,
// then to 1 again.
TEST_F(HouseAdsTest, AdvertsGoBestFirstInTurnAndTheIndexWraps) {
  Start(HouseSheet("1", {{"5", Url("wide.png"), "https://store/five"},
                         {"9", Url("wide.png"), "https://store/nine"},
                         {"1", Url("tall.png"), "https://store/one"}}));
  std::vector<std::string> links{house->currentUrl};
  std::vector<int> indexes{AdsVarlopManager::index()};
  for (int i = 0; i < 3; ++i) {
    house->OnClose();
    links.push_back(house->currentUrl);
    indexes.push_back(AdsVarlopManager::index());
  }
  EXPECT_EQ(links, (std::vector<std::string>{"https://store/nine", "https://store/five", "https://store/one",
                                             "https://store/nine"}));
  EXPECT_EQ(indexes, (std::vector<int>{1, 2, 0, 1}));
  // Every cell is stored, the "end" included.
  EXPECT_EQ(engine::Preferences::GetString("androidValues0"), "5");
  EXPECT_EQ(engine::Preferences::GetString("texture3"), "end");
}

// The stored index 1 would pick five, the second best. Version 2 is newer than the stored 1, so
// the rotation goes back to the start and nine comes first. After the restart the version is
// unchanged, the index of 1 stands, and five follows.
TEST_F(HouseAdsTest, ANewVersionStartsTheRotationAgainAndTheStoredCopyKeepsIt) {
  engine::Preferences::SetInt("sheetVersion_adsVarlop", 1);
  engine::Preferences::SetInt("adsVarlopIndex", 1);
  const std::string sheet = HouseSheet(
      "2", {{"5", Url("wide.png"), "https://store/five"}, {"9", Url("wide.png"), "https://store/nine"}});
  Start(sheet);
  EXPECT_EQ(house->currentUrl, "https://store/nine");
  EXPECT_EQ(AdsVarlopManager::index(), 1);
  Restart();
  Start(sheet);  // same version: the stored list, the stored index
  EXPECT_EQ(house->currentUrl, "https://store/five");
  EXPECT_EQ(AdsVarlopManager::index(), 0);
}

// Three of the four rows drop out: a link with the game's own identifier, the link "null", and a
// priority that is not a number. The entry with priority 3 remains.
TEST_F(HouseAdsTest, TheGameItselfAndAppsWithoutALinkAreLeftOut) {
  Start(HouseSheet("1",
                   {{"9", Url("wide.png"), "https://play.google.com/store/apps/details?id=com.freekick.game"},
                    {"7", Url("wide.png"), "null"},
                    {"x", Url("wide.png"), "https://store/no-priority"},
                    {"3", Url("wide.png"), "https://store/other"}}));
  ASSERT_EQ(reader->varlopList->size(), 1u);
  EXPECT_EQ(reader->varlopList->front().url, "https://store/other");
}

TEST_F(HouseAdsTest, AnEmptyListKeepsTheFallbackAndTheMakersPage) {
  Start(HouseSheet("1", {}));
  EXPECT_TRUE(reader->varlopList->empty());
  EXPECT_EQ(house->currentInterstitial, fallback);
  EXPECT_EQ(house->currentUrl, "https://example.com/maker");
}

// The link and the picture are handled apart: without a usable picture the fallback is shown, but
// a tap still leads to the entry's own page and not to the maker's.
TEST_F(HouseAdsTest, APictureThatDoesNotArriveLeavesTheFallbackWithTheEntrysLink) {
  for (const std::string& picture : {Url("missing.png"), Url("bomb.png"), Url("garbage.png"),
                                     server->Url("/to-file"), std::string("file:///etc/hostname")}) {
    SCOPED_TRACE(picture);
    Restart();
    // All cases use version 1, so without this the list stored by the previous case would be used
    // again, along with its picture address.
    engine::Preferences::DeleteAll();
    Start(HouseSheet("1", {{"5", picture, "https://store/five"}}));
    Frames(30);
    EXPECT_EQ(house->currentInterstitial, fallback);
    EXPECT_EQ(house->currentUrl, "https://store/five");
  }
}

TEST_F(HouseAdsTest, ThePictureIsCentredAndFittedToTheScreen) {
  struct Case {
    int screenW, screenH;
    const char* picture;
    engine::Rect image, close;
  };
  // In the second case the 2:1 picture becomes 1152 by 576, which is 0.6 of the 1920 width, and is
  // centred: (1920 - 1152) / 2 = 384 and (1080 - 576) / 2 = 252. The third gives the tall picture
  // 0.6 of the height in the same way. In these cases the close button sits 5 pixels in from the
  // picture's top left corner, and its side is a twelfth of the screen width: 90 or 160.
  const Case cases[] = {
      {1080, 1920, "wide.png", {40, 710, 1000, 500}, {45, 715, 90, 90}},
      {1920, 1080, "wide.png", {384, 252, 1152, 576}, {389, 257, 160, 160}},
      {1080, 1920, "tall.png", {252, 384, 576, 1152}, {257, 389, 90, 90}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture + std::to_string(c.screenW));
    Restart();
    engine::Preferences::DeleteAll();
    engine::Screen::SetSize(c.screenW, c.screenH);
    Start(HouseSheet("1", {{"5", Url(c.picture), "https://store/five"}}));
    // The list arrives before the picture does, and the layout to be checked is that of the
    // downloaded picture, not of the fallback.
    ASSERT_TRUE(FramesUntil([this] { return house->currentInterstitial != fallback; }));
    const engine::Rect& r = house->interstitialCords;
    EXPECT_NEAR(r.x, c.image.x, 1);
    EXPECT_NEAR(r.y, c.image.y, 1);
    EXPECT_NEAR(r.width, c.image.width, 1);
    EXPECT_NEAR(r.height, c.image.height, 1);
    const engine::Rect& b = house->closeButtonCords;
    EXPECT_NEAR(b.x, c.close.x, 1);
    EXPECT_NEAR(b.y, c.close.y, 1);
    EXPECT_EQ(b.width, c.close.width);
    EXPECT_EQ(b.height, c.close.height);
  }
}

// Goes through two adverts in turn. The first is closed, which prepares the second; the second is
// tapped, and the link opened must belong to the advert that was on screen.
TEST_F(HouseAdsTest, TheCloseButtonHidesAndATapOnThePictureOpensItsLink) {
  std::vector<std::string> opened;
  engine::Device::SetUrlOpener([&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  Start(HouseSheet(
      "1", {{"5", Url("wide.png"), "https://store/five"}, {"4", Url("wide.png"), "https://store/four"}}));
  ASSERT_TRUE(FramesUntil([this] { return house->currentInterstitial != fallback; }));
  engine::EventSystem* events = engine::EventSystem::current();
  ASSERT_NE(events, nullptr);

  house->isVisible = true;
  // The manager needs a frame to notice isVisible, switch off the event system and work out the
  // rectangles used for the tap.
  Frames(1);
  EXPECT_FALSE(events->enabled());  // the game's controls under the advert get nothing
  const engine::Rect close = house->closeButtonCords;
  TapTopLeft(close.x + close.width / 2, close.y + close.height / 2);
  EXPECT_FALSE(house->isVisible);
  // The close button lies on top of the picture, so this tap is inside both areas; the button has
  // to win, and no link may open.
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(events->enabled());
  EXPECT_EQ(house->currentUrl, "https://store/four");  // the next one prepared

  house->isVisible = true;
  Frames(1);
  const engine::Rect image = house->interstitialCords;
  // A point 70 percent across and down is well away from the close button in the top left corner.
  TapTopLeft(image.x + image.width * 0.7f, image.y + image.height * 0.7f);
  EXPECT_FALSE(house->isVisible);
  EXPECT_EQ(opened, std::vector<std::string>{"https://store/four"});
}

}  // namespace
}  // namespace freekick
