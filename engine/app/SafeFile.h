// File writes a crash cannot tear, and keeping aside a file that could not be read, so that game
// code needs no system calls of its own.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class SafeFile {
 public:
  // Writes a temporary file beside the target, flushes it to the disk, then renames it over the
  // target: a crash leaves the old file or the new one, never half of one. Throws
  // std::runtime_error saying why when the file cannot be written.
  static void WriteAtomic(const std::string& path, std::string_view bytes);
  // As WriteAtomic without flushing to the disk, so it does not wait for it: for a file that need not
  // outlive a crash, such as a probe of whether a folder takes files.
  static void WriteReplacing(const std::string& path, std::string_view bytes);
  // The temporary file WriteAtomic writes beside path; a kill before its rename leaves it behind.
  static std::string TempPathOf(const std::string& path);
  // Writes the bytes to path and flushes them to the disk (no rename); throws saying why. A file
  // that could not be written whole is removed.
  static void WriteFlushed(const std::string& path, std::string_view bytes);
  // Renames from over to; throws saying why.
  static void Replace(const std::string& from, const std::string& to);
  // Flushes a folder's entries (the renames and removals in it) to the disk; throws saying why.
  static void SyncFolder(const std::string& folder);
  // Renames the file to "<path>.bad-yyyyMMddHHmmss" (the engine clock's local time; "-1", "-2"
  // added when taken) and gives the new path. Throws when it cannot, so nothing is written over a
  // file that was not kept.
  static std::string MoveAside(const std::string& path);

  // For tests of a full disk or a read-only folder: every write of a file for whose path fail gives
  // an error number (ENOSPC, EROFS) fails with it as the system's would; an empty function ends it.
  static void SetMadeFailure(std::function<int(const std::string& path)> fail);
};

}  // namespace engine
