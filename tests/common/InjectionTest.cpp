#include "common/context/Context.h"
#include "common/injection/Providers.h"
#include "common/system/errors/Errors.h"
#include "support/Printers.h"

using namespace common::context;
using namespace common::injection;

namespace wiring {

std::string trace;

struct IBell : virtual Object {
    virtual void ring() = 0;
};

struct Bell : IBell {
    static void describe(Describe<Bell>& type) { type.base<IBell>(); }
    void ring() override {}
};

struct Rope : Object {
    static void describe(Describe<Rope>& type) {
        type.inject("bell", &Rope::bell).inject("spare", &Rope::spare, "spare");
    }
    Weak<IBell> bell, spare;
};

struct Tower : Object {
    static void describe(Describe<Tower>& type) {
        type.constructor<Rope&, IBell*, Bell*>().method("open", &Tower::open).tag("Constructor");
    }
    explicit Tower(Rope& rope, IBell* first = nullptr, Bell* second = nullptr)
        : rope(&rope), first(first), second(second) {}
    void open(Rope&) { opened = true; }

    Ref<Rope> rope;
    Weak<IBell> first, second;
    bool opened = false;
};

struct Crab;
struct Gull : Object {
    static void describe(Describe<Gull>& type);
    explicit Gull(Crab& crab);
    Weak<Crab> crab;
};
struct Crab : Object {
    static void describe(Describe<Crab>& type) { type.inject("gull", &Crab::gull); }
    Weak<Gull> gull;
};
void Gull::describe(Describe<Gull>& type) {
    type.constructor<Crab&>();
}
Gull::Gull(Crab& crab) : crab(crab) {}

struct Knot : Object {
    static void describe(Describe<Knot>& type) { type.constructor<Knot*>(); }
    explicit Knot(Knot*) {}
};

TEST(Injector, SingletonsAreSharedBetweenTheirKeysUnlessToldOtherwise) {
    Injector injector;
    injector.map<IBell>();
    EXPECT_FALSE(injector.getObject<IBell>());
    injector.map<IBell>().toSingleton(classOf<Bell>());
    injector.map<IBell>("own").toSingleton(classOf<Bell>(), false);
    injector.map<Bell>().asSingleton();
    EXPECT_EQ(injector.getObject<IBell>(), injector.getObject<Bell>());
    EXPECT_NE(injector.getObject<IBell>("own"), injector.getObject<Bell>());

    EXPECT_ERROR(injector.map<IBell>().asFactory(), ArgumentError,
                 "The constructor of[class IBell] is not implemented. Cannot create an interface [class IBell]");
    EXPECT_TRUE(injector.getObject<IBell>());
    injector.dispose();
    EXPECT_FALSE(injector.getObject<IBell>());
}

TEST(Injector, TheNearestMappingWinsAndNamesAreKeptApart) {
    Injector parent, child(&parent);
    const auto far = make<Bell>(), near = make<Bell>();
    parent.map<IBell>().toValue(far);
    parent.map<IBell>("spare").toValue(far);
    child.map<IBell>().toValue(near);
    Rope rope;
    child.inject(rope);
    EXPECT_EQ(rope.bell, near);
    EXPECT_EQ(rope.spare, far);
    child.unmap(classOf<IBell>());
    child.unmap(classOf<IBell>());
    EXPECT_EQ(child.getObject<IBell>(), far);
}

TEST(Injector, ConstructorArgumentsStopAtTheFirstOptionalOneThatNothingProvides) {
    Injector injector;
    injector.map<Tower>().asFactory();
    injector.map<Bell>().asSingleton();
    const auto bare = injector.getObject<Tower>();
    EXPECT_TRUE(bare->opened);
    EXPECT_FALSE(bare->first || bare->second);

    injector.map<IBell>().toSingleton(classOf<Bell>());
    const auto full = injector.getObject<Tower>();
    EXPECT_TRUE(full->first && full->second && full->rope->bell);
    EXPECT_NE(full->rope, bare->rope);
}

TEST(Injector, SingletonsMayNeedEachOtherButNotBothInTheirConstructors) {
    for (const Class* first : {&classOf<Gull>(), &classOf<Crab>()}) {
        Context context;
        context.install(*first, classOf<Gull>(), classOf<Crab>());
        context.initialize();
        EXPECT_EQ(context.getObject<Gull>()->crab->gull, context.getObject<Gull>());
    }
    Injector injector;
    injector.map<Knot>().asSingleton();
    EXPECT_ERROR(injector.getObject<Knot>(), IllegalOperationError, "wiring::Knot is needed to build itself");
}

struct HalfProvider : Provider {
    HalfProvider() : Provider(classOf<Bell>(), nullptr) {}
};

TEST(Injector, OnlyTheKindsOfProviderCanBeBuilt) {
    Injector injector;
    injector.map<Provider>().asSingleton();
    EXPECT_ERROR(injector.getObject<Provider>(), common::system::errors::AbstractClassError,
                 "AbstractClassError: common.injection::Provider class cannot be instantiated.");
    EXPECT_ERROR(HalfProvider().apply(injector, classOf<Bell>()), common::system::errors::AbstractMethodError,
                 "Method needs to be implemented in subclass");
}

struct Module : IExtension {
    static void describe(Describe<Module>& type) { type.base<IExtension>(); }
    explicit Module(std::string name = "class", Value::Array items = {}) : name(name), items(items) {}
    void extend(IContext& context) override {
        trace += name + " ";
        context.installItems(items);
    }
    std::string name;
    Value::Array items;
};

struct Inspector : IProcessor {
    static void describe(Describe<Inspector>& type) { type.base<IProcessor>(); }
    void setup(Link& link) override { trace += "setup:" + std::string(link.api()->name()) + " "; }
    void process(Link& link) override { trace += "process:" + std::string(link.api()->name()) + " "; }
};

struct LateModule : Module {
    static void describe(Describe<LateModule>& type) { type.base<Module>(); }
    LateModule() : Module("late", {classOf<Inspector>()}) {}
};

TEST(Context, ExtendsThenLinksThenProcessesInInstallOrder) {
    trace.clear();
    Context context;
    const auto twice = make<Module>("twice");
    context.install(classOf<Rope>(), make<Module>("outer", Value::Array{twice, classOf<LateModule>(), twice}),
                    make<Module>("second", Value::Array{link<Bell, IBell>("bell")}));
    context.initialize();
    context.initialize();
    EXPECT_EQ(trace, "outer second twice late setup:Rope setup:IBell process:Rope process:IBell ");
    EXPECT_EQ(context.getObject<Rope>()->bell, context.getObject<IBell>());

    trace.clear();
    context.install<Bell>();
    EXPECT_EQ(trace, "setup:Bell process:Bell ");
}

/// Both an extension and a processor, which makes it only an extension.
struct Surveyor : Module, IProcessor {
    static void describe(Describe<Surveyor>& type) { type.base<Module, IProcessor>(); }
    Surveyor() : Module("surveyor") {}
    void setup(Link&) override { trace += "surveyed "; }
    void process(Link&) override {}
};

/// Looks at its context while the context is being initialised.
struct Witness : Object {
    static void describe(Describe<Witness>& type) { type.constructor<Context&>(); }
    explicit Witness(Context& context) : sawInitialized(context.initialized()) {}
    bool sawInitialized;
};

TEST(Context, OneClassUnderSeveralKeysIsOneObjectAndEachLinkIsProcessed) {
    trace.clear();
    Context context;
    context.install(link<Bell, IBell>(), link<Bell, Bell>(), classOf<Bell>(), classOf<Inspector>(), classOf<Surveyor>(),
                    classOf<Witness>());
    context.initialize();
    EXPECT_EQ(context.getObject<IBell>(), context.getObject<Bell>());
    EXPECT_THAT(context.getBeans(classOf<Bell>()), SizeIs(3));
    EXPECT_EQ(trace, "surveyor setup:IBell setup:Bell setup:Bell setup:Witness process:IBell process:Bell process:Bell "
                     "process:Witness ");
    EXPECT_FALSE(context.getObject<Witness>()->sawInitialized);
    EXPECT_TRUE(context.initialized());
}

TEST(Context, FindsItsLinksAndOwnsTheirObjects) {
    auto parent = make<Context>();
    parent->install(link<Bell, IBell>("bell"), classOf<Rope>());
    EXPECT_FALSE(parent->getBean("bell"));
    parent->initialize();
    EXPECT_EQ(parent->getBean("bell"), parent->getBean(classOf<Bell>()));
    EXPECT_FALSE(parent->getBean(classOf<IBell>()));
    EXPECT_THAT(parent->getObjects(classOf<IBell>()), SizeIs(1));

    Context child(parent.get());
    const Weak<IBell> bell = child.getObject<IBell>();
    EXPECT_TRUE(bell);
    EXPECT_EQ(child.getObject<IContext>(), &child);
    parent.reset();
    EXPECT_FALSE(bell);
}

TEST(Context, ALinkMayNeedOneInstalledAfterItAndAChildShadowsItsParent) {
    Context parent;
    parent.install(classOf<Gull>(), classOf<Crab>(), link<Bell, IBell>());
    parent.initialize();
    const Ref<Gull> gull = parent.getObject<Gull>();
    ASSERT_TRUE(gull);
    EXPECT_EQ(gull->crab, parent.getObject<Crab>()) << "a constructor parameter served by a later link";
    EXPECT_EQ(parent.getObject<Crab>()->gull, gull);

    Context child(&parent);
    const auto own = make<Bell>();
    child.injector().map(classOf<IBell>()).toValue(own);
    EXPECT_EQ(child.getObject<IBell>(), own);
    EXPECT_NE(parent.getObject<IBell>(), own);
    EXPECT_EQ(child.getObject<Crab>(), parent.getObject<Crab>());
    child.setParent(nullptr);
    EXPECT_FALSE(child.getObject<Crab>()) << "no parent, no fallback";
}

TEST(Context, RefusesWrongLinksAndLookups) {
    using common::system::errors::IllegalArgumentError;
    EXPECT_ERROR(Link(classOf<Rope>(), &classOf<IBell>()), IllegalArgumentError,
                 "api argument:[class IBell] is not of type:\"[class Rope]\"");
    EXPECT_ERROR(Context().getBean(nullptr), IllegalArgumentError, StartsWith("nameOrType, this argument is required"));
    EXPECT_ERROR(Context().getBean(" "), IllegalArgumentError, StartsWith("nameOrType:string,"));

    Context context;
    context.install<Knot>();
    EXPECT_THROW(context.initialize(), IllegalOperationError);
    EXPECT_FALSE(context.initialized());
}

}
