/*
 * Checks the tree of entities and components: how children move, how events climb or spread, how
 * messages reach methods by name, and how disposed objects return to their pools. Traced
 * components and listeners append to one global text, so a single comparison shows both what ran
 * and in which order. Each test starts from the same small tree, and the helper that builds it
 * clears the text after each step. Many tests change the tree from inside a callback, since that
 * is where lists and lifetimes are most easily upset.
 */
#include "common/composite/ComponentBehaviour.h"
#include "common/composite/ComponentContext.h"
#include "common/composite/Entity.h"
#include "common/system/errors/Errors.h"
#include "support/Printers.h"

using namespace common::composite;
using common::events::Event;

namespace {

// Shared by the components and listeners here; a test that checks several actions clears it
// between them.
std::string trace;

// Records a plus when a component is attached and a minus when it is detached, each with its name.
template <class Base>
struct Traced : Base {
    // Messages find their method by name, so hail has to be registered with the described type.
    static void describe(Describe<Traced>& type) { type.template base<Base>().method("hail", &Traced::hail); }
    void attach() override { trace += "+" + this->name() + " "; }
    void detach() override {
        trace += "-" + this->name() + " ";
        // The flag is cleared before disposing, so a detach that follows from the disposal does
        // not dispose again.
        if (std::exchange(leavesForGood, false)) this->dispose();
    }
    void hail(const std::string& word) {
        if (word == "sink") throw Error("sunk at " + this->name());
        trace += word + this->name() + " ";
    }
    using Base::reinitialize;

    bool leavesForGood = false;
};
using Piece = Traced<Component>;
using Ship = Traced<Entity>;

struct Composite : Test {
    template <class T>
    static Ref<T> named(const char* name, Entity* parent = nullptr) {
        // Builds a new object through its class description, so a test does not pick up one that
        // an earlier test left in the pool.
        const Ref<T> made = classOf<T>().construct({}).template as<T>();
        made->setName(name);
        if (parent) parent->addComponent(made);
        // The attach hook has just written to the trace; clearing it lets a test start from an
        // empty text.
        trace.clear();
        return made;
    }

    static std::string namesOf(const Components& components) {
        std::string names;
        for (const Ref<Component>& component : components)
            names += component->name();
        return names;
    }

    // The tree is R with the children a and B, and c inside B. The members are initialised in this
    // order, and each parent must exist before its children.
    Ref<Ship> root = named<Ship>("R");
    Ref<Piece> a = named<Piece>("a", root.get());
    Ref<Ship> b = named<Ship>("B", root.get());
    Ref<Piece> c = named<Piece>("c", b.get());
};

TEST_F(Composite, AMoveIsAnnouncedUpTheTreeBeforeEachHook) {
    // The events climb, so a listener on the root hears moves anywhere below. It writes a's parent
    // at that moment, which shows that the removal is announced while a still belongs to R and the
    // addition once it belongs to B.
    for (const auto key : {Event::ADDED, Event::REMOVED})
        root->addEventListener(key,
                               {root.get(), [&](Event& event) { trace += event.type() + a->parent()->name() + " "; }});
    b->addComponent(a);
    EXPECT_EQ(trace, "removedR -a addedB +a ");

    // Stopped at B, the removal no longer reaches the root's listener, so it is missing from the
    // next trace.
    b->addEventListener(Event::REMOVED, {b.get(), [](Event& event) { event.stopPropagation(); }});
    trace.clear();
    // B holds c and then a. Adding c twice more results in a single move to the end, as the one
    // minus and plus and the order ac show.
    b->components()->add(*c);
    b->addComponent(c);
    EXPECT_EQ(trace, "-c addedB +c ");
    EXPECT_EQ(namesOf(b->getComponents()), "ac");
}

TEST_F(Composite, ABubblingEventClimbsToTheRootUntilAListenerStopsIt) {
    // The listener on c reads this variable when it runs, so one set of listeners serves all four
    // cases.
    enum class Stop { None, Here, AtOnce, Dispose } stop = Stop::None;
    Event* used = nullptr;
    c->addEventListener("hail", {c.get(), [&](Event& event) {
                                     trace += "c1 ";
                                     used = &event;
                                     if (stop == Stop::Here) event.stopPropagation();
                                     if (stop == Stop::AtOnce) event.stopImmediatePropagation();
                                     if (stop == Stop::Dispose) event.dispose();
                                 }});
    // Stopping the event still lets c's other listener run; stopping it at once does not.
    // Disposing of the event acts like the plain stop here.
    c->addEventListener("hail", {c.get(), [&] { trace += "c2 "; }});
    b->addEventListener("hail", {b.get(), [&](Event& event) {
                                     trace += "B ";
                                     EXPECT_EQ(event.currentTarget(), b.get());
                                 }});
    root->addEventListener("hail", {root.get(), [&](Event& event, const Value& data) {
                                        trace += "R" + data.toString() + " ";
                                        // The last case leaves stop at Dispose, so the events that
                                        // a sends further down, whose target is a, skip this
                                        // check.
                                        if (stop == Stop::None) EXPECT_EQ(event.target(), c.get());
                                    }});
    const std::pair<Stop, const char*> cases[] = {
        {Stop::None, "c1 c2 B R! "}, {Stop::Here, "c1 c2 "}, {Stop::AtOnce, "c1 "}, {Stop::Dispose, "c1 c2 "}};
    for (const auto& [how, heard] : cases) {
        stop = how;
        trace.clear();
        c->dispatchEventWith("hail", true, "!");
        EXPECT_EQ(trace, heard);
        // Dispatching takes its event from a pool and returns it there emptied, so a listener must
        // not keep the event after its call.
        EXPECT_TRUE(used->inPool() && !used->currentTarget() && !used->target() && used->data().isNone());
    }

    trace.clear();
    a->dispatchEventWith("hail", true, "?");
    EXPECT_EQ(trace, "R? ") << "nobody listens on the component itself";
    a->dispatchEventWith("hail", false, "?");
    EXPECT_EQ(trace, "R? ") << "a plain event does not climb";
}

TEST_F(Composite, RefusalsChangeNothing) {
    EXPECT_ERROR(b->addComponent(root), ArgumentError, HasSubstr(", An object cannot be added as a child to itself"));
    EXPECT_ERROR(b->addComponent(5), ArgumentError,
                 EndsWith(", component must extend the common.composite::Component"));
    EXPECT_ERROR(b->components()->addAt(*a, 2), RangeError, "Invalid child index");
    // The root could not be added here in any case; the index error shows which check comes first.
    EXPECT_ERROR(b->components()->addAt(*root, 2), RangeError, "Invalid child index") << "the index is checked first";
    EXPECT_EQ(&b->components()->addAt(*c, 0), c.get()) << "a child that is there already stays where it is";
    EXPECT_ERROR(b->getComponent(classOf<Event>()), ArgumentError, HasSubstr(", type must extend the "));
    EXPECT_ERROR(b->components()->swap(*a, *c), ArgumentError, "Not a child of this entity");
    EXPECT_FALSE(b->components()->removeAt(7));
    EXPECT_EQ(trace, "");
    // Children come before the entity that holds them, so c stands before B.
    EXPECT_EQ(namesOf(root->getComponentsInChildren()), "acB");
}

TEST_F(Composite, TheTreesOwnOperationsRefuseWhatWouldBreakIt) {
    using testing::ThrowsMessage;
    const std::string cycle = ", An parent cannot be added as a child to itself or one of its children (or children's "
                              "children, etc.)";
    // Each row pairs a call that must throw with the whole message expected, including the name of
    // the class that raised it.
    const std::pair<std::function<void()>, testing::Matcher<std::function<void()>>> cases[] = {
        {[] { Component::instantiate(classOf<Event>()); },
         ThrowsMessage<common::system::errors::IllegalArgumentError>(
             "common.events::Event, component must extend the common.composite::Component")},
        {[&] { a->reinitialize(); },
         ThrowsMessage<IllegalOperationError>("method is called internally by the framework")},
        {[&] { root->components()->getRange(2, 1); }, ThrowsMessage<RangeError>("Invalid index")},
        {[&] { root->components()->removeRange(-1); }, ThrowsMessage<RangeError>("Invalid index")},
        {[&] { root->components()->removeRange(0, 2); }, ThrowsMessage<RangeError>("Invalid index")},
        {[&] { root->components()->getAt(2); }, ThrowsMessage<RangeError>("Invalid index")},
        {[&] { b->setParent(b.get()); }, ThrowsMessage<ArgumentError>(classOf<Ship>().qualifiedName() + cycle)},
        {[&] { b->addComponent(Value()); },
         ThrowsMessage<ArgumentError>(classOf<Ship>().qualifiedName() + ", component can not be null")},
        {[&] { root->components()->remove(*root); },
         ThrowsMessage<ArgumentError>(classOf<ComponentCollection>().qualifiedName() +
                                      ", An object cannot be removed as a child to itself or one of its children "
                                      "(or children's children, etc.)")},
        {[&] { root->components()->contains(*root); },
         ThrowsMessage<ArgumentError>(classOf<ComponentCollection>().qualifiedName() +
                                      ", An object cannot be added as a child to itself or one of its children "
                                      "(or children's children, etc.)")},
    };
    // The rows have no names, so the number tells which one failed.
    for (std::size_t row = 0; row < std::size(cases); ++row)
        EXPECT_THAT(cases[row].first, cases[row].second) << "row " << row;
    // After all refusals no hook has run, and the children and B's parent are as before.
    EXPECT_EQ(trace, "");
    EXPECT_EQ(namesOf(root->components()->components()), "aB");
    EXPECT_EQ(b->parent(), root.get());
}

TEST_F(Composite, RemovingAllKeepsAChildThatAListenerAddsBack) {
    // When the removal of B is announced, a has already been taken out, so the listener adds it
    // back in the middle of removeAll.
    b->addEventListener(Event::REMOVED, {b.get(), [&] { root->addComponent(a); }});
    const Ref<common::system::collection::IEnumerator> before =
        cast<ComponentCollection>(*root->components()).getEnumerator();
    root->components()->removeAll();
    // The clearing works through the children it found at the start, so the returned a is not
    // taken out a second time.
    EXPECT_EQ(trace, "-a +a -B ");
    EXPECT_EQ(namesOf(root->components()->components()), "a");
    EXPECT_EQ(a->parent(), root.get());

    std::string walked;
    while (before->moveNext())
        walked += before->current().as<Component>()->name();
    EXPECT_EQ(walked, "aB") << "an enumerator holds the children as they were when it was made";
    // Disposing of the root reaches a, which proves that adding it back restored ownership and not
    // just its place in the list.
    root->dispose();
    EXPECT_TRUE(a->disposed()) << "the entity still owns it";
}

TEST_F(Composite, DisposalGoesFromLastToFirstAndIntoThePoolOnce) {
    root->dispose();
    // A second disposal must do nothing; otherwise a would be in the pool twice.
    a->dispose();
    EXPECT_EQ(trace, "-B -c -a ");
    EXPECT_EQ(root->components()->count(), 0);
    // The pool hands out what came in last. The order of disposal was B, c, a, so the first Piece
    // is a and the next is c; if a were in there twice, c would not come second.
    EXPECT_EQ(Component::instantiate<Piece>(), a);
    EXPECT_EQ(root->addComponent<Piece>(), c);
    EXPECT_FALSE(c->disposed());
}

TEST_F(Composite, AComponentMayDisposeOfItselfOrItsEntityInItsOwnCallback) {
    a->leavesForGood = true;
    // The fixture gives up its own reference, so the tree is the last owner while the component
    // disposes of itself in its detach hook.
    Piece* last = std::exchange(a, nullptr).get();
    root->removeComponent(*last);
    EXPECT_EQ(trace, "-a ");
    // The object was pooled and not destroyed, so the plain pointer can still be compared.
    EXPECT_EQ(Component::instantiate<Piece>(), last);

    trace.clear();
    // Disposing of c announces its removal, and the listener then disposes of the entity that c is
    // leaving. Each of them must still be detached once, with B first.
    c->addEventListener(Event::REMOVED, {c.get(), [&] { b->dispose(); }});
    c->dispose();
    EXPECT_TRUE(b->disposed() && c->disposed() && !c->parent());
    EXPECT_EQ(root->components()->count() + b->components()->count(), 0);
    EXPECT_EQ(trace, "-B -c ");
}

TEST_F(Composite, QueriesMindEachComponentsOwnSwitch) {
    b->setEnabled(false);
    // B is off, so c is not active even though its own switch is on.
    EXPECT_FALSE(c->active());
    // The query looks at c's own switch and not at B's, and adds what it finds to the list that
    // was passed in with a.
    EXPECT_EQ(namesOf(c->getComponents(nullptr, false, {a})), "ac");
    // A plain component searches among the children of its entity, so a finds its neighbour B.
    EXPECT_EQ(a->getComponent<Entity>(), b.get());
    EXPECT_EQ(a->getComponentByName("B"), b.get());
    // B matches the type but is switched off, so this removes a and leaves B in the list.
    EXPECT_TRUE(root->removeComponents(classOf<Component>()));
    EXPECT_EQ(namesOf(root->getComponents(nullptr, true)), "B");
}

TEST_F(Composite, ReorderingIsSilent) {
    const auto d = named<Piece>("d", root.get());
    IComponentCollection& list = *root->components();
    // From a, B, d the steps lead to d, a, B and then, with a and B swapped, to d, B, a.
    list.setIndex(*d, 0);
    list.swap(*a, *b);
    EXPECT_EQ(namesOf(list.components()), "dBa");
    // Capital letters sort first, so the order becomes B, a, d, and reversing gives d, a, B.
    list.sort([](const Component& x, const Component& y) { return x.name().compare(y.name()); });
    list.reverse();
    // An end beyond the list is cut back to it. The end counts as included, so the removal from 0
    // to 1 below takes two children.
    EXPECT_EQ(namesOf(list.getRange(1, 9)), "aB");
    EXPECT_EQ(trace, "");
    EXPECT_EQ(namesOf(list.removeRange(0, 1)), "da");
}

TEST_F(Composite, MessagesReachChildrenBeforeTheirEntity) {
    // Sent from a, the message covers the tree of its entity R. The method takes one word, so the
    // second argument is dropped.
    a->broadcastMessage("hail", nullptr, false, {"hi-", "dropped"});
    EXPECT_EQ(trace, "hi-a hi-c hi-B hi-R ");
    trace.clear();
    b->setEnabled(false);
    // Without arguments the word is empty and just the names appear. The message goes to R and its
    // direct children, leaving out the switched-off B, and B's own message reaches nobody.
    root->sendMessage("hail");
    b->sendMessage("hail");
    EXPECT_EQ(trace, "a R ");
}

TEST_F(Composite, BroadcastsGoInPreOrderMayNestAndAStopLeavesEachLaterComponentItsFirstListener) {
    // The listeners capture each component by value, because the loop variable changes with every
    // turn.
    for (Component* each : std::initializer_list<Component*>{root.get(), a.get(), b.get(), c.get()})
        for (const char* key : {"outer", "inner"})
            each->addEventListener(key,
                                   {each, [each](Event& event) { trace += event.type()[0] + each->name() + " "; }});
    // This broadcast runs inside the outer one, so iB and ic appear before the outer event gets to
    // B.
    a->addEventListener("outer", {a.get(), [&] { b->broadcastEventWith("inner"); }});
    // The stop cuts off what is left of B's listeners but does not end the broadcast, so c is
    // still reached.
    b->addEventListener("outer", {b.get(), [](Event& event) { event.stopImmediatePropagation(); }});
    root->broadcastEventWith("outer");
    EXPECT_EQ(trace, "oR oa iB ic oB oc ");

    Event bubbling("outer", true);
    EXPECT_ERROR(root->broadcastEvent(bubbling), ArgumentError, "Broadcast of bubbling events is prohibited");
}

TEST_F(Composite, ABehaviourLeavesOneEntityBeforeItJoinsAnother) {
    // The local type writes its entity's name when attached, which shows where the behaviour
    // belongs at that moment.
    struct Drift : ComponentBehaviour {
        void attach() override { trace += "on" + entity()->name() + " "; }
        void detach() override { trace += "off "; }
    };
    const auto drift = root->behaviour().add(make<Drift>());
    b->behaviour().add(drift);
    // Adding it again to the entity it is already on causes neither a detach nor an attach.
    b->behaviour().add(drift);
    EXPECT_EQ(trace, "onR off onB ");
}

// A subtype of Piece with its own class description, so that a message can be limited to it.
struct Oar : Piece {
    static void describe(Describe<Oar>& type) { type.base<Piece>(); }
};

TEST_F(Composite, AMessageFiltersByTypeAndMayEnterWhatIsSwitchedOff) {
    const auto oar = named<Oar>("o", root.get());
    // The columns are the type to reach, whether B is switched on, whether switched-off components
    // are included, and the expected trace. The empty word passed to hail leaves just the names.
    const std::tuple<const Class*, bool, bool, const char*> cases[] = {
        {&classOf<Entity>(), true, false, "B R "},      // children of the type, then each entity itself
        {&classOf<Event>(), true, false, "a c B o R "}, // a class that is no component filters nothing
        {&classOf<Oar>(), true, false, "o R "},         // B is no oar, so nothing in it is reached
        {nullptr, false, false, "a o R "},              // a switched-off entity is not entered
        {nullptr, false, true, "a c B o R "},           // unless asked
    };
    for (const auto& [type, enabled, includeInactive, reached] : cases) {
        b->setEnabled(enabled);
        trace.clear();
        // The sender R appears in each row, even for Oar, which it is not: the type limits the
        // children and not the entity that sends.
        root->broadcastMessage("hail", type, includeInactive, {""});
        EXPECT_EQ(trace, reached) << (type ? type->name() : "none");
    }

    trace.clear();
    // The first child, a, throws before it writes anything, and the error passes through to the
    // caller without B, o or R being called.
    EXPECT_ERROR(root->sendMessage("hail", nullptr, true, {"sink"}), Error, "sunk at a");
    EXPECT_EQ(trace, "") << "an error ends the message";

    const Ref<ComponentContext> context = ComponentContext::getInstance();
    // Each field is set to something other than its resting value, so the checks below show that
    // the return to the pool resets all four.
    context->args = {1};
    context->componentsCollection = {a};
    context->recursive = false;
    context->includeInactive = true;
    ComponentContext::putInstance(*context);
    EXPECT_EQ(ComponentContext::getInstance(), context) << "the last returned comes out first";
    EXPECT_TRUE(context->args.empty() && context->componentsCollection.empty() && context->recursive &&
                !context->includeInactive)
        << "it keeps no component alive in the pool";
}

struct GustEvent : Event {
    static void describe(Describe<GustEvent>& type) { type.base<Event>().constructor<std::string_view>(); }
    using Event::Event;
    // A pooled event is initialised again for each use, so force must be set back to 0 when no
    // argument comes; otherwise the last value would remain.
    Event& initializeEvent(Arguments args) override {
        force = args.empty() ? 0 : args[0].toInt();
        return *this;
    }
    int force = 0;
};

TEST_F(Composite, ABroadcastFromAPlainComponentCoversItsEntitysSubtree) {
    for (Component* each : std::initializer_list<Component*>{root.get(), a.get(), b.get(), c.get()})
        each->addEventListener("gust", {each, [each](Event& event) {
                                            trace += each->name() + std::to_string(cast<GustEvent>(event).force) + " ";
                                        }});
    // c is no entity, so the broadcast starts at B, its entity, and R and a do not hear it.
    c->broadcastEventAs(classOf<GustEvent>(), "gust", {}, {7});
    EXPECT_EQ(trace, "B7 c7 ") << "the subtree of c's entity";
    // The earlier broadcast left force at 7; taking the event without arguments must bring 0.
    const Ref<Event> pooled = Event::fromPoolAs(classOf<GustEvent>(), "calm", false);
    EXPECT_EQ(cast<GustEvent>(*pooled).force, 0) << "the pooled event serves again, set anew";
    Event::toPoolAs(*pooled);

    trace.clear();
    // This piece is created without a parent, so neither kind of broadcast has an entity to start
    // from, and even its own listener stays silent.
    const auto loose = named<Piece>("l");
    loose->addEventListener("gust", {loose.get(), [] { trace += "loose "; }});
    loose->broadcastEventWith("gust");
    loose->broadcastEventAs(classOf<GustEvent>(), "gust");
    EXPECT_EQ(trace, "") << "without an entity a broadcast reaches nobody";
}

TEST_F(Composite, AControllerDetachesOnRemovalEvenOfAStrangerAndNotOnDisposal) {
    struct Drift : ComponentBehaviour {
        void attach() override { trace += "on "; }
        void detach() override { trace += "off "; }
    };
    const auto kept = root->behaviour().add(make<Drift>());
    // The stranger was added nowhere, yet removing it from B returns it and runs its detach hook,
    // which accounts for the off in the trace.
    const auto stranger = make<Drift>();
    EXPECT_EQ(b->behaviour().remove(stranger), stranger);
    EXPECT_EQ(trace, "on off ") << "a behaviour that was not listed is detached all the same";
    const auto dropped = root->behaviour().add(make<Drift>());
    root->behaviour().remove(dropped);
    // Removal clears the link to the controller, whereas disposal of the entity below leaves it in
    // place.
    EXPECT_EQ(dropped->controller(), nullptr);

    trace.clear();
    root->dispose();
    EXPECT_EQ(trace, "-B -c -a ") << "no behaviour is detached";
    EXPECT_EQ(kept->controller(), &cast<ComponentController>(root->behaviour())) << "its controller stays set";

    // Used by itself, the collection just keeps membership: a second removal reports false because
    // the behaviour is no longer there.
    ComponentControllerCollection list;
    const auto one = make<Drift>(), two = make<Drift>();
    list.add(*one);
    EXPECT_TRUE(list.contains(*one) && !list.contains(*two));
    EXPECT_TRUE(list.remove(*one));
    EXPECT_FALSE(list.remove(*one));
}

TEST_F(Composite, TheCollectionAnswersForItsChildrenAndAnEntityMovesByItsParent) {
    IComponentCollection& list = *root->components();
    // Without the second argument contains looks at direct children; with it the search goes down
    // into B and finds c.
    EXPECT_TRUE(list.contains(*a) && !list.contains(*c) && list.contains(*c, true));
    const auto d = named<Piece>("d"), e = named<Piece>("e");
    list.addRange({d, e});
    EXPECT_EQ(namesOf(list.getCollection()), "aBde");
    EXPECT_EQ(trace, "+d +e ");
    // Writing to a slot bypasses the checks and events of adding, so e is listed twice for a
    // moment; a is put back before the test goes on.
    cast<ComponentCollection>(list)[0] = e;
    EXPECT_EQ(namesOf(list.components()), "eBde") << "a slot written directly";
    cast<ComponentCollection>(list)[0] = a;

    trace.clear();
    // Clearing the parent takes B out of the list, and setting it again appends B at the end, so
    // the order changes from aBde to adeB.
    b->setParent(nullptr);
    EXPECT_TRUE(!b->parent() && !list.contains(*b));
    b->setParent(root.get());
    b->setParent(root.get());
    EXPECT_EQ(namesOf(list.components()), "adeB");
    EXPECT_EQ(trace, "-B +B ") << "the current parent does nothing";

    b->setEnabled(false);
    EXPECT_EQ(namesOf(root->getComponentsInChildren()), "ade") << "a switched-off child is skipped with its subtree";
    // The last argument lets the search enter what is switched off, and c comes before its entity
    // B again.
    EXPECT_EQ(namesOf(root->getComponentsInChildren(nullptr, true, true)), "adecB");
}

TEST_F(Composite, AnIterationReadsTheChildrenAsTheyWereWhenItBegan) {
    const auto& list = cast<ComponentCollection>(*root->components());
    // Asking for the names begins the iteration and fixes the children it will read; later changes
    // to the list do not show in getProperty.
    EXPECT_THAT(list.nextNames(), ElementsAre("0", "1"));
    root->components()->swapIndex(0, 1);
    root->addComponent(a);
    // After the swap the live list no longer has to start with a, but slot 0 of the running
    // iteration still does.
    EXPECT_EQ(list.getProperty("0").as<Component>(), a);
    EXPECT_EQ(list.getProperty("1").as<Component>(), b);
    EXPECT_TRUE(list.getProperty("2").isNone() && list.getProperty("x").isNone());
}

TEST_F(Composite, AnEntitysDisposalIsHeardByItselfForEachChildAndByItsParentOnce) {
    std::string heard;
    for (Component* ear : std::initializer_list<Component*>{root.get(), b.get()})
        ear->addEventListener(Event::REMOVED, {ear, [ear, &heard](Event& event) {
                                                   // Each entry gives the entity that hears the event
                                                   // and the component that is removed.
                                                   heard += ear->name() + ":" +
                                                            cast<Component>(*event.target()).name() + " ";
                                               }});
    b->dispose();
    // B's own removal climbs to R first. By the time c is removed B has left its parent, so that
    // event ends at B.
    EXPECT_EQ(heard, "B:B R:B B:c ") << "its former parent hears only its own removal";
}

TEST_F(Composite, ListenersThatChangeTheTreeLeaveEveryComponentInOneList) {
    // A listener moves the component elsewhere while it is being moved: it ends where the outer move takes it.
    const auto x = named<Ship>("X");
    // Leaving X announces another removal of a; without this flag the listener would move it to X
    // again each time.
    bool once = true;
    a->addEventListener(Event::REMOVED, {a.get(), [&] {
                                             if (std::exchange(once, false)) x->addComponent(a);
                                         }});
    b->addComponent(a);
    EXPECT_EQ(a->parent(), b.get());
    // X must be empty and B must hold c and a, so the component is not left in the list of its
    // stopover.
    EXPECT_EQ(namesOf(x->components()->components()) + "|" + namesOf(b->components()->components()), "|ca");

    // A child added while the entity disposes of its children is disposed of too, not left behind.
    const Ref<Piece> late = named<Piece>("late");
    // The listener runs while B is going through its children, so the new child arrives after that
    // work has begun.
    c->addEventListener(Event::REMOVED, {c.get(), [&] { b->addComponent(late); }});
    b->dispose();
    EXPECT_TRUE(late->disposed() && !late->parent());
    EXPECT_EQ(b->components()->count(), 0);

    // A match that an earlier match's listener gives away is its new owner's.
    const auto d = named<Piece>("d", root.get()), f = named<Piece>("f", root.get());
    const auto y = named<Ship>("Y");
    d->addEventListener(Event::REMOVED, {d.get(), [&] { y->addComponent(f); }});
    // Both d and f match when the removal starts, but d's listener passes f to Y before its turn
    // comes, so ownership has to be checked again for each match.
    EXPECT_TRUE(root->removeComponents(classOf<Piece>()));
    EXPECT_TRUE(d->disposed() && !f->disposed());
    EXPECT_EQ(f->parent(), y.get());

    // Disposing of itself while it leaves puts it into its pool once.
    const auto g = named<Piece>("g", root.get());
    g->addEventListener(Event::REMOVED, {g.get(), [&] { g->dispose(); }});
    g->dispose();
    // The pool hands out the last one returned first, so if g had been put in twice, the second
    // request would bring it again.
    EXPECT_EQ(Component::instantiate<Piece>(), g);
    EXPECT_NE(Component::instantiate<Piece>(), g);
}

}
