#pragma once
// The HUD's stage bar: a horizontal fill with one marker per room of the stage, spread evenly
// between its ends. The game's HUD carries one and keeps it hidden; the bar does what it is told
// when called.

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class SceneObject;
class Transform;
}  // namespace engine

namespace Vantor {
class StageRoomPoint;
}

namespace Korvane::UI {

class StageProgress : public engine::Component {
 public:
  static void Describe(engine::Fields<StageProgress>& f);

  /// Units kept clear at each end of the bar.
  float edgeOffset = 10;
  engine::Ref<engine::Image> fillImage;
  engine::Ref<engine::Transform> roomsContainer;
  /// Carries a StageRoomPoint.
  engine::Ref<engine::SceneObject> stageRoomPointTemplate;

  /// Rebuilds the markers, one per room sprite (each room's closed icon).
  void Init(const std::vector<std::string>& rooms, const std::string& openIcon, const std::string& activeIcon);
  void UpdateProgress(float value);
  /// Fills up to room `room` over `duration` seconds, then makes it the current room.
  void SetStageRoom(int room, float duration);
  /// The marker of room `room` (counted from 1) becomes the current one.
  void ActivateRoom(int room);
  /// Opens the marker at index `room`; an index past the markers does nothing.
  void OpenRoom(int room);

  const std::vector<engine::Ref<Vantor::StageRoomPoint>>& Points() const { return _points; }
  int ActiveRoom() const { return _activeRoom; }

 private:
  std::vector<engine::Ref<Vantor::StageRoomPoint>> _points;
  float _progressWidth = 0;
  float _distance = 0;
  int _activeRoom = 0;
};

}  // namespace Korvane::UI
