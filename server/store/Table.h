#pragma once

#include <map>
#include <optional>
#include <vector>

namespace server {

/// The records of one kind, all in memory. It remembers each as it was before its first change since the last
/// `settle`: that is what to save, what to tell the players, and what to go back to.
template <class Record>
class Table {
public:
    const Record* find(int id) const {
        const auto found = records_.find(id);
        return found == records_.end() ? nullptr : &found->second;
    }

    const Record& at(int id) const { return records_.at(id); }

    /// By ascending id.
    template <class Predicate>
    std::vector<const Record*> where(Predicate holds) const {
        std::vector<const Record*> found;
        for (const auto& [id, record] : records_) {
            if (holds(record)) found.push_back(&record);
        }
        return found;
    }

    std::vector<const Record*> all() const {
        return where([](const Record&) { return true; });
    }

    Record& edit(int id) {
        Record& record = records_.at(id);
        earlier_.try_emplace(id, record);
        return record;
    }

    /// Gives the record a free id.
    Record& add(Record record = {}) {
        record.id = records_.empty() ? 1 : records_.rbegin()->first + 1;
        earlier_.try_emplace(record.id);
        return load(std::move(record));
    }

    void remove(int id) {
        edit(id);
        records_.erase(id);
    }

    /// The records changed, by id, as they were: nothing for a new one.
    const std::map<int, std::optional<Record>>& earlier() const { return earlier_; }

    Record& load(Record record) {
        Record& place = records_[record.id];
        return place = std::move(record);
    }

    void settle() { earlier_.clear(); }

    void undo() {
        for (auto& [id, record] : earlier_) {
            if (record)
                load(std::move(*record));
            else
                records_.erase(id);
        }
        settle();
    }

private:
    std::map<int, Record> records_;
    std::map<int, std::optional<Record>> earlier_;
};

}
