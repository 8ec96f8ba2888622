/*
 * Copies each message raised on Adman::OnSendMsg into the Text found on waking; it listens only
 * while enabled, and drops messages without a Text.
 */
#include "ads/AdmanMsgSetter.h"

#include "ads/Adman.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace freekick {

void AdmanMsgSetter::Awake() {
  text_ = GetComponent<engine::Text>();
}

void AdmanMsgSetter::OnEnable() {
  Adman::OnSendMsg.Add(this, &AdmanMsgSetter::SetMsg);
}

void AdmanMsgSetter::OnDisable() {
  Adman::OnSendMsg.Remove(this, &AdmanMsgSetter::SetMsg);
}

void AdmanMsgSetter::SetMsg(const std::string& text) {
  if (text_) text_->SetText(text);
}

}  // namespace freekick
