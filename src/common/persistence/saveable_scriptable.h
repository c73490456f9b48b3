#pragma once
// The base of every data asset that keeps some of its fields between runs. Its saved fields (marked
// with a SaveableFieldAttribute, its short key) are loaded once per run, when the asset is created,
// and written on demand, each under the asset's name, "_" and the field's key.

#include <memory>
#include <string>

#include "common/persistence/attribute_saver.h"
#include "engine/base/event.h"
#include "engine/content/data_asset.h"

class SaveableScriptable : public engine::DataAsset {
 public:
  SaveableScriptable();

  engine::Event<> EventDataChanged;
  /// Raised by Clear: every asset loaded so far reloads its saved fields.
  static engine::Event<>& EventReload();
  static void Clear() { EventReload().Raise(); }

  /// Writes every saved field and flushes the store.
  void Save();
  void CallDataChangedEvent() { EventDataChanged.Raise(); }

  void OnLoaded() override { OnCreated(); }
  void OnEnable() override {}

 protected:
  /// The first load of the run; subclasses that set values before it call the base afterwards.
  virtual void OnCreated();
  bool Loaded() const { return _loaded; }

 private:
  void ReloadHandler();
  const engine::TypeInfo& Type() const;

  bool _loaded = false;
  GameSaver _gameSaver;
  /// The asset's name, which leads every key of its saved fields.
  std::string _keyPrefix;
};
