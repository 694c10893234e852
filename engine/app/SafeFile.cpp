/*
 * Puts bytes on disk by way of a temporary file: WriteThenReplace fills it through WriteAndFlush,
 * then Replace renames it over the target. WriteAtomic flushes before the rename and
 * WriteReplacing does not, while WriteFlushed writes straight to the path given. Before a file is
 * opened or renamed onto, ClearWay has MoveAside take away a folder standing there. Failures reach
 * the caller as std::runtime_error with the system's reason.
 */
#include "engine/app/SafeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

std::string Failure(const char* what, const std::string& path, int error) {
  return std::string(what) + " " + path + ": " + std::strerror(error);
}

// yyyyMMddHHmmss of the local time; without an engine, of the system's clock.
std::string Stamp() {
  const auto c = DeviceClock::CivilOf(Engine::TryGet() ? Engine::TryGet()->clock().Local() : DeviceClock().Local());
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02u%02u%02d%02d%02d", c.year, c.month, c.day, c.hour, c.minute, c.second);
  return buf;
}

}  // namespace

std::string SafeFile::TempPathOf(const std::string& path) { return path + ".tmp"; }

namespace {

// Set from the main thread, asked on the writer's.
std::mutex g_madeFailureLock;
std::shared_ptr<const std::function<int(const std::string&)>> g_madeFailure;

int MadeFailure(const std::string& path) {
  std::shared_ptr<const std::function<int(const std::string&)>> fail;
  {
    std::lock_guard lock(g_madeFailureLock);
    // The copied pointer keeps the function alive once the lock is let go, so it runs outside the
    // lock and SetMadeFailure may swap it meanwhile.
    fail = g_madeFailure;
  }
  return fail ? (*fail)(path) : 0;
}

// A folder (or anything else that is no file) where a file of ours goes would stop every write to it for
// good: it is kept aside as an unreadable file is, and the write goes on.
void ClearWay(const std::string& path) {
  std::error_code ec;
  // symlink_status looks at the link itself, so a link is left in place, even one that leads to a
  // folder.
  const fs::file_status st = fs::symlink_status(path, ec);
  if (ec || !fs::exists(st) || fs::is_regular_file(st) || fs::is_symlink(st)) return;
  const std::string aside = SafeFile::MoveAside(path);
  Log::Warning("SafeFile: " + path + " was no file; kept as " + fs::path(aside).filename().string());
}

// Errors name the file the caller meant, which for a temporary file is its target.
void WriteAndFlush(const std::string& path, std::string_view bytes, const std::string& named, bool flush = true) {
  // The check gets the path really written, so WriteAtomic of "x" asks about "x.tmp" while the
  // message names "x".
  if (const int made = MadeFailure(path)) throw std::runtime_error(Failure("cannot write", named, made));
  ClearWay(path);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error(Failure("cannot write", named, errno));
  const auto fail = [&](const char* what, int error) {
    ::unlink(path.c_str());
    throw std::runtime_error(Failure(what, named, error));
  };
  size_t done = 0;
  // write may take fewer bytes than asked: with 10 to write and 4 taken, done is 4 and the next
  // call sends the last 6. After EINTR the same bytes are tried again.
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Kept before close, which may set errno itself.
      const int error = errno;
      ::close(fd);
      fail("cannot write", error);
    }
    done += static_cast<size_t>(n);
  }
  if (flush && ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    fail("cannot flush", error);
  }
  // close can report an error that write did not, so the file is removed then too.
  if (::close(fd) != 0) fail("cannot flush", errno);
}

}  // namespace

void SafeFile::WriteFlushed(const std::string& path, std::string_view bytes) { WriteAndFlush(path, bytes, path); }

void SafeFile::Replace(const std::string& from, const std::string& to) {
  // rename cannot put a file over a folder, so one at the target has to go first.
  ClearWay(to);
  if (::rename(from.c_str(), to.c_str()) != 0) throw std::runtime_error(Failure("cannot replace", to, errno));
}

void SafeFile::SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw std::runtime_error(Failure("cannot open", folder, errno));
  // Some file systems cannot flush a folder; the renames have still happened.
  const int rc = ::fsync(fd);
  // Saved before close for the same reason as in WriteAndFlush.
  const int error = errno;
  ::close(fd);
  if (rc != 0 && error != EINVAL && error != EROFS) throw std::runtime_error(Failure("cannot flush", folder, error));
}

namespace {

void WriteThenReplace(const std::string& path, std::string_view bytes, bool flush) {
  const std::string temp = SafeFile::TempPathOf(path);
  // Stays outside the try: WriteAndFlush removes the temporary file itself when a write or flush
  // fails, so the catch has only a failed Replace to tidy up after.
  WriteAndFlush(temp, bytes, path, flush);
  try {
    SafeFile::Replace(temp, path);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
}

}  // namespace

void SafeFile::WriteReplacing(const std::string& path, std::string_view bytes) { WriteThenReplace(path, bytes, false); }

void SafeFile::WriteAtomic(const std::string& path, std::string_view bytes) { WriteThenReplace(path, bytes, true); }

void SafeFile::SetMadeFailure(std::function<int(const std::string& path)> fail) {
  std::lock_guard lock(g_madeFailureLock);
  // An empty function is stored as null, which MadeFailure answers with 0, no failure.
  g_madeFailure = fail ? std::make_shared<const std::function<int(const std::string&)>>(std::move(fail)) : nullptr;
}

std::string SafeFile::MoveAside(const std::string& path) {
  const std::string stamp = Stamp();
  std::string aside = path + ".bad-" + stamp;
  std::error_code ec;
  // With ".bad-S" and ".bad-S-1" both taken, S being the stamp, the loop ends at ".bad-S-2". This
  // matters because rename would replace a file already kept under that name.
  for (int n = 1; fs::exists(aside, ec); ++n) aside = path + ".bad-" + stamp + "-" + std::to_string(n);
  fs::rename(path, aside, ec);
  if (ec) throw std::runtime_error("cannot move " + path + " aside: " + ec.message());
  return aside;
}

}  // namespace engine
