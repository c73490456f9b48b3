#pragma once
// Keeps the fields of an object that are marked as saved in the preference store, each under the
// object's key prefix, "_" and the field's key. ISaver is the interface, GameSaver the holder that
// the saved data assets own.

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/types.h"

/// The mark of a field kept between runs, with its short key: the field is stored under the owner's
/// key prefix, "_" and this key. A class's Describe hands it to Fields::Saved (or SavedArray).
class SaveableFieldAttribute {
 public:
  explicit SaveableFieldAttribute(std::string_view aKey) : Key(aKey) {}
  const std::string Key;
  operator std::string_view() const { return Key; }
};

class ISaver {
 public:
  virtual ~ISaver() = default;
  virtual void Load(const engine::TypeInfo& type, void* obj, const std::string& keyPrefix) = 0;
  virtual void Save(const engine::TypeInfo& type, const void* obj, const std::string& keyPrefix) = 0;
};

class AttributeSaver : public ISaver {
 public:
  /// Reads every marked field; a missing key leaves the field as it was (an array of text becomes
  /// empty). No flush.
  void Load(const engine::TypeInfo& type, void* obj, const std::string& keyPrefix) override;
  /// Writes every marked field, then flushes the store.
  void Save(const engine::TypeInfo& type, const void* obj, const std::string& keyPrefix) override;
};

class GameSaver {
 public:
  explicit GameSaver(std::unique_ptr<ISaver> aSaver) : _saver(std::move(aSaver)) {}
  void Save(const engine::TypeInfo& type, const void* obj, const std::string& keyPrefix) {
    _saver->Save(type, obj, keyPrefix);
  }
  void Load(const engine::TypeInfo& type, void* obj, const std::string& keyPrefix) {
    _saver->Load(type, obj, keyPrefix);
  }

 private:
  std::unique_ptr<ISaver> _saver;
};
