/*
 * Publishes a file name for the length of one writer drain.
 */
#include "game/core/SaveDrain.h"

#include "engine/app/FileWriter.h"

namespace game {

void SaveDrain::For(const std::string& fileName) {
  // Kept so a nested call restores the outer name.
  const std::string* previous = s_file;
  s_file = &fileName;
  try {
    engine::FileWriter::DrainRunning();
  } catch (...) {
    s_file = previous;
    throw;
  }
  s_file = previous;
}

}  // namespace game
