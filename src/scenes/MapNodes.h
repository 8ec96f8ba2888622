#pragma once

namespace engine {
class GameObject;
}

namespace freekick {

class ScrollSetter;

// The scrolling level map: a node per level in play order from the bottom up, event nodes beside the
// story level that opens them, dotted paths between them and a banner at the start of each stage. The
// scroll view covers `parent` between the top and bottom bars.
ScrollSetter& BuildLevelMap(engine::GameObject& parent, float topBar, float bottomBar);

}  // namespace freekick
