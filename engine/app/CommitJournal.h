// Makes the writes of several files in one folder land together: a kill at any moment leaves either
// all of the old files or, once the next start has rolled the commit forward, all of the new ones.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class CommitJournal {
 public:
  // A file of the commit: its path (in the journal's folder) and its whole new contents.
  using File = std::pair<std::string, std::string>;

  // Writes every file's bytes to its temporary file and flushes them, then the journal naming them
  // (itself written whole or not at all), then renames each into place and removes the journal.
  // Throws saying why: a failure before the journal lands leaves every old file as it was (and no
  // temporary file); one after it leaves the journal, which RollForward finishes. One file alone
  // needs no journal, since its rename is already all or nothing.
  static void Commit(const std::string& journal, const std::vector<File>& files);

  struct Recovery {
    bool found = false;                  // a journal was there
    std::vector<std::string> finished;   // names renamed into place just now
    std::vector<std::string> refused;    // lines the journal held that name no file it may touch
    std::vector<std::string> keptAside;  // names whose temporary file was unsound, kept as "<temp>.bad-..."
    std::vector<std::string> dropped;    // names whose sound temporary file was removed with an unsound one's
    std::string problem;                 // why the journal itself could not be used, if it could not
  };
  // Whether the new contents of a file (its name and its temporary file's bytes) are whole.
  using Check = std::function<bool(const std::string& name, const std::string& bytes)>;
  // Finishes a commit a kill interrupted after its journal landed: each file it names whose
  // temporary file is still there is renamed into place (the others were renamed before the kill),
  // then the journal goes. Only plain names the caller accepts are touched, so a journal written
  // by anyone else can neither reach outside the folder nor rename a file the game does not own.
  // With a check, a temporary file that fails it is kept aside and its file stays as it is; when no
  // rename had happened yet, the commit is dropped whole (its other temporary files removed), so
  // the files stay as one old state rather than a mix of old and new.
  // Throws only when a rename, keeping aside or the removal fails, leaving the journal to be tried again.
  static Recovery RollForward(const std::string& journal, const std::function<bool(const std::string&)>& accept,
                              const Check& check = {});
};

}  // namespace engine
