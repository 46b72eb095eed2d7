/*
 * Tests an MVC context and what it offers: configuration, bound members, commands run by events,
 * and mediators with their views. Many helper types append words to one shared trace, so an
 * expected string states both what ran and in which order. A test maps helper types into a context
 * or a mediator context, then initializes, dispatches or resolves, and compares the trace or the
 * objects it got. The binding tests instead read what was written into the bound object.
 */
#include "common/injection/Providers.h"
#include "common/system/errors/Errors.h"
#include "mvc/Extensions.h"
#include "mvc/IConfigurable.h"
#include "mvc/MVCContext.h"
#include "mvc/Processors.h"
#include "mvc/binding/Binding.h"
#include "mvc/commands/EventCommandMap.h"
#include "mvc/mediators/MediatorContext.h"
#include "mvc/mediators/TargetProviders.h"
#include "support/Printers.h"

using namespace common::context;
using namespace common::events;
using namespace mvc;
using namespace mvc::commands;
using namespace mvc::mediators;

namespace {

std::string trace;

struct Mvc : Test {
    // The string outlives the fixtures; without this a test would see the words of the one before.
    Mvc() { trace.clear(); }
    MVCContext context;
};

// One object takes part in both passes, config and then execute. The word it writes first tells
// whether its context has a parent.
struct Setup : IConfigurable, IExecutable {
    static void describe(Describe<Setup>& type) { type.base<IConfigurable, IExecutable>().inject("bus", &Setup::bus); }
    void config(IContext& context) override { trace += context.parent() ? "child " : "root "; }
    void execute(IContext&) override { trace += "run "; }
    Weak<IDispatcher> bus;
};

TEST_F(Mvc, AChildContextShadowsTheBusAndConfiguresBeforeItExecutes) {
    context.initialize();
    MVCContext child(&context);
    // The class and a ready-made object count as two configurations. Both are configured before
    // either is executed, so the trace reads "child child run run " and not "child run child run
    // ".
    child.install(classOf<::Setup>(), make<::Setup>());
    child.initialize();
    EXPECT_EQ(trace, "child child run run ");
    // The parent has a dispatcher too; the child's own must win in what the child injects.
    EXPECT_EQ(child.getObject<::Setup>()->bus, &child.dispatcher());
    EXPECT_EQ(context.getObject<IEventCommandMap>(), &context.commands());
}

/// A context that installs its configuration as it is made, as the game's contexts do.
struct Harbour : MVCContext {
    static void describe(Describe<Harbour>& type) { type.base<MVCContext>(); }
    Harbour() { install(classOf<::Setup>()); }
};

TEST_F(Mvc, TheContextsOwnNamesComeBeforeTheRestAtItsStart) {
    // Kept as Object pointers, so that one identity can be compared with what is found under
    // several types.
    const Object* bus = &context.dispatcher();
    const Object* commands = &context.commands();
    // The concrete classes can be resolved as soon as the context is constructed; the interfaces
    // further down have to wait for initialize.
    EXPECT_EQ(context.getObject<EventDispatcher>().get(), bus);
    EXPECT_EQ(context.getObject<EventCommandMap>().get(), commands);
    EXPECT_EQ(context.getObject<common::context::Context>().get(), &context);
    EXPECT_FALSE(context.getObject<IDispatcher>()) << "mapped only as the context initializes";
    EXPECT_FALSE(context.getObject<binding::IBinding>());
    context.initialize();
    for (const Object* named : std::initializer_list<const Object*>{context.getObject<IEventDispatcher>().get(),
                                                                    context.getObject<IDispatcher>().get(),
                                                                    context.getObject<EventDispatcher>().get()})
        EXPECT_EQ(named, bus);
    EXPECT_EQ(context.getObject<IEventCommandMap>().get(), commands);
    EXPECT_EQ(context.getObject<IContext>().get(), static_cast<const Object*>(&context));
    EXPECT_EQ(context.getObject<MVCContext>().get(), &context);
    EXPECT_TRUE(context.getObject<binding::IBinding>());
    EXPECT_TRUE(context.getObject<ConfigurationProcessor>() && context.getObject<ExecuteProcessor>());

    Harbour harbour;
    // The constructor has already installed Setup, but that writes nothing until the context is
    // initialized.
    EXPECT_EQ(trace, "");
    harbour.initialize();
    // The repeated call must do nothing, or the trace would hold "root run " twice.
    harbour.initialize();
    EXPECT_EQ(trace, "root run ");
    EXPECT_EQ(harbour.getObject<::Setup>()->bus, &harbour.dispatcher());
}

struct Purse : Object {
    static void describe(Describe<Purse>& type) { type.field("coins", &Purse::coins); }
    // A plain int tells nobody that it has changed, so the tests call update after they write it.
    // The 3 is what members receive when they are bound.
    int coins = 3;
};

// Three tags on one setter. Variant 0 names purse.coins twice and then a source that is not
// mapped. Variant 1 begins with a path of three parts, which makes its installation fail.
template <int Variant>
struct Tally : Object {
    static void describe(Describe<Tally>& type) {
        type.setter("shown", &Tally::show)
            .tag("Binding", "source", Variant ? "a.b.c" : "purse.coins")
            .tag("Binding", "source", "purse.coins")
            .tag("Binding", "source", "nobody.coins");
    }
    void show(int coins) { shown.push_back(coins); }
    std::vector<int> shown;
};

TEST_F(Mvc, BoundMembersFollowTheirSource) {
    context.install(classOf<Tally<0>>(), link<Purse, Purse>("purse"));
    context.initialize();
    const auto purse = context.getObject<Purse>();
    purse->coins = 8;
    context.getObject<binding::IBinding>()->update(*purse, "coins");
    // The two tags for purse.coins each write the current 3 as they are bound, and the unknown
    // source writes nothing. The update then writes 8 once, not twice, although the tag was
    // repeated.
    EXPECT_THAT(context.getObject<Tally<0>>()->shown, ElementsAre(3, 3, 8));
    binding::Chain chain{purse.get(), "coins", purse.get(), "coins"};
    chain.dispose();
    EXPECT_TRUE(!chain.from && chain.fromProperty.empty() && !chain.to && chain.toProperty.empty());
    // The path "a.b.c" is refused during the install itself, not at a later update.
    EXPECT_ERROR(context.install<Tally<1>>(), ArgumentError, "ArgumentError:mvc.binding::BindingProcessor.process");
}

/// One bound member of each kind, declared in the reverse of the order in which they are bound.
struct Gauge : Object {
    static void describe(Describe<Gauge>& type) {
        type.setter("last", &Gauge::setLast)
            .tag("Binding", "source", "purse.coins")
            .property("middle", &Gauge::middle, &Gauge::setMiddle)
            .tag("Binding", "source", "purse.coins")
            .field("first", &Gauge::first)
            .tag("Binding", "source", "purse.coins");
    }
    void setLast(int) { writes += "w"; }
    int middle() const { return middle_; }
    void setMiddle(int coins) {
        middle_ = coins;
        writes += "p";
    }
    // A plain field has no setter to leave a letter in writes, so its binding is checked by value
    // alone.
    int first = 0, middle_ = 0;
    std::string writes;
};

TEST_F(Mvc, FieldsAreBoundFirstThenReadWriteThenWriteOnlyPropertiesAndDisposalForgetsTheBindings) {
    context.install(classOf<Gauge>(), link<Purse, Purse>("purse"));
    context.initialize();
    const auto gauge = context.getObject<Gauge>();
    EXPECT_EQ(gauge->first, 3);
    // Binding middle writes the first "p". Binding last then updates middle again, the second "p",
    // and writes its own "w".
    EXPECT_EQ(gauge->writes, "ppw") << "each binding updates those made before it";
    const auto purse = context.getObject<Purse>();
    purse->coins = 8;
    const auto binding = context.getObject<binding::IBinding>();
    binding->update(*purse, "coins");
    EXPECT_TRUE(gauge->first == 8 && gauge->middle() == 8);

    cast<binding::Binding>(*binding).dispose();
    purse->coins = 9;
    binding->update(*purse, "coins");
    EXPECT_EQ(gauge->first, 8) << "a disposed binding forgets its chains";

    // The processor holds the named sources apart from the binding disposed of above, so it has to
    // be cleared separately.
    context.getObject<binding::BindingProcessor>()->dispose();
    context.install<Tally<0>>();
    EXPECT_THAT(context.getObject<Tally<0>>()->shown, IsEmpty()) << "the processor forgot the named links";
    const auto extension = context.getObject<BindingExtension>();
    ASSERT_TRUE(extension);
    extension->dispose();
    EXPECT_EQ(context.getObject<binding::IBinding>(), binding) << "the context keeps what it was given";
}

/// Both an extension and a configuration.
struct Dockyard : IExtension, IConfigurable {
    static void describe(Describe<Dockyard>& type) { type.base<IExtension, IConfigurable>(); }
    void extend(IContext&) override { trace += "extended "; }
    void config(IContext&) override { trace += "configured "; }
};

TEST_F(Mvc, AnExtensionIsNeverConfigured) {
    context.install<Dockyard>();
    context.initialize();
    // Dockyard could serve in both roles. Had it been taken as a configuration too, "configured "
    // would follow.
    EXPECT_EQ(trace, "extended ");
}

// A second class of event, so that one event name can be mapped for Event and for StormEvent
// separately.
struct StormEvent : Event {
    static void describe(Describe<StormEvent>& type) { type.base<Event>(); }
};

// Writes its mark and the event's data: mark a with "in" gives "ain ". The data also steers it:
// "fail" throws before anything is written, and "nest" makes mark a dispatch "call" again before
// it writes its own word.
template <char Mark>
struct Order : ICommand {
    static void describe(Describe<Order>& type) {
        type.template base<ICommand>().inject("event", &Order::event).inject("bus", &Order::bus);
    }
    void execute() override {
        const std::string word = event->data().toString();
        if (word == "fail") throw Error("failed");
        if (word == "nest" && Mark == 'a') bus->dispatchEventWith("call", false, "in");
        trace += Mark + word + " ";
    }
    Weak<Event> event;
    Weak<EventDispatcher> bus;
};

TEST_F(Mvc, CommandsRunInOrderEachWithItsOwnEvent) {
    context.install(make<Command>("call", classOf<Order<'a'>>()));
    // The same command is already mapped by the record above; adding it again does not make it run
    // twice for one event.
    context.commands().map("call", &classOf<Event>()).add(classOf<Order<'a'>>(), true);
    context.commands().map("call").add(classOf<Order<'b'>>());
    context.commands().map("call", &classOf<StormEvent>()).add(classOf<Order<'s'>>());
    context.dispatcher().dispatchEventWith("call", false, "nest");
    // The outer event reaches mark a first, whose nested dispatch runs a and b to the end with
    // "in". Then a writes "anest " and b follows, still holding the outer event. Mark s is absent
    // because a plain Event is not a StormEvent.
    EXPECT_EQ(trace, "ain bin anest bnest ");
}

TEST_F(Mvc, AOneTimeCommandStaysUntilItSucceedsAndAFailureUnmapsTheEvent) {
    context.commands().map("call").add(classOf<Order<'a'>>(), true);
    EXPECT_ERROR(context.dispatcher().dispatchEventWith("call", false, "fail"), Error, "failed");
    // The event is mapped in the injector while its commands run. That mapping must go even when a
    // command throws, or a later command could be given a stale event.
    EXPECT_FALSE(context.injector().getProvider(classOf<Event>()));
    context.dispatcher().dispatchEventWith("call", false, 1);
    context.dispatcher().dispatchEventWith("call", false, 2);
    // The failed run did not use up the one-time command: it is still there for 1, and gone by the
    // time 2 comes.
    EXPECT_EQ(trace, "a1 ");
}

/// Shows the map's own table.
struct OpenMap : EventCommandMap {
    static void describe(Describe<OpenMap>& type) { type.base<EventCommandMap>(); }
    using EventCommandMap::EventCommandMap;
    using EventCommandMap::mapper;
};

TEST_F(Mvc, AMapperTellsWhatItHoldsAndOnceDisposedOfNeverRunsAgain) {
    const auto record = make<Command>("call", classOf<Order<'a'>>(), &classOf<Event>(), true);
    context.install(record);
    EXPECT_TRUE(record->key().empty() && !record->commandType() && !record->eventType() && !record->oneTime())
        << "the record is disposed of once it is mapped";
    auto& call = cast<CommandMapper>(context.commands().map("call"));
    call.add(classOf<Order<'b'>>());
    EXPECT_TRUE(call.has() && call.has(&classOf<Order<'a'>>()) && !call.has(&classOf<Order<'s'>>()));
    EXPECT_ERROR(context.dispatcher().dispatchEventWith("call", false, "fail"), Error, "failed");
    EXPECT_EQ(trace, "") << "the commands after a failing one do not run";
    // The command is one-time, but it failed and so is still mapped; it has to be removed by hand
    // before the mapper can be empty.
    call.remove(classOf<Order<'a'>>());
    call.remove(classOf<Order<'b'>>());
    EXPECT_FALSE(call.has());

    call.add(classOf<Order<'b'>>());
    call.dispose();
    EXPECT_FALSE(call.has());
    // An empty mapper is not enough: its listener must leave the bus as well.
    EXPECT_FALSE(context.getObject<EventDispatcher>()->hasEventListener("call"));
    context.dispatcher().dispatchEventWith("call", false, 1);
    EXPECT_EQ(trace, "");

    // A map on its own bus, so that its table holds just what is mapped below and its disposal
    // cannot touch the context's commands.
    const auto bus = make<EventDispatcher>();
    const auto own = make<OpenMap>(context, *bus);
    own->map("a").add(classOf<Order<'a'>>());
    own->map("a", &classOf<StormEvent>());
    // The table goes by event name, then by event class. "a" holds a mapper for Event and one for
    // StormEvent, and "b" gets its entry from this call alone, though no command is added.
    own->map("b");
    EXPECT_THAT(own->mapper(), SizeIs(2));
    EXPECT_THAT(own->mapper().at("a"), SizeIs(2));
    own->dispose();
    EXPECT_THAT(own->mapper(), IsEmpty());
    bus->dispatchEventWith("a", false, 1);
    EXPECT_EQ(trace, "") << "every mapper was disposed of";
}

/// Tells which of its two event members it was given; forgets both after each run.
struct Watch : ICommand, IDisposable {
    static void describe(Describe<Watch>& type) {
        type.base<ICommand, IDisposable>().inject("event", &Watch::event).inject("storm", &Watch::storm);
    }
    void execute() override { trace += std::string("W") + (event ? "e" : "") + (storm ? "s" : "") + " "; }
    // Command objects are reused, so an event left here would show up in the trace of the next
    // run.
    void dispose() override { event = storm = nullptr; }
    Weak<Event> event;
    Weak<StormEvent> storm;
};

struct Remover : ICommand {
    static void describe(Describe<Remover>& type) { type.base<ICommand>().inject("commands", &Remover::commands); }
    // Changes the mapping of "call" while "call" is being handled, to show that the run in
    // progress is not affected.
    void execute() override {
        commands->unmap("call").remove(classOf<Watch>());
        trace += "R ";
    }
    Weak<IEventCommandMap> commands;
};

// Counts how many of its objects are made. On "deep" it dispatches "deeper" while still running,
// so the object in use cannot serve the inner event.
struct Nest : ICommand {
    static void describe(Describe<Nest>& type) {
        type.base<ICommand>().inject("event", &Nest::event).inject("bus", &Nest::bus);
    }
    Nest() { ++made; }
    void execute() override {
        if (event->type() == "deep") bus->dispatchEventWith("deeper");
    }
    Weak<Event> event;
    Weak<IDispatcher> bus;
    // The fixture does not clear this count; the expected 2 holds because a single test uses Nest.
    static inline int made = 0;
};

TEST_F(Mvc, EachEventRunsTheCommandsOfItsClassUnderItsOwnClass) {
    // Leaving out the event class means Event itself, so both calls reach one mapper, while
    // StormEvent has a mapper of its own.
    EXPECT_EQ(&context.commands().map("call"), &context.commands().map("call", &classOf<Event>()));
    EXPECT_NE(&context.commands().map("call"), &context.commands().map("call", &classOf<StormEvent>()));
    context.commands().map("call").add(classOf<Remover>(), true);
    context.commands().map("call").add(classOf<Watch>(), true);
    // Adding Watch a second time neither doubles its run nor makes it permanent.
    context.commands().map("call").add(classOf<Watch>());
    context.initialize();
    // A StormEvent also runs what is mapped for its base class. Watch writes "Ws " and not "Wes "
    // because the event is injected under StormEvent alone, which leaves the Event member null.
    context.dispatcher().dispatchEventAs<StormEvent>("call");
    EXPECT_EQ(trace, "R Ws ") << "a removal waits for the next event; the event comes under its own class";
    EXPECT_FALSE(context.injector().getProvider(classOf<StormEvent>()));
    context.dispatcher().dispatchEventWith("call");
    EXPECT_EQ(trace, "R Ws ") << "both were one-time";

    context.commands().map("deep").add(classOf<Nest>());
    context.commands().map("deeper").add(classOf<Nest>());
    context.dispatcher().dispatchEventWith("deep");
    EXPECT_EQ(Nest::made, 2) << "a second object while the first runs";
    context.dispatcher().dispatchEventWith("deep");
    // The second round needs two objects again and takes the two made in the first, so the count
    // stands still.
    EXPECT_EQ(Nest::made, 2) << "both come back to the pool";
}

// A view whose end is traced, so that it can be placed between the mediator's unmediate and its
// disposal.
struct Deck : IDisposable {
    static void describe(Describe<Deck>& type) { type.base<IDisposable>(); }
    void dispose() override { trace += "view-gone "; }
};

struct Captain : IMediator, IDisposable {
    static void describe(Describe<Captain>& type) {
        type.base<IMediator, IDisposable>().inject("deck", &Captain::deck);
    }
    // The injected deck must be the very object handed over as the view; "wrong-view " in a trace
    // means that they differ.
    void mediate(Object& view) override { trace += deck.object() == &view ? "mediate " : "wrong-view "; }
    void unmediate() override { trace += "unmediate "; }
    void dispose() override { trace += "mediator-gone "; }
    Weak<Deck> deck;
};

TEST_F(Mvc, AMediatorGetsItsViewOnceAndLosesItInOrder) {
    MediatorContext mediators(&context);
    mediators.map<Captain>().target(classOf<Deck>(), make<DefaultMediatorTargetProvider>());
    const auto captain = mediators.getObject<Captain>();
    EXPECT_EQ(mediators.getObject<Captain>(), captain);
    // The view is meant for its mediator and cannot be resolved from the context.
    EXPECT_FALSE(mediators.getObject<Deck>());
    // A new target replaces the view but not the mediator, as the next line shows.
    mediators.map<Captain>().target(classOf<Deck>(), make<DefaultMediatorTargetProvider>());
    EXPECT_EQ(mediators.getObject<Captain>(), captain);
    mediators.unmap(classOf<Captain>());
    // Resolving captain gives the first "mediate ". The new target costs the old view "unmediate
    // view-gone ", and the next resolution mediates the new one. Unmapping repeats the two
    // farewell words and ends the mediator last, after its view.
    EXPECT_EQ(trace, "mediate unmediate view-gone mediate unmediate view-gone mediator-gone ");
    EXPECT_FALSE(mediators.getObject<Captain>());
}

/// A view provider that only says what is asked of it.
struct Herald : IMediatorProvider {
    static void describe(Describe<Herald>& type) { type.base<IMediatorProvider>().constructor<std::string>(); }
    explicit Herald(std::string mark) : mark(std::move(mark)) {}
    void provide(Object&, const Class*) override { trace += mark + "-provide "; }
    void unProvide() override { trace += mark + "-unprovide "; }
    void dispose() override { trace += mark + "-dispose "; }
    std::string mark;
};

// Goes through the described constructor, with the mark as its single argument.
Ref<Herald> herald(const char* mark) {
    return classOf<Herald>().construct({mark}).as<Herald>();
}

TEST_F(Mvc, ASecondTargetBeforeAnyResolutionOnlyReplacesTheViewProvider) {
    MediatorContext mediators(&context);
    // Asking again for the same class gives the same map, so the calls below all work on one
    // entry.
    EXPECT_EQ(&mediators.map<Captain>(), &mediators.map<Captain>());
    mediators.map<Captain>().targetProvider(herald("1"));
    mediators.map<Captain>().targetProvider(herald("2"));
    // Herald 1 is told to let go and is disposed of although it has not provided anything; the
    // replacement does not wait for a resolution.
    EXPECT_EQ(trace, "1-unprovide 1-dispose ");
    const auto captain = mediators.getObject<Captain>();
    // A second resolution must not ask the herald for the view again, so "2-provide " appears
    // once.
    mediators.getObject<Captain>();
    EXPECT_EQ(trace, "1-unprovide 1-dispose 2-provide ");
    EXPECT_ERROR(mediators.map<Captain>().toFactory(classOf<IMediator>()), common::system::errors::IllegalArgumentError,
                 "type can't bee an interface");
    EXPECT_EQ(mediators.getObject<Captain>(), captain) << "the map keeps its former provider";
}

TEST_F(Mvc, WithoutAProviderTheViewIsOnlyInjectedAndOnlyIntoTheFirstMediator) {
    MediatorContext mediators(&context);
    mediators.map<Captain>().asFactory().target(classOf<Deck>());
    // The refused change leaves the factory in place, which is why the two resolutions below give
    // different captains.
    EXPECT_ERROR(mediators.map<Captain>().toSingleton(classOf<IMediator>()),
                 common::system::errors::IllegalArgumentError, "type can't bee an interface");
    EXPECT_TRUE(mediators.getObject<Captain>()->deck);
    // This captain is a new object, and the view went to the one before it, so its deck stays
    // null.
    EXPECT_FALSE(mediators.getObject<Captain>()->deck);
    // Without a view provider nothing calls mediate or unmediate; the deck was merely injected.
    EXPECT_EQ(trace, "");
    EXPECT_ERROR(mediators.install<Deck>(), IllegalOperationError, "not implemented");
}

/// A view provider whose first view cannot be built.
struct Wreck : IMediatorProvider {
    static void describe(Describe<Wreck>& type) { type.base<IMediatorProvider>(); }
    void provide(Object&, const Class*) override {
        // Written before the throw, so that the trace counts attempts and not successes.
        trace += "provide ";
        throw Error("no view");
    }
    void unProvide() override {}
    void dispose() override {}
};

TEST_F(Mvc, AMediatorMapTakesAnyProviderAndTriesItsViewOnce) {
    MediatorContext root;
    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_FALSE(root.getObject<common::injection::IInjector>()) << "a mediator context maps nothing of its own";

    const auto given = make<Captain>();
    root.map<Captain>().toValue(given).targetProvider(make<Wreck>());
    // The first attempt counts as made even though it throws. The next resolution returns the
    // mediator without a view, and "provide " stays single.
    EXPECT_ERROR(root.getObject<Captain>(), Error, "no view");
    EXPECT_EQ(root.getObject<Captain>(), given) << "the view provider is not run again";
    EXPECT_EQ(trace, "provide ");

    // The chain runs from inner through outer to the fixture's context.
    MediatorContext outer(&context), inner(&outer);
    IMediatorMap& held = outer.map<Captain>();
    EXPECT_EQ(&inner.map<Captain>(), &held) << "the map is found up the chain";
    const auto other = make<Captain>();
    outer.map<Captain>().toProvider(make<common::injection::ValueProvider>(classOf<Captain>(), other));
    outer.map<Captain>().target(classOf<Deck>());
    // Provider and target were set through outer after inner had found the map, yet inner sees
    // both, as the two share one entry. The deck is injected even into a mediator that was made
    // beforehand.
    EXPECT_EQ(inner.getObject<Captain>(), other);
    EXPECT_TRUE(other->deck);

    MediatorContext own(&context);
    own.map<Captain>().toSingleton(classOf<Captain>(), false).target(classOf<Deck>());
    const auto captain = own.getObject<Captain>();
    EXPECT_TRUE(captain && captain->deck);
    EXPECT_EQ(own.getObject<Captain>(), captain);
    own.map<Captain>().asSingleton();
    // After this nothing is left to give a view, and resolving is an error rather than a captain
    // without a deck.
    own.map<Captain>().targetProvider(nullptr);
    EXPECT_ERROR(own.getObject<Captain>(), IllegalOperationError, EndsWith("Captain has no target"));
}

}
