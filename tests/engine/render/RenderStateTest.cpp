// Rendering state: material assets by name, per-renderer instances against shared assets,
// quality level bounds and the trail's recorded path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/EngineTypes.h"
#include "engine/assets/Template.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/TrailRenderer.h"
#include "support/TypesRegistration.h"
#include "support/WorldTest.h"

using namespace engine;

// Writes small JSON assets into a temporary directory, loads them through Resources and checks the
// state that materials, renderers and settings end up with. The fixture points Resources at that
// directory before a test body runs and back at the regular assets afterwards, so a test writes
// its files before the first load that needs them. A template pulls in the materials it names, so
// their files have to be there too unless the failure is the point. The trail, quality and
// per-world tests use no files and work on the current world.
static testing_support::TypesRegistration reg{engine::RegisterRenderTypes};

namespace {

class RenderStateTest : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time apart. Tests within one
    // process reuse the same path, so TearDown has to remove it.
    root_ = std::filesystem::temp_directory_path() / ("varndel_render_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_ / "materials");
    std::filesystem::create_directories(root_ / "templates");
    Resources::SetRoot(root_);
  }
  void TearDown() override {
    Resources::SetRoot(VARNDEL_ASSET_DIR);
    std::filesystem::remove_all(root_);
  }
  // The temporary stream closes at the end of the statement, so the file is complete before a
  // following Load reads it. The subdirectory in `rel` must already exist, because an ofstream
  // creates none.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root_ / rel) << text; }
  std::filesystem::path root_;
};

TEST_F(RenderStateTest, MaterialAssetReadsEveryPropertyKind) {
  Write("materials/Grass.json", R"({"shader": "Diffuse", "color": "#ff0000", "mainTexture": "GrassTex",
      "textures": {"_BumpMap": "GrassNormal"}, "textureOffsets": {"_MainTex": [0.5, 0.25]},
      "colors": {"_EmissionColor": [0, 1, 0]}, "floats": {"_Glossiness": 0.3}})");
  auto m = Resources::Load<Material>("Grass");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->name, "Grass");
  EXPECT_EQ(m->shader, "Diffuse");
  EXPECT_EQ(m->color(), Color::Red());
  EXPECT_EQ(m->mainTexture(), "GrassTex");
  EXPECT_EQ(m->GetTexture("_BumpMap"), "GrassNormal");
  EXPECT_EQ(m->mainTextureOffset(), Vector2(0.5f, 0.25f));
  // The file sets an offset but no scale for this texture, so the scale is the default of one.
  EXPECT_EQ(m->GetTextureScale("_MainTex"), Vector2(1, 1));
  EXPECT_EQ(m->GetColor("_EmissionColor"), Color::Green());
  EXPECT_FLOAT_EQ(m->GetFloat("_Glossiness"), 0.3f);
  EXPECT_EQ(m->GetColor("_Missing"), Color::Black());
  EXPECT_TRUE(log.Contains("no colour '_Missing'"));
}

TEST_F(RenderStateTest, BadMaterialFileNamesFileAndKey) {
  Write("materials/Bad.json", R"({"colors": {"_Tint": "red"}})");
  Write("materials/Odd.json", R"({"colour": [1, 1, 1]})");
  std::string error;
  EXPECT_FALSE(Resources::TryLoad<Material>("Bad", error));
  EXPECT_NE(error.find("materials/Bad.json: colors._Tint"), std::string::npos) << error;
  EXPECT_FALSE(Resources::TryLoad<Material>("Odd", error));
  EXPECT_NE(error.find("unknown key 'colour'"), std::string::npos) << error;
}

TEST_F(RenderStateTest, InstanceChangesOneRendererOnlyAndLeavesTheAssetAlone) {
  Write("materials/Team.json", R"({"color": [0, 0, 1, 1]})");
  Write("templates/Tank.json", R"({"name": "Tank", "components": [
      {"type": "MeshRenderer", "_materials": ["Team"]}]})");
  auto tank = Resources::Load<Template>("Tank");
  ASSERT_TRUE(tank) << (log.lines().empty() ? "" : log.lines().back());
  auto* a = Instantiate(*tank)->GetComponent<MeshRenderer>();
  auto* b = Instantiate(*tank)->GetComponent<MeshRenderer>();
  auto asset = Resources::Load<Material>("Team");
  EXPECT_EQ(a->sharedMaterial(), asset);
  EXPECT_FALSE(a->HasInstance());

  // The first call to material() makes the instance. Reading sharedMaterial() above did not, which
  // is why HasInstance() was still false there.
  a->material()->SetColor(Color::Red());
  EXPECT_TRUE(a->HasInstance());
  EXPECT_EQ(a->material()->color(), Color::Red());
  EXPECT_EQ(a->material(), a->material());  // one instance, not one a call
  EXPECT_EQ(a->sharedMaterial()->color(), Color::Red());  // the renderer now draws its instance
  EXPECT_EQ(asset->color(), Color::Blue());
  EXPECT_EQ(b->sharedMaterial()->color(), Color::Blue());

  // Assigning a shared material drops the instance.
  a->SetSharedMaterial(asset);
  EXPECT_FALSE(a->HasInstance());
  EXPECT_EQ(a->sharedMaterial()->color(), Color::Blue());
}

TEST_F(RenderStateTest, TemplateNamingAMissingMaterialFailsToLoad) {
  Write("templates/Broken.json", R"({"name": "Broken", "components": [
      {"type": "MeshRenderer", "_materials": ["Nope"]}]})");
  std::string error;
  EXPECT_FALSE(Resources::TryLoad<Template>("Broken", error));
  EXPECT_NE(error.find("_materials"), std::string::npos) << error;
  EXPECT_NE(error.find("Nope"), std::string::npos) << error;
}

TEST_F(RenderStateTest, RendererWithoutMaterialsMakesADefaultInstance) {
  auto* r = w().CreateObject("R")->AddComponent<MeshRenderer>();
  EXPECT_EQ(r->sharedMaterial(), nullptr);
  EXPECT_EQ(r->materialCount(), 0);
  // Asking for the instance works even with no material to copy: the result is a white one, not
  // null.
  ASSERT_NE(r->material(), nullptr);
  EXPECT_EQ(r->material()->color(), Color::White());
}

TEST_F(RenderStateTest, QualityLevelIsClampedToTheNamedLevels) {
  auto& q = QualitySettings::Current();
  // The first element spells out std::pair so that the type of the braced list can be deduced. The
  // pairs hold the level asked for and the level expected, so -1 becomes 0 and 99 becomes 5.
  for (auto [asked, got] : {std::pair{2, 2}, {-1, 0}, {99, 5}, {5, 5}}) {
    q.SetQualityLevel(asked);
    EXPECT_EQ(q.GetQualityLevel(), got) << asked;
  }
  EXPECT_TRUE(log.Contains("level 99 is out of range 0..5"));
}

TEST_F(RenderStateTest, SettingsArePerWorld) {
  RenderSettings::Current().fog = true;
  Screen::SetResolution(0, 700);
  EXPECT_EQ(Screen::width(), 1);
  {
    // A new World becomes the current one and starts from default settings. When it goes out of
    // scope the fixture's world is current again, with its fog still on.
    World other;
    EXPECT_FALSE(RenderSettings::Current().fog);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
  }
  EXPECT_TRUE(RenderSettings::Current().fog);
}

TEST_F(RenderStateTest, TrailKeepsPointsForItsTimeInScaledTime) {
  GameObject* go = w().CreateObject("Shell");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->time = 0.1f;
  w().frameTime = 0.05f;
  for (int i = 0; i < 4; ++i) {
    go->transform().SetPosition({float(i), 0, 0});
    Frames(1);
  }
  // Points at 0.05 .. 0.20 s; those older than 0.1 s at 0.20 s are gone.
  ASSERT_EQ(trail->positionCount(), 3);
  // The object stood at x = 0 in the frame ending at 0.05 s, and that point is 0.15 s old by now.
  // The one at x = 1 is right at the 0.1 s limit and stays.
  EXPECT_EQ(trail->points().front().position, Vector3(1, 0, 0));
  go->transform().SetPosition({3.05f, 0, 0});  // closer than minVertexDistance: not recorded
  Frames(1);
  EXPECT_EQ(trail->points().back().position, Vector3(3, 0, 0));
  trail->emitting = false;
  // The newest point dates from 0.20 s and three more frames bring the clock to 0.40 s, so old
  // points still expire while nothing new is emitted.
  Frames(3);
  EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
