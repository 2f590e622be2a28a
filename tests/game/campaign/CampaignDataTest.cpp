// The campaign table, its lock and star rules, and the location record's completion and its
// once-only analytics event.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/Prefs.h"
#include "engine/platform/DesktopAnalytics.h"
#include "engine/platform/Services.h"
#include "game/GameTypes.h"
#include "game/battle/BoolPrefs.h"
#include "game/campaign/CampaignData.h"
#include "game/services/AnalyticsLog.h"
#include "game/services/PrivacyPolicy.h"
#include "support/GameTest.h"
#include "support/TypesRegistration.h"

using namespace game;

namespace {

// Checks the campaign table and the progress kept for it. Progress is stored as integer
// preferences under keys built from zone and location, a zone's stars are its completed locations,
// and locks follow from those stars, so the tests complete locations and ask again. The fixture
// loads the table and puts in an analytics service whose sent events can be counted.
testing_support::TypesRegistration reg{engine::RegisterEngineTypes, RegisterGameTypes};

struct CampaignDataTest : testing_support::GameTest {
  CampaignDataTest() {
    CampaignData::Init();
    auto stand_in = std::make_unique<engine::DesktopAnalytics>();
    // The raw pointer is taken before ownership moves to the services; it stays usable until the
    // destructor resets them.
    analytics = stand_in.get();
    engine::Services::SetAnalytics(std::move(stand_in));
    // Stored before the analytics log starts. The test that wipes the preferences has to write it
    // again before it expects another event.
    engine::Prefs::SetInt(PrivacyPolicy::AgreedStartPolicyKey, 1);  // the player has given consent
    AnalyticsLog::Init();
  }
  ~CampaignDataTest() override {
    engine::Services::Reset();
  }
  // Marks the location whether or not it is open, so tests can complete locked ones. The analytics
  // event is a separate call.
  static void Complete(int zone, int location) { CampaignData::GetLocation(zone, location)->SetCompleted(true); }
  /// Keys of every open location, in table order.
  static std::vector<std::string> OpenLocations() {
    std::vector<std::string> open;
    for (int z = 0; z < 4; ++z)
      for (int l = 0; l < CampaignData::GetLocationsCount(z); ++l)
        if (!CampaignData::IsLocationLocked(z, l)) open.push_back(CampaignData::GetLocation(z, l)->key);
    return open;
  }
  int SentCount(const std::string& name) const {
    int n = 0;
    for (const auto& e : analytics->sent()) n += e == name;
    return n;
  }
  engine::DesktopAnalytics* analytics = nullptr;
};

TEST_F(CampaignDataTest, TableHoldsTwentySevenLocationsInFourNamedZones) {
  EXPECT_EQ(CampaignData::zoneNames,
            (std::vector<std::string>{"Northumbria", "The Levant", "Alpha Centauri", "Hell"}));
  const int counts[] = {7, 7, 6, 7};
  int total = 0;
  std::set<std::string> keys;
  for (int z = 0; z < 4; ++z) {
    // Stops the test on a wrong count, since the inner loop dereferences as many locations as the
    // expected count says.
    ASSERT_EQ(CampaignData::GetLocationsCount(z), counts[z]) << "zone " << z;
    for (int l = 0; l < counts[z]; ++l) {
      const auto loc = CampaignData::GetLocation(z, l);
      // The stored progress is filed under this key, as in 0_0COMPLETE, so changing its form would
      // orphan progress already saved.
      EXPECT_EQ(loc->key, std::to_string(z) + "_" + std::to_string(l));
      keys.insert(loc->key);
      ++total;
    }
  }
  EXPECT_EQ(total, 27);
  // The total alone would miss a key used twice; the set counts distinct keys.
  EXPECT_EQ(keys.size(), 27u);

  struct Row {
    int zone, location;
    const char* mission;
    int bg, playerCastle, enemyCastle, stars, kinds, gold;
    bool actions;
    int levelParam;
  };
  // Sample rows from the four zones. The 2 stars of 1_3 and the 0 of 1_1 are the same rules that
  // the lock test plays through.
  for (const Row& r : {Row{0, 0, "Destroy the Obrisal Dynasty", 0, 0, 0, 0, 2, 500, false, 100},
                       Row{1, 3, "Vanquish the Pheadora Dynasty", 15, 0, 15, 2, 6, 300, true, 100},
                       Row{1, 1, "Obliterate the Daequca Dynasty", 21, 4, 10, 0, 6, 300, false, 100},
                       Row{2, 5, "Obliterate the Aslopotish Empire", 33, 0, 29, 4, 10, 100, false, 100},
                       Row{3, 4, "The Xeyeagary Kingdom must fall!", 39, 0, 30, 3, 9, 200, false, 400}}) {
    const auto loc = CampaignData::GetLocation(r.zone, r.location);
    SCOPED_TRACE(loc->key);
    EXPECT_EQ(loc->MissionText(), r.mission);
    EXPECT_EQ(loc->BackgroundIndex(), r.bg);
    EXPECT_EQ(loc->PlayerCastleIndex(), r.playerCastle);
    EXPECT_EQ(loc->EnemyCastleIndex(), r.enemyCastle);
    EXPECT_EQ(loc->starsRequired, r.stars);
    EXPECT_EQ(loc->UnitTypesCount(), r.kinds);
    EXPECT_EQ(loc->goldParam, r.gold);
    EXPECT_EQ(loc->UnitActionsEnabled(), r.actions);
    EXPECT_EQ(loc->levelParam, r.levelParam);
  }
}

TEST_F(CampaignDataTest, SecondInitKeepsTheSharedRecords) {
  const auto before = CampaignData::GetLocation(1, 2);
  CampaignData::Init();
  // Compares addresses, not contents: records handed out before a second Init must remain the ones
  // in the table.
  EXPECT_EQ(CampaignData::GetLocation(1, 2).get(), before.get());
}

TEST_F(CampaignDataTest, StarsOpenLocationsOfTheirZoneAndFiveOpenTheNextZone) {
  EXPECT_EQ(OpenLocations(), (std::vector<std::string>{"0_0"}));
  Complete(0, 0);
  // The first star opens two more locations at once.
  EXPECT_EQ(OpenLocations(), (std::vector<std::string>{"0_0", "0_1", "0_2"}));

  // Any five of zone 0 open the next zone; 0_0 stays counted with the later four.
  Complete(0, 3);
  Complete(0, 4);
  Complete(0, 6);
  // Completed so far are 0_0, 0_3, 0_4 and 0_6: four stars, one short of the five that open zone
  // 1.
  EXPECT_EQ(CampaignData::GetZoneStars(0), 4);
  EXPECT_TRUE(CampaignData::IsZoneLocked(1));
  Complete(0, 5);
  EXPECT_FALSE(CampaignData::IsZoneLocked(1));
  // Zone 0's five stars do nothing for zone 2.
  EXPECT_TRUE(CampaignData::IsZoneLocked(2));
  EXPECT_EQ(OpenLocations(), (std::vector<std::string>{"0_0", "0_1", "0_2", "0_3", "0_4", "0_5", "0_6", "1_0",
                                                       "1_1", "1_2"}));
  // With this, zone 1 has one star and 1_3 needs two; 1_0 then brings the second. The five stars
  // of zone 0 do not count towards it.
  Complete(1, 2);
  EXPECT_TRUE(CampaignData::IsLocationLocked(1, 3)) << "one star of two";
  Complete(1, 0);
  EXPECT_FALSE(CampaignData::IsLocationLocked(1, 3));
  EXPECT_FALSE(CampaignData::IsLocationLocked(1, 4));
  EXPECT_TRUE(CampaignData::IsLocationLocked(1, 5));
}

TEST_F(CampaignDataTest, ZoneStarsCountTheWholeZone) {
  for (int z = 0; z < 4; ++z) EXPECT_EQ(CampaignData::GetZoneStars(z), 0);
  int all = 0;
  for (int z = 0; z < 4; ++z) {
    for (int l = 0; l < CampaignData::GetLocationsCount(z); ++l) Complete(z, l);
    EXPECT_EQ(CampaignData::GetZoneStars(z), CampaignData::GetLocationsCount(z));
    all += CampaignData::GetZoneStars(z);
  }
  EXPECT_EQ(all, 27);
  // The last location of the table, looked up under its stored key, shows that completion reaches
  // the preferences.
  EXPECT_TRUE(engine::Prefs::HasKey("3_6COMPLETE"));
}

TEST_F(CampaignDataTest, LockQueryLogsTheZoneStateEveryTime) {
  // The answers are dropped on purpose; the test is about the log lines that the queries leave
  // behind.
  CampaignData::IsLocationLocked(0, 0);
  CampaignData::IsLocationLocked(0, 0);
  CampaignData::IsLocationLocked(2, 1);
  // Two equal queries must leave two lines, so an answer that is remembered and returned without
  // logging would fail.
  EXPECT_EQ(log.Count("IsZoneLocked 0 = False"), 2);
  EXPECT_EQ(log.Count("IsZoneLocked 2 = True"), 1);
}

TEST_F(CampaignDataTest, IndexesOutsideTheTableAnswerLockedAndEmpty) {
  EXPECT_EQ(CampaignData::GetLocation(4, 0), nullptr);
  // Zone 0 has seven locations, so 6 is its last index and 7 is the first one outside.
  EXPECT_EQ(CampaignData::GetLocation(0, 7), nullptr);
  EXPECT_EQ(CampaignData::GetLocation(-1, 0), nullptr);
  EXPECT_TRUE(CampaignData::IsLocationLocked(0, 7));
  EXPECT_TRUE(CampaignData::IsLocationLocked(4, 0));
  EXPECT_EQ(CampaignData::GetLocationsCount(4), 0);
  EXPECT_EQ(CampaignData::GetZoneStars(-1), 0);
  EXPECT_EQ(CampaignData::GetStarsToUnlockZone(1), 5);
  EXPECT_EQ(CampaignData::GetStarsNeeded(7), 0);
}

TEST_F(CampaignDataTest, CompletionEventGoesOutOncePerInstallation) {
  const auto first = CampaignData::GetLocation(0, 0);
  // Stands for winning the same battle twice: the second pass finds the sent marker already stored
  // and adds no event.
  for (int win = 0; win < 2; ++win) {
    first->SetCompleted(true);
    first->LogCompleted();
  }
  EXPECT_TRUE(first->IsCompleted());
  EXPECT_EQ(engine::Prefs::GetInt("0_0COMPLETE"), 1);
  EXPECT_EQ(engine::Prefs::GetInt("LOG_COMPLETE0_0"), 1);
  EXPECT_EQ(SentCount("Completed 0_0"), 1);
  EXPECT_EQ(log.Count("LOG EVENT: Completed 0_0"), 1);

  // Deleting every stored value (the settings' development switch) starts progress over.
  Complete(0, 1);
  // This removes the sent marker along with the completion flags, so the event may go out again.
  engine::Prefs::DeleteAll();
  EXPECT_EQ(OpenLocations(), (std::vector<std::string>{"0_0"}));
  engine::Prefs::SetInt(PrivacyPolicy::AgreedStartPolicyKey, 1);  // the consent went with the rest
  first->SetCompleted(true);
  first->LogCompleted();
  EXPECT_EQ(SentCount("Completed 0_0"), 2);
}

TEST_F(CampaignDataTest, StoredBooleansOnlyCountAsTrueWhenOne) {
  // Written past the accessor to store a value it would not write: 2 is non-zero but must still
  // read as false.
  engine::Prefs::SetInt("0_2COMPLETE", 2);
  EXPECT_FALSE(CampaignData::GetLocation(0, 2)->IsCompleted());
  EXPECT_FALSE(CampaignData::IsZoneUnlockedNotificationShown(1));
  CampaignData::SetZoneUnlockedNotificationShown(1);
  EXPECT_TRUE(CampaignData::IsZoneUnlockedNotificationShown(1));
  EXPECT_EQ(engine::Prefs::GetInt("ZONE_UNLOCKED_NOTIFICATION_SHOWED1"), 1);
  // The marker is kept per zone, so the one for zone 1 says nothing about zone 2.
  EXPECT_FALSE(CampaignData::IsZoneUnlockedNotificationShown(2));
}

}  // namespace
