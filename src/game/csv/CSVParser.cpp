/*
 * Turns a table's bytes into a reader of typed rows, and for grids copies those rows into vectors
 * that can be looked up by cell.
 */
#include "game/csv/CSVParser.h"

namespace game::csv {

void CSVParser::describe(Describe<CSVParser>& type) {
    type.base<ICSVParser, IEnumerable>();
}

void CSVParser::parse(std::string_view bytes) {
    // Line ends are made uniform first, or the last cell of each row would keep a stray "\r". Each
    // call makes a fresh reader, so a table can be parsed again.
    reader_ = make<common::csv::CSV>(StringUtil::replace(bytes, "\r\n", "\n"), "\n", ";", rowType_);
}

void CSVGrid::describe(Describe<CSVGrid>& type) {
    type.base<CSVParser>();
}

CSVGrid::CSVGrid() : CSVParser(Class::vectorOf(Class::builtIn(Class::BuiltIn::Int))) {}

void CSVGrid::parse(std::string_view bytes) {
    // Must come first: `readRows` walks the reader that this call creates.
    CSVParser::parse(bytes);
    rows_ = readRows<Rows>();
}

int CSVGrid::getBy(int x, int y) const {
    // `y` is tested before `rows_[y]` is touched, and `x` against that row's own length, not
    // `sizeX()`. In the one-cell row left by a final line break, `x` = 3 therefore gives 0.
    const bool inside = y >= 0 && y < sizeY() && x >= 0 && x < std::ssize(rows_[y]);
    return inside ? rows_[y][x] : 0;
}

}
