#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace freekick {

class PanelManager;

// A modal window: a full-screen shade that takes the pointer, a framed window that pops in, a title
// ribbon and a close button that hides the whole panel. The panel starts closed.
struct Window {
  engine::GameObject* root = nullptr;  // the panel that is opened and closed
  engine::GameObject* body = nullptr;  // the framed window
  engine::Button* close = nullptr;
  engine::Text* title = nullptr;
};
Window BuildWindow(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                   int titlePhrase);

// A text block in a window.
engine::Text& BodyText(engine::GameObject& window, const std::string& name, const std::string& text,
                       engine::Vector2 size, engine::Vector2 position, int fontSize = 46);

// The reward pop-up ("+amount" with the currency's icon, closing itself after two seconds) with its
// RewardMsg on a holder under `canvas`; any scene that pays rewards can place one.
void BuildRewardPopUp(engine::GameObject& canvas);

// The offer panels, one-time hints, message box, reward pop-up and settings panel of the map, wired to
// the panel manager on `canvas`. Returns the manager; `settings` receives the settings panel.
PanelManager& BuildMapPanels(engine::GameObject& canvas, engine::GameObject*& settings);

}  // namespace freekick
