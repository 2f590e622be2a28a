/*
 * Switches the world from one scene to another and teaches the asset loader to read scene files. A
 * request only stores a name; FrameEnd picks it up, and LoadNow reads the scene, unloads the old
 * objects, builds the new roots and tells the listeners, in that order. The loader parses each
 * root first and then checks them together, so a handle may cross from one root to another.
 */
#include "engine/assets/SceneManager.h"
#include "engine/core/JsonCodec.h"

namespace engine {

void SceneManager::LoadScene(const std::string& name) { World::Current().Module<SceneManager>().Request(name); }

std::string SceneManager::GetActiveSceneName() {
  World* w = World::TryCurrent();
  if (!w) return {};
  auto* sm = w->FindModule<SceneManager>();
  return sm ? sm->activeScene() : std::string();
}

void SceneManager::FrameEnd() {
  if (requested_.empty()) return;
  // The request is taken and cleared before loading, so a listener that asks for another scene
  // during LoadNow leaves its name for the next FrameEnd.
  const std::string name = std::move(requested_);
  requested_.clear();
  LoadNow(name);
}

bool SceneManager::LoadNow(const std::string& name) {
  World::CurrentScope running(world_);
  std::string error;
  // The scene is read in full before anything is unloaded, so a failed load leaves the running
  // scene and active_ as they were.
  auto scene = Resources::TryLoad<Scene>(name, error);
  if (!scene) {
    Debug::LogError("SceneManager: cannot load scene '" + name + "': " + error);
    return false;
  }
  world_.UnloadSceneObjects();
  world_.clock().levelLoadTime = world_.clock().time;
  active_ = name;
  TreeBuilder builder(world_);
  for (const auto& root : scene->roots) builder.Build(root, nullptr, root.name);
  builder.Finish();
  // The copy keeps the loop valid when a callback adds or removes listeners; such changes count
  // from the next load.
  auto listeners = listeners_;
  for (auto& [key, fn] : listeners) fn(name);
  return true;
}

void SceneManager::AddLoadedListener(const void* key, std::function<void(const std::string&)> fn) {
  listeners_.emplace_back(key, std::move(fn));
}

void SceneManager::RemoveLoadedListener(const void* key) {
  std::erase_if(listeners_, [key](const auto& l) { return l.first == key; });
}

void RegisterSceneAssets() {
  Resources::RegisterKind<Scene>("scenes", [](const std::string&, const std::string& file, const Json& j) {
    AssetLoadResult result;
    auto scene = std::make_shared<Scene>();
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
      result.error = file + ": a scene needs an \"objects\" list";
      return result;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it.key() != "objects") {
        result.error = file + ": unknown field '" + it.key() + "'";
        return result;
      }
    }
    std::string error;
    for (const Json& o : j["objects"]) {
      ObjectDesc d;
      std::string name = o.is_object() && o.contains("name") && o["name"].is_string() ? o["name"].get<std::string>() : "";
      // The load error is dropped here because ParseObjectDesc loads the same template again and
      // reports it.
      if (name.empty() && o.is_object() && o.contains("template") && o["template"].is_string()) {
        std::string ignored;
        if (auto base = Resources::TryLoad<Template>(o["template"].get<std::string>(), ignored)) name = base->root.name;
      }
      if (name.empty()) name = "GameObject";
      d.name = name;
      // Inline roots take handle paths from the scene (first part a root's name).
      if (!ParseObjectDesc(o, d, file, name, "", error)) {
        result.error = error;
        return result;
      }
      scene->roots.push_back(std::move(d));
    }
    std::vector<const ObjectDesc*> roots;
    std::vector<std::string> paths;
    for (const auto& r : scene->roots) {
      roots.push_back(&r);
      paths.push_back(r.name);
    }
    if (!ValidateTree(roots, paths, file, error)) {
      result.error = error;
      return result;
    }
    result.asset = scene;
    return result;
  });
}

}  // namespace engine
