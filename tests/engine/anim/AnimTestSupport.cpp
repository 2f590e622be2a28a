// Animation test support: the receiver and clip sets from JSON.
#include "AnimTestSupport.h"
#include "engine/core/JsonCodec.h"

#include "engine/EngineTypes.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "support/TypesRegistration.h"

namespace anim_test {

// Supplies what the clip event tests share: clip sets parsed from JSON text, a player of either
// kind over such a set, and the receiver whose methods the clips call by name. The receiver
// records each call before acting on its object, and the static journal defined here keeps the
// record when the receiver itself is destroyed.
std::vector<Received> Receiver::journal;

void Receiver::Die() {
  Note("Die", "");
  engine::World::Current().Destroy(&gameObject());
}

// The note has to come first, since it writes to this component, which goes with the object.
void Receiver::DieNow() {
  Note("DieNow", "");
  engine::World::Current().DestroyImmediate(&gameObject());
}

void Receiver::Freeze() {
  Note("Freeze", "");
  // Asking for the base class finds both kinds of player, so one method serves the Animation and
  // Animator cases.
  for (auto* c : gameObject().GetComponents<engine::ClipPlayer>()) c->SetEnabled(false);
}

void Receiver::DropPlayer() {
  Note("DropPlayer", "");
  engine::World::Current().Destroy(gameObject().GetComponent<engine::ClipPlayer>());
}

void Receiver::Reflect(engine::Reflector<Receiver>& r) {
  // These strings are the names that a clip's "method" field uses, so a new event method must be
  // listed here too.
  r.Method("Hit", &Receiver::Hit)
      .Method("Step", &Receiver::Step)
      .Method("Scale", &Receiver::Scale)
      .Method("Say", &Receiver::Say)
      .Method("Die", &Receiver::Die)
      .Method("DieNow", &Receiver::DieNow)
      .Method("Freeze", &Receiver::Freeze)
      .Method("DropPlayer", &Receiver::DropPlayer);
}

std::shared_ptr<engine::ClipSet> AddSet(const std::string& path, const std::string& json) {
  auto result = engine::LoadClipSet(path, "anims/" + path + ".json", engine::Json::parse(json));
  EXPECT_TRUE(result.asset) << result.error;
  auto set = std::dynamic_pointer_cast<engine::ClipSet>(result.asset);
  // A set that failed to parse is reported above and returned as null, without being registered.
  if (set) engine::Resources::Add(path, set);
  return set;
}

std::string KindName(PlayerKind kind) { return kind == PlayerKind::Clip ? "Animation" : "Animator"; }

engine::ClipPlayer* AddPlayer(engine::GameObject& go, PlayerKind kind, const std::string& path, float speed) {
  if (kind == PlayerKind::Clip) {
    auto* a = go.AddComponent<engine::Animation>();
    a->clips = engine::AssetRef<engine::ClipSet>(path);
    // An Animation is started by clip name and has its speed set per clip, unlike the Animator
    // below. The set must hold at least one clip.
    const std::string first = a->clips->clips.front().name;
    a->SetSpeed(first, speed);
    EXPECT_TRUE(a->Play(first));
    return a;
  }
  auto* a = go.AddComponent<engine::Animator>();
  a->controller = engine::AssetRef<engine::ClipSet>(path);
  a->speed = speed;
  return a;
}

int Count(const std::vector<Received>& got, const std::string& method) {
  int n = 0;
  for (const auto& r : got) n += r.method == method;
  return n;
}

namespace {
void RegisterTestTypes() { engine::TypeRegistry::Instance().Register<Receiver>("TestReceiver"); }
testing_support::TypesRegistration reg{engine::RegisterAnimTypes, RegisterTestTypes};
}  // namespace

}  // namespace anim_test
