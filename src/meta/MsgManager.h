#pragma once

#include <string>

#include "engine/core/Event.h"

namespace freekick {

// The message box's mailbox: any part of the game sends a text, the open map's message box shows it.
// A message sent while no box listens is lost.
class MsgManager {
 public:
  using EventHandlerS = engine::Event<const std::string&>;
  static inline EventHandlerS OnShowMsg;

  static void SendMsg(const std::string& S) { OnShowMsg.Raise(S); }
};

}  // namespace freekick
