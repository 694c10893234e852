#include "game/data/TableCache.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>
#include <utility>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/TextCipher.h"
#include "game/data/TableRows.h"

namespace game {

namespace fs = std::filesystem;

namespace {

void StripByteOrderMark(std::string& text) {
  if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
}

// The whole file in one read, sized first; nothing when it cannot be read.
std::optional<std::string> ReadWhole(const std::string& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::string text(static_cast<size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(text.data(), size)) return std::nullopt;
  return text;
}

// Nothing when the file is no longer there.
std::optional<TableCache::Table> ReadTable(const std::string& file, const std::string& passPhrase, bool encrypted) {
  TableCache::Table table;
  std::optional<std::string> text = ReadWhole(file);
  if (!text) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return std::nullopt;
    engine::Log::Warning("Resources: cannot read " + file);
    table.why = "cannot be read";
    return table;
  }
  StripByteOrderMark(*text);
  std::string plain;
  if (encrypted) {
    std::optional<std::string> decrypted = TextCipher::Decrypt(*text, passPhrase);
    if (!decrypted) {
      table.why = "cannot be decrypted";
      return table;
    }
    plain = std::move(*decrypted);
  } else {
    plain = std::move(*text);
  }
  StripByteOrderMark(plain);
  std::string error;
  table.document = JsonNode::ParseStrict(plain, error);
  if (table.document.IsNone()) {
    // Blank text still reads as an empty value; anything else says where it went wrong.
    table.document = JsonNode::Parse(plain);
    if (table.document.IsNone()) table.why = "is not JSON (" + error + ")";
  }
  TableRows::Built built = TableRows::Of(table.document, plain);
  table.rows = std::move(built.rows);
  table.repeatedRows = std::move(built.repeated);
  return table;
}

// The key of a table in the cache: its file and how it is read.
std::string KeyOf(const std::string& file, const std::string& passPhrase, bool encrypted) {
  std::string key = file;
  key += '\n';
  key += encrypted ? passPhrase : std::string("\x01plain");
  return key;
}

}  // namespace

// A few threads that read the jobs handed over in order, each job's table kept until it is taken.
// The threads touch nothing but their jobs, so the cache stays a main-thread object. A table asked for
// that no thread has begun is read by the asker at once, rather than after every table queued before it.
class TableCache::Prefetcher {
 public:
  struct Job {
    std::string file;
    std::string passPhrase;
    bool encrypted = true;
    // Set by whoever reads the job: a reading thread, or the asker that jumps the queue.
    std::atomic<bool> claimed{false};
    std::promise<std::optional<Table>> done;
  };

  // threads: at most this many reading threads (none leaves every read to its asker).
  Prefetcher(std::vector<std::unique_ptr<Job>> jobs, size_t threads) : jobs_(std::move(jobs)) {
    for (const auto& job : jobs_) {
      waiting_.emplace(KeyOf(job->file, job->passPhrase, job->encrypted), Waiting{job.get(), job->done.get_future()});
    }
    threads = std::min(threads, jobs_.size());
    running_ = threads;
    for (size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { Run(); });
  }
  ~Prefetcher() {
    stop_ = true;
    for (std::thread& t : threads_) t.join();
  }
  Prefetcher(const Prefetcher&) = delete;
  Prefetcher& operator=(const Prefetcher&) = delete;

  // The table read for this key: read here and now when no thread has begun it (jumped is then set),
  // else waiting for its read to end; nothing when no job has the key.
  std::optional<std::optional<Table>> Take(const std::string& key, bool* jumped) {
    auto found = waiting_.find(key);
    if (found == waiting_.end()) return std::nullopt;
    Job& job = *found->second.job;
    std::optional<Table> table;
    *jumped = !job.claimed.exchange(true);
    if (*jumped) {
      table = ReadTable(job.file, job.passPhrase, job.encrypted);
    } else {
      table = found->second.done.get();
    }
    waiting_.erase(found);
    return table;
  }

 private:
  struct Waiting {
    Job* job;
    std::future<std::optional<Table>> done;
  };

  void Run() {
    for (size_t at = next_++; at < jobs_.size(); at = next_++) {
      Job& job = *jobs_[at];
      if (job.claimed.exchange(true)) continue;  // its asker read it
      // A cache going away leaves the rest unread; nobody waits for them any more.
      if (stop_) {
        job.done.set_value(std::nullopt);
        continue;
      }
      job.done.set_value(ReadTable(job.file, job.passPhrase, job.encrypted));
    }
    // The last reader gives back what the reads freed, which the main thread's heap would never reuse.
    if (--running_ == 0) engine::Application::ReturnFreeMemory();
  }

  std::vector<std::unique_ptr<Job>> jobs_;
  std::unordered_map<std::string, Waiting> waiting_;
  std::atomic<size_t> next_{0};
  std::atomic<bool> stop_{false};
  std::atomic<size_t> running_{0};
  std::vector<std::thread> threads_;
};

TableCache::TableCache() = default;
TableCache::~TableCache() = default;

void TableCache::Clear() {
  prefetch_.reset();
  tables_.clear();
  files_.clear();
  listings_.clear();
}

void TableCache::Prefetch(const std::vector<Request>& requests) {
  // Two or three threads: enough to read the start's tables while the start does its own work.
  const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
  Prefetch(requests, std::min<size_t>(cores - 1, 3));
}

void TableCache::Prefetch(const std::vector<Request>& requests, size_t threads) {
  // One batch at a time: a second one waits for the first to be taken or finished.
  if (prefetch_) return;
  std::vector<std::unique_ptr<Prefetcher::Job>> jobs;
  for (const Request& request : requests) {
    const std::string& file = FileOf(request.resource);
    if (file.empty() || tables_.count(KeyOf(file, request.passPhrase, request.encrypted))) continue;
    auto job = std::make_unique<Prefetcher::Job>();
    job->file = file;
    job->passPhrase = request.passPhrase;
    job->encrypted = request.encrypted;
    jobs.push_back(std::move(job));
  }
  if (!jobs.empty()) prefetch_ = std::make_unique<Prefetcher>(std::move(jobs), threads);
}

TableCache& TableCache::Current() { return engine::Engine::Get().Service<TableCache>(); }

std::string TableCache::ResourceOf(const std::string& folder, const std::string& fileName) {
  std::string path = folder + "/" + fileName;
  for (size_t at = path.find(".json"); at != std::string::npos; at = path.find(".json", at)) path.erase(at, 5);
  return path;
}

std::string TableCache::Listed(const std::string& dir, const std::string& resource) {
  if (dir.empty() || resource.empty() || resource.front() == '/') return {};
  // Joined as the resources join them, by text: a path object costs more than the lookup it saves.
  const std::string path = dir.back() == '/' ? dir + resource : dir + '/' + resource;
  const size_t slash = path.rfind('/');
  const std::string folder = path.substr(0, slash);
  auto listing = listings_.find(folder);
  if (listing == listings_.end()) {
    std::unordered_set<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (it->is_regular_file(ec)) names.insert(it->path().filename().string());
    }
    listing = listings_.emplace(folder, std::move(names)).first;
  }
  // The names in the order the resources look for them.
  const std::string name = path.substr(slash + 1);
  for (const char* ext : {"", ".json", ".txt"}) {
    if (listing->second.count(name + ext)) return path + ext;
  }
  return {};
}

const std::string& TableCache::FileOf(const std::string& resource) {
  // By folder too, since the resource folder may be set again while the engine runs.
  const std::string dir = engine::Resources::resourcesDir();
  std::string where = dir;
  where += '\n';
  where += resource;
  auto found = files_.find(where);
  if (found != files_.end()) {
    // A table taken away reads as missing, as before it was first read.
    std::error_code ec;
    if (fs::is_regular_file(found->second, ec)) return found->second;
    files_.erase(found);
    listings_.clear();
  }
  std::string file = Listed(dir, resource);
  // A file added since the folder was listed, or a path the listing does not cover.
  if (file.empty()) file = engine::Resources::Locate(resource);
  static const std::string kNone;
  if (file.empty()) return kNone;
  return files_.emplace(std::move(where), std::move(file)).first->second;
}

TableCache::Table* TableCache::Get(const std::string& resource, const std::string& passPhrase, bool encrypted) {
  const std::string& file = FileOf(resource);
  if (file.empty()) return nullptr;
  std::string key = KeyOf(file, passPhrase, encrypted);
  auto found = tables_.find(key);
  if (found != tables_.end()) return &found->second;
  std::optional<Table> table;
  bool jumped = false;
  if (std::optional<std::optional<Table>> ready = prefetch_ ? prefetch_->Take(key, &jumped) : std::nullopt; ready && *ready) {
    table = std::move(*ready);
    ++(jumped ? jumped_ : prefetched_);
  } else {
    table = ReadTable(file, passPhrase, encrypted);
    ++readInline_;
  }
  if (!table) {
    // Gone since its folder was listed: missing, as a look on disk now would find.
    files_.clear();
    listings_.clear();
    return nullptr;
  }
  if (loads_[resource]++ == 0) loaded_.push_back(resource);
  return &tables_.emplace(std::move(key), std::move(*table)).first->second;
}

int TableCache::Loads(const std::string& fileName) const {
  auto found = loads_.find(ResourceOf(kFolder, fileName));
  return found == loads_.end() ? 0 : found->second;
}

}  // namespace game
