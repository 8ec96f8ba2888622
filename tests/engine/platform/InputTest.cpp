/*
 * Checks how BeginFrame hands out samples queued by FeedPointer: a press, the move after it and
 * the release take a frame each, while moves in a row collapse into one. Input is static state, so
 * each test resets it before feeding and stepping.
 */
#include <gtest/gtest.h>

#include "engine/platform/Input.h"

using engine::Input;
using engine::TouchPhase;

TEST(InputTest, PressAndReleaseFedTogetherStillTakeAFrameEach) {
  Input::Reset();
  Input::FeedPointer(true, {10, 20});
  Input::FeedPointer(true, {15, 30});  // a move after a press gets its own frame
  Input::FeedPointer(false, {15, 30});
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown());
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::mousePosition(), engine::Vector3(10, 20, 0));
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButton());
  EXPECT_FALSE(Input::GetMouseButtonDown());
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  Input::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonUp());
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Input::BeginFrame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButtonUp());
}

TEST(InputTest, ConsecutiveMovesFoldIntoOneFrame) {
  Input::Reset();
  Input::FeedPointer(true, {0, 0});
  Input::BeginFrame();
  Input::FeedPointer(true, {1, 1});
  Input::FeedPointer(true, {2, 2});
  Input::FeedPointer(true, {3, 3});
  Input::BeginFrame();
  EXPECT_EQ(Input::mousePosition(), engine::Vector3(3, 3, 0));
  // The delta covers the whole frame, from (0, 0) to (3, 3), not just the last sample's step of
  // (1, 1).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, engine::Vector2(3, 3));
  EXPECT_FALSE(Input::pendingSamples());
}
