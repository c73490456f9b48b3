#pragma once
// A flight path: cubic Bezier segments through anchors written in content, in the local space of
// its object, so that a path placed under a moving object travels with it. An aircraft asks where it
// is once it has flown a distance along the path and which way it faces there; distances past either
// end, negative ones included, follow an end-of-path rule. Distances are arc lengths in the path's
// own units, measured once into a table that is rebuilt whenever the anchors change.

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

/// What a distance beyond either end of a path means: Loop wraps round to the other end, Reverse
/// turns back and flies the path to and fro, Stop holds at the end it passed.
enum class EndOfPathInstruction { Loop, Reverse, Stop };

/// How the anchors' handles are found: Auto makes them smooth from the neighbouring anchors and
/// ignores the written ones; Manual takes `handleIn` and `handleOut` as written.
enum class BezierHandleMode { Auto, Manual };

/// One anchor of a path, in the path's local space; the handles are offsets from `position`.
struct BezierAnchor {
  static void Describe(Fields<BezierAnchor>& f);

  Vector3 position{0, 0, 0};
  Vector3 handleIn{0, 0, 0};
  Vector3 handleOut{0, 0, 0};
  float roll = 0;  ///< degrees of bank about the direction of flight; changes evenly between anchors

  bool operator==(const BezierAnchor&) const = default;
};

class BezierPath : public Component {
 public:
  static void Describe(Fields<BezierPath>& f);

  const std::vector<BezierAnchor>& Anchors() const { return _anchors; }
  void SetAnchors(std::vector<BezierAnchor> anchors);
  bool IsClosed() const { return _closed; }
  void SetClosed(bool closed);
  BezierHandleMode HandleMode() const { return _handleMode; }
  void SetHandleMode(BezierHandleMode mode);

  /// Arc length in the path's local units: 0 with fewer than two anchors.
  float Length() const;

  /// World point at `distance` along the path. A path with one anchor stays there; one with none
  /// stays at its object.
  Vector3 GetPointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  /// World rotation of a traveller at `distance`: it looks the way it moves (back along the path on
  /// a reversed leg), its up follows the path's rotation-minimising normal, banked by the anchors' roll.
  Quaternion GetRotationAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
  /// World unit direction of travel at `distance` (the path's own direction past a stopped end).
  Vector3 GetDirectionAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

  /// Where a distance lands on a path of `length`: the distance from the start, in [0, length], and
  /// whether the traveller is flying back towards the start.
  struct Place {
    float distance = 0;
    bool backwards = false;
  };
  static Place ResolveDistance(float distance, float length, EndOfPathInstruction end);

 private:
  struct Sample {
    double distance = 0;
    float t = 0;
    int32_t segment = 0;
    Vector3 normal{0, 1, 0};  ///< local; rotation-minimising, with the closing twist and roll folded in
  };
  struct Segment {
    Vector3 p0, p1, p2, p3;
  };
  struct Frame {
    Vector3 point;
    Vector3 tangent;
    Vector3 normal;
  };
  struct Table {
    bool valid = false;
    std::vector<Segment> segments;
    std::vector<Sample> samples;
    double length = 0;
  };

  const Table& Built() const;
  void Rebuild() const;
  void Invalidate() { _table.valid = false; }
  /// Local point, unit tangent and unit normal at a distance in [0, Length()].
  Frame LocalFrame(double distance) const;
  Vector3 HandleOut(size_t i) const;
  Vector3 HandleIn(size_t i) const;
  Vector3 AutoHandle(size_t i, bool out) const;

  std::vector<BezierAnchor> _anchors;
  bool _closed = false;
  BezierHandleMode _handleMode = BezierHandleMode::Auto;

  mutable Table _table;
  mutable bool _warnedShort = false;
};

}  // namespace engine
