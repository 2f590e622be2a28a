/*
 * Turns JSON object trees into ObjectDesc trees, checks them, and builds live objects from them.
 * ApplyObject lays an object's JSON over a copy of its template and recurses into the children;
 * ValidateTree then tries the stored fields on throwaway components and looks up handle targets in
 * a path index. At run time TreeBuilder makes the objects and queues their handles, and Finish
 * assigns these before it completes the trees. Parsing, checking and building must derive the same
 * slash-joined paths, since those strings are what link a handle to its target.
 */
#include "engine/assets/Template.h"

#include <map>
#include <tuple>

#include "engine/core/JsonCodec.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// An empty side adds no slash. A child Arm of a template root, whose path is "", gets the path
// "Arm" and not "/Arm", which ResolveObjectPath would treat as outermost.
std::string Join(const std::string& a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + "/" + b;
}

std::string Where(const std::string& file, const std::string& path) {
  return file + ": object '" + (path.empty() ? std::string("<root>") : path) + "'";
}

// Handles in a copied template are relative to that template's root, so the instance's path is put
// in front of each component's scope. A scope "Hand", left by a nested instance, becomes
// "Body/Hand" when the tree is placed at "Body".
void Rescope(ObjectDesc& d, const std::string& prefix) {
  for (auto& c : d.components) c.scope = Join(prefix, c.scope);
  for (auto& ch : d.children) Rescope(ch, prefix);
}

bool ReadVec(const Json& j, Vector3& v, const std::string& where, const char* key, std::string& error) {
  FieldContext ctx;
  if (Codec<Vector3>::Read(j, v, ctx)) return true;
  error = where + " field '" + key + "': " + ctx.error;
  return false;
}

struct TreeSize {
  size_t objects = 0;
  int height = 0;  ///< levels of objects, the root's included
};

// Counts the object itself plus all those below it, and the longest chain of levels. A root with
// two leaf children gives 3 objects and height 2.
TreeSize SizeOf(const ObjectDesc& d) {
  TreeSize size{1, 1};
  for (const auto& ch : d.children) {
    const TreeSize c = SizeOf(ch);
    size.objects += c.objects;
    size.height = std::max(size.height, c.height + 1);
  }
  return size;
}

std::string DepthText() {
  return "objects nested more than " + std::to_string(Resources::kMaxNesting) + " deep";
}

std::string ObjectBudgetText() {
  return "more than " + std::to_string(Resources::kMaxObjects) + " objects in one load";
}

// `depth` is the object's level in the tree being read (the root is 1); templates merged in count
// with their whole height, so no chain of instances builds a tree deeper than the limit.
bool ApplyObject(const Json& j, ObjectDesc& out, bool isNew, const std::string& file, const std::string& path,
                 const std::string& parentScope, int depth, std::string& error) {
  const std::string where = Where(file, path);
  if (!j.is_object()) {
    error = where + ": expected an object";
    return false;
  }
  std::string scope = parentScope;
  const Json* templ = j.contains("template") ? &j["template"] : (j.contains("parent") ? &j["parent"] : nullptr);
  if (templ) {
    // An existing object already holds merged data, and the copy from the template below would
    // overwrite all of it.
    if (!isNew) {
      error = where + ": an existing object cannot become a template instance";
      return false;
    }
    if (!templ->is_string()) {
      error = where + " field 'template': expected a resource path";
      return false;
    }
    std::string loadError;
    auto base = Resources::TryLoad<Template>(templ->get<std::string>(), loadError);
    if (!base) {
      error = where + " field 'template': " + loadError;
      return false;
    }
    // The template's root takes the place of the object at `depth`, so the deepest merged level is
    // depth + height - 1. At depth 255 a template of height 2 ends on level 256 and passes; one of
    // height 3 is refused.
    const TreeSize size = SizeOf(base->root);
    if (depth + size.height - 1 > Resources::kMaxNesting) return error = where + " field 'template': " + DepthText(), false;
    // The whole template is charged before it is copied, so a long list of instances stops at the
    // budget and not after the memory has been used.
    if (!Resources::SpendObjects(size.objects)) return error = where + " field 'template': " + ObjectBudgetText(), false;
    // The copy comes before the object's own keys are read, so a key that is left out keeps the
    // template's value. The object is now an instance root, and its path becomes the scope for
    // components and new children added below.
    out = base->root;
    scope = path;
    Rescope(out, scope);
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    const Json& v = it.value();
    // These keys are handled elsewhere in the function. Any other key that matches no branch is an
    // error, so a misspelled field is reported and not ignored.
    if (key == "template" || key == "parent" || key == "components" || key == "children") continue;
    if (key == "name") {
      if (!v.is_string()) return error = where + " field 'name': expected a text", false;
      out.name = v.get<std::string>();
    } else if (key == "tag") {
      if (!v.is_string()) return error = where + " field 'tag': expected a text", false;
      out.tag = v.get<std::string>();
    } else if (key == "layer") {
      // The range is tested on the 64-bit value before it is narrowed to int; otherwise 4294967296
      // could wrap to layer 0.
      if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 31)
        return error = where + " field 'layer': expected a whole number from 0 to 31", false;
      out.layer = v.get<int>();
    } else if (key == "active") {
      if (!v.is_boolean()) return error = where + " field 'active': expected a boolean", false;
      out.active = v.get<bool>();
    } else if (key == "position") {
      if (!ReadVec(v, out.position, where, "position", error)) return false;
    } else if (key == "rotation") {
      if (!ReadVec(v, out.rotation, where, "rotation", error)) return false;
    } else if (key == "scale") {
      if (!ReadVec(v, out.scale, where, "scale", error)) return false;
    } else {
      error = where + ": unknown field '" + key + "'";
      return false;
    }
  }
  if (j.contains("components")) {
    const Json& list = j["components"];
    if (!list.is_array()) return error = where + " field 'components': expected a list", false;
    std::map<const TypeInfo*, int> seen;
    for (const Json& c : list) {
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
        return error = where + ": a component needs a \"type\"", false;
      const std::string typeName = c["type"].get<std::string>();
      const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
      if (!type || !type->factory) return error = where + ": unknown component type '" + typeName + "'", false;
      // The n-th component of a type here meets the n-th of that type already on the object.
      const int nth = seen[type]++;
      ComponentDesc* target = nullptr;
      int count = 0;
      // `count` rises only on components of the same type. If the object has Light, Sound, Light,
      // the second Light entry in the file has nth 1 and meets index 2, while a third finds no
      // target and is appended.
      for (auto& existing : out.components)
        if (existing.type == type && count++ == nth) {
          target = &existing;
          break;
        }
      if (!target) {
        out.components.push_back({type, true, Json::object(), scope});
        // Taken after push_back, which may move the elements; the pointer is used only for this
        // entry.
        target = &out.components.back();
      }
      // Values are stored as raw JSON and not checked against the type until ValidateObject sees
      // the merged tree. An override replaces the stored value whole, so a list does not merge
      // with the template's list.
      for (auto f = c.begin(); f != c.end(); ++f) {
        if (f.key() == "type") continue;
        if (f.key() == "enabled") {
          if (!f.value().is_boolean())
            return error = where + " component '" + typeName + "' field 'enabled': expected a boolean", false;
          target->enabled = f.value().get<bool>();
          continue;
        }
        (*target->fields)[f.key()] = f.value();
      }
    }
  }
  if (j.contains("children")) {
    const Json& list = j["children"];
    if (!list.is_array()) return error = where + " field 'children': expected a list", false;
    std::map<std::string, int> seen;
    for (const Json& c : list) {
      const bool named = c.is_object() && c.contains("name") && c["name"].is_string();
      // The name must be settled before the recursion because it forms the child's path, which in
      // turn becomes the scope if the child is an instance.
      std::string childName = named ? c["name"].get<std::string>() : "";
      if (childName.empty() && c.is_object() && c.contains("template") && c["template"].is_string()) {
        std::string ignored;
        if (auto base = Resources::TryLoad<Template>(c["template"].get<std::string>(), ignored)) childName = base->root.name;
      }
      if (childName.empty()) childName = "GameObject";
      ObjectDesc* target = nullptr;
      // Only a child with a name key can meet an existing one; a child without it is added as new,
      // even if its fallback name is already in use. With one Wheel in the template and two Wheel
      // entries here, the first overrides it and the second is appended.
      if (named) {
        const int nth = seen[childName]++;
        int count = 0;
        for (auto& existing : out.children)
          if (existing.name == childName && count++ == nth) {
            target = &existing;
            break;
          }
      }
      if (target) {
        // Overridden in place, so absent keys keep their values. Components that the override adds
        // resolve handles from the scope passed here, while those already present keep the scope
        // stored in them.
        if (!ApplyObject(c, *target, false, file, Join(path, childName), scope, depth + 1, error)) return false;
      } else {
        // The new child would sit on level depth + 1, so an object on level 256 cannot take one.
        if (depth >= Resources::kMaxNesting) return error = where + " field 'children': " + DepthText(), false;
        if (!Resources::SpendObjects(1)) return error = where + " field 'children': " + ObjectBudgetText(), false;
        ObjectDesc fresh;
        fresh.name = childName;
        if (!ApplyObject(c, fresh, true, file, Join(path, childName), scope, depth + 1, error)) return false;
        out.children.push_back(std::move(fresh));
      }
    }
  }
  return true;
}

// Maps paths to descriptions. emplace keeps the first entry, so a handle to siblings of the same
// name reaches the first of them; byPath_ in TreeBuilder does the same, which keeps checking and
// building in agreement. The pointers lead into the caller's trees, which must not change while
// the index is in use.
struct DescIndex {
  std::unordered_map<std::string, const ObjectDesc*> byPath;
  void Add(const ObjectDesc& d, const std::string& path) {
    byPath.emplace(path, &d);
    for (const auto& c : d.children) Add(c, Join(path, c.name));
  }
};

// Whether a component of the object (of the wanted type, when the call names one) has the method.
bool Offers(const ObjectDesc& d, const CallNeed& need) {
  for (const auto& c : d.components)
    if ((!need.component || c.type->IsA(need.component)) && c.type->Method(need.method)) return true;
  return false;
}

// Reads the stored fields into a fresh component that is then dropped, so values pass through the
// same ReadField that BuildObject uses. Recurses into the children and stops at the first error.
bool ValidateObject(const ObjectDesc& d, const std::string& path, const DescIndex& index, const std::string& file,
                    std::string& error) {
  for (const auto& c : d.components) {
    std::unique_ptr<Component> probe = c.type->factory();
    for (auto f = c.fields->begin(); f != c.fields->end(); ++f) {
      const std::string where = Where(file, path) + " component '" + c.type->name + "' field '" + f.key() + "'";
      const FieldInfo* field = c.type->FindField(f.key());
      if (!field) {
        error = where + ": no such field";
        return false;
      }
      FieldContext ctx;
      std::string refError;
      // Wired calls' targets, checked once the whole field is read and their methods are known.
      std::vector<std::tuple<std::string, const ObjectDesc*, const CallNeed*>> callTargets;
      // There are no live objects to assign yet, so the assign function goes unused and only the
      // target's presence and type are checked.
      ctx.deferRef = [&](const std::string& p, const std::type_info* type, std::function<void(Object*)>,
                         const CallNeed* need) {
        const std::string full = ResolveObjectPath(c.scope, p);
        auto it = index.byPath.find(full);
        if (it == index.byPath.end()) {
          refError = "no object at '" + p + "'";
          return;
        }
        if (need) callTargets.emplace_back(p, it->second, need);
        // A null type asks for the object itself, and an object's transform is always there, so
        // neither needs a component search.
        if (!type || *type == typeid(Transform)) return;
        const TypeInfo* wanted = TypeRegistry::Instance().Find(std::type_index(*type));
        if (!wanted) {
          refError = "the referenced component type is not registered";
          return;
        }
        for (const auto& other : it->second->components)
          if (other.type->IsA(wanted)) return;
        refError = "object '" + p + "' has no " + wanted->name;
      };
      ctx.assetExists = [](std::type_index kind, const std::string& p) { return Resources::Exists(kind, p); };
      if (!ReadField(*field, *probe, f.value(), ctx)) {
        error = where + ": " + ctx.error;
        return false;
      }
      for (const auto& [p, target, need] : callTargets) {
        if (!refError.empty()) break;
        if (!Offers(*target, *need))
          refError = "object '" + p + "' has no " + (need->component ? need->component->name + " with a " : "") +
                     "method '" + MethodName(need->method) + "'";
      }
      // The callback returns nothing and leaves its finding in refError, so a ReadField that
      // succeeds does not yet mean that the handles are good.
      if (!refError.empty()) {
        error = where + ": " + refError;
        return false;
      }
    }
  }
  for (const auto& ch : d.children)
    if (!ValidateObject(ch, Join(path, ch.name), index, file, error)) return false;
  return true;
}

}  // namespace

// With scope "Body", the path "Arm/Hand" gives "Body/Arm/Hand" and "/Lamp" gives "Lamp". In a
// scene the part after the slash starts with a root's name. An empty path gives the scope itself,
// the instance root.
std::string ResolveObjectPath(const std::string& scope, const std::string& path) {
  if (!path.empty() && path[0] == '/') return path.substr(1);
  return Join(scope, path);
}

// Starts at level 1 as a new object, which is what lets a root name a template. On failure `out`
// may be partly filled and should be dropped.
bool ParseObjectDesc(const Json& j, ObjectDesc& out, const std::string& file, const std::string& path,
                     const std::string& scope, std::string& error) {
  return ApplyObject(j, out, true, file, path, scope, 1, error);
}

// Both lists must have the same length and order. The roots are all indexed before the first is
// checked, so a handle may point to a later root.
bool ValidateTree(const std::vector<const ObjectDesc*>& roots, const std::vector<std::string>& rootPaths,
                  const std::string& file, std::string& error) {
  DescIndex index;
  for (size_t i = 0; i < roots.size(); ++i) index.Add(*roots[i], rootPaths[i]);
  for (size_t i = 0; i < roots.size(); ++i)
    if (!ValidateObject(*roots[i], rootPaths[i], index, file, error)) return false;
  return true;
}

// May be called several times before one Finish, and handles can then reach across the trees
// built. Until Finish the returned object's handles are not yet assigned.
GameObject* TreeBuilder::Build(const ObjectDesc& desc, Transform* parent, const std::string& path) {
  GameObject* go = BuildObject(desc, parent, path);
  // Every tree asked for is finished as a whole, under a parent or not.
  roots_.emplace_back(go);
  return go;
}

GameObject* TreeBuilder::BuildObject(const ObjectDesc& desc, Transform* parent, const std::string& path) {
  GameObject* go = world_.CreateObjectDeferred(desc.name, parent);
  go->tag = desc.tag;
  go->layer = desc.layer;
  go->SetActive(desc.active);
  Transform& t = go->transform();
  t.SetLocalPosition(desc.position);
  t.SetLocalRotation(math::Euler(desc.rotation));
  t.SetLocalScale(desc.scale);
  byPath_.emplace(path, Ref<GameObject>(go));
  for (const auto& c : desc.components) {
    Component* comp = go->AddComponent(c.type->name);
    if (!comp) continue;
    comp->SetEnabled(c.enabled);
    for (auto f = c.fields->begin(); f != c.fields->end(); ++f) {
      const FieldInfo* field = c.type->FindField(f.key());
      if (!field) continue;
      FieldContext ctx;
      const std::string where = path + " " + c.type->name + "." + f.key();
      // A handle may name an object that is not built yet, such as a later sibling, so the
      // assignment is queued under its resolved path. `where` is copied into the entry because it
      // ends with this loop pass.
      ctx.deferRef = [&](const std::string& p, const std::type_info* type, std::function<void(Object*)> assign,
                         const CallNeed*) {
        refs_.push_back({ResolveObjectPath(c.scope, p), type, std::move(assign), where});
      };
      // A field that cannot be read is logged and the build goes on with the next one.
      if (!ReadField(*field, *comp, f.value(), ctx)) Debug::LogError("Instantiate: " + where + ": " + ctx.error);
    }
  }
  for (const auto& ch : desc.children) BuildObject(ch, &t, Join(path, ch.name));
  return go;
}

// Handles are assigned before any tree is completed, so that awake code finds them set, even those
// that lead into another tree.
void TreeBuilder::Finish() {
  for (auto& r : refs_) {
    auto it = byPath_.find(r.path);
    GameObject* target = it == byPath_.end() ? nullptr : it->second.Get();
    if (!target) {
      Debug::LogError("Instantiate: " + r.where + ": no object at '" + r.path + "'");
      continue;
    }
    if (!r.type) {
      r.assign(target);
      continue;
    }
    if (*r.type == typeid(Transform)) {
      r.assign(&target->transform());
      continue;
    }
    const TypeInfo* wanted = TypeRegistry::Instance().Find(std::type_index(*r.type));
    // Stays null when no component passes IsA, and the handle is then assigned null. With several
    // matches the first in the list wins.
    Object* found = nullptr;
    for (const auto& comp : target->components())
      if (comp->typeInfo() && wanted && comp->typeInfo()->IsA(wanted)) {
        found = comp.get();
        break;
      }
    r.assign(found);
  }
  refs_.clear();
  // The Ref is tested because awake code in an earlier tree may have destroyed a later root.
  for (auto& root : roots_)
    if (GameObject* go = root.Get()) world_.FinishCreation(*go);
  roots_.clear();
}

// The placement comes after Build, which applies the template's own local values, and before
// Finish, so awake code sees the final position. The template's scale is kept.
GameObject* Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation, Transform* parent) {
  TreeBuilder builder(World::Current());
  GameObject* go = builder.Build(t.root, parent, "");
  // Placed in world space, as a creator expects.
  go->transform().SetPosition(position);
  go->transform().SetRotation(rotation);
  builder.Finish();
  return go;
}

GameObject* Instantiate(const Template& t, Transform* parent) {
  TreeBuilder builder(World::Current());
  GameObject* go = builder.Build(t.root, parent, "");
  builder.Finish();
  return go;
}

// The root path "" is also the one Instantiate builds with, so handles checked here resolve to the
// same strings there. Nested templates are checked again as part of the merged tree, overrides
// included.
void RegisterTemplateAssets() {
  Resources::RegisterKind<Template>("templates", [](const std::string& path, const std::string& file, const Json& j) {
    AssetLoadResult result;
    auto t = std::make_shared<Template>();
    std::string error;
    if (!ParseObjectDesc(j, t->root, file, "", "", error) || !ValidateTree({&t->root}, {""}, file, error)) {
      result.error = error;
      return result;
    }
    (void)path;
    result.asset = t;
    return result;
  });
}

}  // namespace engine
