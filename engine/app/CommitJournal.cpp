#include "engine/app/CommitJournal.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "engine/app/SafeFile.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

constexpr const char* kHeader = "commit 1";
constexpr const char* kFooter = "end";

std::string FolderOf(const std::string& path) { return fs::path(path).parent_path().string(); }

std::string NameOf(const std::string& path) { return fs::path(path).filename().string(); }

bool PlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

void CommitJournal::Commit(const std::string& journal, const std::vector<File>& files) {
  if (files.empty()) return;
  // A commit whose renames failed earlier is finished first: its temporary files must not be taken
  // for this commit's, nor this one's for its.
  std::error_code ec;
  if (fs::exists(journal, ec)) RollForward(journal, [](const std::string&) { return true; });
  if (files.size() == 1) {
    SafeFile::WriteAtomic(files.front().first, files.front().second);
    return;
  }
  const std::string folder = FolderOf(journal);
  std::string listing = std::string(kHeader) + "\n";
  for (const File& f : files) {
    if (FolderOf(f.first) != folder || !PlainName(NameOf(f.first))) {
      throw std::invalid_argument("commit of " + f.first + " outside the journal's folder " + folder);
    }
    listing += NameOf(f.first) + "\n";
  }
  listing += std::string(kFooter) + "\n";

  std::vector<std::string> written;
  try {
    for (const File& f : files) {
      const std::string temp = SafeFile::TempPathOf(f.first);
      SafeFile::WriteFlushed(temp, f.second);
      written.push_back(temp);
    }
    // The journal is what turns the finished temporary files into the new state: before it lands
    // a kill leaves the old files, after it the next start finishes the renames.
    SafeFile::WriteAtomic(journal, listing);
    SafeFile::SyncFolder(folder);
  } catch (...) {
    for (const std::string& temp : written) fs::remove(temp, ec);
    throw;
  }
  for (const File& f : files) SafeFile::Replace(SafeFile::TempPathOf(f.first), f.first);
  SafeFile::SyncFolder(folder);
  if (!fs::remove(journal, ec) && ec) throw std::runtime_error("cannot remove " + journal + ": " + ec.message());
}

CommitJournal::Recovery CommitJournal::RollForward(const std::string& journal,
                                                   const std::function<bool(const std::string&)>& accept,
                                                   const Check& check) {
  Recovery r;
  std::error_code ec;
  if (!fs::is_regular_file(journal, ec)) return r;
  r.found = true;
  const std::string text = ReadWhole(journal);
  std::vector<std::string> lines;
  std::istringstream split(text);
  for (std::string line; std::getline(split, line);) lines.push_back(line);
  // The journal is written whole or not at all, so one without both ends is not ours.
  if (lines.size() < 2 || lines.front() != kHeader || lines.back() != kFooter) {
    r.problem = "not a commit journal";
  } else {
    const std::string folder = FolderOf(journal);
    std::vector<std::string> named;
    std::vector<std::string> waiting;  // named files whose temporary file is still there
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
      const std::string& name = lines[i];
      if (!PlainName(name) || !accept(name)) {
        r.refused.push_back(name);
        continue;
      }
      named.push_back(name);
      const std::string temp = SafeFile::TempPathOf((fs::path(folder) / name).string());
      if (fs::is_regular_file(temp, ec)) waiting.push_back(name);  // else renamed before the kill
    }
    std::vector<std::string> sound;
    for (const std::string& name : waiting) {
      const std::string temp = SafeFile::TempPathOf((fs::path(folder) / name).string());
      if (!check || check(name, ReadWhole(temp))) {
        sound.push_back(name);
        continue;
      }
      SafeFile::MoveAside(temp);
      r.keptAside.push_back(name);
    }
    // Before the first rename every file still holds the old state: dropping the commit keeps it one.
    const bool untouched = waiting.size() == named.size();
    for (const std::string& name : sound) {
      const std::string target = (fs::path(folder) / name).string();
      if (!r.keptAside.empty() && untouched) {
        fs::remove(SafeFile::TempPathOf(target), ec);
        r.dropped.push_back(name);
        continue;
      }
      SafeFile::Replace(SafeFile::TempPathOf(target), target);
      r.finished.push_back(name);
    }
    if (!r.finished.empty()) SafeFile::SyncFolder(folder);
  }
  if (!fs::remove(journal, ec) && ec) throw std::runtime_error("cannot remove " + journal + ": " + ec.message());
  return r;
}

}  // namespace engine
