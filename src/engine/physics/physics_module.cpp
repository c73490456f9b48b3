/*
 * Runs the scene's colliders and rigid bodies in a Bullet world and tells components what touched.
 * Joining and changes queue work in _toAttach, _dirtyBodies and _toRebuild, which Flush does
 * before a step or a query reads the world. FixedStep keeps a fixed order: drop destroyed objects,
 * record start placements, sync transforms, step, Sweep, WriteBack, ReportContacts. BeginFrame and
 * AfterUpdate swap simulated and drawn placements between steps. Bullet holds raw pointers to
 * objects and shapes, so an object leaves the world before its owner frees it.
 */
#include "engine/physics/physics_module.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

/// Contacts closer than this count as touching when a pair starts; a pair then lasts while the
/// simulation keeps any point of it (up to its breaking distance of 0.02), so that resting contacts
/// do not flicker in and out.
constexpr float kTouchDistance = 0.01f;
// Floor for a half size or a radius in world units: a zero size or scale would otherwise give a
// flat shape without volume.
constexpr float kMinExtent = 1e-4f;
// Bullet pads a hull outwards by its margin, 0.04 by default; this smaller value keeps small hulls
// close to their points.
constexpr float kHullMargin = 0.005f;

btVector3 Bt(const Vector3& v) { return {v.x, v.y, v.z}; }
btQuaternion Bt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
Vector3 Vec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// Quaternion takes w first while Bullet's takes it last, as in Bt above; mixing them up compiles
// and gives a wrong rotation.
Quaternion Quat(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

// q and -q are the same rotation, hence the absolute value: for unit quaternions a dot product of
// 1 or -1 means equal.
bool SameRotation(const Quaternion& a, const Quaternion& b) { return std::abs(glm::dot(a, b)) > 1.0f - 1e-7f; }
// Compares squared lengths, so 1e-10 means closer than 1e-5 units. It serves for scales as well as
// positions.
bool SamePosition(const Vector3& a, const Vector3& b) { return SqrMagnitude(a - b) < 1e-10f; }

/// The volume of a shape, as the weight of its share of a body's mass.
float ShapeVolume(const btCollisionShape& shape) {
  // Measures the box around the shape, not its exact volume; the result only weighs this collider
  // against the others of its body.
  btVector3 mn, mx;
  shape.getAabb(btTransform::getIdentity(), mn, mx);
  btVector3 d = mx - mn;
  // The floor keeps a flat shape from weighing nothing, so that a sum of volumes stays above zero.
  return std::max(d.x() * d.y() * d.z(), 1e-9f);
}

/// The simulation's shape of a collider scaled by `scale` (positive), with `volume` set.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s, const Vector3& scale, float& volume,
                                            const Collider& who) {
  switch (s.kind) {
    case ColliderShape::Kind::Box: {
      // A size of 2 with scale 3 gives a half size of 3. The absolute value accepts a negative
      // size, and kMinExtent thickens a flat axis.
      Vector3 half = glm::max(glm::abs(s.size * scale) * 0.5f, Vector3(kMinExtent));
      auto box = std::make_unique<btBoxShape>(Bt(half));
      // The margin lies inside a box: keep it well inside thin ones, such as wings.
      box->setMargin(std::min(0.04f, 0.25f * std::min({half.x, half.y, half.z})));
      volume = 8 * half.x * half.y * half.z;
      return box;
    }
    case ColliderShape::Kind::Sphere: {
      // A sphere stays a sphere under an uneven scale, the largest axis deciding: radius 0.5 with
      // scale (1, 2, 4) gives 2. Collider::WorldBounds follows the same rule.
      float r = std::max(std::abs(s.radius) * std::max({scale.x, scale.y, scale.z}), kMinExtent);
      volume = 4.18879f * r * r * r;
      return std::make_unique<btSphereShape>(r);
    }
    case ColliderShape::Kind::Capsule: {
      const int a = std::clamp(s.axis, 0, 2);
      float r = 0;
      // The radius takes the larger scale of the two axes across the capsule; the scale along it
      // stretches only the height.
      for (int i = 0; i < 3; ++i)
        if (i != a) r = std::max(r, scale[i]);
      r = std::max(r * std::abs(s.radius), kMinExtent);
      // Bullet's capsule height leaves out the caps, so they are taken off: height 2 and radius
      // 0.5 leave a straight part of 1. A height below twice the radius leaves 0, which is a
      // sphere.
      float h = std::max(0.0f, std::abs(s.height) * scale[a] - 2 * r);
      volume = 3.14159265f * r * r * h + 4.18879f * r * r * r;
      // Bullet has one capsule class per axis; the plain one runs along y.
      if (a == 0) return std::make_unique<btCapsuleShapeX>(r, h);
      if (a == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
      return std::make_unique<btCapsuleShape>(r, h);
    }
    case ColliderShape::Kind::ConvexHull: {
      std::vector<Vector3> points;
      if (s.points) points.reserve(s.points->size());
      if (s.points)
        for (const Vector3& p : *s.points) points.push_back(p * scale);
      // Orders by all three coordinates, so that equal points end up side by side for std::unique.
      auto less = [](const Vector3& a, const Vector3& b) {
        if (a.x != b.x) return a.x < b.x;
        if (a.y != b.y) return a.y < b.y;
        return a.z < b.z;
      };
      std::sort(points.begin(), points.end(), less);
      points.erase(std::unique(points.begin(), points.end()), points.end());
      // An empty shape still lets the body or proxy be built; it touches nothing.
      if (points.empty()) {
        Log::Warning("The mesh collider of `" + who.Owner().Path() +
                     "` has no points: name a model in `mesh`, list `points`, or give its object a mesh renderer");
        volume = 1e-9f;
        return std::make_unique<btEmptyShape>();
      }
      auto hull = std::make_unique<btConvexHullShape>();
      // The false puts off the bounds update of each addPoint; the one recalcLocalAabb after the
      // loop does it for all points.
      for (const Vector3& p : points) hull->addPoint(Bt(p), false);
      hull->recalcLocalAabb();
      // Drops points that lie inside the hull; four or fewer already make at most a tetrahedron,
      // with little to drop.
      if (points.size() > 4) hull->optimizeConvexHull();
      hull->setMargin(kHullMargin);
      volume = ShapeVolume(*hull);
      return hull;
    }
  }
  // Reached only by a kind outside the enum, since each case above returns.
  volume = 1e-9f;
  return std::make_unique<btEmptyShape>();
}

/// Where a collider's shape sits in the world: its centre and its object's rotation.
void ColliderFrame(const Collider& c, const ColliderShape& s, Vector3& position, Quaternion& rotation) {
  // The rotation comes without scale because Bullet's placements are rigid; the scale goes into
  // the shape itself through MakeShape.
  const Transform& t = c.GetTransform();
  position = t.TransformPoint(s.center);
  rotation = t.Rotation();
}

/// Where two colliders touch: a point between them, the normal on the second pointing towards the
/// first, how far apart they are (negative inside) and the impulse along the normal.
struct Touch {
  Vector3 point{0};
  Vector3 normalOnSecond{0};
  float distance = 0;
  float impulse = 0;
};

/// The first moment in [0, 1] of the step at which `a`, moving from `fromA` to `toA`, touches `b`,
/// moving from `fromB` to `toB` (each along a straight line, turned as at the start), with the
/// point and the normal on `b` towards `a`. Shapes that move apart give none.
bool FirstTouch(const btConvexShape& a, const btTransform& fromA, const btTransform& toA, const btConvexShape& b,
                const btTransform& fromB, const btTransform& toB, float& fraction, btVector3& point,
                btVector3& normal) {
  // Most pairs near a path never come close: their bounding spheres, moving against each other,
  // stay apart, and the costlier cast is not needed.
  btVector3 centreA, centreB;
  btScalar radiusA = 0, radiusB = 0;
  a.getBoundingSphere(centreA, radiusA);
  b.getBoundingSphere(centreB, radiusB);
  // Both spheres reduce to one point moving past the origin: `start` is where a's centre stands as
  // seen from b's, and `move` is how that changes over the step.
  const btVector3 start = fromA(centreA) - fromB(centreB);
  const btVector3 move = (toA(centreA) - toB(centreB)) - start;
  const btScalar length2 = move.length2();
  // The moment of closest approach, clamped to the step: start (4, 0, 0) and move (-8, 0, 0) give
  // 32 / 64 = 0.5, so the spheres are compared halfway. Without relative motion, where the
  // division would be by zero, the start decides.
  const btScalar t = length2 > 0 ? btClamped(-start.dot(move) / length2, btScalar(0), btScalar(1)) : btScalar(0);
  // The extra 0.01 lets pairs through whose spheres just miss, leaving the decision to the cast.
  const btScalar reach = radiusA + radiusB + btScalar(0.01);
  if ((start + move * t).length2() > reach * reach) return false;

  btVoronoiSimplexSolver simplex;
  btGjkConvexCast cast(&a, &b, &simplex);
  btConvexCast::CastResult r;
  if (!cast.calcTimeOfImpact(fromA, toA, fromB, toB, r)) return false;
  // Written so that a NaN fraction fails too. A zero normal gives no direction to push along and
  // could not be normalised below.
  if (!(r.m_fraction >= 0 && r.m_fraction <= 1) || r.m_normal.fuzzyZero()) return false;
  fraction = r.m_fraction;
  point = r.m_hitPoint;
  normal = r.m_normal.normalized();
  return true;
}

/// The dispatcher, knowing the world it works for (its near callback is a plain function).
class Dispatcher : public btCollisionDispatcher {
 public:
  using btCollisionDispatcher::btCollisionDispatcher;
  // Holds the World, set in its constructor and cast back in NearCallback.
  void* owner = nullptr;
};

}  // namespace

/// One object of the simulation: a body's solid colliders (its rigid body), or one static or
/// trigger collider of its own.
struct PhysicsModule::Proxy {
  // Must be out of the dynamics world before it or its shapes are freed, since Bullet keeps raw
  // pointers to both.
  std::unique_ptr<btCollisionObject> object;
  // Keeps alive what `object` points at. For a compound the children come first, in the order of
  // `colliders`, and the compound itself comes last.
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  // Null for a static collider. MayMeet reads it to keep two statics, and the parts of one body,
  // from touching each other.
  Body* body = nullptr;
  // In the order of the compound's children, so that a child index from Bullet names the collider.
  // A static or trigger proxy holds exactly one.
  std::vector<Collider*> colliders;
  bool compound = false;
  bool trigger = false;
  bool inWorld = false;
  // One bit for each layer of the object's colliders: layers 3 and 5 give 0x28. meetsBits joins
  // the layer table's rows for those same layers.
  uint32_t layerBits = 0;
  uint32_t meetsBits = 0;
  /// Static and trigger proxies: the collider's world matrix when last placed.
  Matrix4 placed{0.0f};
  Vector3 placedScale{1, 1, 1};
  /// Where the object stood when the step numbered `startStep` began; an object that joined or
  /// was placed anew during the step has no start, and did not move in it.
  btTransform start = btTransform::getIdentity();
  // 0 stands for no start, since FixedStep raises World::step to 1 before the first comparison.
  uint32_t startStep = 0;

  // Bullet's index names a child only in a compound, where it is checked against the range; for a
  // single shape it is ignored. Null when there is no such collider.
  Collider* ColliderAt(int index) const {
    if (compound)
      return index >= 0 && index < static_cast<int>(colliders.size()) ? colliders[static_cast<size_t>(index)] : nullptr;
    return colliders.empty() ? nullptr : colliders.front();
  }
  // Each object that the module adds to the world carries its Proxy as user pointer; one without
  // it, such as the probe of OverlapSphere, gives null.
  static Proxy* Of(const btCollisionObject* o) { return o ? static_cast<Proxy*>(o->getUserPointer()) : nullptr; }
};

struct PhysicsModule::Body {
  struct Frame {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };

  Rigidbody* rb = nullptr;
  Proxy solid;
  // Triggers have proxies of their own, but count as part of this body for attachment and for
  // MayMeet.
  std::vector<Collider*> triggers;
  /// Each solid collider's place relative to the body's object (rotation, no scale).
  std::vector<Frame> frames;
  // The scale at the last Rebuild; SyncTransforms compares with it to notice that the shapes no
  // longer fit.
  Vector3 objectScale{1, 1, 1};
  /// The centre of mass in the body's object frame: the simulation's body sits there.
  Vector3 com{0, 0, 0};
  // The number of parents above the body's object: 0 on a root object, 1 on its child. WriteBack
  // sorts by it.
  int depth = 0;
  // False until the first Rebuild; before that there is no Bullet body to ask.
  bool built = false;
  // Mirrors membership in _dirtyBodies, so that a body is listed there once.
  bool queued = false;
  bool kinematic = false;

  /// The object placement that the simulation holds (kinematic bodies follow their transform).
  Vector3 syncedPosition{0, 0, 0};
  Quaternion syncedRotation{1, 0, 0, 0};
  /// What the module last wrote into the transform, to tell its own writes from the game's.
  Vector3 writtenLocalPosition{0, 0, 0};
  // Local values are compared rather than world ones, so a body carried along by its parent does
  // not count as placed by the game.
  Quaternion writtenLocalRotation{1, 0, 0, 0};
  // Set while the transform holds a drawn placement between two steps, which BeginFrame has to
  // undo.
  bool showingInterpolated = false;
  /// Object placements after the last two steps, for interpolation.
  Vector3 previousPosition{0, 0, 0}, currentPosition{0, 0, 0};
  Quaternion previousRotation{1, 0, 0, 0}, currentRotation{1, 0, 0, 0};

  // Requests of MovePosition and MoveRotation, held until the next FixedStep. A dynamic body uses
  // them up before the step, a kinematic one in WriteBack.
  bool movePosition = false, moveRotation = false;
  Vector3 movePositionTarget{0, 0, 0};
  Quaternion moveRotationTarget{1, 0, 0, 0};

  // The velocity from before the solver dealt with the step's contacts, which ReportContacts needs
  // for the relative velocity.
  Vector3 stepVelocity{0, 0, 0};

  // Null before the first Rebuild. The cast holds because Rebuild creates a body's object as a
  // btRigidBody.
  btRigidBody* Rigid() const { return static_cast<btRigidBody*>(solid.object.get()); }
};

struct PhysicsModule::World {
  /// Whether two simulation objects may touch: not two statics, not parts of one body, and only
  /// where the layer table lets a layer of one meet a layer of the other.
  static bool MayMeet(const Proxy* a, const Proxy* b) {
    if (!a || !b) return false;
    if (!a->body && !b->body) return false;
    if (a->body && a->body == b->body) return false;
    return (a->layerBits & b->meetsBits) != 0;
  }

  // Bullet asks this when two boxes begin to overlap, not on each step, so a change of layer takes
  // effect only once the object is removed and added again.
  struct Filter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      return MayMeet(Proxy::Of(static_cast<btCollisionObject*>(p0->m_clientObject)),
                     Proxy::Of(static_cast<btCollisionObject*>(p1->m_clientObject)));
    }
  };

  struct TriggerHit {
    Collider* trigger;
    Collider* other;
  };

  /// A touch that a swept body found within the step; triggers have no point.
  struct SweepHit {
    Collider* self;
    Collider* other;
    bool hasPoint;
    Touch touch;
  };

  /// Pairs with a trigger need only to know whether they overlap: one GJK test per shape instead of
  /// the contact points and penetration depths that Bullet works out for a pair that pushes.
  static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    Proxy* a = Proxy::Of(o0);
    Proxy* b = Proxy::Of(o1);
    // Pairs that push take Bullet's ordinary path.
    if (!a || !b || !(a->trigger || b->trigger)) {
      btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
      return;
    }
    // The default callback makes this check itself, so here it is done by hand. It refuses a pair
    // in which both sides sleep, which is why RebuildProxy keeps triggers awake.
    if (!dispatcher.needsCollision(o0, o1)) return;
    // From here on `a` is a trigger. Of two triggers the first keeps that role, and one hit stands
    // for the pair.
    if (!a->trigger) {
      std::swap(a, b);
      std::swap(o0, o1);
    }
    World& world = *static_cast<World*>(static_cast<Dispatcher&>(dispatcher).owner);
    const btCollisionShape* shape = o0->getCollisionShape();
    // A trigger has a single shape; an empty one is not convex and so meets nothing.
    if (!shape->isConvex() || a->colliders.empty()) return;
    const auto* convex = static_cast<const btConvexShape*>(shape);
    const btTransform& pose = o0->getWorldTransform();
    auto test = [&](const btCollisionShape* other, const btTransform& otherPose, Collider* collider) {
      if (!collider || !other->isConvex()) return;
      const auto* otherConvex = static_cast<const btConvexShape*>(other);
      btVector3 guess = otherPose.getOrigin() - pose.getOrigin();
      // GJK needs a starting direction that is not zero, so shapes with the same centre get an
      // arbitrary one.
      if (guess.fuzzyZero()) guess = btVector3(1, 0, 0);
      btGjkEpaSolver2::sResults r;
      // Measured between the shapes without their margins, which then count as part of them.
      const bool apart = btGjkEpaSolver2::Distance(convex, pose, otherConvex, otherPose, guess, r);
      // Distance returns false when the shapes overlap even without their margins, which is a hit.
      // Otherwise the gap may be as large as both margins together: margins of 0.04 and 0.005
      // still accept a gap of 0.04.
      if (apart && r.distance > convex->getMargin() + otherConvex->getMargin()) return;
      world.triggerHits.push_back({a->colliders.front(), collider});
    };
    if (b->compound) {
      const auto* compound = static_cast<const btCompoundShape*>(o1->getCollisionShape());
      // Each part is tested on its own, so one trigger can meet several colliders of a body in the
      // same step.
      for (int i = 0; i < compound->getNumChildShapes(); ++i)
        test(compound->getChildShape(i), o1->getWorldTransform() * compound->getChildTransform(i), b->ColliderAt(i));
    } else {
      test(o1->getCollisionShape(), o1->getWorldTransform(), b->ColliderAt(0));
    }
  }

  World() {
    dispatcher.owner = this;
    dispatcher.setNearCallback(&World::NearCallback);
  }

  // A touching pair of colliders, kept from step to step. `seen` is the stamp of the last report
  // that found it and `fresh` that of the report it began in; `event` is its index in that
  // report's `enters` and means nothing later.
  struct PairState {
    uint32_t seen = 0;
    uint32_t fresh = 0;
    uint32_t event = 0;
    bool trigger = false;
  };

  // The filter outlives the world that calls it.
  Filter filter;
  // The order from here to `dynamics` matters: each member is built from those above it and
  // destroyed before them.
  btDefaultCollisionConfiguration config;
  Dispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
  // Keyed by PairKey. A pair stays in here while it touches, which is how ReportContacts tells a
  // new touch from a lasting one.
  std::unordered_map<uint64_t, PairState> pairs;
  // Filled by NearCallback during the step and read by ReportContacts; FixedStep clears it before
  // the next step.
  std::vector<TriggerHit> triggerHits;
  std::vector<SweepHit> sweepHits;
  // The number of the current report; a pair whose `seen` lags behind it has ended.
  uint32_t stamp = 0;
  /// The number of the step under way, for the objects' start placements.
  uint32_t step = 0;
  /// Bodies parents first, for writing placements back.
  std::vector<Body*> order;
  // Set when a body joins or its depth is counted anew; WriteBack then fills `order` again.
  bool orderDirty = true;
};

namespace {

// Callers pass the lower serial first, so each pair has one key and sorted keys follow the order
// in which colliders first joined. PairKey(1, 2) is 0x100000002.
uint64_t PairKey(uint32_t a, uint32_t b) { return (static_cast<uint64_t>(a) << 32) | b; }

}  // namespace

// ---- the module ----

PhysicsModule::PhysicsModule(Engine& engine) : _engine(engine), _world(std::make_unique<World>()) {
  // Without settings, or with settings that list no layers, every layer meets every layer.
  _meets.fill(~0u);
  auto settings = engine.GetContent().AssetsOf<PhysicsSettings>();
  if (!settings.empty()) {
    const PhysicsSettings& s = *settings.front();
    _gravity = s.gravity;
    _queriesHitTriggers = s.queriesHitTriggers;
    if (!s.layers.empty()) _meets = s.CollisionMasks();
    if (settings.size() > 1)
      Log::Warning("The content has " + std::to_string(settings.size()) + " PhysicsSettings; `" + s.Name() +
                   "` is used: keep one");
  }
  _world->dynamics.setGravity(Bt(_gravity));
  _world->dynamics.getPairCache()->setOverlapFilterCallback(&_world->filter);
}

// Colliders and rigid bodies may outlive the module, so their back pointers are cleared:
// Collider's destructor tests _module before it calls in. The proxies of static and trigger
// colliders are held by a raw pointer and have to be deleted by hand.
PhysicsModule::~PhysicsModule() {
  for (Collider* c : _colliders) {
    if (auto* p = static_cast<Proxy*>(c->_proxy)) {
      if (p->inWorld) _world->dynamics.removeCollisionObject(p->object.get());
      delete p;
    }
    c->_proxy = nullptr;
    c->_module = nullptr;
  }
  for (auto& b : _bodies) {
    if (b->solid.inWorld) _world->dynamics.removeRigidBody(b->Rigid());
    b->rb->_module = nullptr;
    b->rb->_body = nullptr;
  }
  _bodies.clear();
}

// Creates the module when it is first asked for, so enabling the first collider is enough to start
// the physics.
PhysicsModule& PhysicsModule::Of(Engine& engine) {
  if (auto* m = engine.Module<PhysicsModule>()) return *m;
  return engine.AddModule<PhysicsModule>(engine);
}

void PhysicsModule::SetGravity(const Vector3& gravity) {
  _gravity = gravity;
  _world->dynamics.setGravity(Bt(gravity));
  // Bullet passes a new gravity on to awake bodies only; sleeping ones get it too.
  for (auto& b : _bodies)
    if (b->built && b->rb->_useGravity) b->Rigid()->setGravity(Bt(gravity));
}

bool PhysicsModule::LayersMeet(int a, int b) const {
  // Numbers outside 0 to 31 have no row, and shifting by them would be undefined.
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  // Row `a` holds one bit for each layer that it meets: a row of 0x5 meets layers 0 and 2.
  return (_meets[static_cast<size_t>(a)] >> b) & 1u;
}

// ---- joining and leaving ----

void PhysicsModule::Add(Collider& c) {
  // Joining only queues the collider. Its body is looked for in Flush, so a rigid body that is
  // enabled just after it is still found.
  if (c._module) return;
  c._module = this;
  // 0 means no serial yet. A collider keeps its number when it is disabled and enabled again, so
  // results sorted by serial keep the order of first joining.
  if (!c._serial) c._serial = _nextSerial++;
  c._layer = c.Owner().Layer();
  _colliders.push_back(&c);
  if (!c._queuedAttach) {
    c._queuedAttach = true;
    _toAttach.push_back(&c);
  }
}

// Takes the collider out at once, since it may be freed right after. The three lists hold raw
// pointers and have to forget it, and its contact pairs go without an exit. A collider that is not
// in this world is left alone.
void PhysicsModule::Remove(Collider& c) {
  if (c._module != this) return;
  DropPairsOf(c._serial);
  Detach(c);
  std::erase(_colliders, &c);
  std::erase(_toAttach, &c);
  std::erase(_toRebuild, &c);
  c._queuedAttach = c._queuedRebuild = false;
  c._module = nullptr;
}

// Detaches first, because Reattach would otherwise find the same body and return without building
// anything. The contact pairs are kept, so a touch that goes on through a resize is not reported
// as a new one.
void PhysicsModule::ShapeChanged(Collider& c) {
  if (c._module != this) return;
  Detach(c);
  if (!c._queuedAttach) {
    c._queuedAttach = true;
    _toAttach.push_back(&c);
  }
}

// Queues colliders under `c` whose nearest body may have changed; Reattach returns early for those
// that keep theirs.
void PhysicsModule::ReattachBelow(Component& c) {
  for (const Ref<Collider>& r : c.GetComponentsInChildren<Collider>(true)) {
    Collider* collider = r.Get();
    if (!collider || collider->_module != this || collider->_queuedAttach) continue;
    collider->_queuedAttach = true;
    _toAttach.push_back(collider);
  }
}

// The Body exists from now on, but gets its Bullet object only when Flush calls Rebuild. Colliders
// below are looked at again, as this body may be nearer than the one they belong to.
void PhysicsModule::Add(Rigidbody& rb) {
  if (rb._module) return;
  rb._module = this;
  auto body = std::make_unique<Body>();
  body->rb = &rb;
  // These pointers stay valid while _bodies grows, since the Body itself lives on the heap.
  body->solid.body = body.get();
  rb._body = body.get();
  Body* b = body.get();
  _bodies.push_back(std::move(body));
  _world->orderDirty = true;
  b->queued = true;
  _dirtyBodies.push_back(b);
  ReattachBelow(rb);
}

void PhysicsModule::Remove(Rigidbody& rb) {
  if (rb._module != this) return;
  Body* b = static_cast<Body*>(rb._body);
  // Bullet holds the current motion; saved in the component, it lets Rebuild start the body at the
  // same speed when it is enabled again.
  if (b->built && !b->kinematic) {
    rb._velocity = Vec(b->Rigid()->getLinearVelocity());
    rb._angularVelocity = Vec(b->Rigid()->getAngularVelocity());
  }
  if (b->solid.inWorld) {
    _world->dynamics.removeRigidBody(b->Rigid());
    b->solid.inWorld = false;
  }
  // A copy, because Detach erases from both lists while the loop runs.
  std::vector<Collider*> attached = b->solid.colliders;
  attached.insert(attached.end(), b->triggers.begin(), b->triggers.end());
  for (Collider* c : attached) {
    // Detach reaches the Body through _attached->_body, so it has to run before those pointers are
    // cleared. The collider is then queued to find a body further up or to become static.
    Detach(*c);
    if (!c->_queuedAttach) {
      c->_queuedAttach = true;
      _toAttach.push_back(c);
    }
  }
  // Comes after the loop, since Detach may just have queued this body, and before the Body is
  // freed.
  std::erase(_dirtyBodies, b);
  std::erase(_world->order, b);
  rb._module = nullptr;
  rb._body = nullptr;
  for (auto it = _bodies.begin(); it != _bodies.end(); ++it) {
    if (it->get() == b) {
      _bodies.erase(it);
      break;
    }
  }
}

// Whatever changed, the body is queued once and Rebuild sets it up as a whole in the next Flush.
void PhysicsModule::SettingsChanged(Rigidbody& rb) {
  if (rb._module != this) return;
  Body* b = static_cast<Body*>(rb._body);
  if (!b->queued) {
    b->queued = true;
    _dirtyBodies.push_back(b);
  }
}

// Walks all pairs, since a collider can sit in either half of the key. A trigger pair dropped here
// sends no exit.
void PhysicsModule::DropPairsOf(uint32_t serial) {
  auto& pairs = _world->pairs;
  for (auto it = pairs.begin(); it != pairs.end();) {
    if (static_cast<uint32_t>(it->first >> 32) == serial || static_cast<uint32_t>(it->first) == serial) {
      it = pairs.erase(it);
    } else {
      ++it;
    }
  }
}

// Undoes Reattach. A proxy of the collider's own is removed at once, while a solid part only
// leaves its body's list and queues the body, so Bullet keeps the old shape until Rebuild. Nothing
// happens for a collider that has not been placed yet.
void PhysicsModule::Detach(Collider& c) {
  if (!c._placed) return;
  if (auto* p = static_cast<Proxy*>(c._proxy)) {
    if (p->inWorld) _world->dynamics.removeCollisionObject(p->object.get());
    delete p;
    c._proxy = nullptr;
    std::erase(_toRebuild, &c);
    c._queuedRebuild = false;
    if (c._attached) std::erase(static_cast<Body*>(c._attached->_body)->triggers, &c);
  } else if (c._attached) {
    Body* b = static_cast<Body*>(c._attached->_body);
    std::erase(b->solid.colliders, &c);
    if (!b->queued) {
      b->queued = true;
      _dirtyBodies.push_back(b);
    }
  }
  c._attached = nullptr;
  c._placed = false;
}

void PhysicsModule::Reattach(Collider& c) {
  // The nearest body in the world at or above the collider's object.
  Rigidbody* found = nullptr;
  for (const SceneObject* o = &c.Owner(); o && !found; o = o->Parent()) {
    for (const auto& comp : o->RawComponents()) {
      auto* rb = dynamic_cast<Rigidbody*>(comp.get());
      if (rb && rb->_module == this) {
        found = rb;
        break;
      }
    }
  }
  // A solid collider under a body becomes part of that body's shape; a trigger or a static
  // collider needs a Bullet object of its own.
  const bool ownProxy = c._isTrigger || !found;
  // Nothing to do when neither the body nor the way of taking part has changed, so queueing a
  // collider without need costs little.
  if (c._placed && c._attached == found && (c._proxy != nullptr) == ownProxy) return;
  Detach(c);
  c._attached = found;
  c._placed = true;
  Body* body = found ? static_cast<Body*>(found->_body) : nullptr;
  if (ownProxy) {
    // Owned through the collider's _proxy until Detach or the module's destructor deletes it.
    auto* p = new Proxy();
    p->body = body;
    p->colliders = {&c};
    p->trigger = c._isTrigger;
    c._proxy = p;
    if (body) body->triggers.push_back(&c);
    if (!c._queuedRebuild) {
      c._queuedRebuild = true;
      _toRebuild.push_back(&c);
    }
  } else {
    body->solid.colliders.push_back(&c);
    if (!body->queued) {
      body->queued = true;
      _dirtyBodies.push_back(body);
    }
  }
}

// Reattach has to come first because it fills the other two lists. Each list is swapped out before
// it is walked, so that queueing during the walk cannot disturb the loop.
void PhysicsModule::Flush() {
  if (_toAttach.empty() && _toRebuild.empty() && _dirtyBodies.empty()) return;
  std::vector<Collider*> attach;
  attach.swap(_toAttach);
  for (Collider* c : attach) {
    c->_queuedAttach = false;
    Reattach(*c);
  }
  std::vector<Body*> bodies;
  bodies.swap(_dirtyBodies);
  for (Body* b : bodies) {
    b->queued = false;
    Rebuild(*b);
  }
  std::vector<Collider*> rebuild;
  rebuild.swap(_toRebuild);
  for (Collider* c : rebuild) {
    c->_queuedRebuild = false;
    if (c->_proxy) RebuildProxy(*c);
  }
}

// ---- building the simulation's objects ----

void PhysicsModule::Rebuild(Body& b) {
  // Builds the Bullet body, or refits an existing one, from the component, its transform and its
  // solid colliders. It leaves the world first and joins again near the end, so that its pairs are
  // filtered by the new layers.
  Rigidbody& rb = *b.rb;
  btRigidBody* body = b.Rigid();
  // Bullet holds the current velocities; they are read back here and set again after the body has
  // rejoined the world.
  if (body && b.built && !b.kinematic) {
    rb._velocity = Vec(body->getLinearVelocity());
    rb._angularVelocity = Vec(body->getAngularVelocity());
  }
  if (b.solid.inWorld) {
    _world->dynamics.removeRigidBody(body);
    b.solid.inWorld = false;
  }

  Transform& t = rb.GetTransform();
  const Vector3 position = t.Position();
  const Quaternion rotation = t.Rotation();
  const Quaternion inverse = glm::inverse(rotation);
  // A dynamic body that the game has not placed is rebuilt where it is simulated (it may be drawn
  // between steps just now), and keeps its interpolation.
  const bool untouched = b.built && !b.kinematic && t.LocalPosition() == b.writtenLocalPosition &&
                         t.LocalRotation() == b.writtenLocalRotation;
  // While it is drawn between two steps, the transform lags behind the simulation; using it here
  // would pull the body back on each rebuild.
  const Vector3 place = untouched ? b.currentPosition : position;
  const Quaternion placeRotation = untouched ? b.currentRotation : rotation;
  b.objectScale = t.LossyScale();
  b.depth = 0;
  for (const SceneObject* o = rb.Owner().Parent(); o; o = o->Parent()) ++b.depth;
  _world->orderDirty = true;

  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<float> volumes;
  b.frames.clear();
  Vector3 weighted(0);
  float total = 0;
  uint32_t layers = 0;
  for (Collider* c : b.solid.colliders) {
    const ColliderShape s = c->Shape();
    Body::Frame f;
    Vector3 p;
    Quaternion q;
    ColliderFrame(*c, s, p, q);
    // The body's rotation is undone but not its scale, because the simulation works in world
    // units.
    f.position = inverse * (p - position);
    f.rotation = glm::normalize(inverse * q);
    f.scale = glm::abs(c->GetTransform().LossyScale());
    float volume = 0;
    shapes.push_back(MakeShape(s, f.scale, volume, *c));
    b.frames.push_back(f);
    // Centres weigh by volume: volumes 1 and 3 at x = 0 and x = 4 put the centre of mass at 12 / 4
    // = 3.
    weighted += f.position * volume;
    total += volume;
    layers |= 1u << c->_layer;
  }

  btCollisionShape* shape = nullptr;
  b.solid.compound = false;
  if (shapes.empty()) {
    // Bullet needs a shape even for a body without colliders.
    shapes.push_back(std::make_unique<btEmptyShape>());
    b.com = Vector3(0);
    shape = shapes.back().get();
  } else if (shapes.size() == 1 && SameRotation(b.frames[0].rotation, IdentityRotation())) {
    // A single unturned shape needs no compound: putting the centre of mass at its centre takes up
    // the offset. A turned one does, since the Bullet body keeps the object's rotation.
    b.com = b.frames[0].position;
    shape = shapes.back().get();
  } else {
    b.com = total > 0 ? weighted / total : Vector3(0);
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(shapes.size()));
    for (size_t i = 0; i < shapes.size(); ++i) {
      // Children are placed relative to the centre of mass, because that is the origin of the
      // Bullet body.
      btTransform local(Bt(b.frames[i].rotation), Bt(b.frames[i].position - b.com));
      compound->addChildShape(local, shapes[i].get());
    }
    // The compound does not own its children; they stay alive beside it in the same list.
    shape = compound.get();
    shapes.push_back(std::move(compound));
    b.solid.compound = true;
  }

  const bool kinematic = rb._isKinematic;
  // Bullet treats a mass of 0 as static, so a dynamic body gets at least a tiny one.
  const float mass = std::max(rb._mass, 1e-7f);
  btVector3 inertia(0, 0, 0);
  if (!kinematic) {
    if (b.solid.colliders.empty()) {
      // An empty shape offers no inertia, and with zero inertia Bullet would not let the body
      // turn. A mass of 10 gives 1 about each axis.
      inertia = btVector3(1, 1, 1) * (0.1f * mass);
    } else {
      shape->calculateLocalInertia(mass, inertia);
    }
  }
  if (!body) {
    btRigidBody::btRigidBodyConstructionInfo info(kinematic ? 0 : mass, nullptr, shape, inertia);
    b.solid.object.reset(new btRigidBody(info));
    body = b.Rigid();
  } else {
    // The body gets the new shape before the assignment to b.solid.shapes frees the old one.
    body->setCollisionShape(shape);
    body->setMassProps(kinematic ? 0 : mass, inertia);
  }
  b.solid.shapes = std::move(shapes);

  // Bullet marks a body without mass as static. Both flags are cleared, so that a kinematic body
  // carries only its own and a body that turned dynamic carries neither.
  int flags =
      body->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  body->setCollisionFlags(flags);
  body->updateInertiaTensor();
  // The Bullet body stands at the centre of mass, so the object's place is shifted by the turned
  // `com`; WriteBack takes the same shift off again.
  btTransform pose(Bt(placeRotation), Bt(place + placeRotation * b.com));
  body->setWorldTransform(pose);
  body->setInterpolationWorldTransform(pose);

  // The floor keeps 1 / dt below finite when no step length is set.
  const float dt = std::max(_engine.GetTime().fixedDeltaTime, 1e-4f);
  // Bullet multiplies a velocity by (1 - damping)^dt in each step; this formula makes that factor
  // 1 / (1 + drag * dt). Drag 1 with a step of 0.02 gives a damping of about 0.63, which is about
  // 0.98 per step. Negative drag counts as 0.
  auto damping = [dt](float drag) { return 1.0f - std::pow(1.0f / (1.0f + std::max(drag, 0.0f) * dt), 1.0f / dt); };
  body->setDamping(damping(rb._drag), damping(rb._angularDrag));
  // The factor scales torques and spin impulses per world axis, so 0 keeps them from turning the
  // body about a frozen one.
  body->setAngularFactor(btVector3(rb._freezeX ? 0.0f : 1.0f, rb._freezeY ? 0.0f : 1.0f, rb._freezeZ ? 0.0f : 1.0f));
  body->setSleepingThresholds(0.1f, 0.1f);
  // Continuous bodies are swept by the module itself (Sweep), against what moves as well.
  body->setCcdMotionThreshold(0);
  // Has to be set before addRigidBody, which hands the world's gravity to a body without this
  // flag.
  if (rb._useGravity) {
    body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
  } else {
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  }
  body->setUserPointer(&b.solid);
  b.solid.layerBits = layers;
  b.solid.meetsBits = 0;
  // Joins the table rows of all layers in the body, since the broadphase sees it as one object.
  for (int l = 0; l < 32; ++l)
    if (layers & (1u << l)) b.solid.meetsBits |= _meets[static_cast<size_t>(l)];

  // Groups and masks are left open, so that the filter callback with MayMeet decides which pairs
  // form.
  _world->dynamics.addRigidBody(body, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  b.solid.inWorld = true;
  // The flag stops Bullet from setting gravity anew but does not clear what the body got while it
  // still used gravity.
  if (!rb._useGravity) body->setGravity(btVector3(0, 0, 0));
  // A kinematic body follows its transform, so a velocity left from a dynamic past is cleared. It
  // is kept awake because Bullet skips a pair in which both sides sleep.
  if (kinematic) {
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body->setLinearVelocity(Bt(rb._velocity));
    body->setAngularVelocity(Bt(rb._angularVelocity));
    // Forced, because a body that was kinematic holds DISABLE_DEACTIVATION, which the plain setter
    // does not replace.
    body->forceActivationState(ACTIVE_TAG);
    body->setDeactivationTime(0);
  }

  b.kinematic = kinematic;
  b.built = true;
  // Its recorded start no longer fits the new centre of mass, so Sweep treats the body as not
  // having moved in this step.
  b.solid.startStep = 0;
  b.syncedPosition = place;
  b.syncedRotation = placeRotation;
  if (!untouched || kinematic) {
    b.previousPosition = b.currentPosition = place;
    b.previousRotation = b.currentRotation = placeRotation;
  }
  // Taken over as they stand, so that SyncTransforms does not read the present placement as a new
  // one by the game.
  b.writtenLocalPosition = t.LocalPosition();
  b.writtenLocalRotation = t.LocalRotation();
  // When drawn elsewhere, the next frame's start still puts the transform where the body is.
  if (!untouched) b.showingInterpolated = false;
}

void PhysicsModule::RebuildProxy(Collider& c) {
  // Builds the shape of a static or trigger collider and places its Bullet object, creating that
  // object the first time. Leaving and rejoining the world makes the broadphase filter its pairs
  // anew.
  Proxy& p = *static_cast<Proxy*>(c._proxy);
  if (p.inWorld) {
    _world->dynamics.removeCollisionObject(p.object.get());
    p.inWorld = false;
  }
  const ColliderShape s = c.Shape();
  const Transform& t = c.GetTransform();
  p.placedScale = glm::abs(t.LossyScale());
  float volume = 0;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  shapes.push_back(MakeShape(s, p.placedScale, volume, c));
  if (!p.object) p.object = std::make_unique<btCollisionObject>();
  // Points the object at the new shape before the next assignment frees the old one.
  p.object->setCollisionShape(shapes.back().get());
  p.shapes = std::move(shapes);
  p.trigger = c._isTrigger;
  int flags =
      p.object->getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT |
                                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
  // As a kinematic object a trigger can follow a moving transform, and without contact response it
  // pushes nothing.
  flags |= p.trigger ? (btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE)
                     : btCollisionObject::CF_STATIC_OBJECT;
  p.object->setCollisionFlags(flags);
  Vector3 position;
  Quaternion rotation;
  ColliderFrame(c, s, position, rotation);
  btTransform pose(Bt(rotation), Bt(position));
  p.object->setWorldTransform(pose);
  p.object->setInterpolationWorldTransform(pose);
  p.object->setUserPointer(&p);
  // SyncTransforms compares with this matrix and leaves the proxy alone while nothing has moved.
  p.placed = t.LocalToWorldMatrix();
  p.startStep = 0;
  p.layerBits = 1u << c._layer;
  p.meetsBits = _meets[static_cast<size_t>(c._layer)];
  _world->dynamics.addCollisionObject(p.object.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
  p.inWorld = true;
  // Triggers stay awake so that bodies resting in them keep their overlap; static solids sleep, so
  // that what rests on them sleeps too.
  p.object->forceActivationState(p.trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
}

// ---- following the transforms ----

void PhysicsModule::SyncTransforms() {
  // Layers may change at any time; a changed one rebuilds what the collider is part of, so that the
  // simulation's pairs follow the new table row.
  for (Collider* c : _colliders) {
    const int layer = c->Owner().Layer();
    if (layer == c->_layer) continue;
    c->_layer = layer;
    if (c->_proxy) {
      if (!c->_queuedRebuild) {
        c->_queuedRebuild = true;
        _toRebuild.push_back(c);
      }
    } else if (c->_attached) {
      // A solid collider shares its body's Bullet object, so the whole body is rebuilt.
      SettingsChanged(*c->_attached);
    }
  }
  // The next loop indexes `frames` by collider, which fits only once the queued bodies have been
  // rebuilt.
  Flush();

  auto& dynamics = _world->dynamics;
  for (auto& owned : _bodies) {
    Body& b = *owned;
    if (!b.built) continue;
    btRigidBody* body = b.Rigid();
    Transform& t = b.rb->GetTransform();
    const Vector3 position = t.Position();
    const Quaternion rotation = t.Rotation();

    // Colliders that moved within their body: a scale change rebuilds, a move shifts the child.
    bool rebuild = !SamePosition(glm::abs(t.LossyScale()), glm::abs(b.objectScale));
    const Quaternion inverse = glm::inverse(rotation);
    for (size_t i = 0; i < b.solid.colliders.size() && !rebuild; ++i) {
      Collider* c = b.solid.colliders[i];
      // A collider on the body's own object cannot move within the body.
      if (&c->Owner() == &b.rb->Owner()) continue;
      const ColliderShape s = c->Shape();
      Vector3 p;
      Quaternion q;
      ColliderFrame(*c, s, p, q);
      Body::Frame& f = b.frames[i];
      Vector3 rel = inverse * (p - position);
      Quaternion relRot = glm::normalize(inverse * q);
      if (!SamePosition(glm::abs(c->GetTransform().LossyScale()), f.scale)) {
        rebuild = true;
      } else if (!SamePosition(rel, f.position) || !SameRotation(relRot, f.rotation)) {
        // Without a compound there is no child to shift: the offset lies in `com`, which Rebuild
        // works out.
        if (!b.solid.compound) {
          rebuild = true;
        } else {
          // Only the child moves; the centre of mass stays where the last Rebuild put it.
          f.position = rel;
          f.rotation = relRot;
          static_cast<btCompoundShape*>(body->getCollisionShape())
              ->updateChildTransform(static_cast<int>(i), btTransform(Bt(relRot), Bt(rel - b.com)));
        }
      }
    }
    if (rebuild) {
      Rebuild(b);
      body = b.Rigid();
    }

    if (b.kinematic) {
      if (!SamePosition(position, b.syncedPosition) || !SameRotation(rotation, b.syncedRotation)) {
        // The interpolation transform is left alone: it still holds the last step's placement,
        // from which FixedStep works out the distance moved.
        body->setWorldTransform(btTransform(Bt(rotation), Bt(position + rotation * b.com)));
        // A query may come before the next step refreshes the boxes, and it finds objects by their
        // boxes.
        dynamics.updateSingleAabb(body);
        b.syncedPosition = position;
        b.syncedRotation = rotation;
      }
    } else if (t.LocalPosition() != b.writtenLocalPosition || t.LocalRotation() != b.writtenLocalRotation) {
      // The game placed the body: it goes there, keeping its velocity.
      btTransform pose(Bt(rotation), Bt(position + rotation * b.com));
      body->setWorldTransform(pose);
      // Set along with the world transform, so that Bullet does not take the jump for motion.
      body->setInterpolationWorldTransform(pose);
      dynamics.updateSingleAabb(body);
      // A sleeping body might now hang in the air, and would stay there.
      body->activate(true);
      b.previousPosition = b.currentPosition = b.syncedPosition = position;
      b.previousRotation = b.currentRotation = b.syncedRotation = rotation;
      b.writtenLocalPosition = t.LocalPosition();
      b.writtenLocalRotation = t.LocalRotation();
      b.showingInterpolated = false;
      b.solid.startStep = 0;
    }
  }

  for (Collider* c : _colliders) {
    auto* p = static_cast<Proxy*>(c->_proxy);
    if (!p || !p->inWorld) continue;
    const Transform& t = c->GetTransform();
    const Matrix4& m = t.LocalToWorldMatrix();
    if (m == p->placed) continue;
    // Scale is baked into the shape, so a change of it needs a new one; a move or a turn needs
    // only a new placement.
    if (!SamePosition(glm::abs(t.LossyScale()), p->placedScale)) {
      RebuildProxy(*c);
      continue;
    }
    Vector3 position;
    Quaternion rotation;
    ColliderFrame(*c, c->Shape(), position, rotation);
    // The start recorded in FixedStep is kept, so Sweep sees a moved wall or trigger travel to its
    // new place.
    p->object->setWorldTransform(btTransform(Bt(rotation), Bt(position)));
    dynamics.updateSingleAabb(p->object.get());
    p->placed = m;
  }
}

// ---- the step ----

void PhysicsModule::FixedStep() {
  RemoveDestroyed();
  // Where everything stands before the game's moves of the last frame reach the simulation: the
  // start of each object's motion in this step, for the sweep.
  const uint32_t step = ++_world->step;
  for (auto& owned : _bodies) {
    if (!owned->solid.inWorld) continue;
    owned->solid.start = owned->Rigid()->getWorldTransform();
    owned->solid.startStep = step;
  }
  for (Collider* c : _colliders) {
    auto* p = static_cast<Proxy*>(c->_proxy);
    if (!p || !p->inWorld) continue;
    p->start = p->object->getWorldTransform();
    p->startStep = step;
  }
  SyncTransforms();
  const float dt = _engine.GetTime().fixedDeltaTime;
  auto& dynamics = _world->dynamics;
  for (auto& owned : _bodies) {
    Body& b = *owned;
    if (!b.built) continue;
    btRigidBody* body = b.Rigid();
    if (b.kinematic) {
      if (b.movePosition || b.moveRotation) {
        // Only one of the two may have been asked for; the other keeps its last synced value.
        Vector3 p = b.movePosition ? b.movePositionTarget : b.syncedPosition;
        Quaternion q = b.moveRotation ? b.moveRotationTarget : b.syncedRotation;
        // Bullet gets the target before the step, while the transform follows in WriteBack, which
        // also clears the request.
        body->setWorldTransform(btTransform(Bt(q), Bt(p + q * b.com)));
      }
      // The velocity it moves with this step (Bullet keeps the last step's placement as its
      // interpolation transform), for the contacts' relative velocity.
      const Vector3 moved =
          Vec(body->getWorldTransform().getOrigin()) - Vec(body->getInterpolationWorldTransform().getOrigin());
      // Moving 0.1 units in a step of 0.02 seconds makes 5 units per second.
      b.stepVelocity = dt > 0 ? moved / dt : Vector3(0);
    } else {
      if (b.movePosition || b.moveRotation) {
        Vector3 p = b.movePosition ? b.movePositionTarget : b.currentPosition;
        Quaternion q = b.moveRotation ? b.moveRotationTarget : b.currentRotation;
        btTransform pose(Bt(q), Bt(p + q * b.com));
        body->setWorldTransform(pose);
        body->setInterpolationWorldTransform(pose);
        dynamics.updateSingleAabb(body);
        body->activate(true);
        // A dynamic body jumps to its target. As the previous placement is copied from this one
        // below, nothing is drawn between the old place and the new.
        b.currentPosition = p;
        b.currentRotation = q;
        b.movePosition = b.moveRotation = false;
        b.solid.startStep = 0;
      }
      // The last result becomes the start of the next interpolation; WriteBack fills in the new
      // end.
      b.previousPosition = b.currentPosition;
      b.previousRotation = b.currentRotation;
      // Read before the step, because the solver changes it when bodies meet.
      b.stepVelocity = Vec(body->getLinearVelocity());
    }
  }
  // Cleared even when dt is 0 and no step runs, so that old hits are not reported as present ones.
  _world->triggerHits.clear();
  _world->sweepHits.clear();
  if (dt > 0) {
    // With zero substeps Bullet advances once by exactly dt and does not keep an accumulator of
    // its own.
    dynamics.stepSimulation(dt, 0, dt);
    Sweep(dt);
  }
  // Written before the handlers run, so that they find the transforms where the step left the
  // bodies.
  WriteBack();
  ReportContacts();
}

void PhysicsModule::RemoveDestroyed() {
  // A handler that destroys its object (or a collider) in one step must not see it collide in the
  // next ones before the frame ends: it leaves now, as if switched off, without exits.
  std::vector<Rigidbody*> bodies;
  for (auto& b : _bodies)
    if (b->rb->IsPendingDestroy()) bodies.push_back(b->rb);
  std::vector<Collider*> colliders;
  for (Collider* c : _colliders)
    if (c->IsPendingDestroy()) colliders.push_back(c);
  // Removal waits until both loops are done, because Remove erases from the lists that they walk.
  for (Rigidbody* rb : bodies) Remove(*rb);
  for (Collider* c : colliders) Remove(*c);
}

void PhysicsModule::Sweep(float dt) {
  // Catches what a fast body would pass through within one step. Each continuous body's shapes are
  // cast along its path against whatever is near; a dynamic one stops at its first solid touch,
  // and the touches are kept for ReportContacts. It runs after the step, when the end of each
  // motion is known.
  World& w = *_world;
  auto continuous = [](const Body& b) {
    return b.built && b.solid.inWorld && b.rb->_continuous && !b.solid.colliders.empty();
  };
  if (std::none_of(_bodies.begin(), _bodies.end(), [&](const auto& b) { return continuous(*b); })) return;

  /// An object's motion in this step, and the box around all of it.
  struct Motion {
    Proxy* proxy;
    btTransform from, to;
    btVector3 min, max;
    bool swept = false;
  };
  auto motionOf = [&](Proxy& p) {
    Motion m{&p, p.object->getWorldTransform(), p.object->getWorldTransform(), {}, {}};
    // Without a start from this very step both ends are the same, and the object counts as still.
    if (p.startStep == w.step) m.from = p.start;
    btVector3 mn, mx;
    p.object->getCollisionShape()->getAabb(m.from, m.min, m.max);
    p.object->getCollisionShape()->getAabb(m.to, mn, mx);
    m.min.setMin(mn);
    m.max.setMax(mx);
    return m;
  };
  // Everything a swept body may meet, with the box around its whole motion (the broadphase holds
  // each where it ended): the bodies' solids and triggers, then the static colliders.
  std::vector<Motion> movers;
  movers.reserve(_bodies.size() + _colliders.size());
  for (auto& owned : _bodies) {
    Body& b = *owned;
    if (!b.built) continue;
    if (b.solid.inWorld && !b.solid.colliders.empty()) {
      movers.push_back(motionOf(b.solid));
      movers.back().swept = continuous(b);
    }
    for (Collider* c : b.triggers)
      if (auto* p = static_cast<Proxy*>(c->_proxy); p && p->inWorld) movers.push_back(motionOf(*p));
  }
  // Takes only proxies without a body, since a body's triggers were added above.
  for (Collider* c : _colliders)
    if (auto* p = static_cast<Proxy*>(c->_proxy); p && p->inWorld && !p->body) movers.push_back(motionOf(*p));
  // By their lowest x, so that each swept body looks only at those whose boxes may reach its own;
  // the few very wide ones (the sea, the land) are looked at by every swept body.
  constexpr btScalar kWide = 100;
  std::vector<std::pair<btScalar, size_t>> byX;
  std::vector<size_t> wide;
  byX.reserve(movers.size());
  btScalar widest = 0;
  for (size_t k = 0; k < movers.size(); ++k) {
    const btScalar width = movers[k].max.x() - movers[k].min.x();
    // One very wide box would raise `widest`, and with it the stretch that each search below has
    // to walk.
    if (width > kWide) {
      wide.push_back(k);
      continue;
    }
    byX.emplace_back(movers[k].min.x(), k);
    widest = std::max(widest, width);
  }
  std::sort(byX.begin(), byX.end());
  std::vector<size_t> near;
  /// Calls f(shape, local placement, collider) for each part of an object's shape.
  auto forEachPart = [](const Proxy& p, const auto& f) {
    const btCollisionShape* shape = p.object->getCollisionShape();
    if (!p.compound) {
      f(shape, btTransform::getIdentity(), p.ColliderAt(0));
      return;
    }
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
      f(compound->getChildShape(i), compound->getChildTransform(i), p.ColliderAt(i));
  };
  struct Hit {
    float fraction;
    Collider* self;
    Collider* other;
    const Motion* otherMotion;
    btVector3 point, normal;
  };

  for (size_t i = 0; i < movers.size(); ++i) {
    // A swept body at rest is swept too: what it may meet moves.
    const Motion& self = movers[i];
    if (!self.swept) continue;
    // Not null, because `swept` is set only on entries made from a body's solid.
    Body& body = *self.proxy->body;
    std::vector<Hit> hits;
    auto test = [&](const Motion& other) {
      // The cheap tests come first: layers, then the boxes around both motions. Only what passes
      // is taken apart and cast.
      if (!World::MayMeet(self.proxy, other.proxy)) return;
      if (!TestAabbAgainstAabb2(self.min, self.max, other.min, other.max)) return;
      forEachPart(*self.proxy, [&](const btCollisionShape* mine, const btTransform& myLocal, Collider* myCollider) {
        if (!myCollider || !mine->isConvex()) return;
        forEachPart(*other.proxy, [&](const btCollisionShape* its, const btTransform& itsLocal, Collider* itsCollider) {
          if (!itsCollider || !its->isConvex()) return;
          // MayMeet went by the joined layers of whole objects, so here the two colliders' own
          // layers are checked.
          if (!((_meets[static_cast<size_t>(myCollider->_layer)] >> itsCollider->_layer) & 1u)) return;
          Hit h{0, myCollider, itsCollider, &other, {}, {}};
          if (FirstTouch(*static_cast<const btConvexShape*>(mine), self.from * myLocal, self.to * myLocal,
                         *static_cast<const btConvexShape*>(its), other.from * itsLocal, other.to * itsLocal,
                         h.fraction, h.point, h.normal))
            hits.push_back(h);
        });
      });
    };
    near = wide;
    // A box that begins more than `widest` to the left ends before this one starts: with a lowest
    // x of 10 and a widest box of 3, the search begins at 7.
    auto from = std::lower_bound(byX.begin(), byX.end(), std::make_pair(self.min.x() - widest, size_t(0)));
    for (auto it = from; it != byX.end() && it->first <= self.max.x(); ++it) near.push_back(it->second);
    for (size_t k : near) {
      // Two swept bodies meet once, when the first of them is swept.
      if (k == i || (movers[k].swept && k < i)) continue;
      test(movers[k]);
    }
    if (hits.empty()) continue;

    // Sorted by the time of the touch; serials break ties, so that the result does not hang on the
    // order of the search.
    std::sort(hits.begin(), hits.end(), [](const Hit& x, const Hit& y) {
      if (x.fraction != y.fraction) return x.fraction < y.fraction;
      if (x.self->_serial != y.self->_serial) return x.self->_serial < y.self->_serial;
      return x.other->_serial < y.other->_serial;
    });
    // A kinematic body goes on through everything; a dynamic one stops at the first solid thing,
    // having crossed the triggers before it.
    const Hit* stop = nullptr;
    if (!body.kinematic)
      for (const Hit& h : hits)
        if (!h.other->_isTrigger) {
          stop = &h;
          break;
        }
    float impulse = 0;
    if (stop) {
      btRigidBody* mine = body.Rigid();
      const Motion& other = *stop->otherMotion;
      const btVector3 n = stop->normal;
      // Taken from the other's path over the step, so that an object moved by its transform has a
      // speed too.
      const btVector3 otherVelocity = (other.to.getOrigin() - other.from.getOrigin()) / dt;
      btVector3 velocity = mine->getLinearVelocity();
      // Negative while the two close in, since the normal points from the other towards this body.
      const btScalar approach = (velocity - otherVelocity).dot(n);
      // Without bounce, as the solver's own contacts: the body keeps only the other's speed
      // along the normal; a dynamic other takes its share of the push.
      btRigidBody* pushed =
          other.proxy->body && !other.proxy->body->kinematic ? other.proxy->body->Rigid() : nullptr;
      if (approach < 0) {
        const btScalar inverse = mine->getInvMass() + (pushed ? pushed->getInvMass() : 0);
        // The impulse that ends the approach: two bodies of mass 1 closing at 10 give 10 / (1 + 1)
        // = 5, which changes each speed by 5. Against a static or kinematic object only this
        // body's mass counts.
        impulse = inverse > 0 ? -approach / inverse : 0;
        velocity += n * (impulse * mine->getInvMass());
        mine->setLinearVelocity(velocity);
        if (pushed) {
          // Applied at the touch point, so it can set the other body spinning; the swept body
          // changes only its straight velocity.
          pushed->applyImpulse(-n * impulse, stop->point - pushed->getCenterOfMassPosition());
          pushed->activate(true);
        }
      }
      // From the moment of the touch it rides on with its new velocity.
      btTransform pose = self.to;
      // The old path counts up to the touch and the new velocity after it: a touch at 0.25 of a
      // 0.02 second step leaves 0.015 seconds to ride on. The rotation stays that of the step's
      // end.
      pose.setOrigin(self.from.getOrigin().lerp(self.to.getOrigin(), stop->fraction) +
                     velocity * ((1 - stop->fraction) * dt));
      mine->setWorldTransform(pose);
      mine->setInterpolationWorldTransform(pose);
      // The step is over, so the moved body's box has to be refreshed by hand.
      w.dynamics.updateSingleAabb(mine);
    }
    for (const Hit& h : hits) {
      // Later touches lie on a stretch that the body did not travel; those at the same moment as
      // the stop still count.
      if (stop && h.fraction > stop->fraction) break;
      World::SweepHit s{h.self, h.other, !h.other->_isTrigger, {}};
      s.touch.point = Vec(h.point);
      s.touch.normalOnSecond = Vec(h.normal);
      // Only the touch that stopped the body carries an impulse.
      s.touch.impulse = &h == stop ? impulse : 0;
      w.sweepHits.push_back(s);
    }
  }
}

void PhysicsModule::WriteBack() {
  if (_world->orderDirty) {
    _world->order.clear();
    for (auto& b : _bodies) _world->order.push_back(b.get());
    // Parents come before children, because writing a parent's transform carries its children
    // along and would spoil a placement written earlier. Bodies of equal depth keep their order of
    // joining.
    std::stable_sort(_world->order.begin(), _world->order.end(),
                     [](const Body* a, const Body* b) { return a->depth < b->depth; });
    _world->orderDirty = false;
  }
  for (Body* bp : _world->order) {
    Body& b = *bp;
    if (!b.built) continue;
    Transform& t = b.rb->GetTransform();
    if (b.kinematic) {
      // Without a request the transform is itself the source of the placement, and there is
      // nothing to write.
      if (!b.movePosition && !b.moveRotation) continue;
      Vector3 p = b.movePosition ? b.movePositionTarget : b.syncedPosition;
      Quaternion q = b.moveRotation ? b.moveRotationTarget : b.syncedRotation;
      t.SetPositionAndRotation(p, q);
      // Read back rather than copied from the target: passing through a parent's transform can
      // round, and SyncTransforms will compare with what it reads there.
      b.syncedPosition = t.Position();
      b.syncedRotation = t.Rotation();
      b.movePosition = b.moveRotation = false;
      continue;
    }
    const btTransform& pose = b.Rigid()->getWorldTransform();
    const Quaternion rotation = Quat(pose.getRotation());
    // Takes off the shift made in Rebuild: an unturned body with its centre at (5, 0, 0) and `com`
    // (1, 0, 0) has its object at (4, 0, 0).
    const Vector3 position = Vec(pose.getOrigin()) - rotation * b.com;
    b.currentPosition = position;
    b.currentRotation = rotation;
    // A sleeping body is written only when something else moved its transform (a parent).
    if (!b.Rigid()->isActive() && t.Position() == position && t.Rotation() == rotation) continue;
    t.SetPositionAndRotation(position, rotation);
    // Without this, SyncTransforms would take the module's own write for a placement by the game
    // and reset the interpolation.
    b.writtenLocalPosition = t.LocalPosition();
    b.writtenLocalRotation = t.LocalRotation();
    b.showingInterpolated = false;
  }
}

void PhysicsModule::AfterUpdate() {
  // Shows interpolating bodies between their last two placements, which draws them up to one step
  // behind the simulation.
  const TimeState& time = _engine.GetTime();
  if (_world->order.empty() || time.fixedDeltaTime <= 0) return;
  // The share of a step that has built up since the last one: 0.005 out of 0.02 gives 0.25, a
  // quarter of the way from the previous placement to the current one.
  const float alpha = static_cast<float>(std::clamp(time.fixedAccumulator / time.fixedDeltaTime, 0.0, 1.0));
  for (Body* bp : _world->order) {
    Body& b = *bp;
    if (!b.built || b.kinematic || !b.rb->_interpolate) continue;
    if (b.previousPosition == b.currentPosition && b.previousRotation == b.currentRotation) continue;
    Transform& t = b.rb->GetTransform();
    // The game has moved this body since the last write, so its placement stands until
    // SyncTransforms takes it over.
    if (t.LocalPosition() != b.writtenLocalPosition || t.LocalRotation() != b.writtenLocalRotation) continue;
    t.SetPositionAndRotation(glm::mix(b.previousPosition, b.currentPosition, alpha),
                             Slerp(b.previousRotation, b.currentRotation, alpha));
    // Marks the drawn placement as the module's own write; otherwise it would be carried into the
    // simulation.
    b.writtenLocalPosition = t.LocalPosition();
    b.writtenLocalRotation = t.LocalRotation();
    b.showingInterpolated = true;
  }
}

void PhysicsModule::BeginFrame() {
  // Gameplay sees where the bodies are, not where they were drawn: the interpolated placement
  // shown last frame gives way to the simulated one.
  for (Body* bp : _world->order) {
    Body& b = *bp;
    if (!b.showingInterpolated) continue;
    b.showingInterpolated = false;
    Transform& t = b.rb->GetTransform();
    // Putting the simulated placement back here would wipe out one that the game has set.
    if (t.LocalPosition() != b.writtenLocalPosition || t.LocalRotation() != b.writtenLocalRotation) continue;
    t.SetPositionAndRotation(b.currentPosition, b.currentRotation);
    b.writtenLocalPosition = t.LocalPosition();
    b.writtenLocalRotation = t.LocalRotation();
  }
}

// ---- contacts ----

namespace {

// The normal points towards side a, the collider with the lower serial; side b is given its
// opposite.
struct RawPoint {
  Vector3 point;
  Vector3 normalOnA;
  float separation;
};

// A new touch waiting to be told. References and velocities are taken when the pair is found,
// because the handlers run later and may change both.
struct ContactEvent {
  uint64_t key;
  Ref<Collider> a, b;
  Ref<Rigidbody> bodyA, bodyB;
  Vector3 velocityA{0}, velocityB{0};
  bool trigger;
  /// Found by a sweep within the step.
  bool swept;
  std::vector<RawPoint> points;
  Vector3 impulseOnA{0};
};

}  // namespace

void PhysicsModule::ReportContacts() {
  // Gathers all pairs of the step first and calls handlers only afterwards: a handler may switch
  // colliders off, which takes away pairs and Bullet objects that the gathering still reads.
  World& w = *_world;
  const uint32_t stamp = ++w.stamp;
  std::vector<ContactEvent> enters;
  auto velocityOf = [](Collider* c) {
    // A collider without a body is static and counts as still, even when its transform was moved.
    if (!c->_attached) return Vector3(0);
    return static_cast<Body*>(c->_attached->_body)->stepVelocity;
  };

  // Each touching pair of colliders once; a pair already known only renews its stamp. A pair that
  // a sweep found takes its points from the sweep alone: the step's ordinary test sees a body that
  // moves by its transform already where it ends, which for a thin one may be past the other.
  auto note = [&](Collider* c0, Collider* c1, const Touch* pt, bool swept) {
    if (!c0 || !c1 || c0 == c1) return;
    if (!((_meets[static_cast<size_t>(c0->_layer)] >> c1->_layer) & 1u)) return;
    // Ordering by serial gives a pair the same key whichever way round it is reported.
    const bool swap = c0->_serial > c1->_serial;
    Collider* a = swap ? c1 : c0;
    Collider* b = swap ? c0 : c1;
    const uint64_t key = PairKey(a->_serial, b->_serial);
    // A hit without a point, as triggers give, counts as touching.
    const float d = pt ? pt->distance : 0;
    auto it = w.pairs.find(key);
    if (it == w.pairs.end()) {
      // A pair at a distance of 0.015 does not begin here. Once it has begun, the same distance
      // keeps it alive, because its stamp is renewed below whatever the distance is.
      if (d > kTouchDistance) return;
      World::PairState st;
      st.fresh = stamp;
      st.event = static_cast<uint32_t>(enters.size());
      st.trigger = a->_isTrigger || b->_isTrigger;
      it = w.pairs.emplace(key, st).first;
      enters.push_back({key, a, b, a->_attached, b->_attached, velocityOf(a), velocityOf(b), st.trigger, swept, {},
                        Vector3(0)});
    }
    World::PairState& st = it->second;
    st.seen = stamp;
    // Only a pair that began in this report gathers points; for an older one `event` would index a
    // list that is gone.
    if (!pt || st.fresh != stamp || d > kTouchDistance) return;
    ContactEvent& e = enters[st.event];
    if (e.swept != swept) return;
    const Vector3 normal = pt->normalOnSecond * (swap ? -1.0f : 1.0f);
    e.points.push_back({pt->point, normal, d});
    // Summed over all points along their normals; friction is not part of it.
    e.impulseOnA += normal * pt->impulse;
  };

  // Sweep hits go first, so that a pair found both ways begins as a swept one and takes its points
  // from there.
  for (const World::SweepHit& hit : w.sweepHits)
    note(hit.self, hit.other, hit.hasPoint ? &hit.touch : nullptr, true);
  const int manifolds = w.dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = w.dispatcher.getManifoldByIndexInternal(i);
    const int n = m->getNumContacts();
    // A manifold can outlast its points while the boxes still overlap.
    if (n == 0) continue;
    Proxy* p0 = Proxy::Of(m->getBody0());
    Proxy* p1 = Proxy::Of(m->getBody1());
    if (!p0 || !p1) continue;
    for (int k = 0; k < n; ++k) {
      const btManifoldPoint& pt = m->getContactPoint(k);
      const Touch touch{(Vec(pt.m_positionWorldOnA) + Vec(pt.m_positionWorldOnB)) * 0.5f, Vec(pt.m_normalWorldOnB),
                        pt.getDistance(), pt.getAppliedImpulse()};
      // For a compound Bullet stores the child's number in m_index0 or m_index1, which ColliderAt
      // turns into the collider.
      note(p0->ColliderAt(pt.m_index0), p1->ColliderAt(pt.m_index1), &touch, false);
    }
  }
  for (const World::TriggerHit& hit : w.triggerHits) note(hit.trigger, hit.other, nullptr, false);

  // Pairs not seen this step have ended; only overlaps with a trigger say so.
  std::vector<uint64_t> exits;
  for (auto it = w.pairs.begin(); it != w.pairs.end();) {
    if (it->second.seen != stamp) {
      if (it->second.trigger) exits.push_back(it->first);
      it = w.pairs.erase(it);
    } else {
      ++it;
    }
  }
  if (enters.empty() && exits.empty()) return;

  // Sorted so that the order of the calls follows the serials and not Bullet's lists or the hash
  // map. PairState::event no longer fits after this, but it is not read again.
  std::sort(enters.begin(), enters.end(), [](const ContactEvent& x, const ContactEvent& y) { return x.key < y.key; });
  std::sort(exits.begin(), exits.end());

  // Every component of the collider's object hears it, then those of its body's object.
  auto deliver = [this](Collider& self, const Ref<Rigidbody>& body, const char* what, const auto& call) {
    // The targets are collected before the first call, since a handler may add or remove
    // components.
    std::vector<Ref<Component>> targets;
    for (const auto& comp : self.Owner().RawComponents()) targets.emplace_back(comp.get());
    // When the body sits on the collider's own object, its components are in the list already.
    if (body && &body->Owner() != &self.Owner())
      for (const auto& comp : body->Owner().RawComponents()) targets.emplace_back(comp.get());
    for (const Ref<Component>& r : targets) {
      Component* c = r.Get();
      // Tested right before each call, as an earlier handler may have destroyed or disabled this
      // one.
      if (!c || !c->IsActiveAndEnabled()) continue;
      _engine.Guard(c, what, [&] { call(*c); });
    }
  };

  // Both sides of each contact hear it, even when a handler of the first switches colliders off:
  // the contact happened. Nothing is freed before the frame ends, so the colliders stay readable.
  for (ContactEvent& e : enters) {
    Collider& a = *e.a;
    Collider& b = *e.b;
    if (e.trigger) {
      deliver(a, e.bodyA, "OnTriggerEnter", [&](Component& c) { c.OnTriggerEnter(b); });
      deliver(b, e.bodyB, "OnTriggerEnter", [&](Component& c) { c.OnTriggerEnter(a); });
      continue;
    }
    Collision ca;
    ca.collider = e.b;
    ca.rigidbody = e.bodyB;
    ca.thisCollider = e.a;
    // Both sides get the same numbers with the sign turned: velocities (10, 0, 0) and (4, 0, 0)
    // give (6, 0, 0) for side a and (-6, 0, 0) for side b.
    ca.relativeVelocity = e.velocityA - e.velocityB;
    ca.impulse = e.impulseOnA;
    Collision cb;
    cb.collider = e.a;
    cb.rigidbody = e.bodyA;
    cb.thisCollider = e.b;
    cb.relativeVelocity = e.velocityB - e.velocityA;
    cb.impulse = -e.impulseOnA;
    for (const RawPoint& p : e.points) {
      ca.contacts.push_back({p.point, p.normalOnA, p.separation, e.a, e.b});
      cb.contacts.push_back({p.point, -p.normalOnA, p.separation, e.b, e.a});
    }
    deliver(a, e.bodyA, "OnCollisionEnter", [&](Component& c) { c.OnCollisionEnter(ca); });
    deliver(b, e.bodyB, "OnCollisionEnter", [&](Component& c) { c.OnCollisionEnter(cb); });
  }

  if (exits.empty()) return;
  // A pair that ended because a side left the world (switched off, deactivated, destroyed) was
  // dropped then, without an exit; so was one whose side a handler switches off meanwhile.
  std::unordered_map<uint32_t, Collider*> bySerial;
  // The keys hold serials and not pointers, so a collider that has left the world is simply not
  // found here.
  for (Collider* c : _colliders) bySerial[c->_serial] = c;
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> ended;
  for (uint64_t key : exits) {
    auto ia = bySerial.find(static_cast<uint32_t>(key >> 32));
    auto ib = bySerial.find(static_cast<uint32_t>(key));
    if (ia != bySerial.end() && ib != bySerial.end()) ended.emplace_back(ia->second, ib->second);
  }
  auto inWorld = [this](const Ref<Collider>& c) { return c && c->_module == this; };
  for (auto& [a, b] : ended) {
    if (!inWorld(a) || !inWorld(b)) continue;
    deliver(*a, Ref<Rigidbody>(a->_attached), "OnTriggerExit", [&](Component& c) { c.OnTriggerExit(*b); });
    // Asked again, because the handlers of the first call may have taken either side out of the
    // world.
    if (inWorld(a) && inWorld(b))
      deliver(*b, Ref<Rigidbody>(b->_attached), "OnTriggerExit", [&](Component& c) { c.OnTriggerExit(*a); });
  }
}

// ---- queries ----

bool PhysicsModule::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                            RaycastHit& hit) {
  hit = RaycastHit{};
  const float length = Magnitude(direction);
  // Written as "not greater" so that NaN is turned away too. If any coordinate is infinite or NaN
  // the sum is not finite, so one test covers all three.
  if (!(length > 1e-8f) || !(maxDistance > 0) || !std::isfinite(origin.x + origin.y + origin.z)) return false;
  Flush();
  SyncTransforms();
  const Vector3 dir = direction / length;
  const float reach = std::min(maxDistance, Physics::kMaxRayDistance);
  const btVector3 from = Bt(origin), to = Bt(origin + dir * reach);

  struct Callback : btCollisionWorld::RayResultCallback {
    uint32_t mask;
    bool triggers;
    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0};
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      Proxy* p = Proxy::Of(static_cast<btCollisionObject*>(proxy->m_clientObject));
      // A coarse test on the whole object; the collider's own layer and trigger flag are checked
      // once it is hit.
      return p && (p->layerBits & mask) && (triggers || !p->trigger);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
      Proxy* p = Proxy::Of(r.m_collisionObject);
      // In a compound Bullet passes the child's number as m_triangleIndex; for a single shape
      // ColliderAt ignores the index.
      Collider* c = p ? p->ColliderAt(r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1) : nullptr;
      // Returning the old fraction leaves the ray's reach as it was, so a refused collider does
      // not hide one behind it.
      if (!c || !((mask >> c->_layer) & 1u) || (c->_isTrigger && !triggers)) return m_closestHitFraction;
      if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
      m_closestHitFraction = r.m_hitFraction;
      m_collisionObject = r.m_collisionObject;
      collider = c;
      normal = normalInWorldSpace ? r.m_hitNormalLocal
                                  : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
      return m_closestHitFraction;
    }
  } cb;
  cb.mask = layerMask;
  cb.triggers = _queriesHitTriggers;
  _world->dynamics.rayTest(from, to, cb);
  if (!cb.collider) return false;
  hit.collider = cb.collider;
  hit.rigidbody = cb.collider->_attached;
  // The fraction runs over the whole ray: 0.25 of a reach of 100 is a distance of 25.
  hit.distance = cb.m_closestHitFraction * reach;
  hit.point = origin + dir * hit.distance;
  hit.normal = Normalized(Vec(cb.normal));
  return true;
}

std::vector<Ref<Collider>> PhysicsModule::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask) {
  std::vector<Ref<Collider>> out;
  if (!(radius >= 0) || !std::isfinite(center.x + center.y + center.z)) return out;
  Flush();
  SyncTransforms();
  btSphereShape sphere(std::max(radius, kMinExtent));
  // The probe does not join the world, so it can live on the stack beside its shape for this one
  // call.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(center)));

  struct Callback : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    uint32_t mask = 0;
    bool triggers = true;
    std::vector<Collider*> found;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      Proxy* p = Proxy::Of(static_cast<btCollisionObject*>(proxy->m_clientObject));
      return p && (p->layerBits & mask) && (triggers || !p->trigger);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                             const btCollisionObjectWrapper* w1, int, int i1) override {
      // Bullet also reports points that are merely close; only a distance of 0 or less is an
      // overlap.
      if (cp.getDistance() > 0) return 0;
      // The probe can arrive as either of the two sides.
      const bool first = w0->getCollisionObject() == probe;
      Proxy* p = Proxy::Of(first ? w1->getCollisionObject() : w0->getCollisionObject());
      Collider* c = p ? p->ColliderAt(first ? i1 : i0) : nullptr;
      if (c && ((mask >> c->_layer) & 1u) && (triggers || !c->_isTrigger)) found.push_back(c);
      return 0;
    }
  } cb;
  cb.probe = &probe;
  cb.mask = layerMask;
  cb.triggers = _queriesHitTriggers;
  _world->dynamics.contactTest(&probe, cb);
  // A collider turns up once for each contact point. The sort puts repeats side by side for
  // std::unique and gives the order of first joining.
  std::sort(cb.found.begin(), cb.found.end(),
            [](const Collider* a, const Collider* b) { return a->_serial < b->_serial; });
  cb.found.erase(std::unique(cb.found.begin(), cb.found.end()), cb.found.end());
  out.reserve(cb.found.size());
  for (Collider* c : cb.found) out.emplace_back(c);
  return out;
}

// ---- bodies, for Rigidbody ----

PhysicsModule::Body* PhysicsModule::Prepared(const Rigidbody& rb) {
  // Flushes first, so that a body enabled or changed a moment ago is already built when it is
  // asked about. On null the callers fall back on the component or its transform, or do nothing.
  if (rb._module != this) return nullptr;
  Flush();
  auto* b = static_cast<Body*>(rb._body);
  return b && b->built ? b : nullptr;
}

Rigidbody* PhysicsModule::AttachedBody(const Collider& c) {
  if (c._module != this) return nullptr;
  // Settles a pending Reattach, without which _attached could still name the former body.
  Flush();
  return c._attached;
}

Vector3 PhysicsModule::Velocity(const Rigidbody& rb) {
  Body* b = Prepared(rb);
  // Outside the world the component keeps the value that Rebuild will start the body with.
  if (!b) return rb._velocity;
  return Vec(b->Rigid()->getLinearVelocity());
}

void PhysicsModule::SetVelocity(Rigidbody& rb, const Vector3& v) {
  Body* b = Prepared(rb);
  if (!b) {
    if (!rb._isKinematic) rb._velocity = v;
    return;
  }
  if (b->kinematic) return;
  b->Rigid()->setLinearVelocity(Bt(v));
  // Only a real motion wakes the body; setting zero leaves a sleeping one asleep.
  if (SqrMagnitude(v) > 0) b->Rigid()->activate(true);
}

Vector3 PhysicsModule::AngularVelocity(const Rigidbody& rb) {
  Body* b = Prepared(rb);
  if (!b) return rb._angularVelocity;
  return Vec(b->Rigid()->getAngularVelocity());
}

void PhysicsModule::SetAngularVelocity(Rigidbody& rb, const Vector3& w) {
  Body* b = Prepared(rb);
  if (!b) {
    if (!rb._isKinematic) rb._angularVelocity = w;
    return;
  }
  if (b->kinematic) return;
  // Setting a velocity goes past the factor that Bullet applies to torques, so it is applied here
  // to keep a frozen axis at 0.
  b->Rigid()->setAngularVelocity(Bt(w) * b->Rigid()->getAngularFactor());
  if (SqrMagnitude(w) > 0) b->Rigid()->activate(true);
}

void PhysicsModule::AddForce(Rigidbody& rb, const Vector3& force, ForceMode mode) {
  Body* b = Prepared(rb);
  // A force that is not finite is dropped, since it would spread through the body's velocity and
  // position.
  if (!b || b->kinematic || !std::isfinite(force.x + force.y + force.z)) return;
  btRigidBody* body = b->Rigid();
  body->activate(true);
  const float mass = std::max(rb._mass, 1e-7f);
  switch (mode) {
    case ForceMode::Force:
      // Bullet gathers forces until the next step uses them, whereas the impulse modes below
      // change the velocity at once.
      body->applyCentralForce(Bt(force));
      break;
    case ForceMode::Acceleration:
      // Bullet divides by the mass again, so the mass cancels out: 9.81 for a mass of 4 becomes a
      // force of 39.24.
      body->applyCentralForce(Bt(force * mass));
      break;
    case ForceMode::Impulse:
      body->applyCentralImpulse(Bt(force));
      break;
    case ForceMode::VelocityChange:
      body->setLinearVelocity(body->getLinearVelocity() + Bt(force));
      break;
  }
}

void PhysicsModule::AddTorque(Rigidbody& rb, const Vector3& torque, ForceMode mode) {
  Body* b = Prepared(rb);
  if (!b || b->kinematic || !std::isfinite(torque.x + torque.y + torque.z)) return;
  btRigidBody* body = b->Rigid();
  body->activate(true);
  const float dt = _engine.GetTime().fixedDeltaTime;
  switch (mode) {
    case ForceMode::Force:
      body->applyTorque(Bt(torque));
      break;
    case ForceMode::Impulse:
      body->applyTorqueImpulse(Bt(torque));
      break;
    case ForceMode::Acceleration:
      // Added to the velocity directly, which leaves the inertia out: a value of 5 over a step of
      // 0.02 adds 0.1.
      body->setAngularVelocity(body->getAngularVelocity() + Bt(torque * dt) * body->getAngularFactor());
      break;
    case ForceMode::VelocityChange:
      body->setAngularVelocity(body->getAngularVelocity() + Bt(torque) * body->getAngularFactor());
      break;
  }
}

void PhysicsModule::AddForceAtPosition(Rigidbody& rb, const Vector3& force, const Vector3& position, ForceMode mode) {
  Body* b = Prepared(rb);
  if (!b || b->kinematic || !std::isfinite(force.x + force.y + force.z + position.x + position.y + position.z)) return;
  btRigidBody* body = b->Rigid();
  body->activate(true);
  const float mass = std::max(rb._mass, 1e-7f);
  // Bullet wants the point relative to the centre of mass, which is the origin of its body.
  const btVector3 rel = Bt(position) - body->getWorldTransform().getOrigin();
  switch (mode) {
    case ForceMode::Force:
      body->applyForce(Bt(force), rel);
      break;
    case ForceMode::Acceleration:
      body->applyForce(Bt(force * mass), rel);
      break;
    case ForceMode::Impulse:
      body->applyImpulse(Bt(force), rel);
      break;
    case ForceMode::VelocityChange:
      // The mass cancels for the straight part, so the velocity changes by `force`; the spin still
      // depends on the inertia.
      body->applyImpulse(Bt(force * mass), rel);
      break;
  }
}

void PhysicsModule::AddExplosionForce(Rigidbody& rb, float force, const Vector3& position, float radius, float upwards,
                                      ForceMode mode) {
  Body* b = Prepared(rb);
  if (!b || b->kinematic) return;
  const Vector3 com = Vec(b->Rigid()->getWorldTransform().getOrigin());
  float distance = Distance(position, com);
  // Measured to the nearest collider's box and not to the centre, so that a large body is reached
  // when only its edge is in range. A position inside a box has distance 0.
  if (!b->solid.colliders.empty()) {
    distance = std::numeric_limits<float>::max();
    for (Collider* c : b->solid.colliders) {
      Bounds bounds = c->WorldBounds();
      if (bounds.IsEmpty()) continue;
      Vector3 nearest = glm::clamp(position, bounds.Min(), bounds.Max());
      distance = std::min(distance, Distance(position, nearest));
    }
    // All boxes were empty, so the centre of mass has to do.
    if (distance == std::numeric_limits<float>::max()) distance = Distance(position, com);
  }
  // A radius of 0 or less means no limit and, below, no falloff.
  if (radius > 0 && distance > radius) return;
  // Lowering the source by `upwards` tilts the push up; the distance is still that from the real
  // position.
  Vector3 dir = com - (position - Vector3(0, upwards, 0));
  // An explosion right at the centre of mass has no direction, so it pushes up.
  dir = SqrMagnitude(dir) > 1e-12f ? Normalized(dir) : Vec3::up;
  // Falls off in a straight line: force 100 at distance 2 of radius 8 gives 75.
  const float magnitude = radius > 0 ? force * (1.0f - distance / radius) : force;
  AddForce(rb, dir * magnitude, mode);
}

void PhysicsModule::MovePosition(Rigidbody& rb, const Vector3& p) {
  Body* b = Prepared(rb);
  // Without a built body there is no step to wait for, so the transform is set at once.
  if (!b) {
    rb.GetTransform().SetPosition(p);
    return;
  }
  // A second call before the next step replaces the target.
  b->movePosition = true;
  b->movePositionTarget = p;
}

void PhysicsModule::MoveRotation(Rigidbody& rb, const Quaternion& q) {
  Body* b = Prepared(rb);
  if (!b) {
    rb.GetTransform().SetRotation(q);
    return;
  }
  b->moveRotation = true;
  // A target that is not of unit length would distort the offsets that it turns.
  b->moveRotationTarget = glm::normalize(q);
}

bool PhysicsModule::IsSleeping(const Rigidbody& rb) {
  Body* b = Prepared(rb);
  // A kinematic body, or one outside the world, does not count as sleeping.
  return b && !b->kinematic && !b->Rigid()->isActive();
}

void PhysicsModule::WakeUp(Rigidbody& rb) {
  Body* b = Prepared(rb);
  if (b && !b->kinematic) b->Rigid()->activate(true);
}

}  // namespace engine
