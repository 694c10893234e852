// Loads what the game asks for by path or name: text resources, sprites from the manifest, audio clips.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/Sprite.h"

namespace engine {

class SpriteAtlas;
class SpriteManifest;
class AudioClip;
class AsyncOperation;
class Texture2D;

class Resources {
 public:
  // The built content folder; the host sets it. By default the "resources" folder beside the
  // program's build folder.
  static std::string resourcesDir();
  static void setResourcesDir(std::string dir);

  // A text resource such as "Json/SaveData": the path as given, then with ".json", then ".txt".
  // Nothing (and a log line) when none exists.
  static std::optional<std::string> LoadText(std::string_view path);
  static bool Exists(std::string_view path);
  // The full file path of a resource, as LoadText would find it; empty when missing.
  static std::string Locate(std::string_view path);

  // The sprite manifest (sprites.json), read on first use, or taken from the read started ahead.
  static const SpriteManifest& Manifest();
  // Starts reading and parsing the manifest on a loader thread, so a start's first pictures find it
  // ready; a change of folder or a reload waits for that read and drops it.
  static void ReadManifestAhead();
  // True when Manifest() would answer without waiting for a read started ahead.
  static bool ManifestReady();
  // Unknown atlases give none and a log line.
  static const SpriteAtlas* GetAtlas(std::string_view atlas);
  static SpritePtr GetSprite(std::string_view atlas, std::string_view name);
  // "Tex/<Atlas>/<name>": the sprite of the atlas named by the folder; a PNG file at that path
  // when no atlas has it.
  static SpritePtr LoadSprite(std::string_view path);
  // The manifest's fallback sprite; never none.
  static SpritePtr DefaultSprite();

  // "Sound/<name>" or a bare name.
  static std::shared_ptr<const AudioClip> LoadAudioClip(std::string_view name);

  // A PNG as pixels the game can read; see Texture2D::Load.
  static std::shared_ptr<const Texture2D> LoadTexture(std::string_view path);
  // Drops loaded pictures nobody holds any more. Done at once; the game polls the operation.
  static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

  // Forgets the sprite manifest, so the next use reads sprites.json again.
  static void Reload();
};

}  // namespace engine
