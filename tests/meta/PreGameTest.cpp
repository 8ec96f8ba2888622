/*
 * Checks the screen that opens before a level and the story panels of the map. PreGameTest writes
 * level files, raises OpenPreGame with a level and reads the widgets, then presses Play or asks
 * for a video and follows the recorded events and the scene change. StoryTest puts an id into
 * StoryManager::idToShow, activates the manager and moves time past its delay. Both fixtures wire
 * their components by hand inside a BuildScope. GameManager::extra, LevelManager::currentLevel and
 * idToShow are static, so a value stays set until some step changes it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/RewardedVideoKit.h"
#include "core/Sentences.h"
#include "core/SerializationManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "meta/MetaFixture.h"
#include "meta/MsgManager.h"
#include "meta/PreGameSetter.h"
#include "meta/StoryManager.h"
#include "meta/TweenAnimation.h"
#include "play/GameManager.h"
#include "play/LevelInfo.h"
#include "services/AnalyticsManager.h"

namespace freekick {
namespace {

// The pre-game screen with every part in place, and the analytics events and scene loads it causes.
class PreGameTest : public MetaFixture {
 protected:
  void SetUp() override {
    MetaFixture::SetUp();
    LoadDictionary();
    AnalyticsManager::SetSink([this](const AnalyticsEvent& e) { events.push_back(e); });
    Make("Analytics").AddComponent<AnalyticsManager>();
    engine::SceneManager::Register("GamePlay", 2, [](engine::World&) {});
    GameManager::extra = true;  // left over from an earlier attempt

    // The scope stays open until SetUp returns, so the setter has its pointers by the time it
    // wakes.
    engine::World::BuildScope scope(world());
    engine::GameObject& holder = Make("PreGame");
    setter = &holder.AddComponent<PreGameSetter>();
    setter->loadingPanel = &Closed("Loading", holder);
    setter->panel = &Closed("Panel", holder);
    setter->levelName = &Text("Title", *setter->panel);
    for (int i = 0; i < 3; ++i) {
      setter->stars.push_back(
          &Make("Star" + std::to_string(i), setter->panel).AddComponent<engine::Toggle>());
    }
    setter->targets = &Text("Targets", *setter->panel);
    // Each reward amount gets a holder of its own, because Shown reads the parent's flag. Placed
    // directly on the panel, all three would report whether the panel is open.
    setter->rewardSC = &Text("Coins", Make("CoinsHolder", setter->panel));
    setter->rewardHC = &Text("HardCoins", Make("HardCoinsHolder", setter->panel));
    setter->rewardTickets = &Text("Tickets", Make("TicketsHolder", setter->panel));
    setter->rewardMsg = &Text("Limit", *setter->panel);
    setter->videoRewardButton = &Make("Video", setter->panel);
    setter->obtained = &Make("Obtained", setter->panel);
  }
  // The flag and the sink are static and outlive the fixture. The sink's lambda holds `this`, so
  // it must be gone before the fixture is destroyed.
  void TearDown() override {
    GameManager::extra = false;
    AnalyticsManager::SetSink(nullptr);
    MetaFixture::TearDown();
  }
  engine::GameObject& Closed(const std::string& name, engine::GameObject& parent) {
    engine::GameObject& go = Make(name, &parent);
    go.SetActive(false);
    return go;
  }
  engine::Text& Text(const std::string& name, engine::GameObject& parent) {
    return Make(name, &parent).AddComponent<engine::Text>();
  }
  // A reward is hidden through its holder, not through the text, so this is meaningful only for
  // the three texts built under one.
  static bool Shown(const engine::Text* text) {
    return text->transform().parent()->gameObject().activeSelf();
  }

  PreGameSetter* setter = nullptr;
  std::vector<AnalyticsEvent> events;
};

TEST_F(PreGameTest, TheScreenShowsTheLevelsTitleTargetsLimitAndFirstWinRewards) {
  WriteLevel("Level013", {{"secs", 60}, {"shoots", 10}, {"softCoins", 40}, {"hardCoins", 0}, {"tickets", 2}});
  WriteLevel("Level000", {{"secs", 0}, {"shoots", 10}, {"hardCoins", 3}});
  WriteLevel("LevelEvent04");
  Frames(1);
  struct Case {
    const char* id;
    std::string title, limit;
    bool coins, hardCoins, tickets;
  };
  // The title counts from one: Level013 reads 14 and Level000 reads 1, while an event level has a
  // phrase without a number. A level with 60 seconds shows P43[60] even though it also has 10
  // shots; with 0 seconds the shots are shown instead, P44[10]. A reward of 0 keeps its holder
  // hidden, as the hard coins of Level013 show.
  const Case cases[] = {
      {"Level013", "P40[#VAR#] 14", "P43[60]", true, false, true},
      {"Level000", "P40[#VAR#] 1", "P44[10]", true, true, false},
      {"LevelEvent04", "P41[#VAR#]", "P44[5]", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Closing the panel first makes the activeSelf check below prove that this raise opened it,
    // not the one of the case before.
    setter->panel->SetActive(false);
    PreGameSetter::OpenPreGame.Raise(&Level(c.id));
    EXPECT_EQ(LevelManager::currentLevel, &Level(c.id));
    EXPECT_TRUE(setter->panel->activeSelf());
    EXPECT_EQ(setter->levelName->text(), c.title);
    // None of the three level files sets targets, so the same list is expected for each.
    EXPECT_EQ(setter->targets->text(), "-P42[60]\n-P42[150]\n-P42[270]");
    EXPECT_EQ(setter->rewardMsg->text(), c.limit);
    // The limit is written into the text although its object stays inactive.
    EXPECT_FALSE(setter->rewardMsg->gameObject().activeSelf());
    EXPECT_FALSE(setter->videoRewardButton->activeSelf());
    EXPECT_FALSE(setter->obtained->activeSelf());
    EXPECT_EQ(Shown(setter->rewardSC), c.coins);
    EXPECT_EQ(Shown(setter->rewardHC), c.hardCoins);
    EXPECT_EQ(Shown(setter->rewardTickets), c.tickets);
  }
  // The last case was LevelEvent04, whose file names no soft coins, so 20 comes from the values a
  // level has without them and not from the 40 of Level013.
  EXPECT_EQ(setter->rewardSC->text(), "20");
}

TEST_F(PreGameTest, ALevelWithStarsShowsThemAndTheObtainedMarkInsteadOfRewards) {
  // The hard coin would show on a level without stars, so its hidden holder below proves that the
  // stars suppress the rewards.
  WriteLevel("Level002", {{"hardCoins", 1}});
  Level("Level002").SetStarAmount(2);
  Frames(1);
  PreGameSetter::OpenPreGame.Raise(&Level("Level002"));
  EXPECT_TRUE(setter->obtained->activeSelf());
  EXPECT_FALSE(Shown(setter->rewardSC));
  EXPECT_FALSE(Shown(setter->rewardHC));
  EXPECT_FALSE(Shown(setter->rewardTickets));
  EXPECT_TRUE(setter->stars[0]->isOn());
  EXPECT_TRUE(setter->stars[1]->isOn());
  EXPECT_FALSE(setter->stars[2]->isOn());
}

TEST_F(PreGameTest, PlayClosesTheEventsMarksTheLevelPlayedAndLoadsThePlayScene) {
  WriteLevel("Level005", {{"unlockLevels", {"Level006", "LevelEvent00"}}});
  WriteLevel("Level006", {{"lockEvents", {"LevelEvent00"}}});
  WriteLevel("LevelEvent00");
  // Completing Level005 unlocks both Level006 and the event. Without this the event would be
  // locked from the start, and the check after Play could not show that Level006 closed it.
  Level("Level005").CompleteLevel(2);
  Frames(1);
  EXPECT_FALSE(GameManager::extra);  // a map entry never starts with an extra
  PreGameSetter::OpenPreGame.Raise(&Level("Level006"));
  setter->CallOperation("PlayButton");
  EXPECT_TRUE(setter->loadingPanel->activeSelf());
  EXPECT_TRUE(Level("Level006").played());
  EXPECT_FALSE(Level("LevelEvent00").unlock());
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], AnalyticsEvent::Make("Play", "Level006", "", -1));
  // The load takes effect with the next frame, so the loading panel is checked before it and the
  // scene name after it.
  Frames(1);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "GamePlay");
}

TEST_F(PreGameTest, AVideoForAnExtraStartPlaysOnlyForItsOwnReward) {
  WriteLevel("Level003", {{"secs", 60}});
  Frames(1);
  PreGameSetter::OpenPreGame.Raise(&Level("Level003"));
  std::vector<std::string> messages;
  auto sub = MsgManager::OnShowMsg.Add([&](const std::string& m) { messages.push_back(m); });
  setter->PlayVideoReward();  // no video ready
  EXPECT_EQ(messages, std::vector<std::string>{"P33[#VAR#]"});
  // The listener writes to the local `messages`, so it is removed before that vector goes out of
  // scope.
  MsgManager::OnShowMsg.Remove(sub);
  EXPECT_FALSE(setter->isActive);

  RewardedVideoKit videos(world());
  videos.SetReady(true);
  // The reward call reaches the setter too, but it has not asked for a video, so isActive is false
  // and the level must stay unplayed.
  Adman::CastGetReward();  // somebody else's video
  EXPECT_FALSE(Level("Level003").played());
  setter->PlayVideoReward();
  EXPECT_TRUE(setter->isActive);
  EXPECT_EQ(videos.shows(), 1);
  // Three events in all: one for the ad and two for the request, under the level's name and under
  // the global one. The failed request and the foreign reward above therefore recorded nothing.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0], AnalyticsEvent::Make("Adman", "Show Rewarded Ad", "VideoNet", -1));
  EXPECT_EQ(events[1], AnalyticsEvent::Make("Level003", "Video Reward Extra on Starttime", "", -1));
  EXPECT_EQ(events[2], AnalyticsEvent::Make("Global Levels", "Video Reward Extra on Starttime", "", -1));
  EXPECT_FALSE(GameManager::extra);
  // The first reward clears isActive, grants the extra and starts the level. The second finds no
  // request waiting, so the count goes from three to four and not to five.
  Adman::CastGetReward();
  Adman::CastGetReward();
  EXPECT_FALSE(setter->isActive);
  EXPECT_TRUE(GameManager::extra);
  EXPECT_TRUE(Level("Level003").played());
  EXPECT_EQ(events.size(), 4u);  // one Play
}

// A story manager with two stories whose captions name their phrases.
class StoryTest : public MetaFixture {
 protected:
  void SetUp() override {
    MetaFixture::SetUp();
    LoadDictionary();
    engine::World::BuildScope scope(world());
    engine::GameObject& holder = Make("Stories");
    // The holder is inactive while it is filled, so the manager starts its work when a test
    // activates it, after the pending id has been set.
    holder.SetActive(false);
    manager = &holder.AddComponent<StoryManager>();
    // The order fixes the indices used by Panel and Caption: 0 is End1, 1 is Start2.
    for (auto [id, phrase] : {std::pair{"End1", 122}, std::pair{"Start2", 123}}) {
      engine::GameObject& panel = Make(std::string("Story") + id, &holder);
      panel.SetActive(false);
      engine::GameObject& caption = Make("Caption", &panel);
      caption.AddComponent<engine::Text>();
      caption.AddComponent<Sentences>().idPhrase = phrase;
      auto& anim = caption.AddComponent<TweenAnimation>();
      // The caption is off as well as its panel, so showing a story has to switch on both.
      caption.SetActive(false);
      manager->stories.push_back({id, &panel, &anim});
    }
  }
  engine::GameObject& Panel(int i) { return *manager->stories[i].panel; }
  engine::Text& Caption(int i) {
    return *manager->stories[i].anim->gameObject().GetComponent<engine::Text>();
  }

  StoryManager* manager = nullptr;
};

TEST_F(StoryTest, APendingStoryShowsHalfASecondAfterTheMapOpensAndOnlyOnce) {
  LevelManager::levels();
  StoryManager::idToShow = "Start2";
  manager->gameObject().SetActive(true);
  EXPECT_EQ(StoryManager::instance, manager);
  // 0.45 s and then 0.55 s in total bracket the half second of delay.
  Seconds(0.45);
  EXPECT_FALSE(Panel(1).activeSelf());
  Seconds(0.1);
  EXPECT_TRUE(Panel(1).activeSelf());
  EXPECT_FALSE(Panel(0).activeSelf());
  EXPECT_TRUE(Caption(1).gameObject().activeSelf());
  EXPECT_EQ(Caption(1).text(), "P123[#VAR#]");
  EXPECT_TRUE(SerializationManager::ReadFileBool("Story_Start2", false));
  EXPECT_EQ(StoryManager::idToShow, "");

  // Already shown: not again, and the pending id is still used up.
  Panel(1).SetActive(false);
  StoryManager::idToShow = "Start2";
  manager->gameObject().SetActive(false);
  EXPECT_EQ(StoryManager::idToShow, "");  // leaving the map forgets it
  // The id is set again because deactivating the manager has just cleared it. This time the saved
  // Story_Start2 flag keeps the panel closed.
  StoryManager::idToShow = "Start2";
  manager->gameObject().SetActive(true);
  Seconds(0.6);
  EXPECT_FALSE(Panel(1).activeSelf());
  EXPECT_EQ(StoryManager::idToShow, "");
}

TEST_F(StoryTest, AStoryIdThatMatchesNoStoryOnlyClearsThePendingId) {
  manager->gameObject().SetActive(true);
  StoryManager::idToShow = "Events";
  // Calling Show directly skips the delay, so the cleared id can be checked at once.
  manager->Show("Events");
  EXPECT_EQ(StoryManager::idToShow, "");
  EXPECT_FALSE(Panel(0).activeSelf());
  EXPECT_FALSE(Panel(1).activeSelf());
}

TEST_F(StoryTest, ACompletedMilestoneLevelQueuesItsStory) {
  WriteLevel("Level013");
  // The manager's object is still inactive here: the id is queued in the static field and picked
  // up on activation.
  Level("Level013").CompleteLevel(3);
  EXPECT_EQ(StoryManager::idToShow, "End1");
  manager->gameObject().SetActive(true);
  Seconds(0.55);
  EXPECT_TRUE(Panel(0).activeSelf());
}

}  // namespace
}  // namespace freekick
