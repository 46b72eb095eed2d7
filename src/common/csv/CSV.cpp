/*
 * Parses a delimited table completely at construction and hands the resulting array to the
 * `Enumerator` base. The text is split into rows and cells, which then take one of two paths. For
 * a record class the first row is bound to members by name and the second is checked against their
 * types; for a typed list both rows are passed over unread.
 */
#include "common/csv/CSV.h"

#include "common/system/Assert.h"
#include "common/system/ClassType.h"
#include "common/system/text/StringUtil.h"

namespace common::csv {

using system::Assert;
using system::ClassType;
using system::Type;
using system::reflection::Member;
using system::text::StringUtil;

namespace {

using Row = std::vector<std::string>;

constexpr std::size_t HEADER_ROWS = 2;

// For a typed list the container test looks at the element type, but the primitive and Object test
// looks at the target itself. So a list of int passes, while int alone or a list of arrays is
// refused.
void checkTarget(const Type& type) {
    const Type& held = type.isVector() ? Type::of(*type.vectorElementType()) : type;
    const bool plain = type.isPrimitive() || type.type().is(Class::BuiltIn::Object);
    if (held.isArray() || held.isDictionary() || plain)
        throw ArgumentError("toType can't be Array, Object, Dictionary or primitive such as int, string etc...");
}

/// The member that each column fills; none for a column that is ignored.
std::vector<const Member*> bindColumns(const std::vector<Row>& rows, const Type& type) {
    std::vector<const Member*> columns;
    for (const std::string& name : rows[0]) {
        // A field wins over a property of the same name.
        const Member* field = type.getField(name);
        columns.push_back(field ? field : type.getProperty(name));
    }
    // With a names row alone there are no types to check and no records to read.
    if (rows.size() < HEADER_ROWS) return columns;
    Assert::isTrue(rows[1].size() == columns.size());
    // Classes are compared by identity, so naming a base or derived class of the member's type
    // fails. The type name of an ignored column is not even looked up.
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i]) Assert::isTrue(&ClassType::getDefinitionByName(rows[1][i]) == columns[i]->type());
    return columns;
}

// With three columns and five rows, rows 2 to 4 are data; if row 3 has two cells, the result is
// two records.
Value readRecords(const std::vector<Row>& rows, const Type& type) {
    const std::vector<const Member*> columns = bindColumns(rows, type);
    Value records = Value::array();
    for (std::size_t r = HEADER_ROWS; r < rows.size(); ++r) {
        if (rows[r].size() != columns.size()) continue;
        const Value record = type.newInstance();
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i]) columns[i]->writeValue(*record.object(), ClassType::cast(rows[r][i], columns[i]->type()));
        records.push(record);
    }
    return records;
}

Value readLists(const std::vector<Row>& rows, const Type& type) {
    Value lists = Value::array();
    for (std::size_t r = HEADER_ROWS; r < rows.size(); ++r) {
        Value list = type.newInstance();
        const Class& element = *type.vectorElementType();
        for (const std::string& cell : rows[r]) {
            // A typed list holds no null where its elements are numbers: "null" becomes 0 there.
            const Value value = ClassType::cast(cell, &element);
            list.push(system::toPrimitive(value, element).value_or(value));
        }
        lists.push(list);
    }
    return lists;
}

Value read(std::string_view text, std::string_view lineDelim, std::string_view valueDelim, const Type& type) {
    checkTarget(type);
    // Left in place, the mark would become part of the first column's name, which would then match
    // no member, and the column would be silently ignored.
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    std::vector<Row> rows;
    // Lines are split before cells, so a cell can contain neither delimiter.
    for (const std::string& line : StringUtil::split(text, lineDelim))
        rows.push_back(StringUtil::split(line, valueDelim));
    return type.isVector() ? readLists(rows, type) : readRecords(rows, type);
}

}

void CSV::describe(Describe<CSV>& type) {
    type.base<Enumerator>();
}

CSV::CSV(std::string_view value, std::string_view lineDelim, std::string_view valueDelim, const Class& toType)
    : Enumerator(read(value, lineDelim, valueDelim, Type::of(toType))) {}

}
