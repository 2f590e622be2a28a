// The preference store: typed values, defaults, and a crash in the middle of writing.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/Prefs.h"

using namespace engine;

namespace {

TEST(PrefsTest, TypedValuesAndDefaults) {
  EXPECT_EQ(Prefs::GetInt("LEVEL", 1), 1);
  Prefs::SetInt("LEVEL", 7);
  Prefs::SetFloat("ZOOM", 0.25f);
  Prefs::SetString("NAME", "red");
  EXPECT_EQ(Prefs::GetInt("LEVEL", 1), 7);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("ZOOM", 0.5f), 0.25f);
  EXPECT_EQ(Prefs::GetString("NAME"), "red");
  EXPECT_EQ(Prefs::GetFloat("LEVEL", 3.f), 3.f) << "a value of another type reads as the default";
  Prefs::DeleteKey("LEVEL");
  EXPECT_FALSE(Prefs::HasKey("LEVEL"));
  // Keys are data, never SQL.
  Prefs::SetInt("x'); DROP TABLE prefs; --", 1);
  EXPECT_EQ(Prefs::GetInt("x'); DROP TABLE prefs; --"), 1);
  EXPECT_EQ(Prefs::GetString("NAME"), "red");
}

TEST(PrefsTest, FileStoreSurvivesAWriterKilledMidWrite) {
  const auto dir = std::filesystem::temp_directory_path() / ("varndel-prefs-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "prefs.sqlite").string();

  int pipeFd[2];
  ASSERT_EQ(pipe(pipeFd), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFd[0]);
    SqlitePrefsStore store(file);
    const std::string filler(512, 'x');
    for (int i = 1;; ++i) {
      store.Set("counter", i);
      store.Set("blob" + std::to_string(i % 50), filler + std::to_string(i));
      // Report only what has been committed.
      if (write(pipeFd[1], &i, sizeof i) != sizeof i) _exit(1);
    }
  }
  close(pipeFd[1]);
  int committed = 0, v = 0;
  while (committed < 300 && read(pipeFd[0], &v, sizeof v) == sizeof v) committed = v;
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  while (read(pipeFd[0], &v, sizeof v) == sizeof v) committed = v;
  close(pipeFd[0]);

  SqlitePrefsStore reopened(file);
  ASSERT_TRUE(reopened.ok());
  auto counter = reopened.Get("counter");
  ASSERT_TRUE(counter.has_value());
  const int stored = std::get<int>(*counter);
  EXPECT_GE(stored, committed);
  EXPECT_LE(stored, committed + 1) << "at most the write in flight is lost or added";
  EXPECT_TRUE(reopened.Set("after", 1)) << "the store stays writable";
  std::filesystem::remove_all(dir);
}

}  // namespace
