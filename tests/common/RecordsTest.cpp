#include "common/composite/Entity.h"
#include "common/csv/CSV.h"
#include "common/system/errors/Errors.h"
#include "common/system/utils/ObjectUtils.h"
#include "support/Printers.h"

#include <cmath>

using common::csv::CSV;
using common::system::utils::ObjectUtils;
using testing::Optional;

namespace harbour {

struct Cargo : TypeObject {
    static void describe(Describe<Cargo>& type) {
        type.base<TypeObject>()
            .field("count", &Cargo::count)
            .field("weight", &Cargo::weight)
            .field("wet", &Cargo::wet)
            .field("label", &Cargo::label)
            .field("marks", &Cargo::marks)
            .field("inner", &Cargo::inner)
            .field("extra", &Cargo::extra);
    }

    int count = 9;
    double weight = 9;
    bool wet = true;
    std::optional<std::string> label = "crate";
    std::vector<int> marks{9};
    Ref<Cargo> inner;
    Value extra;
};

struct Ledger : TypeObject {
    static void describe(Describe<Ledger>& type) {
        type.base<TypeObject>().field("tally", &Ledger::tally).field("readings", &Ledger::readings);
    }

    std::uint32_t tally = 9;
    std::vector<double> readings;
};

struct Manifest : TypeObject {
    static void describe(Describe<Manifest>& type) { type.base<TypeObject>().field("stamps", &Manifest::stamps); }

    Value::Map stamps{{"old", 1}};
};

/// A table may name its read-only property, which no row can then fill.
struct Seal : TypeObject {
    static void describe(Describe<Seal>& type) {
        type.base<TypeObject>().field("count", &Seal::count).property("sealed", &Seal::sealed);
    }

    bool sealed() const { return true; }
    int count = 0;
};

/// Has a member of every kind, and one that cannot be read.
struct Hold : TypeObject {
    static void describe(Describe<Hold>& type) {
        type.base<TypeObject>()
            .constant("DEPTH", 3)
            .field("a", &Hold::a)
            .property("level", &Hold::level)
            .setter("load", &Hold::setLoad)
            .property("leaky", &Hold::leaky)
            .method("pump", &Hold::pump);
    }

    int level() const { return a; }
    void setLoad(int load) { a = load; }
    int leaky() const { throw ReferenceError("the hold is flooded"); }
    void pump() {}

    int a = 1;
};

/// A record in a record, as deep as it is asked for.
struct Crate : TypeObject {
    static void describe(Describe<Crate>& type) { type.base<TypeObject>().field("in", &Crate::in); }
    Ref<Crate> in;
};

Ref<Cargo> cargoOf(std::string_view json) {
    return ObjectUtils::toType<Ref<Cargo>>(parseJson(json));
}

TEST(Records, AMissingKeyResetsItsMember) {
    const auto cargo = cargoOf("{}");
    EXPECT_EQ(cargo->count, 0);
    EXPECT_TRUE(std::isnan(cargo->weight));
    EXPECT_FALSE(cargo->wet);
    EXPECT_EQ(cargo->label, std::nullopt);
    EXPECT_THAT(cargo->marks, IsEmpty());
    EXPECT_FALSE(cargoOf("null"));
}

TEST(Records, ValuesAreConvertedAtEveryDepthAndBack) {
    const auto cargo = cargoOf(
        R"({"count":"12","weight":null,"wet":"false","label":5,"marks":[3.7,"x"],"inner":{"count":2},"extra":[1]})");
    EXPECT_EQ(cargo->inner->count, 2);
    cargo->inner.reset();
    EXPECT_EQ(toJson(ObjectUtils::toObject(cargo)),
              R"({"count":12,"weight":0,"wet":true,"label":"5","marks":[3,0],"inner":null,"extra":[1]})");
    EXPECT_EQ(ObjectUtils::clone(cargo).as<Cargo>()->marks, cargo->marks);
    EXPECT_THAT(ObjectUtils::toString(cargo), StartsWith("(harbour::Cargo)\n     count = 12"));
}

TEST(Records, NumbersWrapAndTextsBecomeReals) {
    const auto ledger = ObjectUtils::toType<Ref<Ledger>>(parseJson(R"({"tally":-1,"readings":["0.5","1","x"]})"));
    EXPECT_EQ(ledger->tally, 4294967295u);
    EXPECT_THAT(ledger->readings, ElementsAre(0.5, 1, testing::IsNan()));
    const Value untouched = parseJson(R"({"tally":2})");
    EXPECT_EQ(ObjectUtils::toType(untouched, nullptr), untouched);
    EXPECT_EQ(ObjectUtils::toString(ObjectUtils::toType<Ref<Ledger>>(untouched)),
              "(harbour::Ledger)\n     tally = 2\n     readings = (vec::Vector.<Number>)");
}

TEST(Records, OnlyADynamicValueListsKeysOfItsOwn) {
    const Value readings = ObjectUtils::toType(parseJson("[1.5,2]"), Class::named("vec::Vector.<Number>"));
    EXPECT_THAT(ObjectUtils::getNamesOfMembers(readings), Optional(IsEmpty())) << "a typed list is not dynamic";
    EXPECT_EQ(ObjectUtils::toString(readings), "(vec::Vector.<Number>)");
    EXPECT_EQ(toJson(ObjectUtils::toObject(readings)), "[1.5,2]");
    EXPECT_THAT(ObjectUtils::getNamesOfMembers(parseJson("[1.5,2]")), Optional(ElementsAre("0", "1")));
    EXPECT_EQ(ObjectUtils::toString(parseJson(R"([1,{"b":"x"}])")),
              "(Array)\n     [0]1\n     [1](Object)\n          b = \"x\"");
    EXPECT_THAT(ObjectUtils::getNamesOfMembers(parseJson(R"({"b":1,"a":2})")), Optional(ElementsAre("b", "a")));
    EXPECT_THAT(ObjectUtils::getNamesOfMembers(make<Ledger>(), ObjectUtils::DYNAMIC_FLAG), Optional(IsEmpty()));
    EXPECT_EQ(ObjectUtils::getNamesOfMembers(nullptr), std::nullopt);
}

TEST(Records, EachFlagSelectsItsKindOfMember) {
    using O = ObjectUtils;
    const auto hold = make<Hold>();
    const std::pair<unsigned, std::vector<std::string>> selections[] = {
        {O::FIELD_FLAG, {"a"}},
        {O::METHOD_FLAG, {"pump"}},
        {O::PROPERTY_READ_FLAG, {"level", "leaky"}},
        {O::PROPERTY_WRITE_FLAG, {"load"}},
        {O::CONSTANT_FLAG, {}},
        {O::ALL_FLAG, {"a", "pump", "level", "load", "leaky"}},
    };
    for (const auto& [flags, names] : selections)
        EXPECT_THAT(O::getNamesOfMembers(hold, flags), Optional(names)) << flags;
    EXPECT_THAT(O::getNamesOfMembers(classOf<Hold>(), O::CONSTANT_FLAG), Optional(ElementsAre("DEPTH")))
        << "a class has its static members";
    EXPECT_EQ(O::toString(hold), "(harbour::Hold)\n     a = 1\n     level = 1\n     leaky = ?");
}

TEST(Records, TheDumpStopsAtItsDeepestIndent) {
    const auto crate = ObjectUtils::toType<Ref<Crate>>(parseJson(R"({"in":{"in":{"in":{"in":{}}}}})"));
    EXPECT_EQ(ObjectUtils::toString(crate),
              "(harbour::Crate)\n     in = (harbour::Crate)\n          in = (harbour::Crate)\n"
              "               in = (harbour::Crate)\n                    ERROR maxInspectIndent");
    EXPECT_EQ(ObjectUtils::toString(crate, 5), "(harbour::Crate)\n     ERROR maxInspectIndent");
}

TEST(Records, KnowsTypedListsAndTrueSimpleValues) {
    ObjectUtils::registerType(classOf<Crate>());
    EXPECT_TRUE(ObjectUtils::toType<Ref<Crate>>(parseJson(R"({"in":{}})"))->in);
    EXPECT_TRUE(ObjectUtils::isVector(Value::array({}, Class::named("vec::Vector.<int>"))));
    EXPECT_FALSE(ObjectUtils::isVector(Value::array()));
    for (const Value& plain : {Value("a"), Value(true), Value(2.5)})
        EXPECT_TRUE(ObjectUtils::isPrimitive(plain)) << plain.toString();
    for (const Value& none : {Value(nullptr), Value(false), Value(0), Value(NaN), Value(""), Value::array({1})})
        EXPECT_FALSE(ObjectUtils::isPrimitive(none)) << none.toString();
}

TEST(Records, AProxyListsWhatItHoldsByName) {
    using common::composite::Entity;
    const auto ship = make<Entity>();
    const auto mast = make<Entity>();
    mast->setName("mast");
    ship->addComponent(mast);
    const Value children = Value(ship->components());
    EXPECT_THAT(ObjectUtils::getNamesOfMembers(children, ObjectUtils::DYNAMIC_FLAG), Optional(ElementsAre("0")));
    EXPECT_THAT(ObjectUtils::toString(children, 10),
                StartsWith("(common.composite::ComponentCollection)\n     0 = (common.composite::Entity)"));
}

TEST(Records, AMapMemberGetsANewMapOfTheSameEntriesUnconverted) {
    const Value data = parseJson(R"({"stamps":{"b":"12","a":{"count":"3"}}})");
    const auto manifest = ObjectUtils::toType<Ref<Manifest>>(data);
    EXPECT_EQ(toJson(Value::map(manifest->stamps)), R"({"b":"12","a":{"count":"3"}})");
    EXPECT_THAT(ObjectUtils::toType<Ref<Manifest>>(parseJson("{}"))->stamps, IsEmpty());
    EXPECT_EQ(ObjectUtils::toString(ObjectUtils::toType<Ref<Manifest>>(parseJson(R"({"stamps":{"b":1}})"))),
              "(harbour::Manifest)\n     stamps = (Dictionary)\n          {\"b\"} = 1");
}

TEST(Records, DataOfTheWrongShapeGivesEmptyValuesOrAnError) {
    const auto cargo = cargoOf(R"({"count":{"a":1},"marks":"text","inner":7,"weight":[1,2]})");
    EXPECT_EQ(cargo->count, 0);
    EXPECT_THAT(cargo->marks, IsEmpty());
    EXPECT_TRUE(std::isnan(cargo->weight));
    ASSERT_TRUE(cargo->inner) << "a record of empty members";
    EXPECT_EQ(cargo->inner->count, 0);
    EXPECT_FALSE(cargo->inner->inner);

    std::string nested;
    for (int level = 0; level < 100'000; ++level)
        nested += R"({"inner":)";
    EXPECT_THROW(cargoOf(nested + "null" + std::string(100'000, '}')), SyntaxError);
    EXPECT_THROW(cargoOf("{\"label\":\"\xC3\x28\"}"), SyntaxError);
}

TEST(CSV, ReadsRecordsAndSkipsRowsOfAnotherWidth) {
    CSV table("count;weight;wet;unknown\nint;Number;Boolean;?\n3.9;1,5;true;x\n1;2\nabc;null;TRUE;x\n;1,234,5;1;\n"
              "null;;null;\n",
              "\n", ";", classOf<Cargo>());
    std::vector<std::tuple<int, double, bool>> rows;
    while (table.moveNext()) {
        const auto cargo = table.current().as<Cargo>();
        rows.emplace_back(cargo->count, cargo->weight, cargo->wet);
    }
    ASSERT_EQ(table.count(), 4);
    EXPECT_THAT(std::vector(rows.begin(), rows.begin() + 3),
                ElementsAre(FieldsAre(3, 1.5, true), FieldsAre(0, 0, false), FieldsAre(0, 1.234, false)));
    EXPECT_THAT(rows[3], FieldsAre(0, testing::IsNan(), false));
}

TEST(CSV, ATypedListTakesEveryRowAndOtherPlainTargetsAreRefused) {
    CSV table("a;b\nint;int\n1;2;3\nnull;;0x1F;-1.7\n", "\n", ";", *Class::named("vec::Vector.<int>"));
    std::vector<std::string> lists;
    while (table.moveNext())
        lists.push_back(toJson(table.current()));
    EXPECT_THAT(lists, ElementsAre("[1,2,3]", "[0,0,31,-1]", "[0]")) << "the last line feed gives a list of its own";
    for (const char* refused : {"Object", "Array", "int", "Dictionary", "vec::Vector.<Array>"})
        EXPECT_ERROR(CSV("a\nint", "\n", ";", *Class::named(refused)), ArgumentError,
                     "toType can't be Array, Object, Dictionary or primitive such as int, string etc...")
            << refused;
}

TEST(CSV, ABadHeaderOrAReadOnlyColumnFailsWithItsOwnError) {
    using common::system::errors::IllegalArgumentError;
    using testing::ThrowsMessage;
    const std::string mustBeTrue = "[common.system::Assert][isTrue] - this expression must be true";
    const std::pair<const char*, testing::Matcher<std::function<void()>>> cases[] = {
        {"count;weight\nint\n1;2", ThrowsMessage<IllegalArgumentError>(mustBeTrue)},
        {"count;weight\nNumber;int\n1;2", ThrowsMessage<IllegalArgumentError>(mustBeTrue)},
        {"count;other\nInteger;Whatever\n1;2", ThrowsMessage<ReferenceError>("no class is registered as Integer")},
        {"sealed;count\nBoolean;int\ntrue\ntrue;1",
         ThrowsMessage<ReferenceError>("cannot write sealed of harbour::Seal")},
    };
    for (const auto& [table, fails] : cases)
        EXPECT_THAT(std::function<void()>([table = table] { CSV(table, "\n", ";", classOf<Seal>()); }), fails) << table;
    EXPECT_EQ(CSV("sealed;count\nBoolean;int\ntrue", "\n", ";", classOf<Seal>()).count(), 0)
        << "only a row that fills the column fails";
}

}
