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

}
