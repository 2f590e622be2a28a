// Scenes: files of root objects under assets/scenes, loaded by name at the end of the frame.
// Objects kept on load survive; the rest are destroyed with their callbacks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/World.h"

namespace engine {

class Scene final : public Asset {
 public:
  std::vector<ObjectDesc> roots;
};

class SceneManager final : public WorldModule {
 public:
  explicit SceneManager(World& world) : world_(world) {}
  static constexpr ModuleSlot kSlot = ModuleSlot::Scene;

  /// Asks the current world to load `name` at the end of this frame.
  static void LoadScene(const std::string& name);
  /// The scene loaded last in the current world ("" before the first).
  static std::string GetActiveSceneName();

  void Request(const std::string& name) { requested_ = name; }
  /// Loads at once; false (and a log line) if there is no such scene, and nothing changes.
  bool LoadNow(const std::string& name);
  const std::string& activeScene() const { return active_; }
  bool loadPending() const { return !requested_.empty(); }

  /// Called after every load, once the scene's objects have run awake and enable.
  void AddLoadedListener(const void* key, std::function<void(const std::string&)> fn);
  void RemoveLoadedListener(const void* key);

  void FrameEnd() override;

 private:
  World& world_;
  std::string active_;
  std::string requested_;
  std::vector<std::pair<const void*, std::function<void(const std::string&)>>> listeners_;
};

void RegisterSceneAssets();

}  // namespace engine
