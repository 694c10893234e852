// A file's bytes in memory, read-only: mapped where the system can (the pages read ahead in the
// background, so touching them later waits on no disk), else read whole. Empty when it cannot be read.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class MappedFile {
 public:
  MappedFile() = default;
  explicit MappedFile(const std::string& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  const unsigned char* data() const { return data_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

 private:
  const unsigned char* data_ = nullptr;
  size_t size_ = 0;
  bool mapped_ = false;
  std::vector<unsigned char> read_;  // when the file could not be mapped
};

}  // namespace engine
