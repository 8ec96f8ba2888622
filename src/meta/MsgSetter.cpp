/*
 * Listens to MsgManager only while enabled, and sets the text before the panel opens so the
 * previous message does not appear first.
 */
#include "meta/MsgSetter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "meta/MsgManager.h"

namespace freekick {

void MsgSetter::OnEnable() {
  MsgManager::OnShowMsg.Add(this, &MsgSetter::ShowMsg);
}

void MsgSetter::OnDisable() {
  MsgManager::OnShowMsg.Remove(this, &MsgSetter::ShowMsg);
}

void MsgSetter::ShowMsg(const std::string& S) {
  if (msg) msg->SetText(S);
  if (MsgPanel) MsgPanel->SetActive(true);
}

}  // namespace freekick
