#include "common/events/EventDispatcher.h"
#include "support/Printers.h"

using namespace common::events;

namespace {

struct Ear : Object {
    explicit Ear(std::string& heard, char mark) : heard(heard), mark(mark) {}
    void hear() { heard += mark; }

    std::string& heard;
    char mark;
};

struct TideEvent : Event {
    static void describe(Describe<TideEvent>& type) { type.base<Event>().constructor<std::string_view>(); }
    using Event::Event;
    Event& initializeEvent(Arguments args) override {
        height = args[0].toInt();
        return *this;
    }

    int height = 0;
};

struct EventBus : Test {
    std::string heard;
    EventDispatcher bus;
    Ear a{heard, 'a'}, b{heard, 'b'}, c{heard, 'c'};
};

TEST_F(EventBus, ATurnCallsTheListenersThatWereThereWhenItBegan) {
    bus.addEventListener("tide", {&a, [&] {
                                      bus.removeEventListener("tide", {&b, &Ear::hear});
                                      bus.addEventListener("tide", {&c, &Ear::hear});
                                  }});
    bus.addEventListener("tide", {&b, &Ear::hear});
    bus.addEventListener("tide", {&b, &Ear::hear});
    bus.dispatchEventWith("tide");
    bus.dispatchEventWith("tide");
    EXPECT_EQ(heard, "bc");
    bus.removeEventListeners();
    EXPECT_FALSE(bus.hasEventListener("tide"));
}

TEST_F(EventBus, ObjectsMayDieDuringADispatch) {
    auto dispatcher = make<EventDispatcher>();
    auto first = make<Ear>(heard, '1'), second = make<Ear>(heard, '2');
    dispatcher->addEventListener("tide", {first.get(), [&, self = first.get()] {
                                              first = second = nullptr;
                                              dispatcher.reset();
                                              self->hear();
                                          }});
    dispatcher->addEventListener("tide", {second.get(), &Ear::hear});
    dispatcher->addEventListener("tide", {&a, &Ear::hear});
    dispatcher->dispatchEventWith("tide");
    EXPECT_EQ(heard, "1a");
}

TEST_F(EventBus, PooledEventsCarryTheirDataAndComeBackEmpty) {
    Event* used = nullptr;
    bus.addEventListener("plain", {&a, [&](Event& event, const Value& data) {
                                       used = &event;
                                       heard += data.toString();
                                   }});
    bus.addEventListener("tide", {&a, [&](TideEvent& event) { heard += std::to_string(event.height); }});
    bus.dispatchEventWith("plain", false, "high ");
    bus.dispatchEventAs<TideEvent>("tide", false, {}, {4});
    EXPECT_EQ(heard, "high 4");
    EXPECT_TRUE(used->data().isNone() && !used->target() && used->type().empty());
    EXPECT_EQ(Event::fromPool("next"), used);
}

TEST_F(EventBus, AForwardedEventGetsItsTargetBackAndCanBeStopped) {
    EventDispatcher other;
    other.addEventListener("tide", {&b, [&](Event& event) { EXPECT_EQ(event.target(), &other); }});
    bus.addEventListener("tide", {&a, [&](Event& event) {
                                      other.dispatchEvent(event);
                                      EXPECT_EQ(event.target(), &bus);
                                      event.stopImmediatePropagation();
                                  }});
    bus.addEventListener("tide", {&c, &Ear::hear});
    bus.dispatchEventWith("tide");
    EXPECT_EQ(heard, "");

    Event* used = nullptr;
    other.addEventListener("ebb", {&b, [&](Event& event) {
                                       used = &event;
                                       event.dispose();
                                   }});
    bus.addEventListener("ebb", {&a, [&](Event& event) { other.dispatchEvent(event); }});
    bus.dispatchEventWith("ebb", false, "low");
    EXPECT_TRUE(used->inPool() && !used->target() && !used->currentTarget() && used->data().isNone())
        << "an event comes back to its pool empty, though it was disposed of in a forwarded dispatch";
}

TEST_F(EventBus, TheBusSetsTargetsDataAndStopsAsADispatchGoesOn) {
    const struct {
        void (Event::*stop)();
        bool propagation, immediate;
        std::string heard;
    } stops[] = {{&Event::stopPropagation, true, false, "a:changed"},
                 {&Event::stopImmediatePropagation, true, true, "a"}};
    EventDispatcher other;
    for (const auto& row : stops) {
        std::string heard;
        Event event("tide", false, "first");
        event.setTarget(&other);
        bus.addEventListener("tide", {&a, [&](Event& current) {
                                          EXPECT_EQ(current.target(), &bus);
                                          EXPECT_EQ(current.currentTarget(), &bus);
                                          heard += "a";
                                          current.setData("changed");
                                          (current.*row.stop)();
                                      }});
        bus.addEventListener("tide", {&b, [&](Event&, const Value& data) { heard += ":" + std::string(data.text()); }});
        bus.dispatchEvent(event);
        EXPECT_EQ(heard, row.heard);
        EXPECT_EQ(event.target(), &other) << "the target it came with";
        EXPECT_EQ(event.stopsPropagation(), row.propagation);
        EXPECT_EQ(event.stopsImmediatePropagation(), row.immediate);
        event.setCurrentTarget(&other);
        EXPECT_EQ(event.currentTarget(), &other);
        event.reinitializeEvent("tide", false, {}, {});
        EXPECT_FALSE(event.stopsPropagation() || event.stopsImmediatePropagation() || event.target() ||
                     event.currentTarget());
        bus.removeEventListeners();
    }
}

TEST_F(EventBus, AnErrorOrAKeyThatNobodyHearsLeavesThePoolsAlone) {
    Ref<Event> failed;
    bus.addEventListener("storm", {&a, [&](Event& event) {
                                       failed = &event;
                                       throw std::runtime_error("capsized");
                                   }});
    bus.addEventListener("storm", {&b, &Ear::hear});
    EXPECT_THROW(bus.dispatchEventWith("storm"), std::runtime_error);
    EXPECT_EQ(heard, "") << "the listeners after the one that failed do not run";
    EXPECT_FALSE(failed->inPool()) << "the event of a failed dispatch is never reused";
    EXPECT_NE(Event::fromPool("next"), failed);

    // Returned without being disposed, an event keeps its type: a dispatch that took it would clear it.
    const Ref<Event> plain = Event::fromPool("marked");
    Event::toPool(*plain);
    const Ref<Event> tide = Event::fromPoolAs(classOf<TideEvent>(), "marked", false, {}, {1});
    Event::toPoolAs(*tide);
    bus.addEventListener("calm", {&c, &Ear::hear});
    bus.removeEventListener("calm", {&c, &Ear::hear});
    for (const std::string_view unheard : {"calm", "nobody"}) {
        bus.dispatchEventWith(unheard);
        bus.dispatchEventAs<TideEvent>(unheard, false, {}, {2});
    }
    EXPECT_FALSE(bus.hasEventListener("calm")) << "a key emptied one by one";
    EXPECT_EQ(plain->type(), "marked");
    EXPECT_EQ(tide->type(), "marked");

    plain->setData("kept");
    Event::toPool(*plain);
    Event::toPoolAs(*plain);
    EXPECT_EQ(plain->data(), "kept") << "an event already in a pool is not returned again";
    EXPECT_EQ(Event::fromPool("again"), plain);
    EXPECT_NE(Event::fromPool("again"), plain);
    Event::toPoolAs(*tide);
    EXPECT_EQ(Event::fromPoolAs(classOf<TideEvent>(), "again", false, {}, {3}), tide);
    EXPECT_NE(Event::fromPoolAs(classOf<TideEvent>(), "again", false, {}, {3}), tide);
}

TEST_F(EventBus, RemovingTheListenersOfOneKeyKeepsTheOthers) {
    bus.addEventListener("tide", {&a, &Ear::hear});
    bus.addEventListener("ebb", {&b, &Ear::hear});
    bus.removeEventListeners("tide");
    EXPECT_FALSE(bus.hasEventListener("tide"));
    EXPECT_TRUE(bus.hasEventListener("ebb", {&b, &Ear::hear}));
    bus.dispatchEventWith("tide");
    bus.dispatchEventWith("ebb");
    EXPECT_EQ(heard, "b");
}

}
