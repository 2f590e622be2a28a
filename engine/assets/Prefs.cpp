/*
 * Keeps small values by key in a process-wide store that can be swapped, with SQLite underneath.
 * The static calls of Prefs go to the current store, an in-memory one until UseFile or SetStore
 * installs another. UseFile acts on the status that opening left behind: a good store is
 * installed, a damaged file is set aside and replaced, and one that cannot be written has its
 * readable values copied into memory. A store whose database did not open can still be called:
 * reads find nothing and writes change nothing.
 */
#include "engine/assets/Prefs.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::unique_ptr<PrefsStore>& Store() {
  // Made on first use. SetStore puts a memory store in place of null, so the calls below use the
  // pointer without a check.
  static std::unique_ptr<PrefsStore> store = std::make_unique<SqlitePrefsStore>(":memory:");
  return store;
}
}  // namespace

namespace {
// What an SQLite failure says about the file: not ours to read, or ours but not writable now.
SqlitePrefsStore::Status StatusOf(int code) {
  // The low byte is the primary result code; extended codes add detail above it.
  // SQLITE_CORRUPT_VTAB is 267, and 267 & 0xFF is 11, which is SQLITE_CORRUPT.
  switch (code & 0xFF) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return SqlitePrefsStore::Status::Damaged;
    default: return SqlitePrefsStore::Status::Unwritable;
  }
}
}  // namespace

SqlitePrefsStore::SqlitePrefsStore(const std::string& file) {
  if (const int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
      rc != SQLITE_OK) {
    status_ = StatusOf(rc);
    // SQLite can hand back a handle even when opening fails, and the message is read through it,
    // so this comes before the close.
    Debug::LogError("Prefs: cannot open '" + file + "': " + (db_ ? sqlite3_errmsg(db_) : "out of memory"));
    sqlite3_close(db_);
    db_ = nullptr;
    return;
  }
  // A call that meets another connection's lock retries for up to two seconds before it fails as
  // busy.
  sqlite3_busy_timeout(db_, 2000);
  // The value column has no declared type, so SQLite keeps integers, floats and texts as they were
  // bound. Get relies on that to tell them apart.
  const char* setup =
      "PRAGMA journal_mode=WAL;"
      "PRAGMA synchronous=FULL;"
      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value);";
  char* err = nullptr;
  // Opening does not yet read the file's content, so a file that is no database usually shows up
  // here.
  if (sqlite3_exec(db_, setup, nullptr, nullptr, &err) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1", -1, &get_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                              "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                         -1, &set_, nullptr) != SQLITE_OK) {
    status_ = StatusOf(sqlite3_extended_errcode(db_));
    Debug::LogError("Prefs: cannot prepare '" + file + "': " + (err ? err : sqlite3_errmsg(db_)));
    sqlite3_free(err);
    // Statements go before the connection, because sqlite3_close refuses while one is still open.
    // Finalizing null does nothing, so it does not matter how far the chain above got.
    sqlite3_finalize(get_);
    sqlite3_finalize(set_);
    get_ = set_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
    return;
  }
  // SQLite may open a write-protected file read-only and still report success. The store keeps its
  // handle then, so CopyInto can read the values.
  if (sqlite3_db_readonly(db_, "main") == 1) status_ = Status::Unwritable;
}

SqlitePrefsStore::~SqlitePrefsStore() {
  sqlite3_finalize(get_);
  sqlite3_finalize(set_);
  sqlite3_close(db_);
}

std::optional<PrefValue> SqlitePrefsStore::Get(const std::string& key) {
  if (!db_) return std::nullopt;
  // The statement is shared by all calls, and SQLite refuses to bind to one that was stepped and
  // not reset.
  sqlite3_reset(get_);
  sqlite3_bind_text(get_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  std::optional<PrefValue> out;
  if (sqlite3_step(get_) == SQLITE_ROW) {
    switch (sqlite3_column_type(get_, 0)) {
      case SQLITE_INTEGER: {
        // A value another program stored beyond the int range is not an int of ours: it reads
        // as missing rather than as its low bits.
        const sqlite3_int64 v = sqlite3_column_int64(get_, 0);
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
          out = static_cast<int>(v);
        else
          Debug::LogWarning("Prefs: '" + key + "' holds " + std::to_string(v) + ", beyond the int range; read as missing");
        break;
      }
      case SQLITE_FLOAT: out = static_cast<float>(sqlite3_column_double(get_, 0)); break;
      case SQLITE_TEXT:
        // The size comes from SQLite rather than from a terminator, so a text with zero bytes
        // inside stays whole.
        out = std::string(reinterpret_cast<const char*>(sqlite3_column_text(get_, 0)),
                          static_cast<size_t>(sqlite3_column_bytes(get_, 0)));
        break;
      default: break;
    }
  }
  // Ends the read, so that the idle statement does not keep a read transaction open.
  sqlite3_reset(get_);
  return out;
}

bool SqlitePrefsStore::Set(const std::string& key, const PrefValue& value) {
  if (!db_) return false;
  sqlite3_reset(set_);
  sqlite3_bind_text(set_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  // A float widens to double without loss, so the narrowing in Get returns the same number.
  // Storing under an existing key replaces both the value and its type.
  if (auto* i = std::get_if<int>(&value)) sqlite3_bind_int64(set_, 2, *i);
  else if (auto* f = std::get_if<float>(&value)) sqlite3_bind_double(set_, 2, *f);
  else {
    const auto& s = std::get<std::string>(value);
    sqlite3_bind_text(set_, 2, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  }
  const int rc = sqlite3_step(set_);
  sqlite3_reset(set_);
  if (rc != SQLITE_DONE) {
    Debug::LogError("Prefs: cannot store '" + key + "': " + sqlite3_errmsg(db_));
    return false;
  }
  return true;
}

void SqlitePrefsStore::Delete(const std::string& key) {
  if (!db_) return;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &st, nullptr);
  sqlite3_bind_text(st, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_step(st);
  sqlite3_finalize(st);
}

void SqlitePrefsStore::CopyInto(PrefsStore& target) {
  if (!db_) return;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key FROM prefs", -1, &st, nullptr) == SQLITE_OK)
    while (sqlite3_step(st) == SQLITE_ROW) {
      const std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                            static_cast<size_t>(sqlite3_column_bytes(st, 0)));
      // Get steps its own statement, so the walk over the keys is not disturbed. Values it reads
      // as missing, such as an integer beyond the int range, are left out.
      if (auto v = Get(key)) target.Set(key, *v);
    }
  sqlite3_finalize(st);
}

void SqlitePrefsStore::DeleteAll() {
  if (db_) sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr);
}

std::unique_ptr<PrefsStore> Prefs::SetStore(std::unique_ptr<PrefsStore> store) {
  // Moved out first so that the assignment does not destroy the old store; the caller owns it from
  // here.
  std::unique_ptr<PrefsStore> previous = std::move(Store());
  Store() = store ? std::move(store) : std::make_unique<SqlitePrefsStore>(":memory:");
  return previous;
}

std::string Prefs::DefaultFile() {
  namespace fs = std::filesystem;
  fs::path dir;
  // A variable that is set but empty counts as unset. This one is used as it is, while the next
  // two get subfolders: XDG_DATA_HOME=/data gives /data/varndel/prefs.sqlite. The last resort is
  // relative to the working directory.
  if (const char* d = std::getenv("VARNDEL_DATA_DIR"); d && *d) dir = d;
  else if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) dir = fs::path(x) / "varndel";
  else if (const char* h = std::getenv("HOME"); h && *h) dir = fs::path(h) / ".local" / "share" / "varndel";
  else dir = "varndel-data";
  return (dir / "prefs.sqlite").string();
}

std::string Prefs::UseFile(const std::string& file) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(fs::path(file).parent_path(), ec);
  auto store = std::make_unique<SqlitePrefsStore>(file);
  std::string note;
  if (store->status() == SqlitePrefsStore::Status::Damaged) {
    // Keep what was there for whoever wants to look at it, beside the old name, and start afresh.
    std::string kept = file + ".damaged";
    // Takes the first free name, so earlier copies are not overwritten: .damaged, then .damaged-1,
    // then .damaged-2.
    for (int n = 1; fs::exists(kept, ec); ++n) kept = file + ".damaged-" + std::to_string(n);
    store.reset();
    fs::rename(file, kept, ec);
    // SQLite finds these by the main file's name, so left behind they could be taken for the fresh
    // database's own log.
    for (const char* side : {"-wal", "-shm"}) fs::remove(file + side, ec);
    note = "Prefs: '" + file + "' is not a readable store; it was kept as '" + kept + "' and a fresh one started";
    store = std::make_unique<SqlitePrefsStore>(file);
  }
  if (store->status() == SqlitePrefsStore::Status::Ok) {
    SetStore(std::move(store));
    return note;
  }
  // Read-only, locked or not openable: leave the file alone, play on what it holds, and say that
  // this session's progress will be lost.
  auto memory = std::make_unique<SqlitePrefsStore>(":memory:");
  // Copies nothing when the database did not open; the session then starts without values.
  store->CopyInto(*memory);
  SetStore(std::move(memory));
  return (note.empty() ? "" : note + "; ") + "Prefs: cannot write '" + file +
         "'; progress made in this session will not be kept";
}

void Prefs::UseDefaultFile() {
  if (const std::string note = UseFile(DefaultFile()); !note.empty()) Debug::LogWarning(note);
}

// The stored type must match exactly, here and in the two getters below: after SetInt("volume",
// 1), GetFloat("volume", 0.5f) returns 0.5.
int Prefs::GetInt(const std::string& key, int defaultValue) {
  auto v = Store()->Get(key);
  if (v) {
    if (auto* i = std::get_if<int>(&*v)) return *i;
  }
  return defaultValue;
}

float Prefs::GetFloat(const std::string& key, float defaultValue) {
  auto v = Store()->Get(key);
  if (v) {
    if (auto* f = std::get_if<float>(&*v)) return *f;
  }
  return defaultValue;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
  auto v = Store()->Get(key);
  if (v) {
    if (auto* s = std::get_if<std::string>(&*v)) return *s;
  }
  return defaultValue;
}

void Prefs::SetInt(const std::string& key, int value) { Store()->Set(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { Store()->Set(key, value); }
void Prefs::SetString(const std::string& key, const std::string& value) { Store()->Set(key, value); }
// Goes through Get, so a value that reads as missing counts as no key.
bool Prefs::HasKey(const std::string& key) { return Store()->Get(key).has_value(); }
void Prefs::DeleteKey(const std::string& key) { Store()->Delete(key); }
void Prefs::DeleteAll() { Store()->DeleteAll(); }

}  // namespace engine
