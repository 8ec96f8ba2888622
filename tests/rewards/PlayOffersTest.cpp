#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "meta/RewardMsg.h"
#include "play/PlaySceneFixture.h"

namespace freekick {
namespace {

// The video offers and the reward pop-up in the real play scene, without an advert mediator.
class PlayOffersTest : public PlaySceneFixture {
 protected:
  engine::GameObject* Shown(const std::string& name) {
    engine::GameObject* go = world->Find(name);
    return go && go->activeInHierarchy() ? go : nullptr;
  }
};

// With no video to offer, the start offer closes unseen and the lost attempt goes to the lose screen.
TEST_F(PlayOffersTest, WithoutAVideoTheOffersStayClosed) {
  Play("Level001");
  EXPECT_EQ(Shown("StartOfferPanel"), nullptr);
  EXPECT_NE(Shown("HudCanvas"), nullptr);
  EXPECT_EQ(GameManager::currentShoots(), 5);
  GameManager::SetCurrentShoots(0);
  Seconds(HudSetter::kFinishDelay + 0.1);
  EXPECT_EQ(Shown("ExtraRewardPanel"), nullptr);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].first);
}

// A gift of the endless level shows on the play scene's own reward pop-up.
TEST_F(PlayOffersTest, TheEndlessLevelsGiftShowsOnThePopUp) {
  ServiceSeams::ShowReward = [](int amount, ServiceSeams::rewardTypes type) {
    RewardMsg::ShowReward.Raise(amount, type);
  };
  Play("LevelUnlimited");
  ASSERT_EQ(Shown("RewardPopUp"), nullptr);
  GameManager::SetCurrentScore(600);
  GoalDetermine::EventFinishShoot.Raise(false, Area::None);
  Seconds(0.6);
  engine::GameObject* popUp = Shown("RewardPopUp");
  ASSERT_NE(popUp, nullptr);
  const std::string amount = world->Find("RewardAmount")->GetComponent<engine::Text>()->text();
  EXPECT_TRUE(amount == "+50" || amount == "+5" || amount == "+1") << amount;
}

}  // namespace
}  // namespace freekick
