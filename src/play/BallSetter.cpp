#include "play/BallSetter.h"

#include "core/BallInfo.h"
#include "core/GuiManager.h"
#include "core/ItemInfo.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace freekick {
namespace {

void Dress(std::vector<std::shared_ptr<engine::Material>>& mats, const BallInfo& ball) {
  for (size_t i = 0; i < mats.size(); ++i) {
    if (mats[i]) mats[i]->SetMainTexture(engine::Texture::Load(i == 0 ? ball.skin : ball.skinHD));
  }
}

}  // namespace

BallSetter::BallSetter() {
  RegisterOperation("SkinSet", &BallSetter::SkinSet);
}

void BallSetter::OnEnable() {
  // The skin goes on after a delay; its textures are read now, with the scene, so that the frame
  // that dresses the ball does not decode them.
  if (const BallInfo* ball = BallInfo::GetSelected()) {
    engine::Texture::Load(ball->skin);
    engine::Texture::Load(ball->skinHD);
  }
  SetSkin();
  ItemInfo::OnChangedItemSelected.Add(this, &BallSetter::SetSkin);
}

void BallSetter::OnDisable() {
  ItemInfo::OnChangedItemSelected.Remove(this, &BallSetter::SetSkin);
}

void BallSetter::SetSkin() {
  Invoke("SkinSet", kSkinDelay);
}

void BallSetter::SkinSet() {
  if (const BallInfo* ball = BallInfo::GetSelected()) Dress(mats, *ball);
}

void BallSetter::SetBallSkin(int index) {
  const BallInfo::Items& balls = GuiManager::balls();
  if (index < 0 || static_cast<size_t>(index) >= balls.size()) return;
  Dress(mats, *balls[static_cast<size_t>(index)]);
}

}  // namespace freekick
