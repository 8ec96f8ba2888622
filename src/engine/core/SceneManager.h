#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// The registry of scenes by name and build index. Loading happens at the end of the current frame:
// every object not kept across scenes is destroyed, then the scene's builder runs.
class SceneManager {
 public:
  using Builder = std::function<void(World&)>;
  struct SceneInfo {
    std::string name;
    int buildIndex = -1;
    Builder builder;
  };

  static void Register(std::string name, int buildIndex, Builder builder);
  static const SceneInfo* Lookup(std::string_view name);
  static const SceneInfo* Lookup(int buildIndex);
  static std::vector<std::string> names();

  static void LoadScene(std::string_view name);
  static void LoadScene(int buildIndex);
  static std::string activeSceneName();
  static int activeSceneBuildIndex();
};

}  // namespace engine
