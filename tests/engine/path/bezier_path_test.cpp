// Bezier paths: the end-of-path rules (negative distances too), arc-length spacing, smooth and
// written handles, rotation along straight, curved, climbing and closed paths, roll, world placement
// under a moved and turned parent, changes of anchors, and paths read from content.

#include "engine/path/bezier_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/scene/scene_object.h"
#include "support/test_world.h"

namespace {

using engine::BezierAnchor;
using engine::BezierHandleMode;
using engine::BezierPath;
using engine::EndOfPathInstruction;
using engine::Quaternion;
using engine::Vector3;

// The tests build paths from anchors and ask them for points, directions and rotations at
// distances, comparing the answers with values worked out by hand or with a finely sampled curve.
// The end-of-path arithmetic is first checked alone through ResolveDistance, then again through
// real paths, where it also decides which way the path faces. Most tests share a fixture whose
// MakePath adds a path object to a TestWorld; the content test builds its own world, because its
// files must exist before the world loads them. Vectors are compared one component at a time, so a
// failure shows which axis is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const std::string& what = {}) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Handles are offsets from the anchor's position, not points of their own; left out, they are
// zero, which suits the tests that let Auto mode shape the curve.
BezierAnchor At(Vector3 p, Vector3 in = {}, Vector3 out = {}, float roll = 0) { return {p, in, out, roll}; }

class BezierPathTest : public ::testing::Test {
 protected:
  BezierPath& MakePath(std::vector<BezierAnchor> anchors, bool closed = false,
                       BezierHandleMode mode = BezierHandleMode::Auto, engine::Transform* parent = nullptr) {
    engine::SceneObject& o = world.Make("Path", parent);
    BezierPath& path = *o.AddComponent<BezierPath>();
    path.SetHandleMode(mode);
    path.SetClosed(closed);
    path.SetAnchors(std::move(anchors));
    return path;
  }

  vantor::test::TestWorld world;
};

TEST(BezierPathRules, DistancesPastEitherEndFollowTheRule) {
  struct Case {
    EndOfPathInstruction end;
    float length;
    float distance;
    float expected;
    bool backwards;
  };
  using E = EndOfPathInstruction;
  // Loop wraps by the length: -23 + 30 = 7. Reverse repeats every two lengths: 33 - 20 = 13 lies
  // on the way back, at 20 - 13 = 7 and backwards, while -13 + 20 = 7 lies on the way out. The
  // turning points themselves, 10 and 20, count as forwards. Stop clamps to the ends and never
  // runs backwards.
  const Case cases[] = {
      {E::Loop, 10, 0, 0, false},          {E::Loop, 10, 4, 4, false},       {E::Loop, 10, 13, 3, false},
      {E::Loop, 10, 27, 7, false},         {E::Loop, 10, -3, 7, false},      {E::Loop, 10, -23, 7, false},
      {E::Loop, 37.5f, 80, 5, false},      {E::Loop, 37.5f, -150, 0, false}, {E::Loop, 37.5f, -40, 35, false},
      {E::Reverse, 10, 4, 4, false},       {E::Reverse, 10, 10, 10, false},  {E::Reverse, 10, 13, 7, true},
      {E::Reverse, 10, 20, 0, false},      {E::Reverse, 10, 24, 4, false},   {E::Reverse, 10, 33, 7, true},
      {E::Reverse, 10, -3, 3, true},       {E::Reverse, 10, -13, 7, false},  {E::Reverse, 37.5f, 50, 25, true},
      {E::Reverse, 37.5f, -150, 0, false}, {E::Stop, 10, 4, 4, false},       {E::Stop, 10, 13, 10, false},
      {E::Stop, 10, -3, 0, false},         {E::Stop, 37.5f, -150, 0, false}, {E::Stop, 37.5f, 1e6f, 37.5f, false},
  };
  for (const Case& c : cases) {
    std::string what = engine::Enums::NameOf(c.end) + " length " + std::to_string(c.length) + " distance " +
                       std::to_string(c.distance);
    BezierPath::Place place = BezierPath::ResolveDistance(c.distance, c.length, c.end);
    EXPECT_NEAR(place.distance, c.expected, 1e-4f) << what;
    EXPECT_EQ(place.backwards, c.backwards) << what;
  }
  // A path of no length has one place, whatever the distance.
  for (E end : {E::Loop, E::Reverse, E::Stop}) EXPECT_EQ(BezierPath::ResolveDistance(-5, 0, end).distance, 0);
}

TEST_F(BezierPathTest, PointsOnAStraightPathLandWhereTheRulesSay) {
  // A straight path along x: the point at a distance tells how far along the rule put it.
  for (float length : {10.0f, 37.5f}) {
    BezierPath& path = MakePath({At({0, 0, 0}), At({length, 0, 0})});
    // The cases below are computed from the nominal length, so they mean nothing if this fails.
    ASSERT_NEAR(path.Length(), length, 1e-4f);
    struct Case {
      EndOfPathInstruction end;
      float distance;
      float x;
      float directionX;
    };
    using E = EndOfPathInstruction;
    // For a length of 10, Loop at -21 lands on 9, and Reverse at 12 lands on 8 facing -x, since it
    // is on its way back. Stop keeps facing along the path even when the distance lies outside it.
    const Case cases[] = {
        {E::Loop, -3, length - 3, 1},
        {E::Loop, length + 2, 2, 1},
        {E::Loop, -2 * length - 1, length - 1, 1},
        {E::Reverse, length + 2, length - 2, -1},
        {E::Reverse, -3, 3, -1},
        {E::Reverse, 2 * length + 1, 1, 1},
        {E::Stop, -3, 0, 1},
        {E::Stop, length + 2, length, 1},
        {E::Stop, length / 2, length / 2, 1},
    };
    for (const Case& c : cases) {
      std::string what =
          engine::Enums::NameOf(c.end) + " at " + std::to_string(c.distance) + " of " + std::to_string(length);
      ExpectNear(path.GetPointAtDistance(c.distance, c.end), {c.x, 0, 0}, 1e-3f, what);
      ExpectNear(path.GetDirectionAtDistance(c.distance, c.end), {c.directionX, 0, 0}, 1e-4f, what);
      ExpectNear(path.GetRotationAtDistance(c.distance, c.end) * engine::Vec3::forward, {c.directionX, 0, 0}, 1e-4f,
                 what);
    }
  }
}

TEST_F(BezierPathTest, DistancesAreArcLengthsAlongTheCurve) {
  // Written handles that make the curve's own parameter run very unevenly, with a sharp bend
  // right after the start.
  std::vector<BezierAnchor> anchors = {At({0, 0, 0}, {}, {1, 0, 0}), At({20, 5, 30}, {-25, 0, -2}, {25, 0, 2}),
                                       At({60, -4, 10}, {0, 0, 20}, {})};
  // Manual mode takes the handles as written; the reference curve below is built from the same
  // handles, so the two must agree.
  BezierPath& path = MakePath(anchors, false, BezierHandleMode::Manual);

  // The same curve as a fine polyline, written out here from the Bezier formula, with the length
  // along it at each of its points.
  using D3 = glm::dvec3;
  // The cubic Bezier formula, in doubles: adding up hundreds of thousands of tiny chords in floats
  // would gather too much rounding error to serve as a reference.
  auto bezier = [](D3 a, D3 b, D3 c, D3 d, double t) {
    double u = 1 - t;
    return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
  };
  // Both lists run in step: lengths[i] is the distance along the curve at points[i].
  std::vector<D3> points = {D3(anchors.front().position)};
  std::vector<double> lengths = {0};
  for (size_t s = 0; s + 1 < anchors.size(); ++s) {
    D3 a(anchors[s].position), b = a + D3(anchors[s].handleOut);
    D3 d(anchors[s + 1].position), c = d + D3(anchors[s + 1].handleIn);
    // Starts at 1 because the segment's first point is already in the list. Adding it again would
    // make a chord of zero length, and pointAt could then divide by zero.
    for (int i = 1; i <= 200000; ++i) {
      points.push_back(bezier(a, b, c, d, i / 200000.0));
      lengths.push_back(lengths.back() + glm::distance(points.back(), points[points.size() - 2]));
    }
  }
  auto pointAt = [&](double d) {
    // Finds the first sample beyond d, so that d lies between samples i - 1 and i.
    size_t i = static_cast<size_t>(std::upper_bound(lengths.begin(), lengths.end(), d) - lengths.begin());
    // Keeps both neighbours inside the list: a d of the full length finds no later sample and
    // would otherwise index past the end.
    i = std::clamp<size_t>(i, 1, lengths.size() - 1);
    double share = (d - lengths[i - 1]) / (lengths[i] - lengths[i - 1]);
    return Vector3(points[i - 1] + (points[i] - points[i - 1]) * share);
  };
  EXPECT_NEAR(path.Length(), lengths.back(), lengths.back() * 1e-4);

  const int steps = 500;
  for (int i = 0; i <= steps; ++i) {
    float d = path.Length() * i / steps;
    ExpectNear(path.GetPointAtDistance(d, EndOfPathInstruction::Stop), pointAt(d), 2e-3f, "at " + std::to_string(d));
  }
  ExpectNear(path.GetPointAtDistance(path.Length(), EndOfPathInstruction::Stop), anchors.back().position, 1e-3f);
}

TEST_F(BezierPathTest, FourSmoothAnchorsOnASquareCloseIntoALevelCircle) {
  const float r = 10;
  // The anchors are quarter turns apart and carry no handles, so the roundness comes entirely from
  // the handles that Auto mode works out.
  BezierPath& path = MakePath({At({r, 0, 0}), At({0, 0, r}), At({-r, 0, 0}), At({0, 0, -r})}, true);
  EXPECT_NEAR(path.Length(), 2 * engine::kPi * r, 2 * engine::kPi * r * 1e-3f);
  for (int i = 0; i < 64; ++i) {
    float d = path.Length() * i / 64;
    Vector3 p = path.GetPointAtDistance(d);
    std::string what = "at " + std::to_string(d);
    // Cubic segments can only approximate a circle, hence a tolerance of a thousandth of the
    // radius, here 0.01.
    EXPECT_NEAR(std::hypot(p.x, p.z), r, r * 1e-3f) << what;
    EXPECT_NEAR(p.y, 0, 1e-5f) << what;
    // It faces along the circle, upright all the way round.
    Quaternion q = path.GetRotationAtDistance(d);
    Vector3 forward = q * engine::Vec3::forward, up = q * engine::Vec3::up;
    // The circle is centred on the origin, so p points along the radius, and a direction along the
    // circle is at right angles to it.
    EXPECT_NEAR(glm::dot(forward, engine::Normalized(p)), 0, 2e-3f) << what;
    ExpectNear(up, {0, 1, 0}, 1e-4f, what);
  }
  // Equal distances make equal chords all the way round.
  float chord = engine::Distance(path.GetPointAtDistance(0), path.GetPointAtDistance(path.Length() / 64));
  // Even spacing by distance gives equal chords; spacing by the curve's own parameter need not.
  // The last chord, at i = 63, ends at the full length and so closes the circle.
  for (int i = 1; i < 64; ++i) {
    float a = path.Length() * i / 64, b = path.Length() * (i + 1) / 64;
    EXPECT_NEAR(engine::Distance(path.GetPointAtDistance(a), path.GetPointAtDistance(b)), chord, chord * 1e-3f) << i;
  }
  // The loop has no seam.
  ExpectNear(path.GetPointAtDistance(path.Length() - 1e-3f), path.GetPointAtDistance(0), 2e-3f);
  ExpectNear(path.GetDirectionAtDistance(-1e-3f), path.GetDirectionAtDistance(0), 1e-3f);
}

TEST_F(BezierPathTest, RotationLooksAlongStraightPathsWithASensibleUp) {
  struct Case {
    Vector3 from, to;
    Vector3 forward;
  };
  // Along x, back along z, a climb of 45 degrees, and straight up.
  const Case cases[] = {
      {{0, 0, 0}, {10, 0, 0}, {1, 0, 0}},
      {{0, 0, 0}, {0, 0, -10}, {0, 0, -1}},
      {{0, 2, 0}, {0, 12, 10}, engine::Normalized({0, 1, 1})},
      {{5, 0, 5}, {5, 10, 5}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    BezierPath& path = MakePath({At(c.from), At(c.to)});
    for (float d : {0.0f, 3.0f, 7.0f}) {
      Quaternion q = path.GetRotationAtDistance(d, EndOfPathInstruction::Stop);
      Vector3 forward = q * engine::Vec3::forward, up = q * engine::Vec3::up;
      ExpectNear(forward, c.forward, 1e-4f);
      EXPECT_NEAR(glm::dot(up, forward), 0, 1e-4f);
      // On the 45 degree climb up.y is about 0.71. The vertical path is left out: there the sky
      // lies along the direction of flight, so no up at right angles to it can lean that way.
      if (std::abs(c.forward.y) < 0.99f) EXPECT_GT(up.y, 0.5f) << "up leans towards the sky";
    }
  }
}

TEST_F(BezierPathTest, AClosedPathThatClimbsAndTurnsHasNoTwistAtItsSeam) {
  // An up direction carried along a loop that both climbs and turns generally comes back rolled
  // against where it began, so this shape would show a seam that a level circle hides.
  BezierPath& path =
      MakePath({At({20, 0, 0}), At({0, 8, 20}), At({-20, -3, 0}), At({0, 12, -20}), At({15, 4, -15})}, true);
  float length = path.Length();
  // Looks across the seam from both ends: just below 0 and just above the length also go through
  // the end-of-path rule.
  for (float seam : {0.0f, length}) {
    Quaternion before = path.GetRotationAtDistance(seam - 0.01f);
    Quaternion after = path.GetRotationAtDistance(seam + 0.01f);
    EXPECT_LT(engine::Angle(before, after), 0.5f);
  }
  // And the up turns smoothly everywhere else too.
  Quaternion last = path.GetRotationAtDistance(0);
  // Compares each sample with the one before; the last step arrives at the full length, so the way
  // back to the start is covered too.
  for (int i = 1; i <= 500; ++i) {
    Quaternion q = path.GetRotationAtDistance(length * i / 500);
    EXPECT_LT(engine::Angle(last, q), 5.0f) << "at " << length * i / 500;
    last = q;
  }
}

TEST_F(BezierPathTest, RollBanksAboutTheDirectionOfFlightBetweenAnchors) {
  BezierPath& path = MakePath({At({0, 0, 0}), At({0, 0, 20}, {}, {}, 30), At({0, 0, 40}, {}, {}, -10)});
  struct Case {
    float distance;
    float roll;
  };
  // Halfway between anchors the roll is halfway too: (0 + 30) / 2 = 15 at 10, and (30 - 10) / 2 =
  // 10 at 30.
  for (Case c : {Case{0, 0}, Case{10, 15}, Case{20, 30}, Case{30, 10}, Case{40, -10}}) {
    Quaternion expected = engine::Euler(0, 0, c.roll);  // flying along +z, as Euler z
    EXPECT_LT(engine::Angle(path.GetRotationAtDistance(c.distance, EndOfPathInstruction::Stop), expected), 0.05f)
        << "at " << c.distance;
  }
}

TEST_F(BezierPathTest, WorldPlacementFollowsAMovedAndTurnedParent) {
  engine::SceneObject& parent = world.Make("Parent");
  parent.GetTransform().SetPosition({10, 5, -3});
  parent.GetTransform().SetRotation(engine::Euler(0, 90, 0));
  BezierPath& path = MakePath({At({0, 0, 0}), At({10, 0, 0})}, false, BezierHandleMode::Auto, &parent.GetTransform());
  // This offset adds to the distance: a point 4 along the path is 6 along the parent's x axis. The
  // yaw turns that to -6 in z, and the parent's position makes it (10, 5, -9).
  path.GetTransform().SetLocalPosition({2, 0, 0});

  // Local +x turns to world -z under a yaw of 90 degrees.
  ExpectNear(path.GetPointAtDistance(4), {10, 5, -9}, 1e-4f);
  ExpectNear(path.GetDirectionAtDistance(4), {0, 0, -1}, 1e-4f);
  ExpectNear(path.GetRotationAtDistance(4) * engine::Vec3::forward, {0, 0, -1}, 1e-4f);

  // The path travels with its parent at once; its length is its own.
  parent.GetTransform().SetPosition({0, 0, 0});
  // A quarter turn about z takes +x to +y and +y to -x, so the path now climbs and its up points
  // to -x. No frame is stepped between the move and the reads, so a placement kept from before
  // would show here.
  parent.GetTransform().SetRotation(engine::Euler(0, 0, 90));
  ExpectNear(path.GetPointAtDistance(4), {0, 6, 0}, 1e-4f);
  ExpectNear(path.GetRotationAtDistance(4) * engine::Vec3::forward, {0, 1, 0}, 1e-4f);
  ExpectNear(path.GetRotationAtDistance(4) * engine::Vec3::up, {-1, 0, 0}, 1e-4f);
  EXPECT_NEAR(path.Length(), 10, 1e-4f);
}

TEST_F(BezierPathTest, ChangedAnchorsAreMeasuredAnewAndCopiesKeepTheirOwn) {
  BezierPath& path = MakePath({At({0, 0, 0}), At({10, 0, 0})});
  EXPECT_NEAR(path.Length(), 10, 1e-4f);
  // Length has been read once already, so a measurement kept from the old anchors would still give
  // 10.
  path.SetAnchors({At({0, 0, 0}), At({0, 0, 25})});
  EXPECT_NEAR(path.Length(), 25, 1e-4f);
  ExpectNear(path.GetPointAtDistance(5), {0, 0, 5}, 1e-4f);

  // Copied before the original is closed, so the copy must stay open and keep its length of 25.
  engine::SceneObject& copy = world.Engine().Instantiate(path.Owner());
  BezierPath& copied = *copy.GetComponent<BezierPath>();
  path.SetClosed(true);
  // Closing adds the way back to the first anchor: 25 + 25 = 50.
  EXPECT_NEAR(path.Length(), 50, 1e-3f);
  EXPECT_NEAR(copied.Length(), 25, 1e-4f);
  EXPECT_FALSE(copied.IsClosed());
}

TEST_F(BezierPathTest, APathOfFewerThanTwoAnchorsStaysPutAndSaysSoOnce) {
  engine::LogCapture capture;
  engine::SceneObject& o = world.Make("Lonely");
  o.GetTransform().SetPosition({1, 2, 3});
  BezierPath& empty = *o.AddComponent<BezierPath>();
  // With no anchors the answer is the object's own position, matched exactly.
  ExpectNear(empty.GetPointAtDistance(12), {1, 2, 3}, 0);
  EXPECT_EQ(empty.Length(), 0);
  empty.SetAnchors({At({4, 0, 0})});
  // A single anchor is still placed by the object: (1, 2, 3) + (4, 0, 0), whatever the distance or
  // the rule.
  ExpectNear(empty.GetPointAtDistance(-7, EndOfPathInstruction::Reverse), {5, 2, 3}, 1e-5f);
  ExpectNear(empty.GetDirectionAtDistance(3), {0, 0, 1}, 0);
  // The second set is queried twice yet adds only one warning, and asking the empty path for its
  // length adds none beyond the first.
  EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 2u);  // once per set of anchors
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Lonely"));
}

TEST(BezierPathContent, ReadsAnchorsHandlesAndTheEndRuleFromContent) {
  vantor::test::TempDir dir;
  // Both files are written before the TestWorld is made, since the errors are read straight after
  // its construction.
  dir.Write("templates/route.yaml", R"(template:
  name: Route
  components:
    - type: engine::BezierPath
      closed: false
      handles: Manual
      anchors:
        - {position: [0, 0, 0], handleOut: [0, 0, 5]}
        - position: [0, 0, 30]
          handleIn: [0, 0, -5]
          roll: 20
)");
  // An unknown handle mode, wrong on purpose; it sits on the fourth line of the file, which the
  // error must name.
  dir.Write("templates/bad_route.yaml", R"(template:
  components:
    - type: engine::BezierPath
      handles: Crooked
)");
  engine::LogCapture capture;
  vantor::test::TestWorld world(dir.Path());
  auto& errors = world.Engine().GetContent().Errors();
  // Exactly one error also shows that the route file loaded cleanly; the assert guards the
  // indexing below.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].line, 4);
  EXPECT_NE(errors[0].field.find("handles"), std::string::npos);
  EXPECT_NE(errors[0].message.find("Auto, Manual"), std::string::npos);

  // The faulty template does not keep the good one from being found and instantiated.
  engine::SceneObject& route = world.Engine().Instantiate(*world.Engine().GetContent().FindTemplate("templates/route"));
  BezierPath& path = *route.GetComponent<BezierPath>();
  EXPECT_EQ(path.HandleMode(), BezierHandleMode::Manual);
  ASSERT_EQ(path.Anchors().size(), 2u);
  EXPECT_EQ(path.Anchors()[1].roll, 20);
  // The handles lie on the line between the anchors, so the curve is straight and as long as the
  // gap of 30. Loop then takes -10 to 20.
  EXPECT_NEAR(path.Length(), 30, 1e-3f);
  ExpectNear(path.GetPointAtDistance(-10, EndOfPathInstruction::Loop), {0, 0, 20}, 1e-3f);
}

}  // namespace
