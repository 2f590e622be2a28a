// The campaign map on its shipped scene: the zone it opens on, locks and stars, the lock text, the
// arrows, choosing and starting a location with either button kind, the zone-unlocked notice, the
// language reload, the objectives title and the random star row.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/assets/Prefs.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Random.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/battle/GameModel.h"
#include "game/campaign/CampaignData.h"
#include "game/campaign/LocationButton.h"
#include "game/campaign/LocationButtonNew.h"
#include "game/campaign/MapScreenController.h"
#include "game/campaign/NotificationWindow.h"
#include "game/campaign/VictoryStars.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/PrivacyPolicy.h"
#include "support/GameTest.h"
#include "support/TypesRegistration.h"

using namespace engine;
using namespace game;

namespace {

// Drives the shipped map scene and compares what it shows with campaign progress kept in static
// state: CampaignData, GameModel and Prefs. A test sets progress and level first and then calls
// Open, because the map takes its zone and buttons from them when it starts. Pressing a location
// only records a choice in the controller; starting the mission copies that choice into GameModel
// for the battle. Fades, view changes and scene changes run on simulated time, so tests step the
// world before looking at their results.
testing_support::TypesRegistration reg{engine::RegisterEngineTypes, RegisterGameTypes};

struct MapScreenTest : testing_support::GameTest {
  MapScreenTest() {
    CampaignData::Init();
    // The raw pointer is taken before the move, because the unique_ptr is empty afterwards.
    // Services holds the object from then on, and the fixture only borrows it to read the sent
    // events.
    auto analytics = std::make_unique<DesktopAnalytics>();
    sent = analytics.get();
    Services::SetAnalytics(std::move(analytics));
    Prefs::SetInt(PrivacyPolicy::AgreedStartPolicyKey, 1);  // the player has given consent
    // With a language already set the map starts straight away. Without one the first map goes
    // away and a reloaded one starts some frames later, too late for Open.
    Localization::SetLanguage("EN");
  }
  ~MapScreenTest() override {
    Services::Reset();
    Localization::Reset();
  }
  // Loads the scene afresh on each call, so a controller or button pointer from an earlier call
  // must be fetched again. A failed load is only recorded, not fatal, and the result can then be
  // null.
  MapScreenController* Open() {
    EXPECT_TRUE(w().Module<SceneManager>().LoadNow(MapScreenController::kSceneName));
    Frames(2);  // the map starts, then the zone view's buttons
    return MapScreenController::Instance.Get();
  }
  // Calls add up: completing {0, 1, 2} and later {3} leaves four completed locations, each worth
  // one star.
  static void Complete(int zone, std::initializer_list<int> locations) {
    for (int l : locations) CampaignData::GetLocation(zone, l)->SetCompleted(true);
  }
  // Searches below the zone object shown now, so the same index means another button after a zone
  // change. A missing button gives null, which most callers dereference without a check.
  GameObject* Button(MapScreenController* map, int location) {
    Transform* t = map->zoneObject->transform().Find("Buttons/Location" + std::to_string(location));
    return t ? &t->gameObject() : nullptr;
  }
  int SentCount(const std::string& name) const {
    int n = 0;
    // The comparison yields 0 or 1, so this counts exact matches of the whole event name.
    for (const auto& e : sent->sent()) n += e == name;
    return n;
  }
  DesktopAnalytics* sent = nullptr;
};

TEST_F(MapScreenTest, OpensOnTheStoredZoneHeldToTheZoneTable) {
  // Levels are clamped to zones 0 to 3: -2 becomes 0, 2 stays 2 and 7 becomes 3.
  EXPECT_EQ(MapScreenController::ZoneOfLevel(-2), 0);
  EXPECT_EQ(MapScreenController::ZoneOfLevel(2), 2);
  EXPECT_EQ(MapScreenController::ZoneOfLevel(7), 3);  // an army level past the last zone
  GameModel::SetLevel(7);
  MapScreenController* map = Open();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->currentZone, 3);
  EXPECT_EQ(map->_textZoneName->text, "Hell");
  // A stored value that is not a number reads as the default level, zone 1.
  Prefs::SetString(GameModel::LEVEL, "seven");
  map = Open();
  EXPECT_EQ(map->currentZone, 1);
}

TEST_F(MapScreenTest, FirstStartShowsTheLockedLevantWithTheStarsStillMissing) {
  MapScreenController* map = Open();
  ASSERT_NE(map, nullptr);
  // No level has been stored, so the map falls back to zone 1 although zone 0 has no stars yet.
  EXPECT_EQ(map->currentZone, 1);
  EXPECT_EQ(map->_textZoneName->text, "The Levant");
  EXPECT_FALSE(map->zoneObject->transform().Find("Buttons")->gameObject().activeSelf());
  EXPECT_TRUE(map->_zoneLockedUI->activeSelf());
  EXPECT_EQ(map->_textZoneLocked->text, "Get 5 more stars in Northumbria first");
  EXPECT_EQ(map->_textCollectedStars->text, "0/7");
  Complete(0, {0, 1, 2});
  // The text is worked out from current progress without reopening the map. Zone 1 needs five
  // stars, so three completed locations leave 5 - 3 = 2.
  EXPECT_EQ(MapScreenController::ZoneLockedText(1), "Get 2 more stars in Northumbria first");
  Complete(0, {3});
  // Four stars leave one missing, which also switches the wording from "stars" to "star".
  EXPECT_EQ(MapScreenController::ZoneLockedText(1), "Get 1 more star in Northumbria first");
  EXPECT_EQ(MapScreenController::ZoneLockedText(2), "Get more stars in The Levant first");
}

TEST_F(MapScreenTest, LocationsOpenWithStarsAndCompletedOnesShowTheirStar) {
  GameModel::SetLevel(0);
  MapScreenController* map = Open();
  EXPECT_TRUE(Button(map, 0)->activeSelf());
  EXPECT_FALSE(Button(map, 1)->activeSelf());
  EXPECT_FALSE(Button(map, 6)->activeSelf());
  Complete(0, {0});
  // Progress changed while the map was open, so the scene is loaded again to set up its buttons
  // from it. One star opens locations 1 and 2 but not 3.
  map = Open();
  EXPECT_EQ(map->_textCollectedStars->text, "1/7");
  for (int l : {0, 1, 2}) EXPECT_TRUE(Button(map, l)->activeSelf()) << l;
  EXPECT_FALSE(Button(map, 3)->activeSelf());
  // A completed location swaps its mission picture for the star, while one that is merely open
  // keeps its own picture.
  EXPECT_EQ(Button(map, 0)->GetComponent<Image>()->sprite, "StarFull");
  EXPECT_EQ(Button(map, 1)->GetComponent<Image>()->sprite, "Mission0_1");
}

TEST_F(MapScreenTest, ArrowsWrapAroundBehindAShortFade) {
  GameModel::SetLevel(3);
  MapScreenController* map = Open();
  GameObject* fade = &map->_fadeToBlack->gameObject();
  EXPECT_FALSE(fade->activeSelf());
  // The zone number wraps from 3 to 0 at once, but the displayed name still belongs to the old
  // zone until the fade covers the change.
  map->OnButtonNextZone();
  EXPECT_EQ(map->currentZone, 0);
  EXPECT_TRUE(fade->activeSelf());
  EXPECT_EQ(map->_textZoneName->text, "Hell");  // the new view comes after 0.1 s
  w().RunFor(0.15f);
  EXPECT_EQ(map->_textZoneName->text, "Northumbria");
  // About 0.45 s after the press the fade object is inactive again.
  w().RunFor(0.3f);
  EXPECT_FALSE(fade->activeSelf());
  map->OnButtonPreviousZone();
  w().RunFor(0.5f);
  EXPECT_EQ(map->currentZone, 3);
  EXPECT_EQ(map->_textZoneName->text, "Hell");
}

TEST_F(MapScreenTest, StartHandsOverThePressedLocationAndItsZone) {
  // An empty scene under the battle's name lets the load succeed without bringing up a battle. The
  // cache is cleared at the end so that other tests do not find this substitute.
  Resources::Add<engine::Scene>("CastleBattle", std::make_shared<engine::Scene>());
  GameModel::SetLevel(0);
  MapScreenController* map = Open();
  ASSERT_TRUE(Button(map, 0));
  Button(map, 0)->GetComponent<LocationButton>()->OnPress();
  EXPECT_EQ(map->locationInfo, CampaignData::GetLocation(0, 0));
  EXPECT_EQ(map->_locationObjectivesUIOnMapNew->_objectivesText->text, "Destroy the Obrisal Dynasty");
  EXPECT_EQ(GameModel::enemyHouseSprite, "Mission0_0");
  map->OnButtonStartMission();
  // The hand-over is complete as soon as the start button returns, before any time passes. The
  // scene change follows later and is done by 1.05 s.
  EXPECT_EQ(GameModel::locationInfo, CampaignData::GetLocation(0, 0));
  EXPECT_EQ(GameModel::selectedLocationIndex, 0);
  EXPECT_EQ(GameModel::GetLevel(), 0);
  w().RunFor(1.05f);
  EXPECT_EQ(w().Module<SceneManager>().activeScene(), "CastleBattle");
  Resources::ClearCache();
}

TEST_F(MapScreenTest, TheOtherButtonKindHandsOverItsRecordToo) {
  // Five stars reach the threshold for zone 1, the zone this button points to.
  Complete(0, {0, 1, 2, 3, 4});
  GameModel::SetLevel(1);
  MapScreenController* map = Open();
  auto* button = w().CreateObject("Location2")->AddComponent<LocationButtonNew>();
  // Both indices are filled in before the frame in which the component starts.
  button->_zoneIndex = 1;
  button->_locationIndex = 2;
  Frames(1);
  // Arrows to zone 0 and back again first: the start must hand over the pressed location's zone.
  map->currentZone = 0;
  button->OnPress();
  map->OnButtonStartMission();
  EXPECT_EQ(GameModel::locationInfo, CampaignData::GetLocation(1, 2));
  EXPECT_EQ(GameModel::selectedLocationIndex, 2);
  // The level comes from the pressed button's zone 1, not from currentZone, which was forced to 0
  // above.
  EXPECT_EQ(GameModel::GetLevel(), 1);
}

TEST_F(MapScreenTest, AZoneChangeClosesBothPanelsAndClearsTheChoice) {
  GameModel::SetLevel(0);
  MapScreenController* map = Open();
  Button(map, 0)->GetComponent<LocationButton>()->OnPress();
  // The panel must really be open here, or the closed state checked below would not show that the
  // zone change did it.
  ASSERT_EQ(map->_locationObjectivesUIOnMapNew->_UIAnimator->currentState(), "ObjectivesUIAppear");
  map->OnButtonNextZone();
  // This runs past the 0.1 s point at which the view changes.
  w().RunFor(0.2f);
  EXPECT_EQ(map->locationInfo, nullptr);
  EXPECT_EQ(map->_locationObjectivesUIOnMapNew->_UIAnimator->currentState(), "ObjectivesUIClose");
  EXPECT_EQ(map->_locationObjectivesUIOnMap->_UIAnimator->currentState(), "ObjectivesUIClose");
  map->OnButtonStartMission();
  EXPECT_EQ(GameModel::locationInfo, nullptr);  // the battle then plays its default record
}

TEST_F(MapScreenTest, ANewlyOpenedZoneIsAnnouncedOnce) {
  Complete(0, {0, 1, 2, 3, 4});
  GameModel::SetLevel(0);
  MapScreenController* map = Open();
  EXPECT_TRUE(NotificationWindow::Instance->IsNotificationShowing());
  EXPECT_EQ(NotificationWindow::Instance->_notificationText->text, "Unlocked The Levant !");
  // The stored level was 0, yet announcing zone 1 moves both the stored level and the shown zone
  // to 1.
  EXPECT_EQ(GameModel::GetLevel(), 1);
  EXPECT_EQ(map->currentZone, 1);
  EXPECT_TRUE(CampaignData::IsZoneUnlockedNotificationShown(1));
  // With the level put back to 0 and the notice marked as shown, the second map stays on zone 0.
  GameModel::SetLevel(0);
  map = Open();
  EXPECT_FALSE(NotificationWindow::Instance->IsNotificationShowing());
  EXPECT_EQ(map->currentZone, 0);
}

TEST_F(MapScreenTest, AnotherLanguageReloadsTheMapAndTheStartUpRunsOnce) {
  Localization::Reset();  // no language yet, as on a first start
  // The scene is loaded directly because Open runs two frames, and the state after just one is
  // what matters here.
  ASSERT_TRUE(w().Module<SceneManager>().LoadNow(MapScreenController::kSceneName));
  Frames(1);
  EXPECT_EQ(MapScreenController::Instance.Get(), nullptr);
  // The map that gives way to the reload must send nothing and leave the first-launch flag set, or
  // the start-up events would be missing or doubled later.
  EXPECT_EQ(sent->sent().size(), 0u);
  EXPECT_TRUE(GameModel::IsFirstLaunch());
  Frames(2);  // the reloaded map starts in English
  EXPECT_NE(MapScreenController::Instance.Get(), nullptr);
  EXPECT_EQ(Localization::CurrentLanguage(), "EN");
  EXPECT_EQ(SentCount("First Launch!"), 1);
  EXPECT_EQ(SentCount("Loaded Map Screen"), 1);
  EXPECT_FALSE(GameModel::IsFirstLaunch());
}

TEST_F(MapScreenTest, ObjectivesTitleSizeByLength) {
  MapScreenController* map = Open();
  auto* panel = map->_locationObjectivesUIOnMapNew.Get();
  // The limit lies between 30 and 31 characters: 30 keeps size 57 and 31 drops to 48.
  auto record = std::make_shared<LocationInfo>("9_9", 0, 0, 0, 0, std::string(30, 'a'), 1, 1, false);
  panel->SetObjectives(record, 0, "Picture");
  EXPECT_EQ(panel->_objectivesText->fontSize, 57);
  EXPECT_EQ(panel->_objectiveIcon->sprite, "Picture");
  record->missionText = std::string(31, 'a');
  panel->SetObjectives(record, 0, "Picture");
  EXPECT_EQ(panel->_objectivesText->fontSize, 48);
}

TEST_F(MapScreenTest, VictoryStarsShowOneToAll) {
  for (int drawn : {0, 1}) {
    auto s = std::make_unique<ScriptedRandom>();
    // A draw of 0 shows one star and a draw of 1 shows both, so the first star is on in either
    // case.
    s->Int(drawn);
    w().SetRandom(std::move(s));
    GameObject* row = w().CreateObject("Stars");
    auto* stars = row->AddComponent<VictoryStars>();
    GameObject* a = w().CreateObject("A", &row->transform());
    GameObject* b = w().CreateObject("B", &row->transform());
    // The row gets its stars before the frame that starts the component and uses the scripted
    // draw.
    stars->_stars = {a, b};
    Frames(1);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(b->activeSelf(), drawn == 1);
  }
}

}  // namespace
