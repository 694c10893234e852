/*
 * Keeps builders in a map held as an engine service; instantiating looks one up by name and runs
 * it under the given parent.
 */
#include "engine/resources/Prefabs.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
struct PrefabRegistry {
  // The transparent std::less<> lets find and contains take a string_view directly.
  std::map<std::string, Prefabs::Builder, std::less<>> builders;
};
PrefabRegistry& Registry() { return Engine::Get().Service<PrefabRegistry>(); }
}  // namespace

void Prefabs::Register(std::string name, Builder builder) { Registry().builders[std::move(name)] = std::move(builder); }

GameObject* Prefabs::Instantiate(std::string_view name, Transform* parent) {
  auto& builders = Registry().builders;
  auto it = builders.find(name);
  if (it == builders.end()) {
    Log::Warning("Resources: no prefab " + std::string(name));
    return nullptr;
  }
  // Registering this same name again would replace the stored function mid-call, so a copy runs.
  Prefabs::Builder builder = it->second;  // a builder may register others while it runs
  return builder(parent);
}

bool Prefabs::IsRegistered(std::string_view name) { return Registry().builders.contains(name); }

}  // namespace engine
