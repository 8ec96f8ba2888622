/*
 * Runs AdmanReader against mediation sheets served over loopback or read from disk, and checks
 * which network lists and advert time it ends up with and what it leaves in Preferences. A test
 * publishes a page, starts the server, prepares a stored copy where it needs one and then starts
 * the reader, whose OnRead event raises a counter that the test waits on. The version number in
 * the stored copy decides whether the sheet's lists replace it. The order matters: Url needs a
 * running server, and the counter must be zero before the wait begins.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ads/Adman.h"
#include "ads/AdmanReader.h"
#include "ads/AdsFixture.h"
#include "ads/GoSheets.h"
#include "engine/TempDir.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"

namespace freekick {
namespace {

using networks = AdmanReader::networks;
using Lists = std::vector<std::string>;

// The mediation sheet: headings in row 1, version and time in row 2, the lists from row 5 in columns
// 4, 7 and 10.
std::string MediationSheet(const std::string& version, const std::string& time, const Lists& banner,
                           const Lists& rewarded, const Lists& fullScreen) {
  std::vector<std::vector<std::string>> rows = {
      {"version", "", "time", "banner", "", "", "rewarded", "", "", "fullScreen"},
      {version, "", time},
      {},
      {}};
  // The longest list sets the number of rows, so shorter lists are padded with empty cells. With
  // {"admob"} beside lists of two, row 6 holds an empty banner cell, which the reader treats
  // differently from a row past the end of the sheet.
  const size_t longest = std::max({banner.size(), rewarded.size(), fullScreen.size()});
  for (size_t i = 0; i < longest; ++i) {
    auto at = [i](const Lists& l) { return i < l.size() ? l[i] : std::string(); };
    rows.push_back({"", "", "", at(banner), "", "", at(rewarded), "", "", at(fullScreen)});
  }
  return AdsFixture::Sheet(rows);
}

class AdmanReaderTest : public AdsFixture {
 protected:
  // OnRead is static and its handler captures this fixture, so the handler has to go before the
  // fixture does. The reachability override is shared in the same way: left in place, it would put
  // the next test offline.
  void TearDown() override {
    AdmanReader::OnRead.Remove(readConnection_);
    engine::Device::OverrideReachability(std::nullopt);
    AdsFixture::TearDown();
  }

  // The handler is added once however many readers a test starts; a second one would count each
  // reading twice and break the exact count in ExpectStoredCopy. The default limit of 1000 game
  // seconds cannot run out during ReadDone: five real seconds with at least a millisecond per
  // frame give at most about 5000 frames, some 83 game seconds.
  AdmanReader& StartReader(const std::string& url, float answerLimit = 1000) {
    if (!readConnection_.connected()) readConnection_ = AdmanReader::OnRead.Add([this] { ++reads; });
    reader = &Make("AdmanReader").AddComponent<AdmanReader>();
    reader->masterUrlSheet = url;
    reader->answerLimit = answerLimit;
    return *reader;
  }
  bool ReadDone() {
    return FramesUntil([this] { return reads > 0; });
  }
  // Keeps a list that was never loaded ("absent") apart from one that was loaded and is empty (an
  // empty string).
  static std::string Names(const std::optional<std::vector<networks>>& list) {
    if (!list) return "absent";
    std::string names;
    for (networks n : *list) names += std::string(names.empty() ? "" : ",") + AdmanReader::NetworkName(n);
    return names;
  }
  // Stores no rewarded key and no end marker, so loading has to stop at the first missing key. The
  // lists and the time of 40 differ from those in the sheets these tests serve, which shows which
  // source the reader used.
  void StoreCopy(int version) {
    engine::Preferences::SetInt("sheetVersion", version);
    engine::Preferences::SetFloat("adTime", 40);
    engine::Preferences::SetString("bannerMediation0", "videoNet");
    engine::Preferences::SetString("fullScreenMediation0", "admob");
    engine::Preferences::SetString("fullScreenMediation1", "next");
  }
  void ExpectStoredCopy() {
    // Exactly one: a second announcement, for instance from an answer that arrives after the
    // stored copy was loaded, fails here.
    EXPECT_EQ(reads, 1);
    EXPECT_FLOAT_EQ(reader->time, 40);
    EXPECT_EQ(Names(reader->bannerMediation), "videoNet");
    EXPECT_EQ(Names(reader->rewardedMediation), "");
    EXPECT_EQ(Names(reader->fullScreenMediation), "admob,next");
  }

  AdmanReader* reader = nullptr;
  int reads = 0;

 private:
  engine::Connection readConnection_;
};

// The sheet has version 4. A stored 3 is lower, so the sheet is read and stored; an equal 4 or a
// higher 5 leaves the stored copy in use.
TEST_F(AdmanReaderTest, AGrownVersionReadsTheSheetAndStoresItOtherwiseTheStoredCopyServes) {
  SetPage("sheet", MediationSheet("4", "12.5", {"admob", "VIH"}, {"admob", "", "videoNet", "VIH"},
                                  {"videoNet", "none"}));
  Serve();
  struct Case {
    int stored;
    bool readsSheet;
  };
  for (const Case c : {Case{3, true}, Case{4, false}, Case{5, false}}) {
    SCOPED_TRACE(c.stored);
    Restart();
    engine::Preferences::DeleteAll();
    // ReadDone is content with any count above zero, so a count left by the previous case would
    // end the wait before this reader has done anything.
    reads = 0;
    StoreCopy(c.stored);
    StartReader(Url("sheet"));
    ASSERT_TRUE(ReadDone());
    Frames(5);
    if (!c.readsSheet) {
      ExpectStoredCopy();
      // The version cell is fetched in either case, so the member holds the sheet's 4 while
      // Preferences keep the stored number.
      EXPECT_EQ(reader->sheetVersion, 4);
      EXPECT_EQ(engine::Preferences::GetInt("sheetVersion"), c.stored);
      continue;
    }
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(reader->sheetVersion, 4);
    EXPECT_EQ(engine::Preferences::GetInt("sheetVersion"), 4);
    EXPECT_FLOAT_EQ(reader->time, 12.5f);
    EXPECT_FLOAT_EQ(engine::Preferences::GetFloat("adTime"), 12.5f);
    EXPECT_EQ(Names(reader->bannerMediation), "admob");
    // The empty second cell becomes next, and VIH ends the list without becoming an entry.
    EXPECT_EQ(Names(reader->rewardedMediation), "admob,next,videoNet");
    EXPECT_EQ(Names(reader->fullScreenMediation), "videoNet");
    EXPECT_EQ(engine::Preferences::GetString("rewardedMediation0"), "admob");
    // An empty cell is stored as an empty string, so the entries after it keep their positions.
    // HasKey and the "unset" default tell such a key from a missing one.
    EXPECT_TRUE(engine::Preferences::HasKey("rewardedMediation1"));
    EXPECT_EQ(engine::Preferences::GetString("rewardedMediation1", "unset"), "");
    EXPECT_EQ(engine::Preferences::GetString("rewardedMediation2"), "videoNet");
    EXPECT_EQ(engine::Preferences::GetString("rewardedMediation3"), "none");
    // The end is marked, so the longer list stored before does not show through.
    EXPECT_EQ(AdmanReader::LoadMediation("fullScreenMediation"), std::vector<networks>{networks::videoNet});
  }
  // One download per start: every other cell came from the held sheet.
  EXPECT_EQ(Hits("sheet"), 3);
}

// VIH and none both end a list, so either of them in the first list row gives a list that is
// loaded but empty.
TEST_F(AdmanReaderTest, TerminatorsEndListsAndNothingStoredGivesEmptyListsAndThirtySeconds) {
  SetPage("sheet", MediationSheet("1", "20", {"VIH"}, {"none"}, {"Admob", "videonet", "next", "VIH"}));
  Serve();
  StartReader(Url("sheet"));
  ASSERT_TRUE(ReadDone());
  EXPECT_EQ(Names(reader->bannerMediation), "");
  EXPECT_EQ(Names(reader->rewardedMediation), "");
  // Letter case counts: names spelled otherwise are skipped.
  EXPECT_EQ(Names(reader->fullScreenMediation), "next,next,next");

  EXPECT_TRUE(AdmanReader::LoadMediation("nothingStored").empty());
  // With Preferences cleared, loading again must replace what the sheet gave: the time goes from
  // 20 to the default 30 and the three full-screen entries disappear.
  engine::Preferences::DeleteAll();
  reader->LoadSavedData();
  EXPECT_FLOAT_EQ(reader->time, 30);
  EXPECT_EQ(Names(reader->bannerMediation), "");
  EXPECT_EQ(Names(reader->rewardedMediation), "");
  EXPECT_EQ(Names(reader->fullScreenMediation), "");
}

TEST_F(AdmanReaderTest, AListWithoutTerminatorEndsWithTheSheet) {
  // The sheet has two list rows. The rewarded column fills both and has no end marker, while the
  // banner column has admob and then a padded empty cell.
  SetPage("sheet", MediationSheet("2", "15", {"admob"}, {"videoNet", "admob"}, {"admob", "VIH"}));
  Serve();
  StartReader(Url("sheet"));
  ASSERT_TRUE(ReadDone());
  // An empty cell inside the sheet is a network to skip; past its last row the list ends.
  EXPECT_EQ(Names(reader->bannerMediation), "admob,next");
  EXPECT_EQ(Names(reader->rewardedMediation), "videoNet,admob");
  EXPECT_EQ(Names(reader->fullScreenMediation), "admob");
}

// Whatever the address answers, the boot goes on with the stored copy and reads nothing it should not.
TEST_F(AdmanReaderTest, AVersionThatIsNoNumberOrNeverComesLoadsTheStoredCopy) {
  // This file carries version 9, above the stored 3, and time 1. If the reader took it, through
  // the redirect or by its direct address, the lists and the time would change and
  // ExpectStoredCopy would fail.
  testing_support::TempDir outside;
  const std::string secret = (outside.path() / "secret.tsv").string();
  std::ofstream(secret) << MediationSheet("9", "1", {"admob", "VIH"}, {"VIH"}, {"VIH"});
  SetPage("empty", "");
  SetPage("html", "<!DOCTYPE html><html><body>Sign in</body></html>");
  // The length is passed because the bytes contain zeros; built from the bare literal, the string
  // would end after the first eight bytes.
  SetPage("garbage", std::string("\x89PNG\r\n\x1a\n\0\0\xff\xfe\t\t\n\x01", 16));
  Serve([&secret](enginetest::LocalServer& local) {
    local.http().Get("/redirect", [&secret](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file://" + secret);
    });
    // Sends single bytes with a hold of 200 ms and never marks the end of the body, so the answer
    // stays incomplete although "1" reads as a number. The next route does the same with large
    // blocks and no pause. Returning the result of the write ends the provider once the connection
    // is gone.
    local.http().Get("/drip", [&local](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [&local](size_t, httplib::DataSink& sink) {
        local.Hold(std::chrono::milliseconds(200));
        return sink.write("1", 1);
      });
    });
    local.http().Get("/endless", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        static const std::string block(64 * 1024, '7');
        return sink.write(block.data(), block.size());
      });
    });
  });
  const std::string addresses[] = {Url("empty"),
                                   Url("html"),
                                   Url("garbage"),
                                   Url("missing"),
                                   server->Url("/redirect"),
                                   server->Url("/drip"),
                                   server->Url("/endless"),
                                   "file://" + secret,
                                   "ftp://127.0.0.1/sheet.tsv"};
  for (const std::string& address : addresses) {
    SCOPED_TRACE(address);
    Restart();
    engine::Preferences::DeleteAll();
    reads = 0;
    StoreCopy(3);
    // Half a second of game time is 30 frames, so the 40 frames run below go past it.
    StartReader(address, 0.5f);
    ASSERT_TRUE(ReadDone());
    Frames(40);  // past the answer limit: a late version changes nothing
    ExpectStoredCopy();
    EXPECT_EQ(engine::Preferences::GetInt("sheetVersion"), 3);
  }
}

TEST_F(AdmanReaderTest, WithoutInternetARemoteSheetWaitsAndRetriesEveryThreeSeconds) {
  SetPage("sheet", MediationSheet("1", "20", {"admob", "VIH"}, {"VIH"}, {"VIH"}));
  Serve();
  engine::Device::OverrideReachability(engine::NetworkReachability::NotReachable);
  std::vector<std::string> messages;
  auto connection = Adman::OnSendMsg.Add([&](const std::string& text) { messages.push_back(text); });
  StartReader(Url("sheet"));
  // Seven game seconds at 60 frames each cover the tries at 0, 3 and 6 s. The next is due at 9 s,
  // after the network has come back, and the same reader then finishes without being started
  // again.
  Frames(60 * 7);
  EXPECT_EQ(Hits("sheet"), 0);
  EXPECT_EQ(reads, 0);
  EXPECT_FALSE(reader->bannerMediation.has_value());  // nothing stored is read meanwhile
  // Loading, then "internet required": at the start and after 3 and 6 s.
  EXPECT_EQ(messages.size(), 6u);
  engine::Device::OverrideReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  ASSERT_TRUE(ReadDone());
  EXPECT_EQ(Names(reader->bannerMediation), "admob");
  Adman::OnSendMsg.Remove(connection);
}

// No server runs here, so Url cannot be used. The file is read although the device reports no
// network, and with nothing stored its version 2 counts as grown.
TEST_F(AdmanReaderTest, AShippedFileNeedsNoNetwork) {
  WriteAsset("Sheets/Mediation.tsv",
             MediationSheet("2", "45", {"admob", "VIH"}, {"videoNet", "VIH"}, {"VIH"}));
  engine::Device::OverrideReachability(engine::NetworkReachability::NotReachable);
  StartReader("file://{assets}/Sheets/Mediation.tsv");
  ASSERT_TRUE(ReadDone());
  EXPECT_EQ(reader->sheetVersion, 2);
  EXPECT_FLOAT_EQ(reader->time, 45);
  EXPECT_EQ(Names(reader->rewardedMediation), "videoNet");
}

}  // namespace
}  // namespace freekick
