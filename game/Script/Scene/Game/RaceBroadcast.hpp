#pragma once
// RaceBroadcast: the race commentary (the Broadcast module) as the course's excitement meter
// drives it (BroadcastPort). The race scene owns one and hands the course a weak reference.
#include <string>
#include <string_view>

#include "Script/Manager/Course/CourseInterfaces.hpp"
#include "Script/Model/Broadcast.hpp"

class RaceBroadcast final : public BroadcastPort {
public:
    [[nodiscard]] Status getStatus() const override {
        const Broadcast::Status s = Broadcast::getStatus();
        return Status{std::string(Broadcast::categoryName(s.category)), s.isRandom};
    }
    // A name that is no category changes nothing.
    void change(std::string_view category) override {
        if (const auto c = Broadcast::categoryNamed(category)) Broadcast::change(*c);
    }
};
