#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/physics/Collider.h"

namespace sb {

class Physics;

// Buffers the begin and end of contacts while Box2D steps (or while a shape leaves the world)
// and reports them afterwards to the components of both objects.
//
// Each contact is told to a side at most once as a begin and once as an end, and an end only
// to a side that heard the begin. A side hears a report when its object is alive, active and
// not marked for destruction at that moment; every enabled component of the object gets the
// call. So when a collider leaves the world during a contact (its object deactivated or
// destroyed, the collider disabled) the other side gets its end once; the side going away gets
// it only if its object is still active (a disabled collider on an active object), never once
// it is inactive or destroyed. An end whose other object no longer exists comes with `other`
// and `otherCollider` null and the tag that object had. A contact that ends before its begin
// was told is told to nobody.
//
// A component that has not had its Start yet (made since the last frame) hears its reports
// right after that Start, in order. One disabled or destroyed before then never hears them,
// nor the end of a contact whose begin it so missed.
//
// Reports name colliders by handle and check them before every call, so a call may create,
// activate, deactivate or destroy anything.
class ContactReports : public b2ContactListener {
public:
    explicit ContactReports(Physics& physics) : physics_(physics) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // Tells every buffered report, including those the calls themselves cause.
    void Deliver();
    bool Delivering() const { return delivering_; }
    size_t Buffered() const { return reports_.size(); }

private:
    struct Side {
        ColliderHandle collider;
        bool told = false;
        std::string tag;  // the object's tag when the begin was told
    };
    struct Record {
        Side side[2];
        b2Contact* contact = nullptr;
        uint64_t serial = 0;  // tells the contacts that reuse a record apart
        bool trigger = false;
        bool open = false;  // Box2D has not ended it yet
    };
    struct Report {
        uint32_t record;
        bool begin;
    };
    // One report to one side, as its components hear it.
    struct Told {
        ColliderHandle own;
        ColliderHandle other;
        uint64_t serial = 0;
        bool trigger = false;
        bool begin = false;
    };

    uint32_t NewRecord();
    void DeliverBegin(uint32_t record);
    void DeliverEnd(uint32_t record);
    void Tell(uint32_t record, int side, bool begin);
    // `goneTag` is the other object's tag for when that object no longer exists.
    void Call(Component& c, const Told& told, const std::string& goneTag);

    Physics& physics_;
    std::vector<Record> records_;
    std::vector<uint32_t> freeRecords_;
    std::vector<Report> reports_;
    uint64_t nextSerial_ = 1;
    bool delivering_ = false;
};

}  // namespace sb
