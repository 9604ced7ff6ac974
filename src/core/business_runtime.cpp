#include "core/business_runtime.h"

#include <utility>

namespace dd {

Json BusinessRuntime::to_dict() const {
    Json entry = Json::object();
    entry["owned"] = BigNum::save_count(owned);
    entry["bought"] = BigNum::save_count(bought);
    entry["progress"] = progress;
    entry["running"] = running;
    entry["has_manager"] = has_manager;
    return entry;
}

BusinessRuntime BusinessRuntime::from_parts(std::string business_id, const Json& owned_count, double cycle_progress,
                                            bool is_running, bool manager) {
    return from_parts(std::move(business_id), BigNum::from_count(owned_count), cycle_progress, is_running, manager);
}

BusinessRuntime BusinessRuntime::from_parts(std::string business_id, const BigNum& owned_count, double cycle_progress,
                                            bool is_running, bool manager) {
    BusinessRuntime runtime;
    runtime.id = std::move(business_id);
    runtime.owned = owned_count;
    runtime.bought = owned_count;
    runtime.progress = cycle_progress;
    runtime.running = is_running;
    runtime.has_manager = manager;
    return runtime;
}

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
        if (rows_[i].id == business_id) return static_cast<std::ptrdiff_t>(i);
    }
    return -1;
}

}  // namespace dd
