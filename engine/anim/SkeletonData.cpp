/*
 * Reads skeleton descriptions from JSON into data that running skeletons share, and caches them by
 * path. Load looks in the cache, then among the reads started by LoadAhead, and only then reads
 * the file itself. Parse turns names into indices as it goes, so bones are read before slots, and
 * both before the skins and animations that refer to them. The cache and the table of pending
 * reads have no lock and belong to the loading thread; a worker hands its results back through
 * promises alone.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <filesystem>
#include <chrono>
#include <fstream>
#include <future>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

using json = nlohmann::json;

// Holds only data that parsed. Load returns before the insert when a file is missing or malformed,
// so a later call tries again.
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache;
  return cache;
}

// One file read and parsed: the data, or whether the file was missing, or why it is malformed.
struct Read {
  std::shared_ptr<const SkeletonData> data;
  bool missing = false;
  std::string error;
};

// Files being read ahead on a worker, by path; taken into the cache by their first Load. Touched on the
// loading thread only: the worker only fulfils the promises.
struct AheadReads {
  std::map<std::string, std::shared_future<Read>, std::less<>> byPath;
  std::vector<std::future<void>> batches;
};
AheadReads& Ahead() {
  static AheadReads ahead;
  return ahead;
}

std::string PathOf(const std::string& name) {
  return (std::filesystem::path(Resources::resourcesDir()) / "skeletons" / (name + ".json")).string();
}

Read ReadFile(const std::string& path, const std::string& name) {
  Read read;
  std::ifstream in(path);
  // A file that cannot be opened is told apart from one that does not parse, because Load logs the
  // first as a warning and the second as an error.
  if (!in) {
    read.missing = true;
    return read;
  }
  std::stringstream text;
  text << in.rdbuf();
  read.data = SkeletonData::Parse(text.str(), name, &read.error);
  return read;
}

// Null gives the fallback, and an array of three numbers gets alpha 1. Anything else unreadable
// throws, which makes Parse reject the whole skeleton.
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
    // A key without a time throws, while missing values get defaults in the next lines.
    key.time = k.at(0).get<float>();
    key.x = k.size() > 1 ? k[1].get<float>() * unit : 0.0f;
    // A negative defaultY means y copies x. The scale key [0, 2] gives 2, 2, while the translate
    // key [0, 50] with unit 0.01 gives 0.5, 0.
    key.y = k.size() > 2 ? k[2].get<float>() * unit : (defaultY < 0 ? key.x : defaultY);
    out.push_back(key);
  }
  // Keys may be listed in any order; a stable sort keeps the file's order for keys with equal
  // times.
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

// The raw pointer outlives the temporary shared_ptr because skins_ still holds the skin; it is
// good for as long as this data is.
const Skin* SkeletonData::FindSkin(std::string_view name) const { return FindSkinShared(name).get(); }

std::shared_ptr<const Skin> SkeletonData::FindSkinShared(std::string_view name) const {
  for (const auto& s : skins_) {
    if (s->name() == name) return s;
  }
  return nullptr;
}

// Points into animations_, so the result must not be kept longer than the data.
const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
  for (const auto& a : animations_) {
    if (a.name == name) return &a;
  }
  return nullptr;
}

// All or nothing: any throw inside drops the half-built data and returns null, so callers never
// see a partly read skeleton.
std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string_view text, const std::string& name, std::string* error) {
  try {
    const json doc = json::parse(text);
    auto data = std::make_shared<SkeletonData>();
    data->name_ = name;
    data->scale_ = doc.value("scale", 0.01f);
    // Multiplies lengths only: sizes, offsets and translate keys. With the default 0.01, an x of
    // 250 becomes 2.5; rotations and scale factors are taken as written.
    const float unit = data->scale_;
    if (doc.contains("size")) {
      data->size_ = {doc["size"].at(0).get<float>() * unit, doc["size"].at(1).get<float>() * unit};
    }

    for (const auto& b : doc.at("bones")) {
      BoneData bone;
      bone.name = b.at("name").get<std::string>();
      if (b.contains("parent")) {
        // The bone itself is not in the list yet, so naming itself as parent fails too. Every
        // parent index is thus lower than its child's, which the Skeleton constructor and its
        // single update pass depend on.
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
    // Also makes bones_[0] valid as the default bone for the slots below.
    if (data->bones_.empty()) throw std::runtime_error("a skeleton needs a root bone");

    for (const auto& s : doc.value("slots", json::array())) {
      SlotData slot;
      slot.name = s.at("name").get<std::string>();
      slot.bone = data->FindBoneIndex(s.value("bone", data->bones_[0].name));
      if (slot.bone < 0) throw std::runtime_error("slot '" + slot.name + "' names an unknown bone");
      slot.attachment = s.value("attachment", "");
      // A missing colour arrives here as null and so becomes white.
      slot.color = ReadColor(s.value("color", json()), Color::white());
      data->slots_.push_back(std::move(slot));
    }

    // Named first: items() of a temporary would outlive it.
    const json skins = doc.value("skins", json::object());
    const json animations = doc.value("animations", json::object());
    for (const auto& [skinName, slots] : skins.items()) {
      auto skin = std::make_shared<Skin>(skinName);
      for (const auto& [slotName, attachments] : slots.items()) {
        // Checked once per slot entry, so a misspelt slot fails the load instead of leaving
        // attachments that no slot can show.
        if (data->FindSlotIndex(slotName) < 0) {
          throw std::runtime_error("skin '" + skinName + "' names an unknown slot '" + slotName + "'");
        }
        for (const auto& [attName, a] : attachments.items()) {
          Attachment att;
          att.name = attName;
          // Without a sprite of its own, an attachment uses its own name as the sprite name.
          att.sprite = a.value("sprite", attName);
          att.atlas = a.value("atlas", "");
          att.label = a.value("label", "");
          att.width = a.value("w", 0.0f) * unit;
          att.height = a.value("h", 0.0f) * unit;
          att.x = a.value("x", 0.0f) * unit;
          att.y = a.value("y", 0.0f) * unit;
          att.rotation = a.value("rotation", 0.0f);
          att.color = ReadColor(a.value("color", json()), Color::white());
          // Any other shape text counts as a box.
          att.circle = a.value("shape", "box") == "circle";
          skin->AddAttachment(slotName, attName, std::move(att));
        }
      }
      data->skins_.push_back(std::move(skin));
    }

    for (const auto& [animName, a] : animations.items()) {
      AnimationData anim;
      anim.name = animName;
      // Taken as written and not worked out from the keys; an animation that omits it has length
      // 0.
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
      // Events with the same time keep the order they have in the file.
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
        // The -1 asks ReadKeys to copy x into y, so a scale key with one number scales both axes
        // evenly.
        tl.scale = ReadKeys(timelines.value("scale", json::array()), 1.0f, -1.0f);
        anim.bones.push_back(std::move(tl));
      }
      for (const auto& [slotName, timelines] : slotKeys.items()) {
        SlotTimeline tl;
        tl.slot = data->FindSlotIndex(slotName);
        if (tl.slot < 0) throw std::runtime_error("animation '" + animName + "' keys an unknown slot '" + slotName + "'");
        // Slot keys stay in the file's order; unlike bone keys and events, they are not sorted
        // here.
        for (const auto& k : timelines.value("attachment", json::array())) {
          // A null is stored as the empty name, which Skeleton::SetAttachment takes as hiding the
          // slot.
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
    // The JSON library's exceptions derive from std::exception, so wrong types and absent required
    // fields end up here beside the errors thrown above.
    if (error) *error = ex.what();
    return nullptr;
  }
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& name) {
  auto& cache = Cache();
  // Keyed by path, so a test that points the resources elsewhere reads its own files.
  const std::string path = PathOf(name);
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  Read read;
  AheadReads& ahead = Ahead();
  if (auto it = ahead.byPath.find(path); it != ahead.byPath.end()) {
    // Blocks until the worker has finished this file if it is still being read.
    read = it->second.get();
    // The entry is used up whether the read worked or not, so after a failure the next Load goes
    // to the file again.
    ahead.byPath.erase(it);
  } else {
    read = ReadFile(path, name);
  }
  if (read.missing) {
    Log::Warning("Skeleton: " + name + " not found");
    return nullptr;
  }
  if (!read.data) {
    Log::Error("Skeleton: " + name + " is malformed: " + read.error);
    return nullptr;
  }
  // Successful reads of either kind enter the cache here, on the calling thread.
  cache.emplace(path, read.data);
  return read.data;
}

// Starts one worker for the whole list, which reads the files one after another. Problems with a
// file are not reported here but by the Load that later takes the result.
void SkeletonData::LoadAhead(const std::vector<std::string>& names) {
  AheadReads& ahead = Ahead();
  std::vector<std::tuple<std::string, std::string, std::shared_ptr<std::promise<Read>>>> jobs;
  for (const std::string& name : names) {
    std::string path = PathOf(name);
    // This also drops a name given twice in one call, since the first one has already been entered
    // in byPath.
    if (Cache().count(path) || ahead.byPath.count(path)) continue;
    // Held by pointer because the jobs captured in the lambda are const, while set_value needs a
    // promise it can change.
    auto promise = std::make_shared<std::promise<Read>>();
    // Entered before the worker starts, so a Load straight after this call waits for that read and
    // does not open the file a second time.
    ahead.byPath.emplace(path, promise->get_future().share());
    jobs.emplace_back(std::move(path), name, std::move(promise));
  }
  if (jobs.empty()) return;
  // A future from std::async waits in its destructor, so only finished batches are removed;
  // dropping a running one would stall the caller.
  std::erase_if(ahead.batches, [](const std::future<void>& batch) {
    return batch.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  ahead.batches.push_back(std::async(std::launch::async, [jobs = std::move(jobs)] {
    for (const auto& [path, name, promise] : jobs) promise->set_value(ReadFile(path, name));
  }));
}

void SkeletonData::ClearCache() {
  // Reads still under way are waited for, so a read of the old files never lands after the clear.
  AheadReads& ahead = Ahead();
  for (auto& batch : ahead.batches) batch.wait();
  ahead.batches.clear();
  // Results that no Load has taken are thrown away as well.
  ahead.byPath.clear();
  // Skeletons already built keep their data through their own shared_ptr; only later loads read
  // the files again.
  Cache().clear();
}

}  // namespace engine
