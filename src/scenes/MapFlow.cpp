/*
 * Puts the panel queue and the back key on one object and builds the prompt that the back key
 * opens when nothing is left to close. Call it once for each panels object, as another call would
 * add a second queue, back key and prompt.
 */
#include "scenes/MapFlow.h"

#include "engine/core/Engine.h"
#include "engine/platform/App.h"
#include "engine/ui/Button.h"
#include "meta/Phrase.h"
#include "scenes/BackKey.h"
#include "scenes/MapPanels.h"
#include "scenes/MetaKit.h"
#include "scenes/PanelQueue.h"

namespace freekick {
namespace {

constexpr int kQuitTitle = 213, kQuitButton = 214, kStayButton = 59;

engine::GameObject& QuitPrompt(engine::GameObject& panels) {
  Window w = BuildWindow(panels, "QuitPanel", {820, 520}, kQuitTitle);
  engine::Button& quit = ui::SlicedButton(*w.body, "Quit", "red", Phrase::Text(kQuitButton), {0.5f, 0.5f},
                                          {330, 130}, {-185, -20});
  quit.onClick.Add(&quit, [] { engine::Application::Quit(); });
  engine::Button& stay = ui::SlicedButton(*w.body, "QuitPanelStay", "green", Phrase::Text(kStayButton),
                                          {0.5f, 0.5f}, {330, 130}, {185, -20});
  // The handler keeps the root pointer itself, since the local window record is gone by the time
  // of a tap.
  engine::GameObject* root = w.root;
  stay.onClick.Add(root, [root] { root->SetActive(false); });
  return *w.root;
}

}  // namespace

void BuildMapFlow(engine::GameObject& panels, std::vector<engine::GameObject*> automatic,
                  std::vector<engine::GameObject*> blockers, std::vector<engine::GameObject*> opened) {
  auto& queue = panels.AddComponent<PanelQueue>();
  queue.panels = std::move(automatic);
  queue.blockers = std::move(blockers);
  queue.opened = std::move(opened);
  engine::GameObject* quit = &QuitPrompt(panels);
  auto& back = panels.AddComponent<BackKey>();
  // The prompt is in none of the queue's three lists; it is shown through this event.
  back.OnNothingToClose.Add(quit, [quit] { quit->SetActive(true); });
}

}  // namespace freekick
