/*
 * Assembles the quest window, the button that opens it and the QuestHelper that is given the panel
 * and the alert badge. The window starts closed and is shown by activating its root.
 */
#include "scenes/MapQuests.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "meta/Phrase.h"
#include "quests/QuestHelper.h"
#include "quests/QuestPanel.h"
#include "scenes/MapPanels.h"
#include "scenes/MetaKit.h"

namespace freekick {
namespace {

constexpr int kTitlePhrase = 79;
constexpr int kButtonPhrase = 7;
constexpr engine::Vector2 kWindow{960, 1380};

}  // namespace

QuestHelper& BuildMapQuests(engine::GameObject& panels, engine::GameObject& buttonParent,
                            engine::Vector2 position) {
  engine::World::BuildScope build(panels.world());
  const Window window = BuildWindow(panels, "QuestPanel", kWindow, kTitlePhrase);
  BuildQuestCards(*window.body);

  engine::Button& button = ui::SlicedButton(buttonParent, "QuestsButton", "orange",
                                            Phrase::Text(kButtonPhrase), {1, 0}, {250, 100}, position);
  engine::GameObject* panel = window.root;
  button.onClick.Add(panel, [panel] { panel->SetActive(true); });

  // The helper gets its own object in the world and not a place on the panel, which is inactive at
  // first, so it does not depend on the panel being open.
  QuestHelper& helper = panels.world().CreateGameObject("QuestHelper").AddComponent<QuestHelper>();
  helper.questPanel = panel;
  helper.questAlert = &BuildQuestAlert(button.gameObject());
  return helper;
}

}  // namespace freekick
