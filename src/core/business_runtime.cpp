// The runtime table's lookups and insertions by venture id.
#include "core/business_runtime.h"

namespace dd {

// Both overloads turn the position from index_of into a pointer into rows_, so an add that makes
// the vector reallocate leaves it dangling; -1 becomes null.
BusinessRuntime* RuntimeTable::find(std::string_view business_id) {
    const std::ptrdiff_t index = index_of(business_id);
    return index < 0 ? nullptr : &rows_[static_cast<std::size_t>(index)];
}

const BusinessRuntime* RuntimeTable::find(std::string_view business_id) const {
    const std::ptrdiff_t index = index_of(business_id);
    return index < 0 ? nullptr : &rows_[static_cast<std::size_t>(index)];
}

std::ptrdiff_t RuntimeTable::index_of(std::string_view business_id) const {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // The first match wins: add does not check for duplicates, so a second row with the same
        // id is never reached by id.
        if (rows_[i].id == business_id) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

bool RuntimeTable::insert(std::string business_id, const SaveBusiness& entry) {
    if (contains(business_id)) return false;
    add(BusinessRuntime{entry, std::move(business_id)});
    return true;
}

void RuntimeTable::insert_or_assign(std::string business_id, const SaveBusiness& entry) {
    // The cast assigns only the saved part, so the row keeps its id.
    if (BusinessRuntime* runtime = find(business_id)) static_cast<SaveBusiness&>(*runtime) = entry;
    else add(BusinessRuntime{entry, std::move(business_id)});
}

}  // namespace dd
