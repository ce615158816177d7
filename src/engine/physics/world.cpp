#include "engine/physics/world.h"

#include <btBulletDynamicsCommon.h>

#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/errors.h"
#include "engine/core/forever.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float stepSeconds = 1.0f / 120;
constexpr float gravity = 9.81f;
constexpr int solverIterations = 20;
constexpr float touchingDistance = 0.01f;

// Low enough that a pendulum is not put to sleep at the turn of a visible swing.
constexpr float restingSpeed = 0.03f;
constexpr float restingSpin = 0.03f;

// Far below a pixel; the pose drawn never strays further from the one that physics holds.
constexpr float unseenShift = 1e-5f;
// Half the angle in radians, as quaternions measure it.
constexpr float unseenTurn = 5e-6f;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

struct Pose {
  Vec3 position;
  Quat rotation;

  static Pose Of(const SceneObject& object) { return {object.Position(), object.Rotation()}; }

  btTransform ToTransform() const {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
  }

  bool operator==(const Pose&) const = default;
};

Vec3 ScaleOf(const Collider& collider) { return glm::abs(collider.Object().WorldScale()); }

struct Part {
  Ref<Collider> collider;
  std::unique_ptr<btConvexShape> shape;
  btTransform inBody;
  float reach = 0;
  /// What the shape was measured at.
  Vec3 scale{1};

  bool IsScaled() const { return collider && ScaleOf(*collider) != scale; }
};

std::unique_ptr<btConvexShape> ShapeOf(const Collider& collider) {
  const Vec3 scale = ScaleOf(collider);
  if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
    return std::make_unique<btBoxShape>(ToBullet(box->size * scale / 2.0f));
  }
  const float radius = dynamic_cast<const SphereCollider&>(collider).radius;
  return std::make_unique<btSphereShape>(radius * std::max({scale.x, scale.y, scale.z}));
}

/// The object of a rigid body, or of colliders that have none, as the library sees it.
struct Body {
  Ref<SceneObject> host;
  std::vector<Part> parts;
  bool isStale = true;
  std::unique_ptr<btCompoundShape> shape;
  std::unique_ptr<btRigidBody> solid;

  /// As physics last saw it: any other pose is a script's doing.
  Pose pose;
  bool wasMoving = false;

  Ref<RigidBody> Settings() const {
    const auto settings = host && host->IsActiveInHierarchy() ? host->Get<RigidBody>() : nullptr;
    return settings && settings->IsEnabled() ? settings : nullptr;
  }

  bool IsMoving() const { return !solid->isStaticObject() && solid->isActive(); }

  void BuildShape() {
    shape = std::make_unique<btCompoundShape>(false);
    pose = Pose::Of(*host);
    for (Part& part : parts) {
      const SceneObject& object = part.collider->Object();
      const Pose inWorld{object.ToWorld(part.collider->center), object.Rotation()};
      part.shape = ShapeOf(*part.collider);
      part.scale = ScaleOf(*part.collider);
      part.inBody = pose.ToTransform().inverseTimes(inWorld.ToTransform());
      btVector3 ignoredCentre;
      part.shape->getBoundingSphere(ignoredCentre, part.reach);
      shape->addChildShape(part.inBody, part.shape.get());
    }
  }

  void BuildSolid(const RigidBody* settings) {
    const float mass = settings && !settings->isKinematic ? settings->mass : 0;
    btVector3 inertia(mass, mass, mass);
    if (mass > 0 && !parts.empty()) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo plan(mass, nullptr, shape.get(), inertia);
    plan.m_startWorldTransform = pose.ToTransform();
    plan.m_linearSleepingThreshold = restingSpeed;
    plan.m_angularSleepingThreshold = restingSpin;
    const auto previous = std::exchange(solid, std::make_unique<btRigidBody>(plan));
    solid->setUserPointer(this);
    if (!settings) return;
    solid->setFriction(settings->friction);
    solid->setRestitution(settings->bounciness);
    solid->setDamping(settings->linearDamping, settings->angularDamping);
    solid->setFlags(BT_DISABLE_WORLD_GRAVITY);
    solid->setGravity({0, -gravity * settings->gravityScale, 0});
    if (settings->staysInPlane) {
      solid->setLinearFactor({1, 1, 0});
      solid->setAngularFactor({0, 0, 1});
    }
    if (previous && mass > 0) {
      solid->setLinearVelocity(previous->getLinearVelocity());
      solid->setAngularVelocity(previous->getAngularVelocity());
    }
  }

  /// Leaves the host where it is while physics has moved it by less than anyone could see since it was last
  /// put there: a body at rest keeps still while another in its island still settles, and is drawn again
  /// only once it really moves. `exactly` puts it where physics holds it all the same.
  void MoveHost(bool exactly) {
    const btTransform& transform = solid->getWorldTransform();
    const btQuaternion turn = transform.getRotation();
    const Pose now{FromBullet(transform.getOrigin()), {turn.w(), turn.x(), turn.y(), turn.z()}};
    const float turned =
        std::min(glm::length(now.rotation - pose.rotation), glm::length(now.rotation + pose.rotation));
    if (!exactly && glm::distance(now.position, pose.position) < unseenShift && turned < unseenTurn) return;
    host->SetPosition(now.position);
    host->SetRotation(now.rotation);
    pose = Pose::Of(*host);
  }
};

struct Joint {
  Ref<HingeJoint> hinge;
  std::unique_ptr<btHingeConstraint> constraint;
};

/// The library's sweeps lose precision over long ways, so each part is swept only where the ray is near it.
std::optional<CastHit> Sweep(const Body& body, const Part& part, const Ray& ray, float radius,
                             float maxDistance) {
  const Vec3 centre = FromBullet(body.solid->getWorldTransform() * part.inBody.getOrigin());
  const float nearest = glm::dot(centre - ray.origin, ray.direction);
  const float reach = part.reach + radius;
  const float from = std::max(nearest - reach * 1.1f, 0.0f);
  const float to = std::min(nearest + reach, maxDistance);
  if (from >= to || glm::distance(ray.At(nearest), centre) > reach) return std::nullopt;

  const btTransform place = body.solid->getWorldTransform() * part.inBody;
  const btTransform start(btQuaternion::getIdentity(), ToBullet(ray.At(from)));
  const btTransform end(btQuaternion::getIdentity(), ToBullet(ray.At(to)));
  const btSphereShape probe(radius);
  btCollisionWorld::ClosestConvexResultCallback result(start.getOrigin(), end.getOrigin());
  btCollisionWorld::objectQuerySingle(&probe, start, end, body.solid.get(), part.shape.get(), place, result,
                                      0);
  if (!result.hasHit()) return std::nullopt;
  return CastHit{part.collider, std::lerp(from, to, result.m_closestHitFraction),
                 FromBullet(result.m_hitPointWorld)};
}

void TellOfCollision(const Ref<SceneObject>& object, const Ref<SceneObject>& other) {
  if (!object) return;
  for (const auto& listener : object->GetAll<CollisionListener>()) {
    if (listener && other) Errors::Guard({"OnCollisionEnter"}, [&] { listener->OnCollisionEnter(*other); });
  }
}

}  // namespace

struct PhysicsWorld::State {
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

  std::vector<std::unique_ptr<Body>> bodies;
  std::vector<Joint> joints;
  std::set<std::pair<std::uint64_t, std::uint64_t>> touching;
  bool isStale = false;
  double unspentSeconds = 0;

  // The library's own sizes cost megabytes; a pool that runs out falls back on the heap.
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return pools;
  }

  Body* Find(const SceneObject& host) {
    const auto found = std::ranges::find_if(bodies, [&](const auto& body) { return body->host == host; });
    return found == bodies.end() ? nullptr : found->get();
  }

  Body& Touch(SceneObject& host) {
    Body* body = Find(host);
    if (!body) body = bodies.emplace_back(std::make_unique<Body>(Body{.host = host})).get();
    isStale = body->isStale = true;
    return *body;
  }

  void Unmake(Joint& joint) {
    if (joint.constraint) world.removeConstraint(std::exchange(joint.constraint, nullptr).get());
    isStale = true;
  }

  void Make(Joint& joint) {
    const auto connected = joint.hinge->ConnectedBody();
    Body* own = Find(joint.hinge->Object());
    Body* other = connected ? Find(connected->Object()) : nullptr;
    if (!own || !other) return;
    const btTransform inOther =
        other->solid->getWorldTransform().inverseTimes(own->solid->getWorldTransform());
    joint.constraint =
        std::make_unique<btHingeConstraint>(*own->solid, *other->solid, btTransform::getIdentity(), inOther);
    world.addConstraint(joint.constraint.get(), true);
  }

  /// False when nothing is left of the body.
  bool Rebuild(Body& body) {
    if (body.solid) {
      for (Joint& joint : joints) {
        const auto* constraint = joint.constraint.get();
        if (!constraint) continue;
        if (&constraint->getRigidBodyA() == body.solid.get() ||
            &constraint->getRigidBodyB() == body.solid.get()) {
          Unmake(joint);
        }
      }
      world.removeRigidBody(body.solid.get());
    }
    const RigidBody* settings = body.Settings().Peek();
    if (!body.host || (!settings && body.parts.empty())) return false;
    body.isStale = false;
    body.BuildShape();
    body.BuildSolid(settings);
    const LayerMask collidesWith = settings ? settings->collidesWith : allLayers;
    world.addRigidBody(body.solid.get(), static_cast<int>(MaskOf(body.host->layer)),
                       static_cast<int>(collidesWith));
    return true;
  }

  void FollowScripts() {
    for (const auto& body : bodies) {
      const Pose pose = Pose::Of(*body->host);
      if (pose == body->pose) continue;
      body->pose = pose;
      body->solid->setCenterOfMassTransform(pose.ToTransform());
      body->solid->activate();
      world.updateSingleAabb(body->solid.get());
    }
  }

  /// A script that scales an object changes the measures of the colliders on and below it.
  void NoticeScaling() {
    for (const auto& body : bodies) {
      if (!body->isStale && std::ranges::any_of(body->parts, &Part::IsScaled)) isStale = body->isStale = true;
    }
  }

  void Refresh() {
    NoticeScaling();
    std::erase_if(bodies,
                  [this](const auto& body) { return (body->isStale || !body->host) && !Rebuild(*body); });
    FollowScripts();
    if (!isStale) return;
    for (Joint& joint : joints) {
      if (!joint.constraint) Make(joint);
    }
    // Whatever rested on something that has gone must fall.
    for (const auto& body : bodies) body->solid->activate();
    isStale = false;
  }

  void Step() {
    world.stepSimulation(stepSeconds, 0);
    std::vector<std::pair<Ref<SceneObject>, Ref<SceneObject>>> began;
    const auto touchedBefore = std::exchange(touching, {});
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      const btPersistentManifold& contact = *dispatcher.getManifoldByIndexInternal(i);
      if (!Touches(contact)) continue;
      const auto& a = static_cast<Body*>(contact.getBody0()->getUserPointer())->host;
      const auto& b = static_cast<Body*>(contact.getBody1()->getUserPointer())->host;
      const std::pair<std::uint64_t, std::uint64_t> pair = std::minmax({a->InstanceId(), b->InstanceId()});
      if (touching.insert(pair).second && !touchedBefore.contains(pair)) began.emplace_back(a, b);
    }
    for (const auto& body : bodies) {
      // One that has just gone to sleep sleeps where physics laid it.
      const bool isMoving = body->IsMoving();
      if (isMoving || body->wasMoving) body->MoveHost(!isMoving);
      body->wasMoving = isMoving;
    }
    for (const auto& [a, b] : began) {
      TellOfCollision(a, b);
      TellOfCollision(b, a);
    }
    if (!began.empty()) Refresh();
  }

  static bool Touches(const btPersistentManifold& contact) {
    for (int i = 0; i < contact.getNumContacts(); ++i) {
      if (contact.getContactPoint(i).getDistance() <= touchingDistance) return true;
    }
    return false;
  }
};

PhysicsWorld& PhysicsWorld::Get() { return Forever<PhysicsWorld>(); }

PhysicsWorld::PhysicsWorld() : state(std::make_unique<State>()) {
  state->world.setForceUpdateAllAabbs(false);
  state->world.getSolverInfo().m_numIterations = solverIterations;
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
  const auto body = collider.Object().GetAbove<RigidBody>();
  state->Touch(body ? body->Object() : collider.Object()).parts.push_back({.collider = collider});
}

void PhysicsWorld::Remove(Collider& collider) {
  for (const auto& body : state->bodies) {
    if (std::erase_if(body->parts, [&](const Part& part) { return part.collider == collider; })) {
      state->isStale = body->isStale = true;
    }
  }
}

void PhysicsWorld::Reshape(SceneObject& host) { state->Touch(host); }

void PhysicsWorld::Join(HingeJoint& hinge) {
  Release(hinge);
  state->joints.push_back({.hinge = hinge});
  state->isStale = true;
}

void PhysicsWorld::Release(HingeJoint& hinge) {
  const auto joint =
      std::ranges::find_if(state->joints, [&](const Joint& entry) { return entry.hinge == hinge; });
  if (joint == state->joints.end()) return;
  state->Unmake(*joint);
  state->joints.erase(joint);
}

void PhysicsWorld::Advance(float seconds) {
  state->Refresh();
  state->unspentSeconds += seconds;
  for (; state->unspentSeconds >= stepSeconds - Deadline::slack; state->unspentSeconds -= stepSeconds) {
    if (std::ranges::any_of(state->bodies, &Body::IsMoving)) state->Step();
  }
}

std::vector<CastHit> PhysicsWorld::Cast(const Ray& ray, float radius, LayerMask layers, float maxDistance) {
  state->NoticeScaling();
  if (state->isStale) state->Refresh();
  const Ray way{ray.origin, glm::normalize(ray.direction)};
  std::vector<CastHit> hits;
  for (const auto& body : state->bodies) {
    for (const Part& part : body->parts) {
      const auto hit = Sweep(*body, part, way, radius, maxDistance);
      if (hit && (layers & MaskOf(hit->collider->Object().layer))) hits.push_back(*hit);
    }
  }
  std::ranges::stable_sort(hits, {}, &CastHit::distance);
  return hits;
}
