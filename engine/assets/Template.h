// Templates (prefabs): trees of object descriptions read from assets/templates. An object may be
// an instance of another template ("template": path) with overrides; components merge by type (the
// n-th of a type in an override meets the n-th of that type), children by name the same way.
// Handle fields name objects by path relative to the nearest enclosing template instance's root;
// a path starting with "/" is taken from the outermost root.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace engine {

struct ComponentDesc {
  const TypeInfo* type = nullptr;
  bool enabled = true;
  JsonBox fields;  ///< field name to stored value
  std::string scope;  ///< path of the instance root its handle fields are relative to
};

struct ObjectDesc {
  std::string name = "GameObject";
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  Vector3 position{0};
  Vector3 rotation{0};  ///< Euler degrees
  Vector3 scale{1};
  std::vector<ComponentDesc> components;
  std::vector<ObjectDesc> children;
};

class Template final : public Asset {
 public:
  ObjectDesc root;
};

/// Reads an object description (with template instances and overrides) from JSON. `path` is the
/// object's path in the tree, `scope` the path of its instance root. Errors name file, object and
/// field; returns false on the first.
bool ParseObjectDesc(const Json& j, ObjectDesc& out, const std::string& file, const std::string& path,
                     const std::string& scope, std::string& error);
/// Checks every component's fields against its type, and every handle path against the tree.
/// `rootPath` is the path of `root` ("" for a template, its name for a scene root object).
bool ValidateTree(const std::vector<const ObjectDesc*>& roots, const std::vector<std::string>& rootPaths,
                  const std::string& file, std::string& error);

/// Creates objects from descriptions: every object and component first, then handle fields are
/// resolved over the whole set, then awake and enable run tree by tree.
class TreeBuilder {
 public:
  explicit TreeBuilder(World& world) : world_(world) {}
  GameObject* Build(const ObjectDesc& desc, Transform* parent, const std::string& path);
  void Finish();

 private:
  GameObject* BuildObject(const ObjectDesc& desc, Transform* parent, const std::string& path);
  struct PendingRef {
    std::string path;
    const std::type_info* type;
    std::function<void(Object*)> assign;
    std::string where;
  };
  World& world_;
  std::vector<Ref<GameObject>> roots_;
  std::unordered_map<std::string, Ref<GameObject>> byPath_;
  std::vector<PendingRef> refs_;
};

GameObject* Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
/// At the template's own position and rotation, under `parent` (local) or at the world root.
GameObject* Instantiate(const Template& t, Transform* parent = nullptr);

/// Joins a scope and a handle path ("/" first: from the outermost root).
std::string ResolveObjectPath(const std::string& scope, const std::string& path);

void RegisterTemplateAssets();

}  // namespace engine
