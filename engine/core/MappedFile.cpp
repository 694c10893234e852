/*
 * Maps a file read-only for the object's lifetime, and falls back to a stream read into a vector
 * when the file opens but cannot be mapped.
 */
#include "engine/core/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace engine {

MappedFile::MappedFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st {};
  // mmap rejects a length of zero, so an empty file goes to the read below and ends with size 0.
  if (::fstat(fd, &st) == 0 && st.st_size > 0) {
    void* p = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (p != MAP_FAILED) {
      // The kernel reads the pages in behind us; the first touch of one then finds it in memory.
      ::madvise(p, static_cast<size_t>(st.st_size), MADV_WILLNEED);
      data_ = static_cast<const unsigned char*>(p);
      size_ = static_cast<size_t>(st.st_size);
      mapped_ = true;
    }
  }
  ::close(fd);
  // The mapping stays valid after its descriptor is closed.
  if (mapped_) return;
  std::ifstream in(path, std::ios::binary);
  read_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  data_ = read_.data();
  size_ = read_.size();
}

MappedFile::~MappedFile() {
  if (mapped_) ::munmap(const_cast<unsigned char*>(data_), size_);
}

}  // namespace engine
