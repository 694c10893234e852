// A shared library loaded the first time one of its functions is called, so a start that never uses
// it (the PostgreSQL client without a postgresql:// back end, the mail client until mail is sent) does
// not pay for loading it and the libraries it brings.
#pragma once
#include <atomic>
#include <mutex>

namespace platform {

class LazyLibrary {
 public:
  // fileName as the dynamic loader finds it ("libpq.so.5"); nothing is loaded yet.
  explicit LazyLibrary(const char* fileName) : fileName_(fileName) {}
  LazyLibrary(const LazyLibrary&) = delete;
  LazyLibrary& operator=(const LazyLibrary&) = delete;

  // The named function, loading the library on the first call (from any thread); null when the
  // library is not installed or lacks the function, which is logged once.
  void* Function(const char* name);
  // Whether the library has been loaded.
  bool loaded() const { return handle_.load() != nullptr; }

 private:
  void Load();

  // Never unloaded: its own threads and exit handlers may still run while the process ends.
  const char* fileName_;
  std::once_flag once_;
  std::atomic<void*> handle_{nullptr};
};

}  // namespace platform

// Defines an extern "C" function of the library as a forwarder to the library's own, found on its
// first call; fallback is what the call answers when the library is not there (as a failing call of
// that function would).
#define TEASHOP_LAZY_CALL(library, ret, name, params, args, fallback)                           \
  extern "C" ret(name) params {                                                                \
    static const auto fn = reinterpret_cast<decltype(&(name))>((library).Function(#name));     \
    if (!fn) return fallback;                                                                  \
    return fn args;                                                                            \
  }
