#include "common/system/errors/Errors.h"
#include "mvc/IConfigurable.h"
#include "mvc/MVCContext.h"
#include "mvc/binding/Binding.h"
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
    Mvc() { trace.clear(); }
    MVCContext context;
};

struct Setup : IConfigurable, IExecutable {
    static void describe(Describe<Setup>& type) { type.base<IConfigurable, IExecutable>().inject("bus", &Setup::bus); }
    void config(IContext& context) override { trace += context.parent() ? "child " : "root "; }
    void execute(IContext&) override { trace += "run "; }
    Weak<IDispatcher> bus;
};

TEST_F(Mvc, AChildContextShadowsTheBusAndConfiguresBeforeItExecutes) {
    context.initialize();
    MVCContext child(&context);
    child.install(classOf<::Setup>(), make<::Setup>());
    child.initialize();
    EXPECT_EQ(trace, "child child run run ");
    EXPECT_EQ(child.getObject<::Setup>()->bus, &child.dispatcher());
    EXPECT_EQ(context.getObject<IEventCommandMap>(), &context.commands());
}

struct Purse : Object {
    static void describe(Describe<Purse>& type) { type.field("coins", &Purse::coins); }
    int coins = 3;
};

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
    EXPECT_THAT(context.getObject<Tally<0>>()->shown, ElementsAre(3, 3, 8));
    binding::Chain chain{purse.get(), "coins", purse.get(), "coins"};
    chain.dispose();
    EXPECT_TRUE(!chain.from && chain.fromProperty.empty() && !chain.to && chain.toProperty.empty());
    EXPECT_ERROR(context.install<Tally<1>>(), ArgumentError, "ArgumentError:mvc.binding::BindingProcessor.process");
}

struct StormEvent : Event {
    static void describe(Describe<StormEvent>& type) { type.base<Event>(); }
};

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
    context.commands().map("call", &classOf<Event>()).add(classOf<Order<'a'>>(), true);
    context.commands().map("call").add(classOf<Order<'b'>>());
    context.commands().map("call", &classOf<StormEvent>()).add(classOf<Order<'s'>>());
    context.dispatcher().dispatchEventWith("call", false, "nest");
    EXPECT_EQ(trace, "ain bin anest bnest ");
}

TEST_F(Mvc, AOneTimeCommandStaysUntilItSucceedsAndAFailureUnmapsTheEvent) {
    context.commands().map("call").add(classOf<Order<'a'>>(), true);
    EXPECT_ERROR(context.dispatcher().dispatchEventWith("call", false, "fail"), Error, "failed");
    EXPECT_FALSE(context.injector().getProvider(classOf<Event>()));
    context.dispatcher().dispatchEventWith("call", false, 1);
    context.dispatcher().dispatchEventWith("call", false, 2);
    EXPECT_EQ(trace, "a1 ");
}

struct Deck : IDisposable {
    static void describe(Describe<Deck>& type) { type.base<IDisposable>(); }
    void dispose() override { trace += "view-gone "; }
};

struct Captain : IMediator, IDisposable {
    static void describe(Describe<Captain>& type) {
        type.base<IMediator, IDisposable>().inject("deck", &Captain::deck);
    }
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
    EXPECT_FALSE(mediators.getObject<Deck>());
    mediators.map<Captain>().target(classOf<Deck>(), make<DefaultMediatorTargetProvider>());
    EXPECT_EQ(mediators.getObject<Captain>(), captain);
    mediators.unmap(classOf<Captain>());
    EXPECT_EQ(trace, "mediate unmediate view-gone mediate unmediate view-gone mediator-gone ");
    EXPECT_FALSE(mediators.getObject<Captain>());
}

TEST_F(Mvc, WithoutAProviderTheViewIsOnlyInjectedAndOnlyIntoTheFirstMediator) {
    MediatorContext mediators(&context);
    mediators.map<Captain>().asFactory().target(classOf<Deck>());
    EXPECT_ERROR(mediators.map<Captain>().toSingleton(classOf<IMediator>()),
                 common::system::errors::IllegalArgumentError, "type can't bee an interface");
    EXPECT_TRUE(mediators.getObject<Captain>()->deck);
    EXPECT_FALSE(mediators.getObject<Captain>()->deck);
    EXPECT_EQ(trace, "");
    EXPECT_ERROR(mediators.install<Deck>(), IllegalOperationError, "not implemented");
}

}
