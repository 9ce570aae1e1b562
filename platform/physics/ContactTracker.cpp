/*
 * Turns Bullet's contact manifolds into trigger and contact callbacks. Gather reduces the
 * manifolds to one sorted entry per touching pair of colliders, walks that list alongside the last
 * step's and queues an event for each difference, plus a stay for each solid pair that touches.
 * Dispatch then delivers the queue to both sides. It has to run before the next Gather, because
 * events are indices into gone_ and previous_, which Gather refills.
 */
#include "ContactTracker.h"

#include <algorithm>
#include <exception>

#include "BulletMath.h"
#include "Collider.h"
#include "Rigidbody.h"
#include "Slots.h"
#include "platform/engine/GameObject.h"

namespace physics {
namespace {

// The collider of a Bullet object that a contact point belongs to: for a body,
// the compound child the point names.
ColliderSlot* PartOf(ObjectSlot* s, int childIndex) {
  if (!s) return nullptr;
  if (s->kind == ObjectSlot::Kind::Collider) return static_cast<ColliderSlot*>(s);
  auto* b = static_cast<BodySlot*>(s);
  if (b->parts.empty()) return nullptr;
  if (childIndex >= 0 && childIndex < static_cast<int>(b->parts.size()))
    return b->parts[childIndex];
  // A point that names no valid child is credited to the body's first collider.
  return b->parts.front();
}

btVector3 VelocityAt(const ColliderSlot& c, const btVector3& point) {
  // A collider without a body is static and counts as standing still.
  if (!c.body || !c.body->body) return btVector3(0, 0, 0);
  const btRigidBody& rb = *c.body->body;
  // Bullet wants the point as an offset from the centre of mass, in world axes; the result
  // includes the spin.
  return rb.getVelocityInLocalPoint(point - rb.getCenterOfMassPosition());
}

// Exits first, then enters, then stays, as a component expects to hear them.
int Rank(int kind) {
  // Indexed by Kind, so both must change together: the exits (1 and 4) get rank 0, the enters (0
  // and 2) rank 1 and the stay (3) rank 2.
  constexpr int kRanks[] = {1, 0, 1, 2, 0};  // by Kind
  return kRanks[kind];
}

const char* StepName(int kind) {
  constexpr const char* kNames[] = {"OnTriggerEnter", "OnTriggerExit", "OnCollisionEnter",
                                    "OnCollisionStay", "OnCollisionExit"};
  return kNames[kind];
}

}  // namespace

// The id must match as well: a collider that now has a slot with another id is not the one the
// pair recorded.
bool ContactTracker::StillInWorld(const Side& s) {
  const Collider* c = s.collider.get();
  return c && c->slot_ && c->slot_->id == s.id && c->slot_->placed;
}

void ContactTracker::Gather(btDispatcher& dispatcher) {
  current_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    ObjectSlot* s0 = SlotOf(m->getBody0());
    ObjectSlot* s1 = SlotOf(m->getBody1());
    if (!s0 || !s1) continue;
    for (int j = 0; j < points; ++j) {
      const btManifoldPoint& p = m->getContactPoint(j);
      if (p.getDistance() > 0) continue;  // near, but not touching
      ColliderSlot* c0 = PartOf(s0, p.m_index0);
      ColliderSlot* c1 = PartOf(s1, p.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      // Ordering by id gives a pair the same key whichever way round Bullet reports it. With ids 7
      // and 3, a is 3, b is 7, and the normal is negated below so that it still points towards a.
      const bool swapped = c0->id > c1->id;
      ColliderSlot* a = swapped ? c1 : c0;
      ColliderSlot* b = swapped ? c0 : c1;
      const btVector3 where = (p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f;
      // Bullet's normal points from body 1 towards body 0.
      const btVector3 towardsA = swapped ? -p.m_normalWorldOnB : p.m_normalWorldOnB;
      // Only the latest entry is compared, so a pair that turns up again later gets a second entry
      // here; the merge after the sort joins them.
      if (current_.empty() || current_.back().lo != a->id || current_.back().hi != b->id) {
        Pair pair;
        pair.lo = a->id;
        pair.hi = b->id;
        pair.a = {a->id, a->ref, a->body ? a->body->ref : engine::Ref<Rigidbody>()};
        pair.b = {b->id, b->ref, b->body ? b->body->ref : engine::Ref<Rigidbody>()};
        pair.trigger = a->trigger || b->trigger;
        pair.relativeVelocity = ToVec(VelocityAt(*b, where) - VelocityAt(*a, where));
        current_.push_back(std::move(pair));
      }
      if (!current_.back().trigger) {
        current_.back().contacts.push_back({ToVec(where), ToVec(towardsA), p.getDistance()});
      }
    }
  }
  auto byKey = [](const Pair& x, const Pair& y) {
    return x.lo != y.lo ? x.lo < y.lo : x.hi < y.hi;
  };
  // Stable, so the entry found first leads its duplicates and its relativeVelocity is the one that
  // survives the merge.
  std::stable_sort(current_.begin(), current_.end(), byKey);
  // One entry per pair of colliders, however many manifolds it spans.
  std::size_t out = 0;
  // Compacts in place: out is the next free position and never passes i. When the two are equal
  // the entry already sits where it belongs, which avoids moving it onto itself.
  for (std::size_t i = 0; i < current_.size(); ++i) {
    if (out > 0 && current_[out - 1].lo == current_[i].lo &&
        current_[out - 1].hi == current_[i].hi) {
      auto& into = current_[out - 1].contacts;
      into.insert(into.end(), current_[i].contacts.begin(), current_[i].contacts.end());
    } else if (out != i) {
      current_[out++] = std::move(current_[i]);
    } else {
      ++out;
    }
  }
  current_.resize(out);

  gone_.clear();
  events_.clear();
  std::size_t p = 0, c = 0;
  // Both lists are sorted by key, so one pass finds every change. For solid pairs, previous (1,2),
  // (1,4) and current (1,2), (3,5) give a stay for (1,2), an exit for (1,4), then an enter and a
  // stay for (3,5).
  while (p < previous_.size() || c < current_.size()) {
    const bool takePrevious =
        c == current_.size() || (p < previous_.size() && byKey(previous_[p], current_[c]));
    const bool takeCurrent =
        p == previous_.size() || (c < current_.size() && byKey(current_[c], previous_[p]));
    if (takePrevious) {
      const Pair& old = previous_[p++];
      // No exit is queued once either collider has left the world.
      if (StillInWorld(old.a) && StillInWorld(old.b)) {
        // gone_.size() is read before the push below, so it is the index the copied pair will get.
        events_.push_back(
            {old.trigger ? Kind::TriggerExit : Kind::ContactExit, true, gone_.size()});
        gone_.push_back(old);
      }
    } else if (takeCurrent) {
      const Pair& now = current_[c];
      if (now.trigger) {
        events_.push_back({Kind::TriggerEnter, false, c});
      } else {
        events_.push_back({Kind::ContactEnter, false, c});
        events_.push_back({Kind::ContactStay, false, c});
      }
      ++c;
    } else {
      if (!current_[c].trigger) events_.push_back({Kind::ContactStay, false, c});
      ++p;
      ++c;
    }
  }
  // Stable, so events of equal rank keep the order of their pairs' ids.
  std::stable_sort(events_.begin(), events_.end(), [](const Event& x, const Event& y) {
    return Rank(static_cast<int>(x.kind)) < Rank(static_cast<int>(y.kind));
  });
  // From here previous_ holds this step's pairs, which is where events with gone unset look theirs
  // up.
  previous_.swap(current_);
}

void ContactTracker::Dispatch(engine::LogSink& log) {
  // Taking the queue first means each event is delivered by one Dispatch only. Callbacks must not
  // lead to another Gather, since the pairs are still read in place.
  std::vector<Event> events;
  events.swap(events_);
  for (const Event& e : events) {
    const Pair& pair = e.gone ? gone_[e.index] : previous_[e.index];
    Deliver(e.kind, pair, true, log);
    Deliver(e.kind, pair, false, log);
  }
}

void ContactTracker::Deliver(Kind kind, const Pair& pair, bool toA, engine::LogSink& log) {
  const Side& self = toA ? pair.a : pair.b;
  const Side& other = toA ? pair.b : pair.a;
  Collider* mine = self.collider.get();
  // An earlier callback may have destroyed either collider; the Refs are then empty and the event
  // is dropped for this side.
  if (!mine || !other.collider) return;
  engine::GameObject* targets[2] = {&mine->gameObject(), nullptr};
  // The body's object is a second target only if it differs from the collider's, so that no object
  // hears an event twice.
  if (Rigidbody* rb = self.body.get(); rb && &rb->gameObject() != targets[0]) {
    targets[1] = &rb->gameObject();
  }
  const bool contact = kind != Kind::TriggerEnter && kind != Kind::TriggerExit;
  Collision collision;
  if (contact) {
    Collider& theirs = *other.collider;
    collision.collider = other.collider;
    collision.rigidbody = other.body;
    engine::GameObject& object = other.body ? other.body->gameObject() : theirs.gameObject();
    collision.gameObject = &object;
    collision.transform = &object.transform();
    collision.contacts = pair.contacts;
    // Pairs are stored as a sees them; for b both the normals and the velocity change sign.
    if (!toA) {
      for (ContactPoint& p : collision.contacts) p.normal = -p.normal;
    }
    collision.relativeVelocity = toA ? pair.relativeVelocity : -pair.relativeVelocity;
  }
  for (engine::GameObject* target : targets) {
    if (!target) continue;
    const engine::Ref<engine::GameObject> alive(target);
    // Counted up front, so components that a callback adds do not receive this event.
    const std::size_t count = target->components().size();
    for (std::size_t i = 0; i < count && alive; ++i) {
      // Fetched anew for each component, because the callback before may have destroyed the other
      // collider.
      Collider* theirs = other.collider.get();
      if (!theirs) return;
      engine::Component* c = target->components()[i].get();
      if (!c->isActiveAndEnabled()) continue;
      try {
        switch (kind) {
          case Kind::TriggerEnter:
            c->OnTriggerEnter(*theirs);
            break;
          case Kind::TriggerExit:
            c->OnTriggerExit(*theirs);
            break;
          case Kind::ContactEnter:
            c->OnCollisionEnter(collision);
            break;
          case Kind::ContactStay:
            c->OnCollisionStay(collision);
            break;
          case Kind::ContactExit:
            c->OnCollisionExit(collision);
            break;
        }
      } catch (const std::exception& ex) {
        // A handler that throws is logged by component type and callback name, and the remaining
        // components still get the event.
        log.Write(c->Type().name + "." + StepName(static_cast<int>(kind)) +
                      " failed: " + ex.what(),
                  engine::LogLevel::Error);
      }
    }
  }
}

}  // namespace physics
