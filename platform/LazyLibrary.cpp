/*
 * Loads the library at most once, however many threads call in, then looks each name up in the
 * kept handle.
 */
#include "platform/LazyLibrary.h"

#include <dlfcn.h>

#include <string>

#include "engine/core/Log.h"

namespace platform {

void LazyLibrary::Load() {
  handle_ = dlopen(fileName_, RTLD_NOW | RTLD_LOCAL);
  if (handle_) return;
  const char* error = dlerror();
  engine::Log::Error(std::string("Platform: ") + fileName_ + " cannot be loaded (" + (error ? error : "not found") + ")");
}

void* LazyLibrary::Function(const char* name) {
  // A failed load also uses up the flag, so later calls return null without retrying.
  std::call_once(once_, [this] { Load(); });
  void* handle = handle_.load();
  if (!handle) return nullptr;
  void* fn = dlsym(handle, name);
  if (!fn) engine::Log::Error(std::string("Platform: ") + fileName_ + " has no " + name);
  return fn;
}

}  // namespace platform
