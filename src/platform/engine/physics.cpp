#include "platform/engine/physics.h"

#include <algorithm>

#include "platform/engine/collider.h"
#include "platform/engine/game_object.h"
#include "platform/engine/world.h"

namespace cc {

uint64_t Physics::Pair::key() const { return (uint64_t(a->colliderId()) << 32) | b->colliderId(); }

void Physics::add(Collider* c) {
    c->id_ = nextId_++;
    colliders_.push_back(c);
}

void Physics::activate(Collider* c) {
    if (std::find(active_.begin(), active_.end(), c) == active_.end()) active_.push_back(c);
}

void Physics::deactivate(Collider* c) { std::erase(active_, c); }

void Physics::remove(Collider* c) {
    std::erase(colliders_, c);
    std::erase(active_, c);
    // A destroyed volume leaves quietly; its partner's next step simply no longer sees it.
    std::erase_if(previous_, [c](const Pair& p) { return p.a == c || p.b == c; });
}

void Physics::clear() {
    colliders_.clear();
    active_.clear();
    previous_.clear();
}

namespace {
// An object being destroyed takes part in nothing more, as if it were already gone.
bool gone(const Collider& c) { return c.destroyed() || c.gameObject().destroyPending(); }
bool live(const Collider& c) { return c.enabled() && !gone(c) && c.gameObject().activeInHierarchy(); }
}  // namespace

void Physics::deliver(Collider& self, Collider& other, int kind) {
    GameObject& obj = self.gameObject();
    if (!obj.activeInHierarchy()) return;
    // Index loop: a handler may add components to its object.
    for (size_t i = 0; i < obj.components().size() && !obj.destroyPending(); ++i) {
        Component* comp = obj.components()[i].get();
        if (comp->destroyed()) continue;
        if (kind == 0) comp->onTriggerEnter(other);
        else if (kind == 1) comp->onTriggerStay(other);
        else comp->onTriggerExit(other);
    }
}

void Physics::step() {
    // Room for a race's volumes and contacts up front, so a new peak of overlaps does not allocate.
    constexpr size_t kRoom = 256;
    if (current_.capacity() < kRoom || previous_.capacity() < kRoom) {
        entries_.reserve(kRoom);
        current_.reserve(kRoom);
        previous_.reserve(kRoom);
    }
    entries_.clear();
    for (Collider* c : active_) {
        if (!live(*c)) continue;
        Entry e{c, {}, {}, &c->transform().root()};
        c->worldBounds(e.min, e.max);
        entries_.push_back(e);
    }
    std::sort(entries_.begin(), entries_.end(), [](const Entry& x, const Entry& y) { return x.min.z < y.min.z; });

    current_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& a = entries_[i];
        for (size_t j = i + 1; j < entries_.size() && entries_[j].min.z <= a.max.z; ++j) {
            const Entry& b = entries_[j];
            if (a.root == b.root) continue;
            if (a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y) continue;
            Pair p = a.c->colliderId() < b.c->colliderId() ? Pair{a.c, b.c} : Pair{b.c, a.c};
            current_.push_back(p);
        }
    }
    auto byKey = [](const Pair& x, const Pair& y) { return x.key() < y.key(); };
    std::sort(current_.begin(), current_.end(), byKey);

    // Merge the sorted lists: only before = exit, both = stay, only now = enter. Destruction is
    // deferred to the end of the frame, so no handler can shorten these lists while we read them;
    // a pair with a volume being destroyed ends without an exit, as a removed volume's pairs do.
    std::swap(previous_, current_);
    const std::vector<Pair>& before = current_;
    const std::vector<Pair>& now = previous_;
    size_t i = 0, j = 0;
    while (i < before.size() || j < now.size()) {
        if (j == now.size() || (i < before.size() && before[i].key() < now[j].key())) {
            const Pair& p = before[i++];
            if (!gone(*p.a) && !gone(*p.b)) {
                if (live(*p.a)) deliver(*p.a, *p.b, 2);
                if (live(*p.b)) deliver(*p.b, *p.a, 2);
            }
        } else if (i == before.size() || now[j].key() < before[i].key()) {
            const Pair& p = now[j++];
            if (live(*p.a) && live(*p.b)) deliver(*p.a, *p.b, 0);
            if (live(*p.a) && live(*p.b)) deliver(*p.b, *p.a, 0);
        } else {
            const Pair& p = now[j++];
            ++i;
            if (live(*p.a) && live(*p.b)) deliver(*p.a, *p.b, 1);
            if (live(*p.a) && live(*p.b)) deliver(*p.b, *p.a, 1);
        }
    }
}

const std::string& Collider::tag() const { return gameObject().tag(); }
Transform* Collider::parentTransform() const { return transform().parent(); }

void Collider::worldBounds(Vec3& min, Vec3& max) const {
    const uint64_t pose = transform().poseStamp();
    if (pose != bounds_.pose || center != bounds_.center || size != bounds_.size) {
        const Vec3 s = transform().lossyScale();
        const Vec3 c = transform().transformPoint(center);
        const Vec3 half = glm::abs(size * s) * 0.5f;
        bounds_ = {pose, center, size, c - half, c + half};
    }
    min = bounds_.min;
    max = bounds_.max;
}

void Collider::awake() { world().physics().add(this); }
void Collider::onEnable() { world().physics().activate(this); }
void Collider::onDisable() { world().physics().deactivate(this); }
void Collider::onDestroy() { world().physics().remove(this); }

}  // namespace cc
