#include "engine/app/FileWriter.h"

#include <algorithm>
#include <exception>

#include "engine/app/SafeFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

FileWriter::FileWriter() {
  // Last in the frame, after every system and routine that may have changed a file.
  if (Engine* engine = Engine::TryGet()) hook_ = engine->AddHook(FramePhase::EndOfFrame, [this] { EndOfFrame(); });
}

FileWriter::~FileWriter() {
  if (hook_ != 0) {
    if (Engine* engine = Engine::TryGet()) engine->RemoveHook(hook_);
  }
  {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return queue_.empty() && !busy_; });
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
  for (const Failure& f : failures_) Log::Error("FileWriter: " + f.job.path + " was not written: " + f.why);
  for (const Failure& f : waiting_) Log::Error("FileWriter: " + f.job.path + " was not written: " + f.why);
}

FileWriter& FileWriter::Get() { return Engine::Get().Service<FileWriter>(); }

void FileWriter::DrainRunning() {
  if (Engine::TryGet()) Get().Drain();
}

void FileWriter::Submit(std::string path, Bytes make) {
  {
    std::lock_guard lock(mutex_);
    Job job{std::move(path), std::move(make), {}, ++serial_};
    latest_[job.path] = job.serial;
    // A write of the same file still waiting would be overwritten at once: the new state takes its
    // place, so a writer behind the frames never falls further behind than one write a file.
    auto waiting = std::find_if(queue_.begin(), queue_.end(), [&job](const Job& j) { return j.path == job.path; });
    if (waiting != queue_.end()) {
      *waiting = std::move(job);
    } else {
      queue_.push_back(std::move(job));
    }
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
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
  AskSources();
  {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return queue_.empty() && !busy_; });
  }
  ReportFailures(false);
}

void FileWriter::EndOfFrame() {
  ReportFailures(true);
  AskSources();
}

void FileWriter::ReportFailures(bool retry) {
  std::vector<Failure> fresh;
  {
    std::lock_guard lock(mutex_);
    fresh.swap(failures_);
  }
  // The log is the main thread's, so failures are told here rather than on the writer thread.
  for (Failure& f : fresh) {
    Log::Error("FileWriter: " + f.job.path + " could not be written (" + f.why + "); trying again next frame");
    waiting_.push_back(std::move(f));
  }
  if (!retry) return;
  std::vector<Failure> again;
  again.swap(waiting_);
  for (Failure& f : again) {
    bool newest = false;
    {
      std::lock_guard lock(mutex_);
      newest = latest_[f.job.path] == f.job.serial;
    }
    // A later write of the same path holds a newer state; the old one must not land after it.
    if (!newest) continue;
    Job job = std::move(f.job);
    if (job.make) {
      Submit(job.path, std::move(job.make));
    } else {
      std::string bytes = std::move(job.bytes);
      Submit(job.path, [bytes = std::move(bytes)] { return bytes; });
    }
  }
}

int FileWriter::Pending() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(queue_.size()) + (busy_ ? 1 : 0);
}

bool FileWriter::Queued(const std::string& path) const {
  const std::vector<std::string> failed = Failed();
  if (std::find(failed.begin(), failed.end(), path) != failed.end()) return true;
  std::lock_guard lock(mutex_);
  if (busy_ && current_ == path) return true;
  return std::any_of(queue_.begin(), queue_.end(), [&path](const Job& j) { return j.path == path; });
}

std::vector<std::string> FileWriter::Failed() const {
  std::vector<std::string> paths;
  for (const Failure& f : waiting_) paths.push_back(f.job.path);
  std::lock_guard lock(mutex_);
  for (const Failure& f : failures_) paths.push_back(f.job.path);
  return paths;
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
      current_ = job.path;
    }
    std::string why;
    try {
      if (job.make) {
        job.bytes = job.make();
        job.make = nullptr;
      }
      SafeFile::WriteAtomic(job.path, job.bytes);
    } catch (const std::exception& ex) {
      why = ex.what();
    } catch (...) {
      why = "unknown error";
    }
    {
      std::lock_guard lock(mutex_);
      if (!why.empty()) failures_.push_back({std::move(job), std::move(why)});
      busy_ = false;
    }
    ended_.notify_all();
  }
}

}  // namespace engine
