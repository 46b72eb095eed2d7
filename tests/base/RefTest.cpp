/*
 * Checks the counted references Ref and Weak, the Signal that calls listeners bound to objects,
 * and the guard around callbacks. The Boat type records its calls in a string and can run a
 * function from its destructor, which lets the tests look at an object at the moment it ends.
 * Several tests destroy objects in the middle of a call, where lifetime mistakes would show.
 */
#include "base/Errors.h"
#include "base/Log.h"
#include "support/TestLog.h"

namespace {

// Virtual inheritance gives Boat a single Object, so references through either interface count the
// same owner.
struct Shape : virtual Object {};
struct Named : virtual Object {};

struct Boat : Shape, Named {
    explicit Boat(std::function<void(Boat&)> onEnd = {}) : onEnd_(std::move(onEnd)) {}
    ~Boat() override {
        if (onEnd_) onEnd_(*this);
    }

    void ring() { calls += "ring "; }
    void count(int number) { calls += std::to_string(number) + " "; }
    void inspect(int, Boat& other) { other.calls += "inspected "; }

    std::string calls;
    std::function<void(Boat&)> onEnd_;
};

TEST(Ref, OwnsThroughAnyInterfaceWhileWeakOnlyWatches) {
    Ref<Boat> boat = make<Boat>();
    Ref<Named> named = boat;
    const Weak<Shape> shape = boat;
    EXPECT_TRUE(named == boat && shape == named);
    EXPECT_EQ(named.as<Shape>(), boat);

    // Named still owns the boat, so the weak reference stays valid until that is reset too; after
    // that, access throws instead of reaching a dead object.
    boat.reset();
    EXPECT_TRUE(shape);
    named.reset();
    EXPECT_FALSE(shape || shape.lock());
    EXPECT_THROW(shape->toString(), TypeError);
    EXPECT_THROW(boat->ring(), TypeError);
}

TEST(Ref, AnObjectUnderDestructionIsGoneAndDiesOnce) {
    Weak<Boat> watcher;
    int ends = 0;
    auto boat = make<Boat>([&](Boat& self) {
        // Taking and dropping a reference inside the destructor must not bring the count to zero a
        // second time; the counter below would then show 2.
        const Ref<Boat> passing = &self;
        EXPECT_FALSE(watcher || Weak<Boat>(self));
        ++ends;
    });
    watcher = boat;
    boat.reset();
    EXPECT_EQ(ends, 1);
}

TEST(Signal, KnowsListenersByObjectAndMethodAndPassesWhatTheyAskFor) {
    Boat boat, other;
    Signal<int, Shape&> signal;
    // A lambda has no method to be recognised by, so the token itself is kept and serves to add
    // and later remove the same listener.
    const Listener<int, Shape&> token(&boat, [&](int number) { boat.count(-number); });
    // The second round adds nothing: the same object and method, or the same token, is already
    // known.
    for (int i = 0; i < 2; ++i) {
        signal.add({&boat, &Boat::ring});
        signal.add({&boat, &Boat::count});
        // A listener may take fewer arguments than the signal sends or a narrower type. The Shape
        // is cast to Boat for inspect, which is why a plain Shape throws below.
        signal.add({&boat, &Boat::inspect});
        signal.add(token);
    }
    signal(7, other);
    EXPECT_EQ(boat.calls, "ring 7 -7 ");
    EXPECT_EQ(other.calls, "inspected ");

    Shape plain;
    EXPECT_THROW(signal(0, plain), TypeError);

    // This pair was not added, so the boat's own ring stays.
    signal.remove({&other, &Boat::ring});
    signal.remove({&boat, &Boat::count});
    signal.remove(token);
    boat.calls.clear();
    signal(1, other);
    EXPECT_EQ(boat.calls, "ring ");
    signal.removeAllOf(&boat);
    EXPECT_TRUE(signal.empty());
}

TEST(Signal, AListenerMayDestroyItselfTheNextOneAndTheSignal) {
    auto signal = std::make_unique<Signal<>>();
    auto first = make<Boat>(), second = make<Boat>();
    Boat last;
    // The listener drops its own object, the next one's and the signal, then still writes through
    // self. The running call must keep both object and captures alive; the text of 100 characters
    // is too long for a string's inner buffer, so freed memory is more likely to show.
    signal->add({first.get(), [&, self = first.get(), text = std::string(100, 'x')] {
                     first.reset();
                     second.reset();
                     signal.reset();
                     self->calls = text;
                 }});
    signal->add({second.get(), [] { ADD_FAILURE() << "its object is gone"; }});
    signal->add({&last, &Boat::ring});
    (*signal)();
    EXPECT_EQ(last.calls, "ring ");
}

TEST(Guarded, LogsWhatACallbackThrows) {
    // The expected message is announced before the call that logs it.
    const tests::ExpectedError error("RangeError: too far");
    EXPECT_FALSE(guarded([] { throw RangeError("too far"); }));
    EXPECT_TRUE(guarded([] {}));
}

}
