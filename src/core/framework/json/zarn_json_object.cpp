/*
 * Keeps the children of a JSON object in a vector for their order and maps each key to its vector
 * position in a hash index. Lookups by key go through the index, lookups by number go straight to
 * the vector, and both removal routes by key and by position meet in RemoveAt. The two containers
 * must change together: an entry's key is always in the index with that entry's current position.
 * Null nodes are refused on entry, so the text and binary writers call into children unchecked.
 */
#include "core/framework/json/zarn_json_object.h"

#include <cstdio>
#include <random>

#include "common/log/a_debug.h"
#include "core/framework/json/zarn_json_binary.h"
#include "core/framework/json/zarn_json_factory.h"
#include "engine/scene/engine.h"

namespace Zarnhold::Json {

namespace {

/// A version-4 GUID in its usual lower-case text, drawn from the run's random source so that a run
/// repeats itself (outside a run, from the system's).
std::string NewGuidText() {
  uint32_t words[4];
  if (engine::Engine* e = engine::Engine::CurrentOrNull()) {
    for (uint32_t& w : words) w = e->GetRandom().NextUInt();
  } else {
    std::random_device device;
    for (uint32_t& w : words) w = device();
  }
  uint8_t b[16];
  // Takes each word lowest byte first: byte 5 is bits 8 to 15 of words[1].
  for (int i = 0; i < 16; ++i) b[i] = static_cast<uint8_t>(words[i / 4] >> (8 * (i % 4)));
  // The high half of byte 6 becomes the version, 4, so 0xAB turns into 0x4B; the top two bits of
  // byte 8 become binary 10, the variant.
  b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40);
  b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80);
  char text[37];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
  return text;
}

}  // namespace

void ZarnJSONObject::Add(std::string_view aKey, ZarnJSONNode aItem) {
  if (aItem == nullptr) {
    ADebug::Warning("Add: none is not a node; nothing was added", "[ZarnJSON]");
    return;
  }
  std::string key = aKey.empty() ? NewGuidText() : std::string(aKey);
  // The node learns its key before it is stored, so a generated GUID also reaches it.
  aItem->SetKey(key);
  if (auto it = _index.find(key); it != _index.end()) {
    _entries[it->second].node = std::move(aItem);
    return;
  }
  // The size before the push is the new entry's position. The index copies the key here; the next
  // line moves it away.
  _index.emplace(key, _entries.size());
  _entries.push_back({std::move(key), std::move(aItem)});
}

ZarnJSONNode ZarnJSONObject::RemoveAt(size_t aPosition) {
  ZarnJSONNode removed = std::move(_entries[aPosition].node);
  // The index goes first, because it needs the key text that the vector erase destroys.
  _index.erase(_entries[aPosition].key);
  _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(aPosition));
  // Later entries have moved down by one: removing position 1 of 4 turns 2 and 3 into 1 and 2.
  // Removal therefore costs time in proportion to what follows.
  for (size_t i = aPosition; i < _entries.size(); ++i) _index[_entries[i].key] = i;
  return removed;
}

ZarnJSONNode ZarnJSONObject::Remove(std::string_view aKey) {
  auto it = _index.find(std::string(aKey));
  return it == _index.end() ? nullptr : RemoveAt(it->second);
}

ZarnJSONNode ZarnJSONObject::Remove(int aIndex) {
  if (aIndex < 0 || aIndex >= Count()) return nullptr;
  return RemoveAt(static_cast<size_t>(aIndex));
}

// Matches by pointer identity, so an equal but separate node is not found.
ZarnJSONNode ZarnJSONObject::Remove(ZarnJSONNode aItem) {
  for (size_t i = 0; i < _entries.size(); ++i)
    if (_entries[i].node == aItem) return RemoveAt(i);
  return nullptr;
}

ZarnJSONNode ZarnJSONObject::Item(std::string_view aKey) {
  auto it = _index.find(std::string(aKey));
  if (it != _index.end()) return _entries[it->second].node;
  // A failed lookup stores nothing here. The placeholder shares ownership of this object, which
  // must itself be held by a shared_ptr for shared_from_this to work.
  return std::make_shared<ZarnJSONFactory>(shared_from_this(), std::string(aKey));
}

ZarnJSONNode ZarnJSONObject::Item(int aIndex) {
  if (aIndex < 0 || aIndex >= Count()) return std::make_shared<ZarnJSONFactory>(shared_from_this(), std::nullopt);
  return _entries[static_cast<size_t>(aIndex)].node;
}

void ZarnJSONObject::SetItem(int aIndex, ZarnJSONNode aItem) {
  if (aIndex < 0 || aIndex >= Count()) {
    Add(std::move(aItem));
  } else if (aItem == nullptr) {
    ADebug::Warning("SetItem: none is not a node; nothing was replaced", "[ZarnJSON]");
  } else {
    Entry& e = _entries[static_cast<size_t>(aIndex)];
    // The entry keeps its key and position, so the index needs no update.
    aItem->SetKey(e.key);
    e.node = std::move(aItem);
  }
}

std::vector<ZarnJSONNode> ZarnJSONObject::Children() const {
  std::vector<ZarnJSONNode> out;
  out.reserve(_entries.size());
  for (const Entry& e : _entries) out.push_back(e.node);
  return out;
}

std::shared_ptr<ZarnJSONObject> ZarnJSONObject::AsObject() {
  return std::static_pointer_cast<ZarnJSONObject>(shared_from_this());
}

std::string ZarnJSONObject::ToString() const {
  std::string s = "{ ";
  for (size_t i = 0; i < _entries.size(); ++i) {
    if (i > 0) s += ", ";
    s += "\"" + Escape(_entries[i].key) + "\": " + _entries[i].node->ToString();
  }
  return s + " }";
}

std::string ZarnJSONObject::Export(std::string_view aPrefix) const {
  std::string inner = std::string(aPrefix) + "   ";
  std::string s = "{";
  for (size_t i = 0; i < _entries.size(); ++i) {
    if (i > 0) s += ", ";
    s += "\n" + inner + "\"" + Escape(_entries[i].key) + "\": " + _entries[i].node->Export(inner);
  }
  return s + "\n" + std::string(aPrefix) + "}";
}

void ZarnJSONObject::Serialize(ZarnJSONBinaryWriter& aWriter) const {
  aWriter.WriteTag(ZarnJSONBinaryTag::Object);
  // The count goes ahead of the key and child pairs, since no end mark follows them.
  aWriter.WriteInt32(Count());
  for (const Entry& e : _entries) {
    aWriter.WriteString(e.key);
    e.node->Serialize(aWriter);
  }
}

}  // namespace Zarnhold::Json
