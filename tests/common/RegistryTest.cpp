#include "support/Registry.h"
#include "common/composite/ComponentCollection.h"
#include "common/context/Context.h"
#include "common/events/Event.h"
#include "common/system/Assert.h"
#include "common/system/Cache.h"
#include "common/system/ClassType.h"
#include "common/system/Factory.h"
#include "runtime/RuntimeTypeInfo.h"
#include "support/Printers.h"

#include <functional>
#include <set>

using namespace common::system;
using namespace common::system::reflection;

namespace harbour {

struct IFloats : virtual Object {
    virtual void bob() = 0;
};

struct Boat : TypeObject, IFloats {
    static void describe(Describe<Boat>& type) {
        type.base<TypeObject, IFloats>()
            .constructor<int, std::string>()
            .constant("KEEL", 7)
            .field("oars", &Boat::oars)
            .tag("Inject", "name", "left")
            .field("name", &Boat::name)
            .property("crew", &Boat::crew, &Boat::setCrew)
            .property("size", &Boat::crew)
            .setter("hands", &Boat::setCrew)
            .method("board", &Boat::board);
    }
    explicit Boat(int oars, std::string name = "skiff") : oars(oars), name(std::move(name)) {}
    void bob() override {}
    int crew() const { return crew_; }
    void setCrew(int crew) { crew_ = crew; }
    int board(int sailors) { return crew_ += sailors; }

    int oars, crew_ = 0;
    std::string name;
};

struct Galley : Boat {
    static void describe(Describe<Galley>& type) { type.base<Boat>(); }
    Galley() : Boat(40) {}
};

struct Raft : Boat {
    using Boat::Boat;
};

/// Carries what is untyped, and a method that gives nothing back.
struct Schooner : Boat {
    static void describe(Describe<Schooner>& type) {
        type.base<Boat>()
            .tag("Rig", "masts", "2")
            .tag("Flagship")
            .field("hold", &Schooner::hold)
            .tag("Inject")
            .method("moor", &Schooner::moor)
            .method("cargo", &Schooner::cargo);
    }
    Schooner() : Boat(4) {}
    void moor(Value) {}
    Value cargo() const { return hold; }
    Value hold;
};

/// Injects a field of its own under the name of one that its base injects, which would hide the base's.
struct Ketch : Boat {
    static void describe(Describe<Ketch>& type) {
        type.base<Boat>().field("name", &Ketch::name).inject("oars", &Ketch::oars);
    }
    Ketch() : Boat(2) {}
    int oars = 0;
    std::string name;
};

struct Flag : NameEnum {
    static void describe(Describe<Flag>& type) { type.base<NameEnum>().constant("TWO", TWO).constant("TEN", TEN); }
    Flag(const char* name, const char* value) : NameEnum(name, value) {}
    static const Flag TWO, TEN;
};
const Flag Flag::TWO("two", "flag_2"), Flag::TEN("ten", "flag_10");

struct Level : Enum {
    static void describe(Describe<Level>& type) { type.base<Enum>().constant("HIGH", HIGH).constant("LOW", LOW); }
    explicit Level(int value) : Enum(value) {}
    static const Level HIGH, LOW;
};
const Level Level::HIGH(10), Level::LOW(2);

/// Its values are instances of another enumeration.
struct Pennant : Enum {
    static void describe(Describe<Pennant>& type) { type.base<Enum>().constant("RED", Flag::TWO); }
};

/// Looked up by no other test, so that its first look-up is here.
struct Tide : Enum {
    static void describe(Describe<Tide>& type) { type.base<Enum>().constant("NEAP", NEAP); }
    explicit Tide(int value) : Enum(value) {}
    static const Tide NEAP;
};
const Tide Tide::NEAP(3);

/// Keeps the text of its base.
struct Rank : NameEnum {
    static void describe(Describe<Rank>& type) { type.base<NameEnum>().constant("MATE", MATE); }
    Rank(const char* name, int value) : NameEnum(name, value) {}
    static const Rank MATE;
};
const Rank Rank::MATE("mate", 5);

struct Dinghy final : TypeObject {
    static void describe(Describe<Dinghy>& type) { type.base<TypeObject>(); }
};

/// Asked about through an object first, by one test alone.
struct Cutter : TypeObject {
    static void describe(Describe<Cutter>& type) { type.base<TypeObject>(); }
};

/// Its constructor takes any number of sailors.
struct Armada : TypeObject {
    template <std::size_t>
    using Sailor = int;
    template <std::size_t... I>
    static void describeCrew(Describe<Armada>& type, std::index_sequence<I...>) {
        type.base<TypeObject>().constructor<Sailor<I>...>();
    }
    static void describe(Describe<Armada>& type) { describeCrew(type, std::make_index_sequence<31>()); }

    template <class... Sailors>
    explicit Armada(Sailors... sailors) : crew(sizeof...(sailors)) {
        static_cast<void>((sailors + ... + 0));
    }
    std::size_t crew;
};

}

namespace {
namespace inner {
/// Private to this file, though its package goes on past the private part.
struct Skiff : TypeObject {
    static void describe(Describe<Skiff>& type) { type.base<TypeObject>(); }
};
}
}

namespace harbour {

template <class Members>
std::vector<std::string> names(const Members& members) {
    std::vector<std::string> list;
    for (const Member* member : members)
        list.push_back(member->name());
    return list;
}

TEST(Registry, KnowsClassesByNameWithTheirBasesAndSides) {
    const auto galley = make<Galley>();
    EXPECT_EQ(Class::named("harbour::Galley"), &classOf<Galley>());
    EXPECT_EQ(make<common::context::Context>()->toString(), "[Context (common.context::Context)]");
    EXPECT_EQ(&galley->getType(), &ClassType::getInstanceType(classOf<Galley>()));
    EXPECT_TRUE(ClassType::getType(classOf<Galley>())->isClass());
    EXPECT_THAT(galley->getType().extendsClasses(),
                ElementsAre(&classOf<Boat>(), &classOf<TypeObject>(), &classOf<Object>()));
    EXPECT_TRUE(ClassType::isSubclassOf(galley, classOf<IFloats>()));
    EXPECT_FALSE(ClassType::isSubclassOf(galley, classOf<Galley>()));
    EXPECT_TRUE(Type::of(classOf<IFloats>()).isInterface());
    EXPECT_EQ(Class::named("vec::Vector.<vec::Vector.<int>>")->elementClass(), TraitsOf<std::vector<int>>::type());
    EXPECT_EQ(ClassType::getClassByName("harbour::Wreck"), nullptr);
    EXPECT_THROW(ClassType::getDefinitionByName("harbour::Wreck"), ReferenceError);

    using Info = runtime::RuntimeTypeInfo;
    const auto bare = Info::describeTypeWithFlags(galley, Info::FLAG_INCLUDE_TRAITS | Info::FLAG_INCLUDE_METHODS);
    EXPECT_THAT(bare.traits.methods, SizeIs(1));
    EXPECT_THAT(bare.traits.variables, IsEmpty());
}

TEST(Registry, AClassThatForgetsToDescribeItselfFailsLoudly) {
    EXPECT_ERROR(make<Raft>(1)->getType(), ReferenceError, "harbour::Raft does not describe itself");
    EXPECT_THAT(tests::wronglyDescribedBases(), IsEmpty());
}

TEST(Registry, RefusesAClassThatInjectsAgainWhatItsBaseInjects) {
    // A plain field may take the place of the base's; an injected one may not.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_ERROR(classOf<Ketch>().instanceSide(), ReferenceError,
                     "harbour::Ketch injects oars, which its base harbour::Boat injects already");
    EXPECT_ERROR(make<Ketch>()->getType(), ReferenceError, HasSubstr("injects oars"));
    EXPECT_THAT(names(Type::of(classOf<Galley>()).fields()), Contains("oars"));
    EXPECT_THAT(tests::refusedDescriptions(), ElementsAre(HasSubstr("harbour::Ketch injects oars")));
}

TEST(Registry, GivesOneTypeASideWhicheverWayItIsAskedFor) {
    const auto boat = make<Boat>(2);
    const Type* statics = ClassType::getType(classOf<Boat>());
    const Type& instance = ClassType::getInstanceType(classOf<Boat>());
    EXPECT_NE(statics, &instance);
    EXPECT_EQ(&ClassType::getInstanceType(boat), &instance);
    EXPECT_EQ(&boat->getType(), &instance);
    EXPECT_EQ(&ClassType::getClassType(boat), statics);
    EXPECT_TRUE(statics->isClass() && !statics->isFactory() && statics->isStatic());
    EXPECT_TRUE(!instance.isClass() && instance.isFactory() && !instance.isStatic());
    EXPECT_EQ(&instance.getClassType(), statics);
    EXPECT_EQ(&statics->getFactoryType(), &instance);
    EXPECT_THAT(instance.getType().extendsClasses(), ElementsAre(&classOf<TypeObject>(), &classOf<Object>()))
        << "a type holds its reflection, and is none";
    EXPECT_EQ(&instance.constructorClass(), &classOf<Boat>());
    EXPECT_TRUE(instance.isExtended(&classOf<IFloats>()) && !instance.isExtended(&classOf<Boat>()));
    EXPECT_TRUE(instance.isInstanceOf(&classOf<Boat>()));
    EXPECT_TRUE(ClassType::getType(classOf<IFloats>())->isInterface());
    EXPECT_TRUE(ClassType::isInterface(classOf<IFloats>()) && !instance.isInterface());
    EXPECT_FALSE(Type::of(classOf<Object>()).isInterface());
    for (const char* name : {"int", "String", "Boolean", "Number"})
        EXPECT_EQ(&ClassType::getDefinitionByName(name), utils::getDefinitionByName(name)) << name;

    EXPECT_EQ(ClassType::getTypeByClassName("harbour::Boat"), statics);
    EXPECT_EQ(ClassType::getClassTypeByClassName("harbour::Boat"), statics);
    EXPECT_EQ(ClassType::getInstanceTypeByClassName("harbour::Boat"), &instance);
    for (const char* missing : {"harbour::Wreck", ""})
        EXPECT_TRUE(!ClassType::getTypeByClassName(missing) && !ClassType::getInstanceTypeByClassName(missing) &&
                    !ClassType::getDefinition(missing))
            << missing;
    EXPECT_EQ(ClassType::getQualifiedSuperclassName(make<Galley>()), "harbour::Boat");
    EXPECT_EQ(ClassType::getQualifiedSuperclassName(classOf<Object>()), "");
    EXPECT_EQ(ClassType::getQualifiedClassName(classOf<Boat>()), "harbour::Boat");
    EXPECT_TRUE(ClassType::isVector(Value::array({}, Class::named("vec::Vector.<int>"))) && !ClassType::isVector(boat));
    EXPECT_TRUE(ClassType::isPrimitive("a") && !ClassType::isPrimitive("") && !ClassType::isPrimitive(0));
}

TEST(Registry, AnObjectAskedFirstGivesTheSameInstanceSide) {
    const auto cutter = make<Cutter>();
    const Type& first = ClassType::getInstanceType(cutter);
    EXPECT_TRUE(first.isFactory() && !first.isClass());
    EXPECT_EQ(&ClassType::getInstanceType(classOf<Cutter>()), &first);
    EXPECT_EQ(&ClassType::getClassType(cutter).instanceType(), &first);
    EXPECT_TRUE(ClassType::getClassType(cutter).isClass());
    EXPECT_EQ(ClassType::getType(Value()), nullptr);
    EXPECT_EQ(ClassType::getType(nullptr), nullptr);
}

TEST(Registry, NamesEachClassAndItsInterfaces) {
    const Type& boat = Type::of(classOf<Boat>());
    EXPECT_EQ(boat.fullName(), "harbour::Boat");
    EXPECT_EQ(boat.qualifiedClassName(), "harbour::Boat");
    EXPECT_EQ(boat.name(), "Boat");
    EXPECT_EQ(boat.packageName(), "harbour");
    EXPECT_EQ(Type::of(Class::builtIn(Class::BuiltIn::Int)).packageName(), "");
    EXPECT_THAT(boat.interfaces(), ElementsAre(&classOf<ITypeObject>(), &classOf<IFloats>()));
    EXPECT_EQ(&boat.domain(), &Type::of(classOf<Galley>()).domain());

    using Info = runtime::RuntimeTypeInfo;
    static_assert(Info::AVAILABLE && Info::INSTANCE_FLAGS == 2046 && Info::CLASS_FLAGS == 1404);
    const runtime::TypeDescription statics = Info::describeClass(classOf<Boat>());
    EXPECT_TRUE(statics.isStatic);
    ASSERT_THAT(statics.traits.variables, SizeIs(1));
    EXPECT_EQ(statics.traits.variables[0].name, "KEEL");
    EXPECT_THAT(statics.traits.bases, IsEmpty());
}

TEST(Registry, SetsEachFlagByTheClassAndTheSide) {
    using Kind = Class::BuiltIn;
    const Class& collection = classOf<common::composite::ComponentCollection>();
    using Query = bool (Type::*)() const;
    const std::pair<const char*, Query> flags[] = {
        {"isPrimitive", &Type::isPrimitive},
        {"isArray", &Type::isArray},
        {"isDictionary", &Type::isDictionary},
        {"isDynamic", &Type::isDynamic},
        {"isVector", &Type::isVector},
        {"isProxy", &Type::isProxy},
        {"isEnumeration", &Type::isEnumeration},
        {"isDate", &Type::isDate},
        {"isXML", &Type::isXML},
        {"isXMLList", &Type::isXMLList},
        {"isFunction", &Type::isFunction},
        {"isFinal", &Type::isFinal},
        {"isNull", &Type::isNull},
        {"isUndefined", &Type::isUndefined},
    };
    const std::pair<const Class*, std::set<std::string>> classes[] = {
        {&Class::builtIn(Kind::Uint), {"isPrimitive"}},
        {&Class::builtIn(Kind::String), {"isPrimitive"}},
        {&Class::builtIn(Kind::Array), {"isArray", "isDynamic", "isEnumeration"}},
        {&Class::builtIn(Kind::Map), {"isDictionary", "isDynamic", "isEnumeration"}},
        {&Class::builtIn(Kind::Object), {"isDynamic", "isEnumeration"}},
        {Class::named("vec::Vector.<int>"), {"isVector", "isEnumeration"}},
        {&Class::builtIn(Kind::Date), {"isDate"}},
        {&Class::builtIn(Kind::XML), {"isXML"}},
        {&Class::builtIn(Kind::XMLList), {"isXMLList"}},
        {&Class::builtIn(Kind::Function), {"isFunction"}},
        {&classOf<Dinghy>(), {"isFinal"}},
        {&collection, {"isProxy"}},
        {&classOf<Boat>(), {}},
    };
    for (const auto& [type, set] : classes)
        for (const auto& [name, flag] : flags)
            EXPECT_EQ((Type::of(*type).*flag)(), set.count(name) > 0) << type->qualifiedName() << " " << name;
    EXPECT_FALSE(ClassType::getClassType(collection).isProxy()) << "only the instance side answers by name";
}

TEST(Registry, ClassifiesAndCastsPlainValues) {
    for (const auto& [value, name] : std::vector<std::pair<Value, std::string>>{
             {-1, "int"}, {4294967295.0, "uint"}, {2.5, "Number"}, {NaN, "Number"}, {classOf<Boat>(), "Class"}})
        EXPECT_EQ(ClassType::getClass(value)->qualifiedName(), name);

    const std::tuple<const char*, const char*, Value> casts[] = {{"true", "Boolean", true}, {"TRUE", "Boolean", false},
                                                                 {"null", "int", nullptr},  {"12", "int", 12},
                                                                 {"1,5", "Number", 1.5},    {"null", "Boolean", false}};
    for (const auto& [text, type, expected] : casts)
        EXPECT_EQ(ClassType::cast(text, Class::named(type)), expected) << text << " as " << type;
}

TEST(Registry, ConvertsForAMemberByTheMembersClass) {
    EXPECT_EQ(ClassType::getClass(5)->qualifiedName(), "int");
    const Class& number = Class::builtIn(Class::BuiltIn::Number);
    const Class& uint = Class::builtIn(Class::BuiltIn::Uint);
    const std::tuple<Value, const Class*, Value> casts[] = {
        {"1,234,5", &number, 1.234},     {" -2.5e1x", &number, -25},      {"0x1F", Class::named("int"), 31},
        {"3.9", Class::named("int"), 3}, {"abc", Class::named("int"), 0}, {"", Class::named("int"), 0},
        {"-1", &uint, 4294967295.0},     {Value::array({5}), &number, 5}, {2.5, &number, 2.5}};
    for (const auto& [value, type, expected] : casts)
        EXPECT_EQ(ClassType::cast(value, type), expected) << value.toString() << " as " << type->qualifiedName();
    // A number is read from the text form of anything else, and no text of a truth value is a number.
    for (const Value& nothing : {Value(""), Value(true), Value("x1")})
        EXPECT_TRUE(std::isnan(ClassType::cast(nothing, &number).toNumber())) << nothing.toString();

    const auto boat = make<Boat>(1);
    EXPECT_EQ(ClassType::cast(boat, &classOf<IFloats>()).object(), boat.get());
    EXPECT_EQ(ClassType::cast(nullptr, &classOf<Boat>()), nullptr);
    EXPECT_THROW(ClassType::cast(Flag::TWO, &classOf<Boat>()), TypeError);
    EXPECT_THROW(ClassType::cast("skiff", &classOf<Boat>()), TypeError);
}

TEST(Registry, TellsTheClassesPrivateToOneFile) {
    EXPECT_EQ(classOf<inner::Skiff>().qualifiedName(), "(anonymous namespace).inner::Skiff");
    EXPECT_TRUE(ClassType::isPrivateClass(classOf<inner::Skiff>()));
    EXPECT_TRUE(ClassType::isPrivateClass(make<inner::Skiff>()));
    EXPECT_FALSE(ClassType::isPrivateClass(classOf<Boat>()));
    EXPECT_FALSE(ClassType::isPrivateClass(Value(nullptr)));
    EXPECT_FALSE(ClassType::isPrivateClass(5)) << "a built-in class has no package";
}

TEST(Registry, HandsEachCallerAListOfItsOwn) {
    const Type& statics = ClassType::getClassType(classOf<Level>());
    EXPECT_THAT(names(statics.constants()), ElementsAre("HIGH", "LOW")) << "in declaration order";
    auto constants = statics.constants();
    std::reverse(constants.begin(), constants.end());
    EXPECT_THAT(names(statics.constants()), ElementsAre("HIGH", "LOW"));
    EXPECT_EQ(statics.getMember("HIGH"), statics.getMember("HIGH"));
    EXPECT_EQ(Type::of(classOf<Boat>()).vectorElementType(), nullptr);
    EXPECT_FALSE(Type::of(classOf<Boat>()).isInstanceOf(nullptr) || Type::of(classOf<Boat>()).isSubclassOf(nullptr));
    EXPECT_EQ(make<common::events::Event>("sail")->toString(), "[Event type=\"sail\" bubbles=false]")
        << "a class with a text of its own keeps it";
}

TEST(Reflection, ListsReadsWritesAndCallsMembers) {
    const Type& type = Type::of(classOf<Galley>());
    EXPECT_THAT(names(type.members()), ElementsAre("oars", "name", "crew", "size", "hands", "board"));
    EXPECT_THAT(names(type.getProperties(&Access::WRITEONLY)), ElementsAre("hands"));
    EXPECT_EQ(type.getField("oars")->getMetaData("Inject").at(0).getArgument("name").at(0).value, "left");
    std::vector<MetaData> tags;
    type.getField("oars")->getMetaData("Binding", tags);
    EXPECT_THAT(type.getField("oars")->getMetaData({}, tags), SizeIs(1)) << "appends to the list it is given";
    EXPECT_FALSE(type.getField("oars")->nameSpace());
    EXPECT_EQ(ClassType::getClassType(classOf<Boat>()).constants().at(0)->readValue(classOf<Boat>()), 7);

    Galley galley;
    type.getMember("hands")->writeValue(galley, "3");
    EXPECT_EQ(type.getMethod("board")->invokeOn(galley, {2, "dropped"}), 5);
    EXPECT_EQ(type.getMember("size")->readValue(galley), 5);
    EXPECT_THROW(type.getMember("size")->writeValue(galley, 1), ReferenceError);
    EXPECT_THROW(type.getMember("hands")->readValue(galley), ReferenceError);
    EXPECT_THROW(ClassType::getClassType(classOf<Boat>()).constants().at(0)->writeValue(galley, 8), ReferenceError)
        << "a constant cannot be written";
    EXPECT_THROW(type.getMember("oars")->readValue(Flag::TWO), TypeError);
}

TEST(Reflection, DescribesTheConstructorAndEachMembersKind) {
    const Type& type = Type::of(classOf<Schooner>());
    const Constructor& constructor = Type::of(classOf<Boat>()).constructorInfo();
    EXPECT_EQ(&constructor, &Type::of(classOf<Boat>()).constructorInfo());
    EXPECT_EQ(constructor.name(), "Boat");
    EXPECT_EQ(constructor.memberType(), MemberType::CONSTRUCTOR);
    EXPECT_EQ(constructor.type(), &classOf<Boat>());
    EXPECT_EQ(constructor.declaredBy(), &classOf<Boat>());
    EXPECT_EQ(constructor.returnType(), nullptr);
    EXPECT_THAT(constructor.metaData(), IsEmpty());
    ASSERT_THAT(constructor.parameters(), SizeIs(2));
    EXPECT_EQ(constructor.parameters()[0].index, 1);
    EXPECT_FALSE(constructor.parameters()[0].optional);
    EXPECT_EQ(constructor.parameters()[1].index, 2);
    EXPECT_TRUE(constructor.parameters()[1].optional) << "it has a default value";
    EXPECT_EQ(constructor.requiredParameterCount(), 1u);
    EXPECT_THAT(ClassType::getClassType(classOf<Boat>()).constructorInfo().parameters(), IsEmpty());

    const Member* board = type.getMember("board");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->memberType(), MemberType::METHOD);
    EXPECT_EQ(board->type(), &Class::builtIn(Class::BuiltIn::Function));
    EXPECT_EQ(type.getMethod("board")->returnType(), &Class::builtIn(Class::BuiltIn::Int));
    EXPECT_EQ(type.getMethod("board")->declaredBy(), &classOf<Boat>());
    EXPECT_EQ(type.getMember("sails"), nullptr);
    EXPECT_EQ(type.getMethod("moor")->returnType(), nullptr) << "gives nothing back";
    EXPECT_EQ(type.getMethod("moor")->parameters().at(0).type, nullptr);
    EXPECT_EQ(type.getMethod("cargo")->returnType(), nullptr) << "untyped";
    EXPECT_EQ(type.getField("hold")->type(), nullptr);
    EXPECT_THAT(type.getField("hold")->getMetaData("Inject").at(0).getArgument("name"), IsEmpty());
    EXPECT_THAT(names(type.getProperties(&Access::READWRITE)), ElementsAre("crew"));
    EXPECT_THAT(names(type.getMembers(&MemberType::FIELD)), ElementsAre("oars", "name", "hold"));
    EXPECT_EQ(Access::getAccess("writeonly"), &Access::WRITEONLY);
    EXPECT_EQ(MemberType::getMemberType("dynamic"), &MemberType::DYNAMIC);
    EXPECT_EQ(MemberType::getMemberType("static"), nullptr);
    EXPECT_THAT(type.getParameters(), IsEmpty()) << "no class is a function";

    ASSERT_THAT(type.metaData(), SizeIs(2));
    EXPECT_EQ(type.metaData()[1].name(), "Flagship");
    EXPECT_THAT(type.getMetaData("Rig"), ElementsAre(testing::Property(&MetaData::name, "Rig")));
    EXPECT_EQ(type.getMetaData("Rig").at(0).getArgument("masts").at(0).value, "2");
    EXPECT_THAT(type.getMetaData("Oars"), IsEmpty());
}

TEST(Reflection, ConstructsWithAsManyArgumentsAsFit) {
    EXPECT_ERROR(ClassType::newInstance(classOf<Boat>()), ArgumentError,
                 "common.system.reflection::Reflection, newInstance() - wrong number of arguments");
    EXPECT_EQ(ClassType::newInstance(classOf<Boat>(), 2).as<Boat>()->name, "skiff");
    EXPECT_EQ(ClassType::newInstance(classOf<Boat>(), 2, "gig", true).as<Boat>()->name, "gig");
    EXPECT_EQ(ClassType::newInstance(classOf<Galley>(), 2, 3).as<Boat>()->oars, 40);
    EXPECT_THROW(ClassType::newInstance(classOf<IFloats>()), TypeError);

    Value::Array sailors(30, Value(1));
    EXPECT_EQ(ClassType::newInstanceWith(classOf<Armada>(), sailors).as<Armada>()->crew, 30u);
    sailors.push_back(1);
    EXPECT_EQ(ClassType::newInstanceWith(classOf<Armada>(), sailors), nullptr) << "more than 30 make nothing";
}

TEST(Enum, FindsItsConstantsByValue) {
    EXPECT_EQ(Enum::getEnum<Flag>("flag_2"), &Flag::TWO);
    EXPECT_EQ(Enum::getEnum<Flag>("flag_3"), nullptr);
    EXPECT_THAT(Enum::getEnums(classOf<Flag>()), ElementsAre(&Flag::TEN, &Flag::TWO));
    EXPECT_EQ(Flag::TWO.toString(), "[name:two (flag_2)]");
    EXPECT_ERROR(Enum::getEnums(classOf<Enum>()), ArgumentError, EndsWith(" does not extend: common.system::Enum"));
    EXPECT_ERROR(Enum::getEnum(classOf<Enum>(), "flag_2"), ArgumentError,
                 "ArgumentError: common.system::Enum does not extend: common.system::Enum");
    for (int call = 0; call < 2; ++call)
        EXPECT_EQ(Enum::getEnum<Tide>(4), nullptr) << "a miss on the first look-up and on every later one";
    EXPECT_EQ(Enum::getEnum<Tide>(3), &Tide::NEAP);
    EXPECT_EQ(Rank::MATE.toString(), "[name:mate (5)]");

    EXPECT_THAT(Enum::getEnums(classOf<Level>()), ElementsAre(&Level::LOW, &Level::HIGH));
    EXPECT_EQ(Enum::getEnum(classOf<Pennant>(), "flag_2"), &Flag::TWO);
    EXPECT_EQ(Level::LOW.compareTo(2), 1) << "a plain value is no enumeration";
    EXPECT_TRUE(Level::LOW.equals(2) && !Level::LOW.equals("2") && !Level::LOW.equals(Value(Level::LOW)));
}

TEST(Cache, TellsAStoredNullFromNothing) {
    Cache cache;
    EXPECT_EQ(cache.getStorageValue("x", 1), nullptr);
    EXPECT_FALSE(cache.hasStorageValue("x", 1));
    cache.setStorageValue("x", 1, nullptr);
    EXPECT_TRUE(cache.hasStorageValue("x", 1));
    cache.clear();
    EXPECT_FALSE(cache.hasStorageValue("x", 1));
}

TEST(Cache, KeysObjectsAndClassesByIdentityAndTextsAndNumbersByValue) {
    Cache cache;
    const auto boat = make<Boat>(1), twin = make<Boat>(1);
    const std::tuple<Value, Value, Value> keys[] = {{boat, boat, twin},
                                                    {classOf<Boat>(), classOf<Boat>(), classOf<Galley>()},
                                                    {"mast", std::string("mast"), "Mast"},
                                                    {2, 2.0, "2"}};
    for (const auto& [stored, same, other] : keys) {
        const std::string key = stored.toString();
        EXPECT_EQ(cache.setValue(stored, key), key);
        EXPECT_EQ(cache.getValue(same), key);
        EXPECT_FALSE(cache.hasValue(other)) << key;
        EXPECT_EQ(cache.getValue(other), nullptr) << key;
        cache.removeValue(same);
        EXPECT_FALSE(cache.hasValue(stored)) << key;
    }
    cache.setValue(boat, nullptr);
    EXPECT_TRUE(cache.hasValue(boat)) << "a stored null is there";
    cache.removeValue(twin);
    EXPECT_TRUE(cache.hasValue(boat));
    EXPECT_EQ(cache.getTypeCache(classOf<Boat>(), true), nullptr);
}

TEST(Factory, PoolsByExactClass) {
    Factory factory;
    const auto galley = make<Galley>();
    factory.returnInstance(galley);
    factory.returnInstance(classOf<Boat>());
    EXPECT_EQ(factory.getInstance<Boat>({3})->oars, 3);
    EXPECT_EQ(factory.getInstance<Galley>(), galley);
    EXPECT_NE(factory.getInstance<Galley>(), galley);

    const auto boat = make<Boat>(2, "gig");
    factory.returnInstance(boat);
    factory.returnInstance(nullptr);
    const auto taken = factory.getInstance<Boat>({9, "punt"});
    EXPECT_EQ(taken, boat) << "an idle instance comes back as it was left";
    EXPECT_EQ(taken->name, "gig");
    factory.returnInstance(boat);
    factory.dispose();
    EXPECT_NE(factory.getInstance<Boat>({9}), boat);
}

TEST(Assert, RefusesWithItsOwnTextOrTheCallers) {
    using errors::IllegalArgumentError;
    EXPECT_ERROR(Assert::isTrue(false), IllegalArgumentError,
                 AllOf(StartsWith("[common.system::Assert]"), EndsWith("[isTrue] - this expression must be true")));
    EXPECT_ERROR(Assert::isTrue(false, "x"), IllegalArgumentError, "x");
    Assert::isTrue(true);
    EXPECT_ERROR(Assert::hasText("\t\n", "x"), IllegalArgumentError, "x");
    EXPECT_THROW(Assert::subclassOf(classOf<Boat>(), classOf<Boat>()), IllegalArgumentError);
    EXPECT_THROW(Assert::collectionContains(Value::array({1}), 2), IllegalArgumentError);
    EXPECT_THROW(Assert::notAbstract(Galley(), classOf<Galley>()), errors::AbstractClassError);
    Assert::notNull(0);
    Assert::equalsClassOrSubclassOf(classOf<Boat>(), classOf<Boat>());
    Assert::implementationOf(make<Galley>(), classOf<IFloats>());
    Assert::notAbstract(Galley(), classOf<Boat>());
}

TEST(Assert, EachCheckHasItsOwnDefaultText) {
    using errors::IllegalArgumentError;
    const Class &boat = classOf<Boat>(), &galley = classOf<Galley>(), &flag = classOf<Flag>();
    const std::pair<std::function<void()>, std::string> failures[] = {
        {[] { Assert::notNull(nullptr); }, "[notNull] - this argument is required; it must not null"},
        {[&] { Assert::instanceOf(Flag::TWO, boat); }, "[instanceOf] - this argument is not of type \"[class Boat]\""},
        {[&] { Assert::equalsClassOrSubclassOf(flag, boat); },
         "[subclassOf] - this argument is not a subclass of \"[class Boat]\""},
        {[&] { Assert::subclassOf(boat, boat); },
         "[subclassOf] - harbour::Boat, this argument is not a subclass of \"[class Boat]\""},
        {[&] { Assert::implementationOf(Flag::TWO, classOf<IFloats>()); },
         "[implementationOf] - this argument does not implement the interface \"[class IFloats]\""},
        {[] { Assert::hasText("   "); },
         "[hasText] - this String argument must have text; it must not be null, empty or blank"},
        {[] { Assert::hasText(std::nullopt); },
         "[hasText] - this String argument must have text; it must not be null, empty or blank"},
        {[] { Assert::collectionContains("harbour", "x"); },
         "[collectionContains] - this collection argument does not contain the item \"x\""},
        {[] { Assert::containsKey(parseJson(R"({"a":1})"), "b"); },
         "[containsKey] - this object argument does not contain the key \"b\""},
        {[&] { Assert::containsKey(make<Boat>(1), "sails"); },
         "[containsKey] - this object argument does not contain the key \"sails\""},
        {[] { Assert::isNotInterface(classOf<IFloats>()); },
         "[isNotInterface] - this argument should not be an interface"},
    };
    for (const auto& failure : failures)
        EXPECT_ERROR(failure.first(), IllegalArgumentError, "[common.system::Assert]" + failure.second);
    EXPECT_ERROR(
        Assert::notAbstract(Galley(), galley), errors::AbstractClassError,
        "AbstractClassError: [common.system::Assert][notAbstract] - harbour::Galley instance is an instance of "
        "an abstract class, cannot be instantiated");
    EXPECT_ERROR(Assert::notAbstract(Galley(), galley, "own"), errors::AbstractClassError, "own");

    Assert::notNull(false);
    Assert::notNull("");
    Assert::hasText(" a ");
    Assert::subclassOf(galley, boat);
    Assert::equalsClassOrSubclassOf(galley, boat);
    Assert::instanceOf(make<Galley>(), classOf<IFloats>());
    Assert::instanceOf(2.5, Class::builtIn(Class::BuiltIn::Number));
    Assert::instanceOf(5, Class::builtIn(Class::BuiltIn::Int));
    EXPECT_ERROR(Assert::instanceOf(5, Class::builtIn(Class::BuiltIn::Number)), IllegalArgumentError,
                 "[common.system::Assert][instanceOf] - this argument is not of type \"[class Number]\"")
        << "a whole number is an int";
    Assert::implementationOf(galley, classOf<IFloats>());
    Assert::collectionContains("harbour", "bou");
    Assert::containsKey(make<Boat>(1), "crew");
    Assert::isNotInterface(boat);
}

TEST(Assert, ItsErrorKindsKnowTheirOwnTypeAndKeepTheirTextAndId) {
    const errors::AbstractMethodError plain;
    EXPECT_STREQ(plain.what(), "Method needs to be implemented in subclass");
    EXPECT_EQ(plain.id(), 0);
    EXPECT_EQ(plain.getType().name(), "AbstractMethodError");
    const errors::IllegalArgumentError argument("x", 4);
    EXPECT_EQ(argument.id(), 4);
    EXPECT_EQ(argument.getType().qualifiedClassName(), "common.system.errors::IllegalArgumentError");
    EXPECT_EQ(errors::AbstractClassError().getType().qualifiedClassName(), "common.system.errors::AbstractClassError");
    // Each derives from the general kind alone.
    EXPECT_FALSE((std::is_base_of_v<ArgumentError, errors::IllegalArgumentError>));
}

}
