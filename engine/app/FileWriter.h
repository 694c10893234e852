// Writes files on a thread of its own, one after another in the order given, so that the frame never
// waits for the disk; what a frame changed is handed over once, at the end of the frame.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class FileWriter {
 public:
  // Makes the bytes of a file. It runs on the writer thread, so it may use only what it holds.
  using Bytes = std::function<std::string()>;

  FileWriter();
  // Waits for every write given, then ends the thread.
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  // The running engine's writer, made on first use.
  static FileWriter& Get();
  // Drains the running engine's writer; nothing when no engine runs.
  static void DrainRunning();

  // Queues a write of path: the bytes made on the writer thread, then written by
  // SafeFile::WriteAtomic. Writes end in the order they were given; a write of a file that still
  // waits its turn is replaced by the newer one in its place.
  void Submit(std::string path, Bytes make);
  // A source hands over what it changed (by Submit) when asked: at the end of every frame and
  // before every drain. Answers an id for RemoveSource.
  int AddSource(std::function<void()> flush);
  void RemoveSource(int id);

  // Asks every source, then waits until every write given has ended. A write that failed is
  // logged; it is tried again at the end of the next frame unless a later write of its path came.
  void Drain();
  // What the end of a frame does: reports and retries the failed writes, then asks every source.
  void EndOfFrame();

  // Writes given that have not ended yet.
  int Pending() const;
  // Whether a write of path was given and has not landed yet: queued, being written, or failed
  // and waiting to be tried again.
  bool Queued(const std::string& path) const;
  // Paths whose last write failed and waits to be tried again.
  std::vector<std::string> Failed() const;

 private:
  struct Job {
    std::string path;
    Bytes make;
    std::string bytes;  // kept from a failed try, so a retry writes the same state
    uint64_t serial = 0;
  };
  struct Failure {
    Job job;
    std::string why;
  };

  void Run();
  void AskSources();
  void ReportFailures(bool retry);

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable ended_;
  std::deque<Job> queue_;
  bool busy_ = false;
  std::string current_;  // the path being written while busy_
  bool stop_ = false;
  std::vector<Failure> failures_;
  std::vector<Failure> waiting_;  // failed, reported, to be tried at the next frame's end
  std::map<std::string, uint64_t> latest_;
  uint64_t serial_ = 0;
  std::thread thread_;

  std::vector<std::pair<int, std::function<void()>>> sources_;
  int nextSource_ = 1;
  int hook_ = 0;
};

}  // namespace engine
