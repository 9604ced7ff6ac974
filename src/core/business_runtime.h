// A venture's saved entry, its run state under its id, and the table of them in chain order.
#pragma once
// One venture's saved entry, its run state, and the table of them in chain order.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/big_num.h"

namespace dd {

// What the game remembers of one venture: copies held and bought, and where its cycle stands.
struct SaveBusiness {
    BigNum owned;         // copies held now: purchases and returns add, spending on the next venture takes
    BigNum bought;        // copies bought in this run: never lowered by spending, never raised by returns
    double progress = 0.0;  // seconds into the current cycle
    bool running = false;
    bool has_manager = false;  // a foreman repeats the cycles
};

// A venture in play: its saved entry under its id.
struct BusinessRuntime : SaveBusiness {
    std::string id;

    bool has_copies() const { return !owned.is_zero() && !owned.is_negative(); }
};

// One runtime per venture, kept in order: the file's in a save record, the chain's in play, where the position
// in the table is the position in the chain. Lookups by id are a short linear scan: chains hold a handful of ventures.
class RuntimeTable {
public:
    using iterator = std::vector<BusinessRuntime>::iterator;
    using const_iterator = std::vector<BusinessRuntime>::const_iterator;

    BusinessRuntime* find(std::string_view business_id);
    const BusinessRuntime* find(std::string_view business_id) const;
    bool contains(std::string_view business_id) const { return find(business_id) != nullptr; }
    // The chain position of the id, or -1 when no runtime has it.
    std::ptrdiff_t index_of(std::string_view business_id) const;

    void add(BusinessRuntime runtime) { rows_.push_back(std::move(runtime)); }
    // Adds the entry at the end unless the id is present; returns whether it was added.
    bool insert(std::string business_id, const SaveBusiness& entry);
    // Replaces the entry of the id where it stands, or adds it at the end.
    void insert_or_assign(std::string business_id, const SaveBusiness& entry);
    void clear() { rows_.clear(); }

    BusinessRuntime& operator[](std::size_t index) { return rows_[index]; }
    const BusinessRuntime& operator[](std::size_t index) const { return rows_[index]; }
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    iterator begin() { return rows_.begin(); }
    iterator end() { return rows_.end(); }
    const_iterator begin() const { return rows_.begin(); }
    const_iterator end() const { return rows_.end(); }

private:
    std::vector<BusinessRuntime> rows_;
};

}  // namespace dd
