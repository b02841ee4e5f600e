#include "platform/physics/ContactReports.h"

#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"

namespace sb {
namespace {

Collider* ColliderOf(b2Fixture* fixture) {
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
    records_.emplace_back();
    return static_cast<uint32_t>(records_.size() - 1);
}

void ContactReports::BeginContact(b2Contact* contact) {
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
    rec.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    rec.open = true;
    a->openContacts_.push_back(r);
    reports_.push_back(Report{r, true});
}

void ContactReports::EndContact(b2Contact* contact) {
    Collider* a = ColliderOf(contact->GetFixtureA());
    if (!a) {
        return;
    }
    std::vector<uint32_t>& open = a->openContacts_;
    for (size_t i = 0; i < open.size(); ++i) {
        uint32_t r = open[i];
        if (records_[r].contact == contact) {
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
    if (delivering_) {
        return;
    }
    delivering_ = true;
    // Index loop: the calls may end more contacts, which join the end of the list.
    for (size_t i = 0; i < reports_.size(); ++i) {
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
        Record& rec = records_[record];
        if (!rec.open) {
            return;  // it ended before this side could hear it began
        }
        Collider* own = physics_.Resolve(rec.side[s].collider);
        Collider* other = physics_.Resolve(rec.side[1 - s].collider);
        if (!own || !other) {
            return;
        }
        if (s == 0) {
            rec.side[0].tag = own->gameObject()->tag;
            rec.side[1].tag = other->gameObject()->tag;
        }
        if (!Hears(own->gameObject())) {
            continue;
        }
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
    freeRecords_.push_back(record);
}

void ContactReports::Tell(uint32_t record, int side, bool begin) {
    const ColliderHandle ownHandle = records_[record].side[side].collider;
    const ColliderHandle otherHandle = records_[record].side[1 - side].collider;
    const bool trigger = records_[record].trigger;
    Collider* own = physics_.Resolve(ownHandle);
    if (!own) {
        return;
    }
    GameObject* object = own->gameObject();
    // Only the components there now hear it; each call may change anything, so everything is
    // checked again before the next one.
    size_t count = object->Components().size();
    for (size_t i = 0; i < count; ++i) {
        own = physics_.Resolve(ownHandle);
        if (!own || !Hears(object) || i >= object->Components().size()) {
            return;
        }
        Component* c = object->Components()[i].get();
        if (!c->IsActiveAndEnabled()) {
            continue;
        }
        Collider* other = physics_.Resolve(otherHandle);
        std::string goneTag;
        Contact contact;
        contact.ownCollider = own;
        contact.otherCollider = other;
        if (other) {
            contact.other = other->gameObject();
            contact.otherTag = contact.other->tag;
        } else {
            goneTag = records_[record].side[1 - side].tag;
            contact.otherTag = goneTag;
        }
        if (trigger) {
            begin ? c->OnTriggerEnter(contact) : c->OnTriggerExit(contact);
        } else {
            begin ? c->OnCollisionEnter(contact) : c->OnCollisionExit(contact);
        }
    }
}

}  // namespace sb
