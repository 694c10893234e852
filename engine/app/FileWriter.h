// Writes files on a thread of its own, one after another in the order given, so that the frame never
// waits for the disk; what a frame changed is handed over once, at the end of the frame.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

class FileWriter {
 public:
  // Makes the bytes of a file. It runs on the writer thread, so it may use only what it holds.
  using Bytes = std::function<std::string()>;

  FileWriter();
  // Tries once more what failed, waits for every write given, then ends the thread; what still did
  // not land is logged and counts as lost (LostWrites).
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
  // Queues the writes of several files of one folder as one commit (see CommitJournal): they land
  // together or not at all, even across a kill. A commit given while the last one queued for the
  // same journal still waits its turn joins it, the newer bytes of a file taking the older's place,
  // so the writer never falls further behind than one commit. A commit that fails is joined under
  // the next one of its journal (or tried again at the next frame's end), so a later commit never
  // lands without the changes of one that failed before it.
  void Commit(std::string journal, std::vector<std::pair<std::string, Bytes>> files);
  // A source hands over what it changed (by Submit) when asked: at the end of every frame and
  // before every drain. Answers an id for RemoveSource.
  int AddSource(std::function<void()> flush);
  void RemoveSource(int id);
  // Runs fn on the main thread, at the end of a frame, once every commit of the journal given so far has
  // landed on disk (at once, at the next frame's end, when none is pending). A commit that never lands
  // never runs it: what waits on a save being kept (a store purchase's confirmation) waits on.
  void AfterLanded(const std::string& journal, std::function<void()> fn);

  // Whether the sources are being asked by a drain (rather than by the end of a frame): a source
  // that keeps changes back across frames hands them over then too.
  bool Draining() const { return draining_; }
  // Asks every source, then waits until every write given has ended. A write that failed is
  // logged (once while its path keeps failing); it is tried again at the end of a later frame
  // unless a later write of its path came: at the next one, then after waits that double up to
  // about a second while the failures go on, so a full disk is not hammered every frame.
  void Drain();
  // What the end of a frame does: reports and retries the failed writes, then asks every source.
  void EndOfFrame();

  // As when the process is killed: what has not landed yet is dropped (the write under way ends first),
  // and nothing given later is written. Scripted kills only.
  void Abandon();

  // Writes given that have not ended yet.
  int Pending() const;
  // Whether a write of path was given and has not landed yet: queued, being written, or failed
  // and waiting to be tried again.
  bool Queued(const std::string& path) const;
  // Paths whose last write failed and waits to be tried again.
  std::vector<std::string> Failed() const;
  // Whether writes are failing: from the end of the frame that told a failure until every path told
  // has been written, tries in flight included.
  bool Failing() const;
  // Why the last failed write failed ("cannot write ...: No space left on device"), or "".
  std::string FailureReason() const;
  // How many files the writers of this process ended without writing.
  static int LostWrites();

 private:
  struct Entry {
    std::string path;
    Bytes make;
    std::string bytes;  // kept from a failed try, so a retry writes the same state
  };
  struct Job {
    std::string journal;  // empty for a lone file
    std::vector<Entry> entries;
    uint64_t serial = 0;
  };
  struct Failure {
    Job job;
    std::string why;
    bool retry = true;  // false for a commit, which waits in stalled_ instead
  };

  void Run();
  void Write(Job& job);
  void AskSources();
  void ReportFailures(bool retry);
  // Puts every failed write and stalled commit back in line (a lone write only while it is the
  // newest of its path).
  void RetryFailed();
  // Adds the entries of an older job whose files the newer one does not write. Under the lock.
  static void JoinUnder(Job& newer, Job&& older);
  // Puts a failed or stalled commit back in line: under a queued commit of its journal, or as
  // one of its own. Under the lock.
  void Requeue(Job&& job);
  // Runs the AfterLanded calls whose commits have landed.
  void RunLanded();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable ended_;
  std::deque<Job> queue_;
  bool busy_ = false;
  std::vector<std::string> current_;  // the paths being written while busy_
  bool stop_ = false;
  bool abandoned_ = false;
  std::vector<Failure> failures_;
  std::vector<Failure> waiting_;  // failed, reported, to be tried at the next frame's end
  std::map<std::string, Job> stalled_;  // failed commits by journal, waiting for a frame's end
  std::map<std::string, uint64_t> latest_;
  std::map<std::string, uint64_t> committed_;  // the last commit given, by journal
  std::map<std::string, uint64_t> landed_serial_;  // the newest commit landed, by journal
  struct AfterLanding {
    std::string journal;
    uint64_t serial = 0;
    std::function<void()> fn;
  };
  std::vector<AfterLanding> afterLanded_;  // main thread only
  std::set<std::string> failing_;     // paths told as failing, until a write of theirs lands
  std::vector<std::string> landed_;   // failing paths whose write has landed since, to be told
  std::string lastWhy_;
  int retryWait_ = 0;       // frames between tries while failures go on
  int retryCountdown_ = 0;  // frames left before the next try
  uint64_t serial_ = 0;
  std::thread thread_;

  std::vector<std::pair<int, std::function<void()>>> sources_;
  int nextSource_ = 1;
  bool draining_ = false;
  int hook_ = 0;
};

}  // namespace engine
