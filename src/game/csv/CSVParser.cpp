#include "game/csv/CSVParser.h"

#include "common/csv/CSV.h"

namespace game::csv {

void CSVParser::describe(Describe<CSVParser>& type) {
    type.base<ICSVParser, IEnumerable>();
}

void CSVParser::parse(std::string_view bytes) {
    common::csv::CSV reader(StringUtil::replace(bytes, "\r\n", "\n"), "\n", ";", rowType_);
    rows_ = Value::array();
    while (reader.moveNext())
        rows_.push(reader.current());
}

Ref<IEnumerator> CSVParser::getEnumerator() {
    return make<common::system::collection::Enumerator>(rows_);
}

void CSVGrid::describe(Describe<CSVGrid>& type) {
    type.base<CSVParser>();
}

CSVGrid::CSVGrid() : CSVParser(Class::vectorOf(Class::builtIn(Class::BuiltIn::Int))) {}

void CSVGrid::parse(std::string_view bytes) {
    CSVParser::parse(bytes);
    rows_ = rowsAs<Rows>();
}

int CSVGrid::getBy(int x, int y) const {
    const bool inside = y >= 0 && y < sizeY() && x >= 0 && x < std::ssize(rows_[y]);
    return inside ? rows_[y][x] : 0;
}

}
