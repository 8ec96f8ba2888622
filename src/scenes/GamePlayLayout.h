#pragma once

#include "engine/core/Math.h"

// The authored values of the play scene, in one place: the goal's proportions, the ball, the
// keeper, the wall, slow motion and the camera rig. Metres, seconds, degrees.
namespace freekick::gameplay {

// Regulation goal: 7.32 m between the posts, 2.44 m under the bar, goal line at z = 0.
inline constexpr float kGoalHalfWidth = 3.66f;
inline constexpr float kGoalHeight = 2.44f;
inline constexpr float kPostRadius = 0.06f;
inline constexpr float kNetDepth = 2.0f;
inline constexpr float kNetBounciness = 0.05f;
inline constexpr float kPostBounciness = 0.6f;

// The high-score areas of the goal mouth (world boxes: lateral, height, and a depth that reaches the
// back of the net so a fast ball is still inside on the frame it is seen past the line). The top
// strip and the corner boxes overlap; the top strip is tested first.
inline constexpr float kTopStripBottom = 1.85f;
inline constexpr float kTopStripHalfWidth = 2.9f;
inline constexpr float kCornerInnerX = 2.6f;
inline constexpr float kCornerBottom = 1.6f;
inline constexpr float kSideStripInnerX = 2.9f;

// Ball: a size-5 ball.
inline constexpr float kBallRadius = 0.11f;
inline constexpr float kBallMass = 0.43f;
inline constexpr float kBallDrag = 0.05f;
inline constexpr float kBallAngularDrag = 0.8f;
inline constexpr float kBallBounciness = 0.55f;
inline constexpr float kBallFriction = 0.6f;
// Steering ends 4 m before the goal line.
inline constexpr float kBallControlLimit = 4.0f;
inline constexpr float kTrailSeconds = 1.0f;

// Goalkeeper. The plain dive reaches 1.5 m to either side; a dive lasts half a second, which is
// also the clone's dive and makes the hands arrive with the ball at levels 2 and up.
inline constexpr float kKeeperReach = 1.5f;
inline constexpr float kSaveSeconds = 0.5f;
inline constexpr float kRecoverSeconds = 1.2f;
inline constexpr float kKeeperHeight = 1.88f;
// The level practice turns play at, until levels choose it.
inline constexpr int kPracticeKeeperLevel = 3;

// Wall: enough figures for the straightest shot.
inline constexpr int kWallPoolSize = 6;
// The figure inside each wall player, by the name the wall's animation reaches it.
inline constexpr const char* kWallFigure = "Figure";

// Slow motion: every third shot, once the ball is within 7 m of the goal centre, at 30 % speed
// for 0.9 real seconds.
inline constexpr float kSlowMotionRange = 7.0f;
inline constexpr float kSlowMotionTimeScale = 0.3f;
inline constexpr float kSlowMotionTime = 0.9f;
inline constexpr int kSlowMotionAfterCount = 3;

// Camera rig: 5 m behind the ball at 2.1 m, then a 3 s move to 55 % of the ball's spot at 2.4 m.
inline constexpr float kCameraDistanceToBall = 5.0f;
inline constexpr float kCameraHeight = 2.1f;
inline constexpr float kBackCameraHeight = 4.0f;
inline constexpr int kFovPortrait = 52;
inline constexpr int kFovLandscape = 44;
inline constexpr float kFollowScale = 0.55f;
inline constexpr float kFollowHeight = 2.4f;

// The pause between a report and the next practice turn.
inline constexpr float kNextTurnAfter = 1.5f;

}  // namespace freekick::gameplay
