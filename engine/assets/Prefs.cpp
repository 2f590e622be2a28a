#include "engine/assets/Prefs.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::unique_ptr<PrefsStore>& Store() {
  static std::unique_ptr<PrefsStore> store = std::make_unique<SqlitePrefsStore>(":memory:");
  return store;
}
}  // namespace

SqlitePrefsStore::SqlitePrefsStore(const std::string& file) {
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    Debug::LogError("Prefs: cannot open '" + file + "': " + (db_ ? sqlite3_errmsg(db_) : "out of memory"));
    sqlite3_close(db_);
    db_ = nullptr;
    return;
  }
  sqlite3_busy_timeout(db_, 2000);
  const char* setup =
      "PRAGMA journal_mode=WAL;"
      "PRAGMA synchronous=FULL;"
      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value);";
  char* err = nullptr;
  if (sqlite3_exec(db_, setup, nullptr, nullptr, &err) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1", -1, &get_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                              "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                         -1, &set_, nullptr) != SQLITE_OK) {
    Debug::LogError("Prefs: cannot prepare '" + file + "': " + (err ? err : sqlite3_errmsg(db_)));
    sqlite3_free(err);
    sqlite3_finalize(get_);
    sqlite3_finalize(set_);
    get_ = set_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
  }
}

SqlitePrefsStore::~SqlitePrefsStore() {
  sqlite3_finalize(get_);
  sqlite3_finalize(set_);
  sqlite3_close(db_);
}

std::optional<PrefValue> SqlitePrefsStore::Get(const std::string& key) {
  if (!db_) return std::nullopt;
  sqlite3_reset(get_);
  sqlite3_bind_text(get_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  std::optional<PrefValue> out;
  if (sqlite3_step(get_) == SQLITE_ROW) {
    switch (sqlite3_column_type(get_, 0)) {
      case SQLITE_INTEGER: out = static_cast<int>(sqlite3_column_int64(get_, 0)); break;
      case SQLITE_FLOAT: out = static_cast<float>(sqlite3_column_double(get_, 0)); break;
      case SQLITE_TEXT:
        out = std::string(reinterpret_cast<const char*>(sqlite3_column_text(get_, 0)),
                          static_cast<size_t>(sqlite3_column_bytes(get_, 0)));
        break;
      default: break;
    }
  }
  sqlite3_reset(get_);
  return out;
}

bool SqlitePrefsStore::Set(const std::string& key, const PrefValue& value) {
  if (!db_) return false;
  sqlite3_reset(set_);
  sqlite3_bind_text(set_, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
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

void SqlitePrefsStore::DeleteAll() {
  if (db_) sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr);
}

std::unique_ptr<PrefsStore> Prefs::SetStore(std::unique_ptr<PrefsStore> store) {
  std::unique_ptr<PrefsStore> previous = std::move(Store());
  Store() = store ? std::move(store) : std::make_unique<SqlitePrefsStore>(":memory:");
  return previous;
}

std::string Prefs::DefaultFile() {
  namespace fs = std::filesystem;
  fs::path dir;
  if (const char* d = std::getenv("VARNDEL_DATA_DIR"); d && *d) dir = d;
  else if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) dir = fs::path(x) / "varndel";
  else if (const char* h = std::getenv("HOME"); h && *h) dir = fs::path(h) / ".local" / "share" / "varndel";
  else dir = "varndel-data";
  return (dir / "prefs.sqlite").string();
}

void Prefs::UseDefaultFile() {
  const std::string file = DefaultFile();
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
  auto store = std::make_unique<SqlitePrefsStore>(file);
  if (!store->ok()) {
    Debug::LogWarning("Prefs: keeping preferences in memory only");
    SetStore(nullptr);
    return;
  }
  SetStore(std::move(store));
}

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
bool Prefs::HasKey(const std::string& key) { return Store()->Get(key).has_value(); }
void Prefs::DeleteKey(const std::string& key) { Store()->Delete(key); }
void Prefs::DeleteAll() { Store()->DeleteAll(); }

}  // namespace engine
