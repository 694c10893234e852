#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

using json = nlohmann::json;

std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache;
  return cache;
}

Color ReadColor(const json& j, Color fallback) {
  if (j.is_null()) return fallback;
  if (j.is_string()) {
    auto c = Color::FromHex(j.get<std::string>());
    if (!c) throw std::runtime_error("bad colour '" + j.get<std::string>() + "'");
    return *c;
  }
  if (j.is_array() && j.size() >= 3) {
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.0f};
  }
  throw std::runtime_error("a colour is \"#RRGGBB(AA)\" or [r, g, b, a]");
}

// Keys are arrays: [time, x, y] (translate, scale) or [time, degrees] (rotate).
std::vector<BoneTimeline::Key> ReadKeys(const json& keys, float unit, float defaultY) {
  std::vector<BoneTimeline::Key> out;
  for (const auto& k : keys) {
    BoneTimeline::Key key;
    key.time = k.at(0).get<float>();
    key.x = k.size() > 1 ? k[1].get<float>() * unit : 0.0f;
    key.y = k.size() > 2 ? k[2].get<float>() * unit : (defaultY < 0 ? key.x : defaultY);
    out.push_back(key);
  }
  std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  return out;
}

}  // namespace

int SkeletonData::FindBoneIndex(std::string_view name) const {
  for (size_t i = 0; i < bones_.size(); ++i) {
    if (bones_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int SkeletonData::FindSlotIndex(std::string_view name) const {
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const { return FindSkinShared(name).get(); }

std::shared_ptr<const Skin> SkeletonData::FindSkinShared(std::string_view name) const {
  for (const auto& s : skins_) {
    if (s->name() == name) return s;
  }
  return nullptr;
}

const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
  for (const auto& a : animations_) {
    if (a.name == name) return &a;
  }
  return nullptr;
}

std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view text, const std::string& name, std::string* error) {
  try {
    const json doc = json::parse(text);
    auto data = std::make_shared<SkeletonData>();
    data->name_ = name;
    data->scale_ = doc.value("scale", 0.01f);
    const float unit = data->scale_;
    if (doc.contains("size")) {
      data->size_ = {doc["size"].at(0).get<float>() * unit, doc["size"].at(1).get<float>() * unit};
    }

    for (const auto& b : doc.at("bones")) {
      BoneData bone;
      bone.name = b.at("name").get<std::string>();
      if (b.contains("parent")) {
        bone.parent = data->FindBoneIndex(b["parent"].get<std::string>());
        if (bone.parent < 0) throw std::runtime_error("bone '" + bone.name + "' names a parent listed after it");
      } else if (!data->bones_.empty()) {
        bone.parent = 0;  // every bone but the first hangs from the root
      }
      bone.x = b.value("x", 0.0f) * unit;
      bone.y = b.value("y", 0.0f) * unit;
      bone.rotation = b.value("rotation", 0.0f);
      bone.scaleX = b.value("scaleX", 1.0f);
      bone.scaleY = b.value("scaleY", 1.0f);
      data->bones_.push_back(std::move(bone));
    }
    if (data->bones_.empty()) throw std::runtime_error("a skeleton needs a root bone");

    for (const auto& s : doc.value("slots", json::array())) {
      SlotData slot;
      slot.name = s.at("name").get<std::string>();
      slot.bone = data->FindBoneIndex(s.value("bone", data->bones_[0].name));
      if (slot.bone < 0) throw std::runtime_error("slot '" + slot.name + "' names an unknown bone");
      slot.attachment = s.value("attachment", "");
      slot.color = ReadColor(s.value("color", json()), Color::white());
      data->slots_.push_back(std::move(slot));
    }

    // Named first: items() of a temporary would outlive it.
    const json skins = doc.value("skins", json::object());
    const json animations = doc.value("animations", json::object());
    for (const auto& [skinName, slots] : skins.items()) {
      auto skin = std::make_shared<Skin>(skinName);
      for (const auto& [slotName, attachments] : slots.items()) {
        if (data->FindSlotIndex(slotName) < 0) {
          throw std::runtime_error("skin '" + skinName + "' names an unknown slot '" + slotName + "'");
        }
        for (const auto& [attName, a] : attachments.items()) {
          Attachment att;
          att.name = attName;
          att.sprite = a.value("sprite", attName);
          att.atlas = a.value("atlas", "");
          att.label = a.value("label", "");
          att.width = a.value("w", 0.0f) * unit;
          att.height = a.value("h", 0.0f) * unit;
          att.x = a.value("x", 0.0f) * unit;
          att.y = a.value("y", 0.0f) * unit;
          att.rotation = a.value("rotation", 0.0f);
          att.color = ReadColor(a.value("color", json()), Color::white());
          att.circle = a.value("shape", "box") == "circle";
          skin->AddAttachment(slotName, attName, std::move(att));
        }
      }
      data->skins_.push_back(std::move(skin));
    }

    for (const auto& [animName, a] : animations.items()) {
      AnimationData anim;
      anim.name = animName;
      anim.duration = a.value("duration", 0.0f);
      anim.loop = a.value("loop", false);
      for (const auto& e : a.value("events", json::array())) {
        SkeletonEvent ev;
        ev.name = e.at("name").get<std::string>();
        ev.time = e.value("time", 0.0f);
        ev.intValue = e.value("int", 0);
        ev.floatValue = e.value("float", 0.0f);
        ev.stringValue = e.value("string", "");
        anim.events.push_back(std::move(ev));
      }
      std::stable_sort(anim.events.begin(), anim.events.end(),
                       [](const SkeletonEvent& x, const SkeletonEvent& y) { return x.time < y.time; });
      const json boneKeys = a.value("bones", json::object());
      const json slotKeys = a.value("slots", json::object());
      for (const auto& [boneName, timelines] : boneKeys.items()) {
        BoneTimeline tl;
        tl.bone = data->FindBoneIndex(boneName);
        if (tl.bone < 0) throw std::runtime_error("animation '" + animName + "' keys an unknown bone '" + boneName + "'");
        tl.translate = ReadKeys(timelines.value("translate", json::array()), unit, 0.0f);
        tl.rotate = ReadKeys(timelines.value("rotate", json::array()), 1.0f, 0.0f);
        tl.scale = ReadKeys(timelines.value("scale", json::array()), 1.0f, -1.0f);
        anim.bones.push_back(std::move(tl));
      }
      for (const auto& [slotName, timelines] : slotKeys.items()) {
        SlotTimeline tl;
        tl.slot = data->FindSlotIndex(slotName);
        if (tl.slot < 0) throw std::runtime_error("animation '" + animName + "' keys an unknown slot '" + slotName + "'");
        for (const auto& k : timelines.value("attachment", json::array())) {
          tl.attachments.push_back({k.at(0).get<float>(), k.at(1).is_null() ? std::string() : k[1].get<std::string>()});
        }
        for (const auto& k : timelines.value("color", json::array())) {
          tl.colors.push_back({k.at(0).get<float>(), ReadColor(k.at(1), Color::white())});
        }
        anim.slots.push_back(std::move(tl));
      }
      data->animations_.push_back(std::move(anim));
    }
    return data;
  } catch (const std::exception& ex) {
    if (error) *error = ex.what();
    return nullptr;
  }
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& name) {
  auto& cache = Cache();
  const auto path = std::filesystem::path(Resources::resourcesDir()) / "skeletons" / (name + ".json");
  // Keyed by path, so a test that points the resources elsewhere reads its own files.
  if (auto it = cache.find(path.string()); it != cache.end()) return it->second;
  std::ifstream in(path);
  if (!in) {
    Log::Warning("Skeleton: " + name + " not found");
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto data = Parse(text.str(), name, &error);
  if (!data) {
    Log::Error("Skeleton: " + name + " is malformed: " + error);
    return nullptr;
  }
  cache.emplace(path.string(), data);
  return data;
}

void SkeletonData::ClearCache() { Cache().clear(); }

}  // namespace engine
