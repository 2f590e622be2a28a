// Calls wired in template and scene files: an object path, a method by name and an optional
// argument. The method is resolved when the file loads and the target when it is instantiated;
// bad wiring is a load error naming the file, the object and the field.
#include <filesystem>
#include <fstream>

#include "engine/EngineTypes.h"
#include "engine/assets/SceneManager.h"
#include "engine/assets/Template.h"
#include "engine/core/JsonCodec.h"
#include "engine/ui/Slider.h"
#include "support/TypesRegistration.h"
#include "UiFixture.h"

using namespace engine;

// PlayReceiver and its methods come from the last entry in this list. The test assets name that
// type in JSON, and a wired method is looked up by name among the known component types, so its
// registration has to stay here.
static testing_support::TypesRegistration reg{engine::RegisterPhysicsTypes, engine::RegisterRenderTypes,
                                              engine::RegisterInputTypes, engine::RegisterUiTypes,
                                              ui_test::RegisterUiTestTypes};

namespace {

// Gives each test a private asset root holding only the files it writes, so names such as "Menu"
// resolve to the test's own JSON and not to a shipped asset.
class WiredCallsTest : public ui_test::UiTest {
 protected:
  // The process id keeps test processes that run at the same time apart. Tests within one process
  // share the path, so each relies on the TearDown before it having emptied the folder.
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() / ("varndel_ui_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "templates");
    std::filesystem::create_directories(root_ / "scenes");
    Resources::SetRoot(root_);
  }
  // The loader goes back to the shipped assets before the folder is deleted, so it is not left
  // pointing at a root that is gone.
  void TearDown() override {
    Resources::SetRoot(VARNDEL_ASSET_DIR);
    std::filesystem::remove_all(root_);
  }
  // Both strings are pasted in as raw JSON. onClick is the whole field value, which lets a case
  // pass something other than a list, and extra follows the Play object, so it must start with a
  // comma.
  void Write(const std::string& name, const std::string& onClick, const std::string& extra = "") {
    std::ofstream(root_ / "templates" / (name + ".json")) << R"({"name": "Menu", "components": [
      {"type": "RectTransform"}, {"type": "Canvas"}], "children": [
      {"name": "Controller", "components": [{"type": "PlayReceiver"}]},
      {"name": "Play", "components": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "Button", "onClick": )" + onClick + R"(}]})" + extra + "]}";
  }
  // EXPECT_FALSE notes a failure but does not stop. If the load succeeds by mistake, the caller
  // still gets a string to compare and reports its own mismatch too.
  std::string LoadError(const std::string& name) {
    std::string error;
    EXPECT_FALSE(Resources::TryLoad<Template>(name, error));
    return error;
  }
  std::filesystem::path root_;
};

TEST_F(WiredCallsTest, WiredCallsRunByNameWithTheirArgumentOrTheEventValue) {
  // The argument written as 2.0 must reach the receiver as the whole number 2. The slider's call
  // has no "arg", so SetVolume gets the slider's new value instead.
  Write("Menu", R"([{"target": "Controller", "method": "OnPressPlay", "arg": 3},
                    {"target": "Controller", "method": "OnPressPlay", "arg": 2.0}])",
        R"(, {"name": "Volume", "components": [{"type": "Slider", "maxValue": 10, "value": 15,
             "onValueChanged": [{"target": "/Controller", "method": "SetVolume"}]}]})");
  auto t = Resources::Load<Template>("Menu");
  ASSERT_TRUE(t) << (log.lines().empty() ? "" : log.lines().back());
  GameObject* menu = Instantiate(*t);
  auto* receiver = menu->transform().Find("Controller")->gameObject().GetComponent<ui_test::PlayReceiver>();
  auto* button = menu->transform().Find("Play")->gameObject().GetComponent<Button>();
  auto* slider = menu->transform().Find("Volume")->gameObject().GetComponent<Slider>();
  // The rectangle is set by hand so that the click at (50, 50) falls inside the button whatever
  // the layout gives.
  button->GetComponent<RectTransform>()->SetScreenRect({0, 0, 100, 100});
  int codeClicks = 0;
  size_t wiredBeforeFirstListener = 0;
  // The count is taken on the first click only. That also matters later: the receiver is destroyed
  // before the next clicks, and the short test keeps this listener from reading it then.
  button->onClick.AddListener(this, [&] {
    if (codeClicks++ == 0) wiredBeforeFirstListener = receiver->calls.size();
  });
  Click({50, 50});
  EXPECT_EQ(codeClicks, 1);
  EXPECT_EQ(wiredBeforeFirstListener, 2u);  // wired calls run before listeners added in code
  EXPECT_FLOAT_EQ(slider->value(), 10.f);  // the authored value is clamped, silently
  slider->SetValue(4);
  // The full list also proves the clamp was silent: going from 15 to 10 on loading left no
  // "volume" entry, and only SetValue(4) did.
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"play 3", "play 2", "volume 4.000000"}));

  // The target gone: the call is skipped with one log line.
  w().DestroyImmediate(&receiver->gameObject());
  // Two clicks with two wired calls each make four skipped calls, yet one log line is expected.
  // The listener added in code still runs, which takes codeClicks from 1 to 3.
  button->OnPointerClick();
  button->OnPointerClick();
  EXPECT_EQ(log.Count("target of 'OnPressPlay' is gone"), 1);
  EXPECT_EQ(codeClicks, 3);
}

TEST_F(WiredCallsTest, ReceiverRemovedAfterLoadingIsLoggedOnce) {
  Write("Menu", R"([{"target": "Controller", "method": "OnPressPlay"}])");
  auto t = Resources::Load<Template>("Menu");
  ASSERT_TRUE(t);
  GameObject* menu = Instantiate(*t);
  GameObject& controller = menu->transform().Find("Controller")->gameObject();
  // Only the component goes and the Controller object stays, so the message is about a missing
  // method, not a missing target. The frame that follows lets the removal happen before the
  // clicks.
  w().Destroy(controller.GetComponent<ui_test::PlayReceiver>());
  Frames(1);
  auto* button = menu->transform().Find("Play")->gameObject().GetComponent<Button>();
  button->OnPointerClick();
  button->OnPointerClick();
  EXPECT_EQ(log.Count("'Controller' has no method 'OnPressPlay'"), 1);
}

TEST_F(WiredCallsTest, SceneWiringIsCheckedWhenTheSceneLoads) {
  // Takes one call object and adds the list brackets itself. Paths in a scene start with the top
  // object's name, "Menu/Controller", where the template tests write just "Controller".
  const auto writeScene = [&](const std::string& name, const std::string& call) {
    std::ofstream(root_ / "scenes" / (name + ".json")) << R"({"objects": [{"name": "Menu", "children": [
      {"name": "Controller", "components": [{"type": "PlayReceiver"}]},
      {"name": "Play", "components": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "Button", "onClick": [)" + call + "]}]}]}]}";
  };
  writeScene("Good", R"({"target": "Menu/Controller", "method": "OnPressPlay", "arg": 4})");
  writeScene("Unknown", R"({"target": "Menu/Controller", "method": "OnPressPlya"})");
  writeScene("Elsewhere", R"({"target": "Menu/Play", "method": "OnPressPlay"})");
  std::string error;
  EXPECT_TRUE(Resources::TryLoad<Scene>("Good", error)) << error;
  EXPECT_FALSE(Resources::TryLoad<Scene>("Unknown", error));
  // A method name that no type has is reported with the index of the call, [0]. In the next case
  // the name exists on PlayReceiver but not on the target, so the message gives the object's path
  // and no index.
  EXPECT_EQ(error, "scenes/Unknown.json: object 'Menu/Play' component 'Button' field 'onClick': [0] method: "
                   "no component type has a method 'OnPressPlya'");
  EXPECT_FALSE(Resources::TryLoad<Scene>("Elsewhere", error));
  EXPECT_EQ(error, "scenes/Elsewhere.json: object 'Menu/Play' component 'Button' field 'onClick': "
                   "object 'Menu/Play' has no method 'OnPressPlay'");
}

TEST_F(WiredCallsTest, BadWiringIsALoadErrorNamingTheField) {
  struct Case {
    const char* label;
    const char* onClick;
    const char* says;
  };
  // Each "says" is only the part of the message that differs, since the common prefix is checked
  // apart. The case with two calls puts a good one first, to show that later entries are checked
  // as well.
  const Case cases[] = {
      {"no such object", R"([{"target": "Nobody", "method": "OnPressPlay"}])", "no object at 'Nobody'"},
      {"no method", R"([{"target": "Controller"}])", "missing 'method'"},
      {"no target", R"([{"method": "OnPressPlay"}])", "missing 'target'"},
      {"odd key", R"([{"target": "Controller", "method": "OnPressPlay", "when": 1}])", "unknown field 'when'"},
      {"list arg", R"([{"target": "Controller", "method": "OnPressPlay", "arg": [1]}])", "arg: expected a number"},
      {"unknown type", R"([{"target": "Controller", "method": "OnPressPlay", "component": "Zz"}])",
       "unknown type 'Zz'"},
      {"not a list", R"({"target": "Controller"})", "expected a list, got"},
      {"unknown method", R"([{"target": "Controller", "method": "OnPresPlay"}])",
       "[0] method: no component type has a method 'OnPresPlay'"},
      {"method not on the target", R"([{"target": "Controller", "method": "OnPressPlay"},
                                       {"target": "Play", "method": "SetVolume"}])",
       "object 'Play' has no method 'SetVolume'"},
      {"method not on the named component", R"([{"target": "Controller", "method": "OnPressPlay", "component": "Slider"}])",
       "object 'Controller' has no Slider with a method 'OnPressPlay'"},
  };
  int n = 0;
  for (const auto& c : cases) {
    const std::string name = "Bad" + std::to_string(n++);
    Write(name, c.onClick);
    const std::string error = LoadError(name);
    // rfind with position 0 can match only at the start, so this is a "starts with" test: the
    // message must open with the file, object, component and field.
    EXPECT_EQ(error.rfind("templates/" + name + ".json: object 'Play' component 'Button' field 'onClick': ", 0), 0u)
        << c.label << ": " << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.label << ": " << error;
  }
}

TEST_F(WiredCallsTest, CallsWriteAsTheyAreAuthored) {
  UiEvent<> ev;
  // The flag before the 3 decides whether "arg" is written. A null target is still written, as
  // null, while an empty component name is left out.
  ev.persistentCalls.push_back({nullptr, "OnPressPlay", "PlayReceiver", true, 3, {}});
  ev.persistentCalls.push_back({nullptr, "SetVolume", "", false, {}, {}});
  const Json j = Codec<UiEvent<>>::Write(ev);
  EXPECT_EQ(j.dump(), R"([{"target":null,"method":"OnPressPlay","component":"PlayReceiver","arg":3},)"
                      R"({"target":null,"method":"SetVolume"}])");
}

}  // namespace
