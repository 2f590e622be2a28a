// The preference store: typed values, defaults, and a crash in the middle of writing.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include "engine/assets/Prefs.h"

using namespace engine;

namespace {

// Tests the preference store through the static Prefs calls and through SqlitePrefsStore opened
// directly on a file. Prefs works on one store shared by the whole program, so tests that switch
// it with UseFile end with SetStore(nullptr). The file tests harm or alter the database from
// outside, by killing a writer, inserting rows with plain SQLite or writing garbage, and then
// check what a reopened store gives back.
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
  // NAME is read again to show that the odd key left the other entries alone.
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
  // The child writes until it is killed, so it never returns into the test program's own code.
  if (child == 0) {
    close(pipeFd[0]);
    SqlitePrefsStore store(file);
    const std::string filler(512, 'x');
    for (int i = 1;; ++i) {
      // The counter is stored before its number goes into the pipe. A kill between the two leaves
      // the file one ahead of the last report, hence the upper bound of committed + 1.
      store.Set("counter", i);
      store.Set("blob" + std::to_string(i % 50), filler + std::to_string(i));
      // Report only what has been committed.
      if (write(pipeFd[1], &i, sizeof i) != sizeof i) _exit(1);
    }
  }
  // While the parent held a write end too, the read loop after the kill would never see the end of
  // the pipe and would hang.
  close(pipeFd[1]);
  int committed = 0, v = 0;
  while (committed < 300 && read(pipeFd[0], &v, sizeof v) == sizeof v) committed = v;
  // SIGKILL cannot be caught, so the child gets no chance to finish or close anything.
  kill(child, SIGKILL);
  int status = 0;
  // Waits until the writer is gone. The pipe is then drained for reports sent after the first loop
  // stopped, since the bounds below need the very last one.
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

namespace {

// Owns a folder for one test. The destructor also runs when a failing ASSERT leaves the test
// early.
struct TempDir {
  std::filesystem::path path;
  explicit TempDir(const std::string& name)
      : path(std::filesystem::temp_directory_path() / (name + std::to_string(getpid()))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
};

TEST(PrefsTest, IntegersBeyondTheIntRangeReadAsMissing) {
  TempDir dir("varndel-prefs-range-");
  const std::string file = (dir.path / "prefs.sqlite").string();
  {
    // Creates the file and the table the INSERT below needs. The inner scope destroys the store
    // before plain SQLite opens the same file.
    SqlitePrefsStore store(file);
    ASSERT_TRUE(store.Set("seed", 0));
  }
  // Another program (or a damaged copy) stores 64-bit values; none may wrap into a small int.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // 1099511627777 is 2^40 + 1, which cut to 32 bits would read as 1. The others are the largest
  // int and the first values beyond either end.
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO prefs VALUES ('big', 1099511627777), ('top', 2147483647), "
                         "('over', 2147483648), ('low', -2147483649)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  Prefs::UseFile(file);
  EXPECT_EQ(Prefs::GetInt("big", -7), -7);
  EXPECT_EQ(Prefs::GetInt("over", -7), -7);
  EXPECT_EQ(Prefs::GetInt("low", -7), -7);
  EXPECT_EQ(Prefs::GetInt("top", -7), 2147483647);
  // Takes the store out of use before TempDir removes its folder.
  Prefs::SetStore(nullptr);
}

TEST(PrefsTest, ADamagedStoreIsKeptAsideAndAFreshOneStarted) {
  TempDir dir("varndel-prefs-damaged-");
  const std::string file = (dir.path / "prefs.sqlite").string();
  const std::string garbage = "this was never a preference store, " + std::string(4096, '#');
  std::fstream(file, std::ios::out | std::ios::binary) << garbage;
  // Occupies the first name for a damaged copy, so the new one has to go to ".damaged-1".
  std::fstream(file + ".damaged", std::ios::out) << "an older damaged copy stays as it was";

  const std::string note = Prefs::UseFile(file);
  EXPECT_NE(note.find("kept as '" + file + ".damaged-1'"), std::string::npos) << note;
  EXPECT_EQ(note.find("will not be kept"), std::string::npos) << note;
  Prefs::SetInt("LEVEL", 4);
  EXPECT_EQ(Prefs::GetInt("LEVEL"), 4);
  Prefs::SetStore(nullptr);

  std::ifstream kept(file + ".damaged-1", std::ios::binary);
  // Compares the whole content: the damaged file must be set aside byte for byte.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);
  SqlitePrefsStore fresh(file);
  ASSERT_EQ(fresh.status(), SqlitePrefsStore::Status::Ok);
  EXPECT_EQ(std::get<int>(*fresh.Get("LEVEL")), 4) << "the fresh store is the one written";
}

}  // namespace
