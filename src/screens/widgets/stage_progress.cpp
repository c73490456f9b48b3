/*
 * Lays out room markers along a bar and animates the fill towards them. Init must run first,
 * because the other calls work on the markers it creates and SetStageRoom divides the bar by their
 * number. SetStageRoom starts a fill whose completion activates the room's marker. ActivateRoom
 * and OpenRoom pass the change on to the marker itself.
 */
#include "screens/widgets/stage_progress.h"

#include "common/util/common_extensions.h"
#include "engine/base/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "screens/widgets/stage_room_point.h"

namespace Korvane::UI {

void StageProgress::Describe(engine::Fields<StageProgress>& f) {
  f.Edit("edgeOffset", &StageProgress::edgeOffset)
      .Edit("fillImage", &StageProgress::fillImage)
      .Edit("roomsContainer", &StageProgress::roomsContainer)
      .Edit("stageRoomPointTemplate", &StageProgress::stageRoomPointTemplate);
}

void StageProgress::Init(const std::vector<std::string>& rooms, const std::string& openIcon,
                         const std::string& activeIcon) {
  if (!roomsContainer) return;
  // Old markers go before new ones are made, and the list is cleared with them so that indices
  // match the new rooms.
  TransformExtensions::DestroyChildren(*roomsContainer);
  _points.clear();
  engine::RectTransform* own = engine::RectTransform::Of(Owner());
  _progressWidth = own ? own->Size().x : 0;
  // One more gap than rooms keeps markers off both ends. Width 320, offset 10 and 4 rooms give 300
  // / 5 = 60, with markers at 70, 130, 190 and 250.
  _distance = (_progressWidth - 2 * edgeOffset) / static_cast<float>(rooms.size() + 1);
  if (!stageRoomPointTemplate) return;
  for (const std::string& room : rooms) {
    engine::SceneObject& made = engine::Instantiate(*stageRoomPointTemplate, roomsContainer.Get(), false);
    engine::Ref<Vantor::StageRoomPoint> point = made.GetComponent<Vantor::StageRoomPoint>();
    // The same template serves every room, so the first failure ends the loop; the copy just made
    // is destroyed rather than left in the container.
    if (!point) {
      engine::Log::Error("The room point template `" + stageRoomPointTemplate->Name() + "` has no StageRoomPoint",
                         this);
      engine::Destroy(&made);
      return;
    }
    _points.push_back(point);
    // The new marker is already in the list, so the size is its number counted from 1.
    if (engine::RectTransform* rect = engine::RectTransform::Of(made))
      rect->SetAnchoredPosition({edgeOffset + _distance * static_cast<float>(_points.size()), 0});
    point->Init(room, openIcon, activeIcon);
  }
}

void StageProgress::UpdateProgress(float value) {
  if (fillImage) fillImage->SetFillAmount(value);
}

void StageProgress::SetStageRoom(int room, float duration) {
  // Stored as an index, and at once: ActiveRoom() changes before the fill has finished. Room 0,
  // the start of the bar, gives -1.
  _activeRoom = room - 1;
  if (!fillImage) return;
  // With 4 markers, room 2 fills the bar to 2 / 5 = 0.4.
  float target = room == 0 ? 0.0f : static_cast<float>(room) / static_cast<float>(_points.size() + 1);
  engine::Ref<StageProgress> self(this);
  engine::UiTweens::FillAmount(*fillImage, target, duration).SetEase(engine::Ease::Linear).OnComplete([self, room] {
    if (self) self->ActivateRoom(room);
  });
}

void StageProgress::ActivateRoom(int room) {
  // Room 0 becomes -1 and is ignored, so a fill back to the start activates no marker.
  int index = room - 1;
  if (index >= 0 && index < static_cast<int>(_points.size()) && _points[static_cast<size_t>(index)])
    _points[static_cast<size_t>(index)]->Activate();
}

// Counts from 0, unlike ActivateRoom: OpenRoom(1) and ActivateRoom(2) reach the same marker.
void StageProgress::OpenRoom(int room) {
  if (room >= 0 && room < static_cast<int>(_points.size()) && _points[static_cast<size_t>(room)])
    _points[static_cast<size_t>(room)]->Open();
}

}  // namespace Korvane::UI
