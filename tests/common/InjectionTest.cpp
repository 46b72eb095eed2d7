#include "common/context/Context.h"
#include "common/injection/InjectionType.h"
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

/// Counts how often each injection pass writes it.
struct Mast : Object {
    static void describe(Describe<Mast>& type) {
        type.property("bell", &Mast::bell, &Mast::setBell)
            .tag("Inject")
            .setter("spare", &Mast::setSpare)
            .tag("Inject")
            .method("hoist", &Mast::hoist)
            .tag("Inject");
    }
    IBell* bell() const { return bell_.get(); }
    void setBell(IBell* bell) {
        bell_ = bell;
        ++writes;
    }
    void setSpare(IBell*) { touched = true; }
    void hoist(IBell*) { touched = true; }
    Weak<IBell> bell_;
    int writes = 0;
    bool touched = false;
};

/// Fails to be built as often as it is told to.
struct Buoy : Object {
    static void describe(Describe<Buoy>& type) { type.constructor<IBell&>(); }
    explicit Buoy(IBell& bell) : bell(&bell) {
        if (failures > 0 && failures--) throw IllegalOperationError("the buoy sank");
    }
    static inline int failures = 0;
    Weak<IBell> bell;
};

TEST(Injector, MappingsReplaceAndLeaveAsTheKeysSay) {
    Injector injector;
    injector.map<IBell>().toSingleton(classOf<Bell>());
    const Ref<IBell> own = injector.getObject<IBell>();
    EXPECT_TRUE(own && own == injector.getObject<IBell>()) << "without a mapping of Bell, its own instance";
    EXPECT_FALSE(injector.getObject<Bell>());

    const auto a = make<Bell>(), b = make<Bell>();
    injector.map<IBell>().toValue(a);
    injector.map<IBell>().toValue(b);
    EXPECT_EQ(injector.getObject<IBell>(), b);
    EXPECT_EQ(injector.getProviderBy("wiring::IBell"), injector.map<IBell>().provider());
    injector.unmap(classOf<IBell>());
    EXPECT_FALSE(injector.getObject<IBell>()) << "unmapped where it was mapped";

    injector.map<Bell>().asSingleton();
    EXPECT_ERROR(injector.map<Bell>().toSingleton(classOf<IBell>()), ArgumentError,
                 "The constructor of[class IBell] is not implemented. Cannot create an interface [class IBell]");
    EXPECT_TRUE(injector.getObject<Bell>()) << "the refused key keeps its provider";
    injector.unmapProvider(classOf<Bell>());
    EXPECT_FALSE(injector.getObject<Bell>() || injector.map<Bell>().provider());
    injector.mapProvider(classOf<Bell>(), make<ValueProvider>(classOf<Bell>(), a));
    EXPECT_EQ(injector.getObject<Bell>(), a);
}

TEST(Injector, EveryPassOfTheChainWritesAndOnlyTaggedReadWriteMembersAreFilled) {
    Injector root, parent(&root), child(&parent);
    const auto far = make<Bell>();
    root.map<IBell>().toValue(far);
    Mast mast;
    child.inject(mast);
    EXPECT_EQ(mast.writes, 3) << "a member mapped only in the root is set by every pass";
    EXPECT_EQ(mast.bell(), far.get());
    EXPECT_FALSE(mast.touched) << "a tagged method and a write-only property are left alone";
    EXPECT_THAT(child.getInjectionType(mast).points(), SizeIs(1));
    EXPECT_EQ(&child.getInjectionType(classOf<Mast>()), &child.getInjectionType(mast));

    const auto near = make<Bell>();
    parent.map<IBell>().toValue(near);
    child.inject(mast);
    EXPECT_EQ(mast.bell(), near.get()) << "the nearest mapping is written last";
}

TEST(Injector, ASingletonIsBuiltThroughItsFirstRequestAndAFailedBuildIsTriedAgain) {
    Injector root, child(&root);
    const auto far = make<Bell>(), near = make<Bell>();
    root.map<IBell>().toValue(far);
    root.map<Buoy>().asSingleton();
    child.map<IBell>().toValue(near);
    Buoy::failures = 1;
    EXPECT_ERROR(child.getObject<Buoy>(), IllegalOperationError, "the buoy sank");
    const Ref<Buoy> buoy = child.getObject<Buoy>();
    ASSERT_TRUE(buoy);
    EXPECT_EQ(buoy->bell, near) << "its arguments come through the child that asked first";
    EXPECT_EQ(root.getObject<Buoy>(), buoy);

    const Ref<Object> made = FactoryProvider::newInstance(root, classOf<Rope>());
    auto& rope = cast<Rope>(*made);
    EXPECT_FALSE(rope.bell) << "made, not yet injected";
    FactoryProvider::postInstance(root, rope);
    EXPECT_EQ(rope.bell, far);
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
    EXPECT_ERROR(Context().getBean(nullptr), IllegalArgumentError,
                 "nameOrType, this argument is required; it must not null");
    for (const Value& neither : {Value(" "), Value(5)})
        EXPECT_ERROR(Context().getBean(neither), IllegalArgumentError,
                     "nameOrType:string, this argument must have text; it must not be null, empty or blank");
    EXPECT_ERROR(Context().install(Value()), TypeError, "no value has no class");

    Context context;
    context.install<Knot>();
    EXPECT_THROW(context.initialize(), IllegalOperationError);
    EXPECT_FALSE(context.initialized());
}

/// Tells when it is disposed of.
struct Sail : common::system::IDisposable {
    static void describe(Describe<Sail>& type) { type.base<IDisposable>(); }
    explicit Sail(std::string name = "sail") : name(name) {}
    void dispose() override { trace += name + " "; }
    std::string name;
};

struct DisposableModule : Module, common::system::IDisposable {
    static void describe(Describe<DisposableModule>& type) { type.base<Module, IDisposable>(); }
    DisposableModule() : Module("module") {}
    void dispose() override { trace += "module-disposed "; }
};

struct Lookout : Inspector, common::system::IDisposable {
    static void describe(Describe<Lookout>& type) {
        type.base<Inspector, IDisposable>().inject("bell", &Lookout::bell);
    }
    void dispose() override { trace += "lookout-disposed "; }
    Weak<IBell> bell;
};

TEST(Context, ItsManagersDoWhatTheContextDoesNotAskOfThem) {
    trace.clear();
    Context context;
    const auto bell = make<Bell>();
    context.map(bell);
    context.map(classOf<Rope>());
    EXPECT_EQ(context.getObject<Bell>(), bell);
    EXPECT_EQ(context.getObject<Rope>(), context.getObject<Rope>()) << "a class maps as its own singleton";

    LinkManager links(context);
    const auto sail = make<Sail>();
    Link& named = links.add(make<Link>(sail, nullptr, "sail"));
    Link& rope = links.add(classOf<Rope>());
    EXPECT_THAT(links.collection(), IsEmpty());
    EXPECT_THAT(links.initialize(), ElementsAre(&named, &rope));
    EXPECT_EQ(links.findBeanById("sail"), &named);
    EXPECT_EQ(links.removeBeanByType(classOf<Rope>()), &rope);
    EXPECT_FALSE(links.removeBeanById("rope"));
    EXPECT_THAT(links.collection(), ElementsAre(&named)) << "a copy of what is left";
    links.dispose();
    links.dispose();
    EXPECT_EQ(trace, "sail ") << "a link disposes its object once";
    EXPECT_TRUE(!named.instance() && !named.type() && !named.api() && named.name().empty());
    EXPECT_THAT(links.collection(), ElementsAre(&named)) << "disposed of, not forgotten";

    trace.clear();
    ExtensionManager extensions(context);
    const auto module = make<DisposableModule>();
    extensions.install(*module);
    extensions.install(*module);
    extensions.dispose();
    extensions.install(*module);
    EXPECT_EQ(trace, "module module-disposed module ") << "forgotten once disposed of";

    trace.clear();
    ProcessorManager processors(context);
    const auto lookout = make<Lookout>(), quiet = make<Lookout>();
    processors.install(*lookout, true);
    processors.install(*quiet);
    EXPECT_EQ(context.getObject<Lookout>(), quiet) << "each maps its class to itself";
    EXPECT_TRUE(lookout->bell == nullptr && quiet->bell == nullptr) << "no bell is mapped yet";
    context.injector().map<IBell>().toValue(bell);
    processors.install(*lookout, true);
    EXPECT_FALSE(lookout->bell) << "installed once";
    processors.injectProcessors();
    EXPECT_TRUE(lookout->bell == bell && quiet->bell == bell);
    const auto deck = make<Link>(classOf<Rope>());
    processors.setup(*deck);
    processors.process(*deck);
    processors.dispose();
    processors.setup(*deck);
    EXPECT_EQ(trace, "setup:Rope setup:Rope process:Rope process:Rope lookout-disposed lookout-disposed ");
}

/// Initialises its context from inside the initialisation.
struct Impatient : Module {
    static void describe(Describe<Impatient>& type) { type.base<Module>(); }
    void extend(IContext& context) override {
        cast<Context>(context).initialize();
        sawInitialized = cast<Context>(context).initialized();
    }
    bool sawInitialized = true;
};

TEST(Context, AnInitializationFromWithinItselfWaitsForTheOuterOne) {
    Context context;
    const auto impatient = make<Impatient>();
    context.install(impatient, classOf<Rope>(), link<Bell, IBell>());
    context.initialize();
    EXPECT_FALSE(impatient->sawInitialized) << "not initialized before its links exist";
    EXPECT_TRUE(context.initialized());
    EXPECT_EQ(context.getObject<Rope>()->bell, context.getObject<IBell>());
}

}
