// Registers the types that content names for paths and for the water that ships float on.

#include "engine/base/types.h"
#include "engine/path/bezier_path.h"
#include "engine/water/floating_object.h"
#include "engine/water/water_surface.h"

namespace engine {

void RegisterPathTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  Enums::Register<EndOfPathInstruction>({{"Loop", EndOfPathInstruction::Loop},
                                         {"Reverse", EndOfPathInstruction::Reverse},
                                         {"Stop", EndOfPathInstruction::Stop}});
  Enums::Register<BezierHandleMode>({{"Auto", BezierHandleMode::Auto}, {"Manual", BezierHandleMode::Manual}});
  Types::Register<BezierAnchor>();
  Types::Register<BezierPath, Component>();
  Types::Register<WaterWave>();
  Types::Register<WaterSurface, Component>();
  Types::Register<FloatingObject, Component>();
}

}  // namespace engine
