// Currency: what an upgrade is paid in, caps, cores or a venture's copies, read from the content file's word.
#pragma once
// What an upgrade is paid in. Content files name it with one word, which is read once into this value:
// "caps" (or nothing), "cores", or the id of a venture whose copies pay.
#include <string>
#include <string_view>

namespace dd {

struct Currency {
    enum class Kind { caps, cores, copies };

    Kind kind = Kind::caps;
    std::string venture_id;  // with copies only

    Currency() = default;
    // The content file's word; the implicit form lets callers and tables name a currency as the files do.
    Currency(std::string_view word) {  // NOLINT(google-explicit-constructor)
        if (word == "cores") {
            kind = Kind::cores;
        } else if (!word.empty() && word != "caps") {
            kind = Kind::copies;
            venture_id = std::string(word);
        }
    }
    Currency(const char* word) : Currency(std::string_view(word)) {}  // NOLINT(google-explicit-constructor)
    Currency(const std::string& word) : Currency(std::string_view(word)) {}  // NOLINT(google-explicit-constructor)

    bool operator==(const Currency&) const = default;
};

}  // namespace dd
