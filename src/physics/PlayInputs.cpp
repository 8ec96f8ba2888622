/*
 * Gives every reader a working default, so callers can invoke them without first checking for an
 * owner.
 */
#include "physics/PlayInputs.h"

namespace freekick {
namespace {

bool No() {
  return false;
}
bool Yes() {
  return true;
}
std::optional<engine::Vector3> NoAimPoint() {
  return std::nullopt;
}
void Nothing() {}

}  // namespace

std::function<bool()> PlayInputs::overShoot = No;
std::function<bool()> PlayInputs::ballIsShot = No;
std::function<bool()> PlayInputs::kickReady = Yes;
std::function<bool()> PlayInputs::precisionMode = No;
std::function<std::optional<engine::Vector3>()> PlayInputs::aimPoint = NoAimPoint;
std::function<bool()> PlayInputs::fx = Yes;
std::function<void()> PlayInputs::setLevel = Nothing;

// The values must match the initial ones above. Subscribers to OnChangeFx are dropped too and have
// to add themselves again.
void PlayInputs::Restore() {
  overShoot = No;
  ballIsShot = No;
  kickReady = Yes;
  precisionMode = No;
  aimPoint = NoAimPoint;
  fx = Yes;
  setLevel = Nothing;
  OnChangeFx.Clear();
}

}  // namespace freekick
