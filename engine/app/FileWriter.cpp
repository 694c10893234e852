#include "engine/app/FileWriter.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include "engine/app/CommitJournal.h"
#include "engine/app/SafeFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::atomic<int> g_lostWrites{0};
// About a second at 60 frames a second.
constexpr int kMaxRetryWait = 64;

}  // namespace

FileWriter::FileWriter() {
  // Last in the frame, after every system and routine that may have changed a file.
  if (Engine* engine = Engine::TryGet()) hook_ = engine->AddHook(FramePhase::EndOfFrame, [this] { EndOfFrame(); });
}

FileWriter::~FileWriter() {
  if (hook_ != 0) {
    if (Engine* engine = Engine::TryGet()) engine->RemoveHook(hook_);
  }
  // The disk may have room again by now: what failed gets one last try.
  ReportFailures(false);
  RetryFailed();
  {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return queue_.empty() && !busy_; });
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
  ReportFailures(false);
  std::set<std::string> lost;
  for (const Failure& f : waiting_) {
    for (const Entry& e : f.job.entries) lost.insert(e.path);
  }
  for (const auto& [journal, job] : stalled_) {
    for (const Entry& e : job.entries) lost.insert(e.path);
  }
  for (const std::string& path : lost) Log::Error("FileWriter: " + path + " was not written: " + lastWhy_);
  g_lostWrites += static_cast<int>(lost.size());
}

int FileWriter::LostWrites() { return g_lostWrites; }

FileWriter& FileWriter::Get() { return Engine::Get().Service<FileWriter>(); }

void FileWriter::DrainRunning() {
  if (Engine::TryGet()) Get().Drain();
}

void FileWriter::Submit(std::string path, Bytes make) {
  {
    std::lock_guard lock(mutex_);
    if (abandoned_) return;
    Job job{{}, {Entry{std::move(path), std::move(make), {}}}, ++serial_};
    const std::string& target = job.entries.front().path;
    latest_[target] = job.serial;
    // A write of the same file still waiting would be overwritten at once: the new state takes its
    // place, so a writer behind the frames never falls further behind than one write a file.
    auto waiting = std::find_if(queue_.begin(), queue_.end(), [&target](const Job& j) {
      return j.journal.empty() && j.entries.front().path == target;
    });
    if (waiting != queue_.end()) {
      *waiting = std::move(job);
    } else {
      queue_.push_back(std::move(job));
    }
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void FileWriter::Commit(std::string journal, std::vector<std::pair<std::string, Bytes>> files) {
  if (files.empty()) return;
  {
    std::lock_guard lock(mutex_);
    if (abandoned_) return;
    Job job{std::move(journal), {}, ++serial_};
    committed_[job.journal] = job.serial;
    for (auto& [path, make] : files) {
      latest_[path] = job.serial;
      job.entries.push_back(Entry{std::move(path), std::move(make), {}});
    }
    // What failed before this commit goes with it, or this one would land without it; while the
    // tries pause, the stalled commit takes the newer bytes and waits on.
    if (auto stalled = stalled_.find(job.journal); stalled != stalled_.end()) {
      JoinUnder(job, std::move(stalled->second));
      if (retryCountdown_ > 0) {
        stalled->second = std::move(job);
        return;
      }
      stalled_.erase(stalled);
    }
    if (!queue_.empty() && queue_.back().journal == job.journal) {
      JoinUnder(job, std::move(queue_.back()));
      queue_.back() = std::move(job);
    } else {
      queue_.push_back(std::move(job));
    }
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void FileWriter::JoinUnder(Job& newer, Job&& older) {
  for (Entry& e : older.entries) {
    const bool rewritten = std::any_of(newer.entries.begin(), newer.entries.end(),
                                       [&e](const Entry& n) { return n.path == e.path; });
    if (!rewritten) newer.entries.push_back(std::move(e));
  }
}

void FileWriter::Requeue(Job&& job) {
  auto later = std::find_if(queue_.begin(), queue_.end(), [&job](const Job& j) { return j.journal == job.journal; });
  if (later != queue_.end()) {
    JoinUnder(*later, std::move(job));
  } else {
    queue_.push_front(std::move(job));
  }
}

int FileWriter::AddSource(std::function<void()> flush) {
  sources_.emplace_back(nextSource_, std::move(flush));
  return nextSource_++;
}

void FileWriter::RemoveSource(int id) {
  std::erase_if(sources_, [id](const auto& s) { return s.first == id; });
}

void FileWriter::AskSources() {
  // A source may go while another is asked; ask the ones there were.
  const auto sources = sources_;
  for (const auto& [id, flush] : sources) {
    try {
      flush();
    } catch (const std::exception& ex) {
      Log::Error(std::string("FileWriter: a source could not hand over its files: ") + ex.what());
    }
  }
}

void FileWriter::Drain() {
  draining_ = true;
  AskSources();
  draining_ = false;
  {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return queue_.empty() && !busy_; });
  }
  ReportFailures(false);
}

void FileWriter::EndOfFrame() {
  ReportFailures(true);
  AskSources();
  RunLanded();
}

void FileWriter::AfterLanded(const std::string& journal, std::function<void()> fn) {
  if (!fn) return;
  uint64_t serial = 0;
  {
    std::lock_guard lock(mutex_);
    if (auto it = committed_.find(journal); it != committed_.end()) serial = it->second;
  }
  afterLanded_.push_back({journal, serial, std::move(fn)});
}

void FileWriter::RunLanded() {
  if (afterLanded_.empty()) return;
  std::vector<std::function<void()>> ready;
  {
    std::lock_guard lock(mutex_);
    // Commits of one journal land in order (a failed one goes under the next), so the newest landed
    // stands for every one before it.
    std::erase_if(afterLanded_, [&](AfterLanding& a) {
      auto it = landed_serial_.find(a.journal);
      const uint64_t landed = it == landed_serial_.end() ? 0 : it->second;
      if (a.serial > landed) return false;
      ready.push_back(std::move(a.fn));
      return true;
    });
  }
  for (auto& fn : ready) {
    try {
      fn();
    } catch (const std::exception& ex) {
      Log::Error(std::string("FileWriter: what waited on a landed commit failed: ") + ex.what());
    }
  }
}

void FileWriter::ReportFailures(bool retry) {
  std::vector<Failure> fresh;
  std::vector<std::string> landed;
  std::vector<std::pair<std::string, std::string>> told;
  {
    std::lock_guard lock(mutex_);
    fresh.swap(failures_);
    landed.swap(landed_);
    for (const Failure& f : fresh) {
      for (const Entry& e : f.job.entries) {
        if (failing_.insert(e.path).second) told.emplace_back(e.path, f.why);
      }
    }
  }
  // The log is the main thread's, so failures are told here rather than on the writer thread; a
  // path that goes on failing is told once.
  for (const std::string& path : landed) Log::Info("FileWriter: " + path + " written again");
  for (const auto& [path, why] : told) {
    Log::Error("FileWriter: " + path + " could not be written (" + why + "); trying again until it is");
  }
  for (Failure& f : fresh) {
    if (f.retry) waiting_.push_back(std::move(f));
  }
  if (!retry) return;
  bool waiting = !waiting_.empty();
  bool failing = false;
  {
    std::lock_guard lock(mutex_);
    waiting = waiting || !stalled_.empty();
    failing = !failing_.empty();
  }
  // The pause grows only while the same writes keep failing, a try in flight included.
  if (!failing) {
    retryWait_ = 0;
    retryCountdown_ = 0;
  }
  if (!waiting) return;
  if (retryCountdown_ > 0) {
    --retryCountdown_;
    return;
  }
  retryWait_ = retryWait_ == 0 ? 1 : std::min(retryWait_ * 2, kMaxRetryWait);
  retryCountdown_ = retryWait_;
  RetryFailed();
}

void FileWriter::RetryFailed() {
  bool requeued = false;
  {
    std::lock_guard lock(mutex_);
    for (auto& [journal, job] : stalled_) Requeue(std::move(job));
    requeued = !stalled_.empty();
    stalled_.clear();
  }
  if (requeued) wake_.notify_one();
  std::vector<Failure> again;
  again.swap(waiting_);
  for (Failure& f : again) {
    Entry& e = f.job.entries.front();
    bool newest = false;
    {
      std::lock_guard lock(mutex_);
      newest = latest_[e.path] == f.job.serial;
    }
    // A later write of the same path holds a newer state; the old one must not land after it.
    if (!newest) continue;
    if (e.make) {
      Submit(e.path, std::move(e.make));
    } else {
      std::string bytes = std::move(e.bytes);
      Submit(e.path, [bytes = std::move(bytes)] { return bytes; });
    }
  }
}

void FileWriter::Abandon() {
  std::unique_lock lock(mutex_);
  abandoned_ = true;
  const auto drop = [this] {
    queue_.clear();
    stalled_.clear();
    failures_.clear();
    waiting_.clear();
    afterLanded_.clear();
  };
  drop();
  ended_.wait(lock, [this] { return !busy_; });
  // The write under way may have failed meanwhile and kept itself for a retry: a killed process keeps
  // nothing of it either, so it is no write this process lost at its end.
  drop();
}

int FileWriter::Pending() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(queue_.size()) + (busy_ ? 1 : 0);
}

bool FileWriter::Queued(const std::string& path) const {
  const std::vector<std::string> failed = Failed();
  if (std::find(failed.begin(), failed.end(), path) != failed.end()) return true;
  std::lock_guard lock(mutex_);
  if (busy_ && std::find(current_.begin(), current_.end(), path) != current_.end()) return true;
  return std::any_of(queue_.begin(), queue_.end(), [&path](const Job& j) {
    return std::any_of(j.entries.begin(), j.entries.end(), [&path](const Entry& e) { return e.path == path; });
  });
}

bool FileWriter::Failing() const {
  std::lock_guard lock(mutex_);
  return !failing_.empty();
}

std::string FileWriter::FailureReason() const {
  std::lock_guard lock(mutex_);
  return lastWhy_;
}

std::vector<std::string> FileWriter::Failed() const {
  std::vector<std::string> paths;
  for (const Failure& f : waiting_) paths.push_back(f.job.entries.front().path);
  std::lock_guard lock(mutex_);
  for (const Failure& f : failures_) {
    if (f.retry) paths.push_back(f.job.entries.front().path);
  }
  for (const auto& [journal, job] : stalled_) {
    for (const Entry& e : job.entries) paths.push_back(e.path);
  }
  return paths;
}

void FileWriter::Write(Job& job) {
  for (Entry& e : job.entries) {
    if (!e.make) continue;
    e.bytes = e.make();
    e.make = nullptr;
  }
  if (job.journal.empty()) {
    SafeFile::WriteAtomic(job.entries.front().path, job.entries.front().bytes);
    return;
  }
  std::vector<CommitJournal::File> files;
  files.reserve(job.entries.size());
  for (const Entry& e : job.entries) files.emplace_back(e.path, e.bytes);
  CommitJournal::Commit(job.journal, files);
}

void FileWriter::Run() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
      if (queue_.empty()) return;
      job = std::move(queue_.front());
      queue_.pop_front();
      busy_ = true;
      current_.clear();
      for (const Entry& e : job.entries) current_.push_back(e.path);
    }
    std::string why;
    try {
      Write(job);
    } catch (const std::exception& ex) {
      why = ex.what();
    } catch (...) {
      why = "unknown error";
    }
    {
      std::lock_guard lock(mutex_);
      if (why.empty()) {
        if (!job.journal.empty()) {
          uint64_t& landed = landed_serial_[job.journal];
          landed = std::max(landed, job.serial);
        }
        for (const Entry& e : job.entries) {
          if (failing_.erase(e.path) > 0) landed_.push_back(e.path);
        }
      } else {
        lastWhy_ = why;
        if (job.journal.empty()) {
          failures_.push_back({std::move(job), std::move(why), true});
        } else {
          // Told like any failure; the commit itself goes under the next one of its journal, or
          // waits for the frame's end when there is none.
          Job told{job.journal, {}, job.serial};
          for (const Entry& e : job.entries) told.entries.push_back(Entry{e.path, {}, {}});
          failures_.push_back({std::move(told), std::move(why), false});
          auto later = std::find_if(queue_.begin(), queue_.end(), [&job](const Job& j) { return j.journal == job.journal; });
          if (later != queue_.end()) {
            JoinUnder(*later, std::move(job));
          } else {
            if (auto older = stalled_.find(job.journal); older != stalled_.end()) JoinUnder(job, std::move(older->second));
            const std::string journal = job.journal;
            stalled_[journal] = std::move(job);
          }
        }
      }
      busy_ = false;
    }
    ended_.notify_all();
  }
}

}  // namespace engine
