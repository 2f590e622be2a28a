// The preference store: int, float and text values by key, written through at once. The game
// keeps it in an SQLite file in the user's data folder; each test gets a fresh in-memory store.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

class PrefsStore {
 public:
  virtual ~PrefsStore() = default;
  virtual std::optional<PrefValue> Get(const std::string& key) = 0;
  /// Returns false (and logs) when the value could not be stored.
  virtual bool Set(const std::string& key, const PrefValue& value) = 0;
  virtual void Delete(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
};

/// SQLite behind the store. Every write is one committed transaction in a write-ahead log with
/// full sync, so a crash mid-write loses at most that write and never the file.
class SqlitePrefsStore final : public PrefsStore {
 public:
  /// ":memory:" for a private in-memory store.
  explicit SqlitePrefsStore(const std::string& file);
  ~SqlitePrefsStore() override;
  enum class Status {
    Ok,          ///< open for reading and writing
    Damaged,     ///< not a database, or damaged past opening
    Unwritable,  ///< read-only, locked, or the file cannot be opened at all
  };
  bool ok() const { return db_ != nullptr; }
  Status status() const { return status_; }
  /// Every value of this store into `target` (a read-only store's contents into a memory one).
  void CopyInto(PrefsStore& target);
  std::optional<PrefValue> Get(const std::string& key) override;
  bool Set(const std::string& key, const PrefValue& value) override;
  void Delete(const std::string& key) override;
  void DeleteAll() override;

 private:
  Status status_ = Status::Ok;
  ::sqlite3* db_ = nullptr;
  ::sqlite3_stmt* get_ = nullptr;
  ::sqlite3_stmt* set_ = nullptr;
};

class Prefs {
 public:
  /// Replaces the process's store; returns the previous one.
  static std::unique_ptr<PrefsStore> SetStore(std::unique_ptr<PrefsStore> store);
  /// The file the game uses: $VARNDEL_DATA_DIR, else $XDG_DATA_HOME/varndel, else
  /// ~/.local/share/varndel, with prefs.sqlite in it.
  static std::string DefaultFile();
  /// Opens `file` (creating its folder). A file that is not a store is moved aside to
  /// `file.damaged` (or `.damaged-N`) and a fresh store started; one that cannot be written is
  /// left alone and its values played on in memory. Returns what the player should be told, or "".
  static std::string UseFile(const std::string& file);
  /// UseFile on DefaultFile(), with its message as a warning line.
  static void UseDefaultFile();

  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
};

}  // namespace engine
