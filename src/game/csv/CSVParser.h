#pragma once

#include "common/csv/CSV.h"
#include "game/records/Record.h"

namespace game::csv {

using common::system::collection::IEnumerable, common::system::collection::IEnumerator;

class ICSVParser : public virtual Object {
public:
    virtual void parse(std::string_view bytes) = 0;
};

/// A table that ships with the game, in cells parted by ";". A wrong row of types is an error.
class CSVParser : public ICSVParser, public IEnumerable {
public:
    static void describe(Describe<CSVParser>& type);

    explicit CSVParser(const Class& rowType) : rowType_(rowType) {}

    void parse(std::string_view bytes) override;
    int count() const { return reader_ ? reader_->count() : 0; }
    /// The reader itself, which is never rewound: the rows can be walked once after `parse`, and the tables built on
    /// this walk them at once. Empty before the first `parse`.
    Ref<IEnumerator> getEnumerator() override { return reader_; }

protected:
    /// Walks the rows into a list of the row type.
    template <class List>
    List readRows() {
        List rows;
        const Ref<IEnumerator> reader = getEnumerator();
        while (reader->moveNext())
            rows.push_back(
                common::system::reflection::ValueTraits<typename List::value_type>::fromValue(reader->current()));
        return rows;
    }

private:
    const Class& rowType_;
    Ref<common::csv::CSV> reader_;
};

/// The base of a table of records.
template <class Self, class Row>
class CSVTable : public CSVParser {
public:
    static void describe(Describe<Self>& type) { type.template base<CSVParser>(); }

    CSVTable() : CSVParser(classOf<Row>()) { classOf<Self>(); }

protected:
    // Each table makes public what it offers, in its own order.
    void parse(std::string_view bytes) override {
        CSVParser::parse(bytes);
        collection_ = readRows<RecordList<Row>>();
        index(collection_);
    }
    /// In the file's order.
    const RecordList<Row>& collection() const { return collection_; }
    virtual void index(const RecordList<Row>& rows) = 0;
    Ref<Row> orDefault(const Ref<Row>& row) const { return row ? row : default_; }

private:
    RecordList<Row> collection_;
    Ref<Row> default_ = make<Row>();
};

/// The base of a table of whole numbers, a row of the board to a line.
class CSVGrid : public CSVParser {
public:
    using Rows = std::vector<std::vector<int>>;

    static void describe(Describe<CSVGrid>& type);

    CSVGrid();

protected:
    // Each grid makes public what it offers, in its own order.
    void parse(std::string_view bytes) override;
    int sizeX() const { return rows_.empty() ? 0 : int(rows_.front().size()); }
    /// A line break at the file's end makes one more row, of a single 0.
    int sizeY() const { return int(rows_.size()); }
    /// 0 outside the grid.
    int getBy(int x, int y) const;
    const Rows& collection() const { return rows_; }

private:
    Rows rows_;
};

}
