/*
 * Turns decoded data into typed values and back, and dumps values as text, all by reflection. On
 * the way in, `infoOf` supplies a description of the target class and `convert` walks data and
 * description together, recursing through lists and records. On the way out, `decode` and `dump`
 * ask `getNamesOfMembers` what a value holds and fetch each part with `readMember`, so the names
 * from the one must be readable by the other. The descriptions live in a shared cache and are
 * filled on first use, together with those of the classes they refer to.
 */
#include "common/system/utils/ObjectUtils.h"

#include "common/system/Cache.h"
#include "common/system/ClassType.h"
#include "common/system/Proxy.h"
#include "common/system/utils/BitFlagUtil.h"

namespace common::system::utils {

using reflection::Member;

namespace {

// Methods and write-only properties are left out, since `decode` and `dump` read every name they
// are given.
constexpr unsigned READABLE =
    ObjectUtils::FIELD_FLAG | ObjectUtils::PROPERTY_READ_FLAG | ObjectUtils::CONSTANT_FLAG | ObjectUtils::DYNAMIC_FLAG;
constexpr int INDENT = 5;

/// How data is converted to one class. A record's members are copies of the descriptions of their declared types,
/// each under the member's name; a copy shares what its original refers to.
struct TypeInfo {
    /// None for an untyped member, which takes its data unchanged.
    const Class* type = nullptr;
    /// A copy's member name; empty for a class's own description.
    std::string name;
    bool isSimple = false, isArray = false, isVector = false, isDictionary = false;
    /// The element class of a typed list, and its description.
    const Class* vectorType = nullptr;
    const TypeInfo* vectorInfo = nullptr;
    /// The members of a record class, in order.
    const std::vector<TypeInfo>* fields = nullptr;
    /// Through which a copy is written.
    const Member* member = nullptr;

    TypeInfo clone(const std::string& memberName) const {
        TypeInfo copy = *this;
        copy.name = memberName;
        return copy;
    }
};

/// What the table keeps for a class: its description, and the member list that the copies share.
struct TypeInfoEntry final : Object {
    TypeInfo info;
    std::vector<TypeInfo> fields;
};

/// None for no class.
const TypeInfo* infoOf(const Class* type) {
    // A null result tells `convert` to hand the data on unchanged.
    if (!type) return nullptr;
    static const Ref<Cache> table = Cache::cache().slotObject<Cache>(classOf<ObjectUtils>().qualifiedName());
    TypeInfoEntry& entry = table->obtain<TypeInfoEntry>(type);
    TypeInfo& info = entry.info;
    // The description is in the table before it is filled, so a class that refers to itself finds it there.
    if (std::exchange(info.type, type)) return &info;

    const Type& reflected = Type::of(*type);
    info.isSimple = reflected.isPrimitive() || type->is(Class::BuiltIn::Object);
    info.isArray = reflected.isArray();
    info.isDictionary = reflected.isDictionary();
    info.isVector = reflected.isVector();
    info.vectorType = reflected.vectorElementType();
    // Set before the recursion below, because copies made while this entry is being filled keep
    // the pointer. A class with a member of its own class copies a description whose list is still
    // incomplete, and sees the rest as the loop adds it. The pointer is to the vector, not to its
    // elements, so growth does not break it.
    info.fields = &entry.fields;
    info.vectorInfo = infoOf(info.vectorType);
    for (const Member* member : reflected.members()) {
        // A member that cannot be written gets no description, so `convertRecord` leaves it as the
        // constructor set it.
        if (!member->canWrite()) continue;
        const TypeInfo* declared = infoOf(member->type());
        TypeInfo copy = declared ? declared->clone(member->name()) : TypeInfo{.name = member->name()};
        copy.member = member;
        entry.fields.push_back(std::move(copy));
    }
    return &info;
}

Value convert(const Value& value, const TypeInfo* info);

Value convertList(const Value& value, const TypeInfo& info) {
    Value::Array elements;
    elements.reserve(value.elements().size());
    for (const Value& element : value.elements()) {
        // A list of numbers has no place for an element that is none.
        const bool needsNumber = element.isNone() && info.vectorInfo->isSimple;
        // `toPrimitive` is called directly for a none, because `convert` returns a none unchanged
        // before it looks at the type. In a list of records a none therefore stays a none.
        elements.push_back(needsNumber ? *toPrimitive(element, *info.vectorType) : convert(element, info.vectorInfo));
    }
    return Value::array(std::move(elements), info.type);
}

Value convertRecord(const Value& value, const TypeInfo& info) {
    const bool needsArguments = !info.type->instanceSide().traits.constructor.empty();
    Value record = needsArguments ? ClassType::newInstance(*info.type) : info.type->construct({});
    const auto assign = [&](const TypeInfo& field, const Value& entry) {
        // A simple member makes the same conversion itself as it takes the value.
        if (field.type && !field.isSimple)
            field.member->writeValue(*record.object(), convert(entry, &field));
        else
            field.member->writeValue(*record.object(), entry);
    };
    // The class's members lead, not the data's keys: for a class with members a and b, the data
    // {a: 1, c: 2} writes a, writes b with an absent value and ignores c. A typed source is read
    // through `readMember`, which is what lets `clone` copy one record into another.
    for (const TypeInfo& field : *info.fields)
        assign(field, value.isObject() ? readMember(value, field.name) : value[field.name]);
    return record;
}

Value convert(const Value& value, const TypeInfo* info) {
    // Tested before the kinds below, so a missing nested record stays none and is not built as an
    // empty one.
    if (!info || !info->type || value.isNone()) return value;
    if (info->isSimple) return *toPrimitive(value, *info->type);
    // Elements of an untyped list, like the entries of a dictionary below, pass without
    // conversion: there is no description to convert them by.
    if (info->isArray) return Value::array(value.elements());
    if (info->isDictionary) return Value::map(value.entries(), info->type);
    return info->isVector ? convertList(value, *info) : convertRecord(value, *info);
}

Value decode(const Value& value) {
    if (value.isNone()) return nullptr;
    if (value.isArray()) {
        Value list = Value::array();
        for (const Value& element : value.elements())
            list.push(decode(element));
        return list;
    }
    // Plain values are already in decoded form. A class held as a value is an object too, but is
    // kept whole and not opened into a map of its members.
    if (!value.isMap() && (!value.isObject() || value.as<Class>())) return value;
    Value map = Value::map();
    const auto names = ObjectUtils::getNamesOfMembers(value, READABLE);
    for (const std::string& name : *names)
        map.set(name, decode(readMember(value, name)));
    return map;
}

std::string dump(const Value& value, int indent, int maxIndent);

std::string dumpMember(const Value& owner, const std::string& name, int indent, int maxIndent) {
    // A getter that throws costs only its own line, which shows "?", and the rest of the dump goes
    // on.
    try {
        return dump(readMember(owner, name), indent, maxIndent);
    } catch (const std::exception&) {
        return "?";
    }
}

std::string dump(const Value& value, int indent, int maxIndent) {
    if (value.isNone()) return "(" + value.toString() + ")";
    if (value.isBoolean() || value.isNumber()) return value.toString();
    if (value.isText()) return '"' + value.toString() + '"';

    std::string text = "(" + ClassType::getQualifiedClassName(value) + ")";
    if (value.as<Class>()) return text;
    indent += INDENT;
    const std::string newLine = "\n" + std::string(indent, ' ');
    // The indent grows by 5 with each level, so this test also ends the dump of objects that refer
    // to each other in a circle. With the default limit of 20, members are listed at indents 5, 10
    // and 15; a value one level deeper shows its class name and this message.
    if (indent >= maxIndent) return text + newLine + "ERROR maxInspectIndent";
    const Type& type = *ClassType::getType(value);
    const auto names = ObjectUtils::getNamesOfMembers(value, READABLE);
    for (const std::string& name : *names) {
        // A list element reads [0]7, without an equals sign. A dictionary's key goes through
        // `dump` to get its quotes, as in {"gold"} = 7, while a record's member reads gold = 7.
        if (type.isArray())
            text += newLine + "[" + name + "]";
        else if (type.isDictionary())
            text += newLine + "{" + dump(name, indent, maxIndent) + "} = ";
        else
            text += newLine + name + " = ";
        text += dumpMember(value, name, indent, maxIndent);
    }
    return text;
}

}

Value ObjectUtils::toType(const Value& value, const Class* type) {
    return convert(value, infoOf(type));
}

// The returned description is not needed here: the call fills the table ahead of the first
// conversion.
void ObjectUtils::registerType(const Class& type) {
    infoOf(&type);
}

Value ObjectUtils::toObject(const Value& value) {
    return decode(value);
}

Value ObjectUtils::clone(const Value& value, const Class* type) {
    // Without a class the value's own is used, so a record is rebuilt member by member, nested
    // records included. Members that cannot be written are not carried over.
    return value.isNone() ? nullptr : toType(value, type ? type : ClassType::getClass(value));
}

std::string ObjectUtils::toString(const Value& value, int maxInspectIndent) {
    return dump(value, 0, maxInspectIndent);
}

std::optional<std::vector<std::string>> ObjectUtils::getNamesOfMembers(const Value& value, unsigned flags) {
    const Type* type = ClassType::getType(value);
    if (!type) return std::nullopt;
    std::vector<std::string> names;

    const auto wanted = [&](unsigned flag) { return BitFlagUtil::getFlag(flags, flag); };
    const auto add = [&](unsigned flag, const auto& members) {
        for (const Member* member : members)
            if (wanted(flag)) names.push_back(member->name());
    };
    // The order of these steps is the order of the names, and so of the members in a dump: fields,
    // methods, properties, constants, then the value's own keys.
    add(FIELD_FLAG, type->fields());
    add(METHOD_FLAG, type->methods());
    // One test covers both flags, so a property that can be read and written is listed once even
    // when both are asked for.
    for (const Member* property : type->properties())
        if ((property->canRead() && wanted(PROPERTY_READ_FLAG)) ||
            (property->canWrite() && wanted(PROPERTY_WRITE_FLAG)))
            names.push_back(property->name());
    add(CONSTANT_FLAG, type->constants());

    // Only a dynamic class or a proxy has keys of its own: a typed list has none.
    if (!wanted(DYNAMIC_FLAG) || !(type->isDynamic() || type->isProxy())) return names;
    for (const Value::Entry& entry : value.entries())
        names.push_back(entry.first);
    // Indices are listed as texts, "0", "1" and so on, which `readMember` turns back into numbers.
    for (std::size_t i = 0; i < value.elements().size(); ++i)
        names.push_back(std::to_string(i));
    if (const Ref<Proxy> proxy = value.as<Proxy>())
        for (std::string& name : proxy->nextNames())
            names.push_back(std::move(name));
    return names;
}

Value readMember(const Value& value, const std::string& name) {
    if (value.isArray()) {
        const double index = toNumber(name);
        // Only a whole, non-negative index passes: "2" gives the third element, while "1.5" and
        // "-1" differ from any unsigned number and give an absent value. The empty name is refused
        // separately, whatever number it converts to.
        return index == toUint(index) && !name.empty() ? value[toUint(index)] : Value();
    }
    if (!value.isObject()) return value[name];
    const Member* member = ClassType::getType(value)->getMember(name);
    // A declared member settles the matter: a write-only one reads as absent, and a proxy is asked
    // only for names that its class does not declare.
    if (member) return member->canRead() ? member->readValue(*value.object()) : Value();
    const Ref<Proxy> proxy = value.as<Proxy>();
    return proxy ? proxy->getProperty(name) : Value();
}

bool ObjectUtils::isVector(const Value& value) {
    return ClassType::isVector(value);
}

bool ObjectUtils::isPrimitive(const Value& value) {
    return ClassType::isPrimitive(value);
}

}
