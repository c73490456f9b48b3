#pragma once
// The view of the HUD's flying labels: one pool of labels per kind ("coin" over the money counter,
// "over_all" for the main menu's notices), filled at creation from its table and grown on demand. A
// label is free while its object is inactive. It is a plain component on a canvas of its own, made
// at start-up and kept for the run.

#include <map>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Vantor {

class FlyingLabel;

/// One kind of label: its template and how many are made in advance.
struct FlyingLabelData {
  static void Describe(engine::Fields<FlyingLabelData>& f);
  std::string labelKind;
  engine::Ref<engine::SceneObject> flyingLabelTemplate;
  int32_t initialPoolSize = 10;
};

class FlyingLabelView : public engine::Component {
 public:
  static void Describe(engine::Fields<FlyingLabelView>& f);

  std::vector<FlyingLabelData> labels;

  void ShowLabel(const std::string& labelKind, const engine::Vector3& position, const std::string& text);
  void ShowLabel(const std::string& labelKind, engine::Transform& parent, const engine::Vector3& offset,
                 const std::string& text);
  /// With a container the position is local to it, else it is a world position. A kind without a
  /// pool logs an error and shows nothing.
  void ShowLabel(engine::Transform* container, const engine::Vector3& position, const std::string& text,
                 const std::string& labelKind);

  /// The labels of a kind made so far (none for an unknown kind).
  std::vector<engine::Ref<FlyingLabel>> Pool(const std::string& labelKind) const;

 protected:
  void OnCreate() override;

 private:
  engine::Ref<FlyingLabel> Make(const FlyingLabelData& data);

  std::map<std::string, std::vector<engine::Ref<FlyingLabel>>, std::less<>> _labelsPool;
};

}  // namespace Vantor
