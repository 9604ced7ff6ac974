// OrderedMap: a text-keyed hash map that iterates in insertion order, for content the player sees in order.
#pragma once
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dd {

// A text-keyed map that iterates in insertion order, for content whose order the player sees.
// Lookups are by hash; a key that is assigned again keeps its first position.
template <typename V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) {
            insert_or_assign(entry.first, entry.second);
        }
    }

    // The value under key, or nullptr when there is none.
    const V* find(std::string_view key) const {
        const auto it = positions_.find(key);
        return it == positions_.end() ? nullptr : &entries_[it->second].second;
    }
    V* find(std::string_view key) { return const_cast<V*>(std::as_const(*this).find(key)); }
    // The value under key, or a default-made V (nullptr for pointer values, "" for texts).
    V get(std::string_view key) const {
        const V* value = find(key);
        return value ? *value : V{};
    }
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    // Adds the entry unless the key is present; returns whether it was added.
    bool insert(std::string key, V value) {
        if (contains(key)) {
            return false;
        }
        positions_.emplace(key, entries_.size());
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }
    void insert_or_assign(std::string key, V value) {
        const auto it = positions_.find(key);
        if (it != positions_.end()) {
            entries_[it->second].second = std::move(value);
            return;
        }
        insert(std::move(key), std::move(value));
    }
    void clear() {
        entries_.clear();
        positions_.clear();
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.cbegin(); }
    auto end() const { return entries_.cend(); }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    // Hashes a text seen through any view, so a lookup neither copies its key nor, as the standard hash of
    // small maps does, compares it with every key in turn.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t, TextHash, std::equal_to<>> positions_;
};

}  // namespace dd
