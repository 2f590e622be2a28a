// Every registered component type through its state bytes: built from the first template that
// holds it (or as constructed), changed in every template and live field, written, read into a
// fresh world, written again. The bytes and the hash must match and the stream must be read to
// its end, so no field of any type can be written but not read, or read in another shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/Template.h"
#include "engine/core/JsonCodec.h"
#include "engine/core/StateCodec.h"
#include "engine/core/World.h"
#include "game/GameTypes.h"
#include "support/TypesRegistration.h"

namespace {

using namespace engine;

// The parameters are listed before main runs the registration hooks, so the list registers
// every type itself (registering twice is a no-op).
std::vector<std::string> ConstructibleTypes() {
  RegisterEngineTypes();
  game::RegisterGameTypes();
  std::vector<std::string> names;
  for (const TypeInfo* t : TypeRegistry::Instance().All())
    if (t->factory) names.push_back(t->name);
  return names;
}

testing_support::TypesRegistration reg{RegisterEngineTypes, game::RegisterGameTypes};

// The first component description of each type across the game's templates.
const std::map<std::string, ComponentDesc>& TemplateDescs() {
  static const std::map<std::string, ComponentDesc> descs = [] {
    std::map<std::string, ComponentDesc> out;
    std::function<void(const ObjectDesc&)> walk = [&](const ObjectDesc& o) {
      for (const auto& c : o.components)
        if (c.type) out.emplace(c.type->name, c);
      for (const auto& child : o.children) walk(child);
    };
    for (const std::string& path : Resources::List<Template>())
      if (auto t = Resources::Load<Template>(path)) walk(t->root);
    return out;
  }();
  return descs;
}

// Changes every value it is shown: numbers move, flags flip, texts grow, lists gain an element,
// enumerations take their next named value and handles point at the component's own object.
// A field that refuses the change (a text must name a type or method that exists) is put back.
class Perturber final : public FieldVisitor {
 public:
  explicit Perturber(GameObject& self) : self_(self) {}
  bool reading() const override { return true; }
  void Fail(const std::string&) override { refused_ = true; }
  bool refused() const { return refused_; }

  void Bool(bool& v) override { v = !v; }
  void Int(int32_t& v) override { v += 3; }
  void Int64(int64_t& v) override { v += 5; }
  void Float(float& v) override { v += 0.25f; }
  void Double(double& v) override { v += 0.5; }
  void String(std::string& v) override { v += "x"; }
  void Enum(int64_t& v, const std::vector<std::string>& names) override {
    v = names.empty() ? v + 1 : (v + 1) % static_cast<int64_t>(names.size());
  }
  void Vec2(Vector2& v) override { v += Vector2(1, -2); }
  void Vec3(Vector3& v) override { v += Vector3(1, -2, 3); }
  void Colour(Color& v) override { v = Color(0.5f, 0.25f, 0.125f, 0.75f); }
  void Rotation(Quaternion& v) override { v = glm::normalize(Quaternion(0.9f, 0.1f, 0.3f, -0.2f)); }
  void Message(MessageArg& v) override { v = 7; }
  void Handle(RefSlot& ref) override {
    ref.Set(&self_);
    for (const auto& c : self_.components())
      if (!ref.Get()) ref.Set(c.get());
  }
  void Asset(std::string& path, std::type_index) override { path += "x"; }
  size_t BeginList(size_t size, bool fixed) override { return fixed ? size : size + 1; }
  void Element(size_t) override {}
  void EndList() override {}
  void BeginStruct() override {}
  bool Member(const char*, bool) override { return true; }
  void EndStruct() override {}

 private:
  GameObject& self_;
  bool refused_ = false;
};

// A world with one object carrying the type under test, built without callbacks so no game logic
// runs: the round trip is about the table, not the behaviour.
struct Holder {
  World world{7};
  GameObject* object = nullptr;
  Component* component = nullptr;
  explicit Holder(const std::string& type) {
    object = world.CreateObjectDeferred("Holder", nullptr);
    component = object->AddComponent(type);
  }
};

std::vector<uint8_t> Write(Holder& h) {
  BinaryWriter w;
  WriteComponentState(*h.component, w, WorldObjectIds(h.world));
  return w.Take();
}

class EveryType : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryType, StateBytesRoundTrip) {
  const std::string& type = GetParam();
  Holder a(type);
  ASSERT_NE(a.component, nullptr);

  if (auto it = TemplateDescs().find(type); it != TemplateDescs().end()) {
    FieldContext ctx;
    ctx.deferRef = [](const std::string&, const std::type_info*, std::function<void(Object*)>, const CallNeed*) {};
    for (auto f = it->second.fields->begin(); f != it->second.fields->end(); ++f) {
      const FieldInfo* field = a.component->typeInfo()->FindField(f.key());
      if (!field) continue;
      ASSERT_TRUE(ReadField(*field, *a.component, f.value(), ctx)) << field->name << ": " << ctx.error;
    }
  }

  const WorldObjectIds idsA(a.world);
  for (const FieldInfo& field : a.component->typeInfo()->fields) {
    if (field.kind == FieldKind::Presentation) continue;
    BinaryWriter before;
    BinaryFieldWriter keep(before, idsA);
    field.visit(*a.component, keep);
    Perturber p(*a.object);
    field.visit(*a.component, p);
    if (p.refused()) {
      BinaryReader back(before.Bytes());
      BinaryFieldReader restore(back, idsA);
      field.visit(*a.component, restore);
      ASSERT_TRUE(back.AtEnd()) << field.name << " does not read back what it wrote";
    }
  }

  const std::vector<uint8_t> bytes = Write(a);
  const uint64_t hash = HashComponentState(*a.component, idsA);

  Holder b(type);
  BinaryReader in(bytes);
  std::string error;
  ASSERT_TRUE(ReadComponentState(*b.component, in, WorldObjectIds(b.world), error)) << error;
  EXPECT_TRUE(in.AtEnd()) << in.Remaining() << " bytes left unread";
  EXPECT_EQ(Write(b), bytes);
  EXPECT_EQ(HashComponentState(*b.component, WorldObjectIds(b.world)), hash);

  // A cut anywhere fails cleanly and says where.
  for (size_t cut = 0; cut < bytes.size(); cut += std::max<size_t>(1, bytes.size() / 16)) {
    Holder c(type);
    BinaryReader shortIn(std::span<const uint8_t>(bytes.data(), cut));
    std::string cutError;
    EXPECT_FALSE(ReadComponentState(*c.component, shortIn, WorldObjectIds(c.world), cutError)) << "cut at " << cut;
    EXPECT_NE(cutError.find(type + "."), std::string::npos) << cutError;
  }
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryType, ::testing::ValuesIn(ConstructibleTypes()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
