/*
 * Turns Box2D's contact callbacks into calls on components, in two phases. BeginContact and
 * EndContact only fill records and queue reports; Deliver later works through the queue, and Tell
 * and Call pass each report to the components of one side. Those calls may change the scene and
 * the buffers, so colliders are held by handle and resolved again, and records are found by index.
 */
#include "platform/physics/ContactReports.h"

#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace sb {
namespace {

Collider* ColliderOf(b2Fixture* fixture) {
    // Fixtures carry their Collider in the user data; a zero there gives null, which the callers
    // check for.
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

bool Hears(const GameObject* o) {
    return o->ActiveInHierarchy() && !o->IsDestroyed();
}

}  // namespace

uint32_t ContactReports::NewRecord() {
    if (!freeRecords_.empty()) {
        uint32_t r = freeRecords_.back();
        freeRecords_.pop_back();
        return r;
    }
    // Growing the list may move every record, so a reference taken before this call must not be
    // used after it.
    records_.emplace_back();
    return static_cast<uint32_t>(records_.size() - 1);
}

void ContactReports::BeginContact(b2Contact* contact) {
    physics_.WatchBody(contact->GetFixtureA()->GetBody());
    physics_.WatchBody(contact->GetFixtureB()->GetBody());
    Collider* a = ColliderOf(contact->GetFixtureA());
    Collider* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) {
        return;
    }
    uint32_t r = NewRecord();
    Record& rec = records_[r];
    rec.side[0].collider = a->handle_;
    rec.side[0].told = false;
    rec.side[1].collider = b->handle_;
    rec.side[1].told = false;
    rec.contact = contact;
    // A record's index is used again for later contacts; the serial is what tells a held report
    // which contact it belongs to.
    rec.serial = nextSerial_++;
    rec.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    rec.open = true;
    // Only the collider of fixture A lists the record, so EndContact has to search there too.
    a->openContacts_.push_back(r);
    reports_.push_back(Report{r, true});
}

void ContactReports::EndContact(b2Contact* contact) {
    // A solid contact that ends wakes both bodies: the steps must look at them again.
    physics_.WatchBody(contact->GetFixtureA()->GetBody());
    physics_.WatchBody(contact->GetFixtureB()->GetBody());
    Collider* a = ColliderOf(contact->GetFixtureA());
    if (!a) {
        return;
    }
    std::vector<uint32_t>& open = a->openContacts_;
    for (size_t i = 0; i < open.size(); ++i) {
        uint32_t r = open[i];
        // Matching by pointer works because only open records are listed here and the pointer is
        // cleared on closing: Box2D may use the same address for a later contact.
        if (records_[r].contact == contact) {
            // The last entry fills the gap, so the order of openContacts_ means nothing.
            open[i] = open.back();
            open.pop_back();
            records_[r].open = false;
            records_[r].contact = nullptr;
            reports_.push_back(Report{r, false});
            return;
        }
    }
}

void ContactReports::Deliver() {
    // A call made from within a report returns at once; the outer loop reaches whatever was added.
    if (delivering_) {
        return;
    }
    delivering_ = true;
    // Index loop: the calls may end more contacts, which join the end of the list.
    for (size_t i = 0; i < reports_.size(); ++i) {
        // Copied, because the calls below may grow reports_ and move its entries.
        Report report = reports_[i];
        if (report.begin) {
            DeliverBegin(report.record);
        } else {
            DeliverEnd(report.record);
        }
    }
    reports_.clear();
    delivering_ = false;
}

void ContactReports::DeliverBegin(uint32_t record) {
    for (int s = 0; s < 2; ++s) {
        // Fetched anew for each side, since telling the first may have grown records_.
        Record& rec = records_[record];
        if (!rec.open) {
            return;  // it ended before this side could hear it began
        }
        Collider* own = physics_.Resolve(rec.side[s].collider);
        Collider* other = physics_.Resolve(rec.side[1 - s].collider);
        if (!own || !other) {
            return;
        }
        // Both tags are saved before either side is told, as the first side's calls may destroy
        // the other object.
        if (s == 0) {
            rec.side[0].tag = own->gameObject()->tag;
            rec.side[1].tag = other->gameObject()->tag;
        }
        if (!Hears(own->gameObject())) {
            continue;
        }
        // Set before Tell, whose calls may leave `rec` dangling. DeliverEnd relies on it to send
        // an end only where a begin went.
        rec.side[s].told = true;
        Tell(record, s, true);
    }
}

void ContactReports::DeliverEnd(uint32_t record) {
    for (int s = 0; s < 2; ++s) {
        const Record& rec = records_[record];
        if (!rec.side[s].told) {
            continue;
        }
        Collider* own = physics_.Resolve(rec.side[s].collider);
        if (own && Hears(own->gameObject())) {
            Tell(record, s, false);
        }
    }
    Record& rec = records_[record];
    rec.side[0].told = false;
    rec.side[1].told = false;
    // Freed only now, because Tell reads the serial and tags from the record. The begin was queued
    // before the end, so no report in the queue still needs it.
    freeRecords_.push_back(record);
}

void ContactReports::Tell(uint32_t record, int side, bool begin) {
    Told told;
    told.own = records_[record].side[side].collider;
    told.other = records_[record].side[1 - side].collider;
    told.serial = records_[record].serial;
    told.trigger = records_[record].trigger;
    told.begin = begin;
    Collider* own = physics_.Resolve(told.own);
    if (!own) {
        return;
    }
    GameObject* object = own->gameObject();
    // Only the components there now hear it; each call may change anything, so everything is
    // checked again before the next one.
    size_t count = object->Components().size();
    for (size_t i = 0; i < count; ++i) {
        own = physics_.Resolve(told.own);
        // The order of the tests matters: `object` is touched only once its collider has resolved.
        if (!own || !Hears(object) || i >= object->Components().size()) {
            return;
        }
        Component* c = object->Components()[i].get();
        if (!c->IsActiveAndEnabled()) {
            continue;
        }
        // Taken again for each component, since the call before may have moved the records.
        const std::string& goneTag = records_[record].side[1 - side].tag;
        if (!c->Started()) {
            // Made since the last frame: it hears the report once its Start has run.
            World& world = object->world();
            // An end is held only if the begin with the same serial is still held for this
            // component, so it never hears an end alone.
            if (!begin && !world.Holds(c, told.serial)) {
                continue;  // its begin was dropped with the component's disabling
            }
            Collider* other = physics_.Resolve(told.other);
            std::string tag = other ? other->gameObject()->tag : goneTag;
            // The held call owns its copies of `told` and the tag, because the record may serve
            // another contact by the time Start has run.
            world.HoldUntilStart(c, told.serial,
                                 [this, c, told, tag = std::move(tag)] { Call(*c, told, tag); });
            continue;
        }
        Call(*c, told, goneTag);
    }
}

void ContactReports::Call(Component& c, const Told& told, const std::string& goneTag) {
    // Resolved again here because a held call runs later than the checks in Tell.
    Collider* own = physics_.Resolve(told.own);
    if (!own) {
        return;
    }
    Collider* other = physics_.Resolve(told.other);
    Contact contact;
    contact.ownCollider = own;
    contact.otherCollider = other;
    std::string kept;  // the call may change the record the tag lives in
    if (other) {
        contact.other = other->gameObject();
        contact.otherTag = contact.other->tag;
    } else {
        kept = goneTag;
        contact.otherTag = kept;
    }
    if (told.trigger) {
        told.begin ? c.OnTriggerEnter(contact) : c.OnTriggerExit(contact);
    } else {
        told.begin ? c.OnCollisionEnter(contact) : c.OnCollisionExit(contact);
    }
}

}  // namespace sb
