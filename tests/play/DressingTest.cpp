/*
 * Drives the components that dress the play scene one at a time, on objects built by hand instead
 * of the full scene. A test fills in the level record, builds its objects inside a BuildScope,
 * closes the scope and steps the world so that the components start; only then does it raise
 * events, feed the pointer or let time pass. The level pointer, score, last crowd trigger and
 * pointer input are shared beyond a single test, so they are put back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "physics/GoalDetermine.h"
#include "play/AnimAudience.h"
#include "play/AudienceAnimSetter.h"
#include "play/AudienceAudio.h"
#include "play/ChangeFences.h"
#include "play/DrawLine.h"
#include "play/DrawTrail.h"
#include "play/GameManager.h"
#include "play/GoalAudio.h"
#include "play/GoalKeeperSetter.h"
#include "play/HideGoalKeeper.h"
#include "play/HideInPlatform.h"
#include "play/LevelManager.h"
#include "play/ShakeGO.h"
#include "play/StadioSetter.h"

namespace freekick {
namespace {

// The dressing components on hand-made objects, with a level record made in the test.
class DressingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Random::InitState(11);
    GameManager::SetCurrentScore(0);
    // The components find the level through this static pointer, so a test changes the record
    // before it steps the world.
    LevelManager::currentLevel = &level;
  }
  void TearDown() override {
    // The record is a member of the fixture and dies with it; the static pointer must not outlive
    // it.
    LevelManager::currentLevel = nullptr;
    GameManager::SetCurrentScore(0);
    AnimAudience::lastTrigger.clear();
  }
  void Seconds(double seconds) {
    // The added half rounds to the nearest frame, so a product that falls just short of a whole
    // number does not lose one.
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) world.Step(1.0 / 60);
  }
  std::vector<engine::GameObject*> Objects(int count) {
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < count; ++i) objects.push_back(&world.CreateGameObject("Object" + std::to_string(i)));
    return objects;
  }
  // Reads each object's own switch, in order, so the result can be compared with a row of expected
  // flags.
  static std::vector<bool> Shown(const std::vector<engine::GameObject*>& objects) {
    std::vector<bool> shown;
    for (const auto* o : objects) shown.push_back(o->activeSelf());
    return shown;
  }
  size_t Plays(const char* clip) { return world.System<engine::AudioSystem>().PlayCount(clip); }

  // Declared before the world and so destroyed after it: the record still stands while the
  // components are torn down.
  LevelInfo level;
  engine::World world;
};

TEST_F(DressingTest, TheLevelsStadiumAloneShowsAndTheTargetGroupsFollowItsFlags) {
  // With three stadiums, index 2 shows the last, 0 the first, and 3 lies past the end and shows
  // none.
  const struct {
    int stadio;
    std::vector<bool> shown;
  } cases[] = {{2, {false, false, true}}, {0, {true, false, false}}, {3, {false, false, false}}};
  for (const auto& c : cases) {
    // Held by pointer so that the scope can be closed before the step while the setter stays in
    // reach for the checks.
    auto scope = std::make_unique<engine::World::BuildScope>(world);
    level.stadio = c.stadio;
    // True in the first case only, so the group is seen both shown and hidden.
    level.dianasInGoal = c.stadio == 2;
    level.dianasOutGoal = false;
    level.dianasInMovement = true;
    auto& setter = world.CreateGameObject("StadioSetter").AddComponent<StadioSetter>();
    setter.stadios = Objects(3);
    setter.dianasInGoal = &world.CreateGameObject("InGoal");
    setter.dianasOutGoal = &world.CreateGameObject("OutGoal");
    setter.dianasInMovement = &world.CreateGameObject("Moving");
    // Starts hidden while its flag is true, so the setter has to switch groups on as well as off.
    setter.dianasInMovement->SetActive(false);
    scope.reset();
    world.Step(1.0 / 60);
    EXPECT_EQ(Shown(setter.stadios), c.shown) << "stadio " << c.stadio;
    EXPECT_EQ(StadioSetter::currentStadio, c.stadio);
    EXPECT_EQ(setter.dianasInGoal->activeSelf(), c.stadio == 2);
    EXPECT_FALSE(setter.dianasOutGoal->activeSelf());
    EXPECT_TRUE(setter.dianasInMovement->activeSelf());
  }
}

TEST_F(DressingTest, OutfitsComeFromTheLevelOrAtRandomAndAnUnknownOneLeavesTheTextures) {
  const auto texture = [](int i) {
    return engine::Texture::Load("Textures/Outfits/test" + std::to_string(i));
  };
  struct Case {
    bool randomKeeper;
    int keeperWear;
    int wallWear;
    bool keeperDressed;  // the keeper's materials change
  };
  // With four skins, 7 and -1 are out of range on either side and leave the keeper as he was,
  // while 3 is the last valid one. In the first row the keeper is drawn at random, so his listed 0
  // is not used.
  const Case cases[] = {{true, 0, 2, true}, {false, 7, 1, false}, {false, -1, 3, false}, {false, 3, 0, true}};
  for (const Case& c : cases) {
    auto scope = std::make_unique<engine::World::BuildScope>(world);
    level.randomGoalKeeperWear = c.randomKeeper;
    level.goalKeeperWear = c.keeperWear;
    level.randomWallWear = false;
    level.wallWear = c.wallWear;
    auto& setter = world.CreateGameObject("GoalKeeperSetter").AddComponent<GoalKeeperSetter>();
    // Numbers from 0, 10 and 20 keep the three sets apart, so a glove or flag texture put on a
    // shirt would fail the comparison.
    for (int i = 0; i < 4; ++i) {
      setter.wearSkins.push_back(texture(i));
      setter.glovesSkins.push_back(texture(10 + i));
      setter.flagSkins.push_back(texture(20 + i));
    }
    // A texture that is in none of the sets, so a material still carrying it was plainly not
    // dressed.
    const auto authored = texture(99);
    setter.wearGoalKeeperMat = engine::Material::Lit(engine::Color::White(), authored);
    setter.glovesMat = engine::Material::Lit(engine::Color::White(), authored);
    setter.wearWallMat = engine::Material::Lit(engine::Color::White(), authored);
    setter.flagMat = engine::Material::Lit(engine::Color::White(), authored);
    scope.reset();
    world.Step(1.0 / 60);
    const int keeper = GoalKeeperSetter::currentGoalKeeperWear;
    if (c.randomKeeper) {
      EXPECT_GE(keeper, 0);
      EXPECT_LT(keeper, 4);
    } else {
      // The level's number is published as it stands, even when no skin answers to it: 7 stays 7.
      EXPECT_EQ(keeper, c.keeperWear);
    }
    if (c.keeperDressed) {
      EXPECT_EQ(setter.wearGoalKeeperMat->mainTexture(), setter.wearSkins[static_cast<size_t>(keeper)]);
      EXPECT_EQ(setter.glovesMat->mainTexture(), setter.glovesSkins[static_cast<size_t>(keeper)]);
    } else {
      EXPECT_EQ(setter.wearGoalKeeperMat->mainTexture(), authored) << "wear " << c.keeperWear;
      EXPECT_EQ(setter.glovesMat->mainTexture(), authored);
    }
    // The wall is dressed independently: in the second row the keeper's 7 changes nothing, yet the
    // wall still gets outfit 1.
    EXPECT_EQ(GoalKeeperSetter::currentWallWear, c.wallWear);
    EXPECT_EQ(setter.wearWallMat->mainTexture(), setter.wearSkins[static_cast<size_t>(c.wallWear)]);
    EXPECT_EQ(setter.flagMat->mainTexture(), setter.flagSkins[static_cast<size_t>(c.wallWear)]);
  }
}

TEST_F(DressingTest, BoardIndexWrapsBothWays) {
  engine::World::BuildScope scope(world);
  auto& fences = world.CreateGameObject("Boards").AddComponent<ChangeFences>();
  // There are six images, 0 to 5: one step below the first gives 5, and one step past the last
  // gives 0.
  const std::pair<int, int> cases[] = {{-1, 5}, {6, 0}, {3, 3}, {0, 0}, {5, 5}};
  for (const auto& [set, read] : cases) {
    fences.SetCurrentFence(set);
    EXPECT_EQ(fences.currentFence(), read) << set;
  }
}

TEST_F(DressingTest, BoardsFromTheLastImageSlideBackToTheFirstInAboutASixthOfASecond) {
  auto material = engine::Material::Unlit();
  ChangeFences* fences = nullptr;
  {
    engine::World::BuildScope scope(world);
    fences = &world.CreateGameObject("Boards").AddComponent<ChangeFences>();
    fences->mat = material;
  }
  // The first step starts the component, which picks its opening image.
  world.Step(1.0 / 60);
  // Wherever the start drew, the offset shows that image at once.
  EXPECT_FLOAT_EQ(material->mainTextureOffset().y,
                  fences->offsets[static_cast<size_t>(fences->currentFence())]);
  fences->SetCurrentFence(5);
  // The offset is set along with the index, so the slide starts from a known 0.768 whatever image
  // was drawn at the start.
  material->SetMainTextureOffset({0, 0.768f});
  fences->NextFence();
  // The index changes at once; only the material's offset takes time to follow.
  EXPECT_EQ(fences->currentFence(), 0);
  Seconds(0.05);
  EXPECT_GT(material->mainTextureOffset().y, 0.2f) << "still sliding";
  EXPECT_LT(material->mainTextureOffset().y, 0.768f);
  // Now 0.2 s after the change, past the slide's sixth of a second, so the offset must have
  // arrived exactly.
  Seconds(0.15);
  EXPECT_FLOAT_EQ(material->mainTextureOffset().y, 0.0f);
  // The change loop moves on by itself after its five seconds.
  Seconds(5.0);
  EXPECT_EQ(fences->currentFence(), 1);
  // The world has run about 5.22 s: the change at 5 s and its slide of about 0.17 s are only just
  // over.
  EXPECT_NEAR(material->mainTextureOffset().y, 0.152f, 1e-5);
}

TEST_F(DressingTest, PaintedCrowdShowsEachFrameForHalfASecond) {
  auto material = engine::Material::Unlit();
  {
    engine::World::BuildScope scope(world);
    world.CreateGameObject("Crowd").AddComponent<AudienceAnimSetter>().materials = {material};
  }
  // Read between the flips, which fall half a second apart.
  std::vector<float> frames;
  // The readings fall at 0.3, 0.8, 1.3 and 1.8 s, well clear of the flips at 0.5, 1.0 and 1.5 s.
  Seconds(0.3);
  for (int i = 0; i < 4; ++i) {
    frames.push_back(material->mainTextureOffset().x);
    Seconds(0.5);
  }
  EXPECT_EQ(frames, (std::vector<float>{0, 0.5f, 0, 0.5f}));
}

// The crowd's three listeners after one shot each: cheer or jeer, a celebration or none, the goal
// sound and effect only for a goal.
TEST_F(DressingTest, CrowdCheersAGoalOrPointsAndJeersAShotWithout) {
  engine::Animator* animator = nullptr;
  GoalAudio* goalAudio = nullptr;
  engine::GameObject* goalFx = nullptr;
  {
    engine::World::BuildScope scope(world);
    engine::GameObject& crowd = world.CreateGameObject("Crowd");
    animator = &crowd.AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    // A single state is enough: the test reads the trigger that was chosen, not the animation it
    // would lead to.
    controller->states = {{"idle", nullptr, 1, true, 1, {}}};
    for (const char* key : {"Aplause1", "Aplause2", "Celebration1", "Celebration2", "Celebration3"}) {
      controller->parameters.push_back({key, engine::AnimatorParameterType::Trigger});
    }
    animator->SetController(controller);
    crowd.AddComponent<AnimAudience>();
    engine::GameObject& voice = world.CreateGameObject("Voice");
    // Nothing may sound on its own at the start, or the play counts below would be off by one.
    voice.AddComponent<engine::AudioSource>().SetPlayOnAwake(false);
    auto& audience = voice.AddComponent<AudienceAudio>();
    // The clips are silent but named, and the names are what the play counts are looked up by.
    audience.clipGood = engine::AudioClip::Silent("cheer", 1);
    audience.clipEvil = engine::AudioClip::Silent("jeer", 1);
    engine::GameObject& goal = world.CreateGameObject("Goal");
    auto& source = goal.AddComponent<engine::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetClip(engine::AudioClip::Silent("goal", 1));
    goalAudio = &goal.AddComponent<GoalAudio>();
    goalFx = &world.CreateGameObject("GoalFx");
    goalFx->SetActive(false);
    goalAudio->goalFx = goalFx;
  }
  // The listeners must have started before the first event is raised, or they would miss it.
  world.Step(1.0 / 60);
  struct Shot {
    const char* what;
    bool goal;
    int points;  // gained during the flight
    // Running totals over all the shots, not counts per shot: cheers go 1, 2, 2, 3, where the
    // third shot adds a jeer instead.
    size_t cheers, jeers, goals;
    bool celebrates;
  };
  const Shot shots[] = {
      {"a goal, whatever its area", true, 100, 1, 0, 1, true},
      {"a miss through a target worth 50", false, 50, 2, 0, 1, true},
      {"a miss without points", false, 0, 2, 1, 1, false},
      {"a goal without points", true, 0, 3, 1, 2, true},
  };
  for (const Shot& s : shots) {
    // Cleared before each shot, so an empty trigger afterwards means that this shot brought no
    // celebration.
    AnimAudience::lastTrigger.clear();
    // Points come in before the event, as they would during a flight. The score carries over: at
    // the third shot it is 150 with nothing gained, and the crowd jeers, so the gain since the
    // last shot decides and not the total.
    GameManager::SetCurrentScore(GameManager::currentScore() + s.points);
    GoalDetermine::EventFinishShoot.Raise(s.goal, s.goal ? Area::CornerLeft : Area::None);
    EXPECT_EQ(Plays("cheer"), s.cheers) << s.what;
    EXPECT_EQ(Plays("jeer"), s.jeers) << s.what;
    EXPECT_EQ(Plays("goal"), s.goals) << s.what;
    EXPECT_EQ(!AnimAudience::lastTrigger.empty(), s.celebrates) << s.what;
    if (s.celebrates) {
      const std::vector<std::string> keys = world.FindObjectOfType<AnimAudience>()->animationKeys;
      EXPECT_NE(std::find(keys.begin(), keys.end(), AnimAudience::lastTrigger), keys.end());
    }
    EXPECT_EQ(goalFx->activeSelf(), s.goal) << s.what;
    Seconds(1.2);
    EXPECT_EQ(goalFx->activeSelf(), s.goal) << "the effect stays up for 1.25 s";
    // 1.3 s in all: the two readings close in on the 1.25 s from both sides.
    Seconds(0.1);
    EXPECT_FALSE(goalFx->activeSelf());
  }
}

}  // namespace
}  // namespace freekick

namespace freekick {
namespace {

// A goal shakes the object for 0.3 s, never further than 0.05 on x and y, weaker in the last quarter,
// and leaves it where it was; a shot that is not a goal does not.
TEST_F(DressingTest, AGoalShakesTheObjectBrieflyAndPutsItBack) {
  engine::Transform* shaken = nullptr;
  {
    engine::World::BuildScope scope(world);
    engine::GameObject& rig = world.CreateGameObject("Rig");
    // A resting place away from the origin, so a shake that ended at zero instead of the old
    // position would be noticed.
    rig.transform().SetLocalPosition({1, 2, 3});
    rig.AddComponent<ShakeGO>();
    shaken = &rig.transform();
  }
  world.Step(1.0 / 60);
  // A shot without a goal goes first, while the object is still at rest, so any movement must come
  // from this event.
  GoalDetermine::EventFinishShoot.Raise(false, Area::None);
  world.Step(1.0 / 60);
  EXPECT_EQ(shaken->localPosition(), (engine::Vector3{1, 2, 3}));

  GoalDetermine::EventFinishShoot.Raise(true, Area::Top);
  float strongest = 0, lastQuarter = 0;
  int frames = 0;
  // Ends when the object is back at exactly its old position, so the shake must restore that
  // position and not merely come close. The check for frame 0 lets the loop begin, since the
  // object has not moved yet when the event is raised.
  while (shaken->localPosition() != engine::Vector3{1, 2, 3} || frames == 0) {
    const engine::Vector3 off = shaken->localPosition() - engine::Vector3{1, 2, 3};
    EXPECT_FLOAT_EQ(off.z, 0);
    const float reach = std::max(std::fabs(off.x), std::fabs(off.y));
    strongest = std::max(strongest, reach);
    // Frames 15 to 18 of the 18: the fading quarter, its damper at most about a half.
    if (frames >= 15) lastQuarter = std::max(lastQuarter, reach);
    world.Step(1.0 / 60);
    // Bounds the loop, so a shake that does not settle fails after a second instead of hanging the
    // run.
    ASSERT_LT(++frames, 60) << "the shake never ended";
  }
  EXPECT_LE(strongest, ShakeGO::kGoalMagnitude + 1e-6f);
  // A lower bound too: a shake too faint to see would satisfy the upper limits alone.
  EXPECT_GT(strongest, 0.02f);
  EXPECT_LE(lastQuarter, ShakeGO::kGoalMagnitude * 0.6f);
  // 0.3 s is 18 frames; the tolerance of 2.5 frames accepts 16 to 20, for the frames lost at the
  // start and the end.
  EXPECT_NEAR(frames / 60.0, ShakeGO::kGoalDuration, 2.5 / 60);
}

TEST_F(DressingTest, APressAndReleaseWithoutMovingLeavesNoSwipeLine) {
  engine::LineRenderer* line = nullptr;
  {
    engine::World::BuildScope scope(world);
    engine::GameObject& camera = world.CreateGameObject("Camera");
    auto& cam = camera.AddComponent<engine::Camera>();
    engine::GameObject& swipe = world.CreateGameObject("SwipeLine");
    line = &swipe.AddComponent<engine::LineRenderer>();
    swipe.AddComponent<DrawLine>().thisCamera = &cam;
  }
  // One frame of input: the sample is fed first, BeginFrame makes it current, and the step lets
  // the components read it.
  const auto frame = [&](bool down, engine::Vector2 at) {
    engine::Input::FeedPointer(down, at);
    engine::Input::BeginFrame();
    world.Step(1.0 / 60);
  };
  // Pressed and released on the same spot, so there is no stretch to draw.
  frame(true, {100, 100});
  frame(false, {100, 100});
  EXPECT_EQ(line->positionCount(), 0);
  frame(true, {100, 100});
  frame(true, {120, 160});
  frame(true, {140, 220});
  EXPECT_EQ(line->positionCount(), 3) << "the line grows while the finger moves";
  frame(false, {140, 220});
  EXPECT_EQ(line->positionCount(), 0);
  // The input state is static; without the reset the next test would begin with this pointer's
  // history.
  engine::Input::Reset();
}

}  // namespace
}  // namespace freekick

namespace freekick {
namespace {

TEST_F(DressingTest, AnEmptyGoalLevelHidesTheKeeperAndItsCollidersForTheScene) {
  // The pass with the flag off shows that the level's flag does the hiding, not the mere presence
  // of the component.
  for (const bool hide : {false, true}) {
    level.hideGoalKeeper = hide;
    engine::MeshRenderer* body = nullptr;
    engine::GameObject* limb = nullptr;
    {
      engine::World::BuildScope scope(world);
      engine::GameObject& keeper = world.CreateGameObject("GoalKeeper");
      body = &keeper.AddComponent<engine::MeshRenderer>();
      // The collider list holds whole objects, so a limb is switched off as an object, while the
      // body only has its renderer disabled.
      limb = &world.CreateGameObject("Limb", &keeper.transform());
      auto& hider = keeper.AddComponent<HideGoalKeeper>();
      hider.renderers = {body};
      hider.colliders = {limb};
    }
    // Checked after a full second, so the keeper must also stay hidden and not just miss the first
    // frame.
    Seconds(1);
    EXPECT_EQ(body->enabled(), !hide);
    EXPECT_EQ(limb->activeSelf(), !hide);
  }
}

}  // namespace
}  // namespace freekick

namespace freekick {
namespace {

// The trail's object follows the finger through every sample while it is held; a release forgets the
// swipe, so the next one starts at its own first point.
TEST_F(DressingTest, SwipeTrailFollowsTheHeldFingerAndStartsAfreshEachSwipe) {
  DrawTrail* trail = nullptr;
  {
    engine::World::BuildScope scope(world);
    auto& cam = world.CreateGameObject("Camera").AddComponent<engine::Camera>();
    trail = &world.CreateGameObject("SwipeTrail").AddComponent<DrawTrail>();
    trail->thisCamera = &cam;
  }
  const auto frame = [&](bool down, engine::Vector2 at) {
    engine::Input::FeedPointer(down, at);
    engine::Input::BeginFrame();
    world.Step(1.0 / 60);
  };
  frame(true, {100, 100});
  // The place reached by the first sample is the reference for the direction of the next move.
  const engine::Vector3 first = trail->transform().position();
  frame(true, {200, 300});
  EXPECT_EQ(trail->lineCount, 2);
  // The finger went right and up on the screen, so the object must do the same in the world.
  EXPECT_GT(trail->transform().position().x, first.x);
  EXPECT_GT(trail->transform().position().y, first.y);
  frame(false, {200, 300});
  EXPECT_TRUE(trail->linePoints.empty());
  // Both the points and their count are emptied; a count left at 2 would carry the old swipe into
  // the next.
  EXPECT_EQ(trail->lineCount, 0);
  engine::Input::Reset();
}

TEST_F(DressingTest, OnAndroidAnObjectMarkedAndroidIsRemovedAndOneMarkedIosStays) {
  // The platform switch is static, so its value is kept here and put back at the end for the other
  // tests.
  const bool was = HideInPlatform::onAndroid;
  // Off Android both objects stay; on Android only the one marked for it goes.
  for (const bool android : {false, true}) {
    HideInPlatform::onAndroid = android;
    engine::GameObject* forAndroid = nullptr;
    engine::GameObject* forIos = nullptr;
    {
      engine::World::BuildScope scope(world);
      forAndroid = &world.CreateGameObject("AndroidOnly");
      forAndroid->AddComponent<HideInPlatform>().platform = HideInPlatform::platforms::Android;
      forIos = &world.CreateGameObject("IosOnly");
      forIos->AddComponent<HideInPlatform>().platform = HideInPlatform::platforms::iOS;
    }
    world.Step(1.0 / 60);
    EXPECT_EQ(forAndroid->activeSelf(), !android);
    EXPECT_TRUE(forIos->activeSelf());
  }
  HideInPlatform::onAndroid = was;
}

}  // namespace
}  // namespace freekick
