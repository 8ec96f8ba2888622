#pragma once

namespace engine {
class GameObject;
}

namespace freekick {

class StoryManager;

// The story panels: the opening story and one for every story id the level records leave, each with
// its caption phrase; all closed until the story manager on `canvas` shows one.
StoryManager& BuildStoryPanels(engine::GameObject& canvas);

// The opening story's id: queued at every boot, shown once ever.
inline constexpr const char* kOpeningStory = "Start1";

}  // namespace freekick
