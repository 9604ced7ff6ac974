// Feeds arbitrary text to the save decoder. Whatever it accepts must encode, decode again, and from then on encode
// to the same bytes: a save that loads once keeps loading after every later save.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/save_codec.h"

namespace {

void check_stable(std::string_view text, const std::vector<std::string>& known) {
    const dd::SaveDecodeResult first = dd::SaveCodec::decode(text, known);
    if (!first.ok) {
        if (first.repaired || first.error.empty()) std::abort();
        return;
    }
    const std::string written = dd::SaveCodec::encode(first.data);
    const dd::SaveDecodeResult second = dd::SaveCodec::decode(written, known);
    if (!second.ok || dd::SaveCodec::encode(second.data) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check_stable(text, {"scrap_stand", "water_still"});
    check_stable(text, {});
    return 0;
}
