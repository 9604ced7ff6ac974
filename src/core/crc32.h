// The zlib CRC-32, the check at the end of a carried save text.
#pragma once
#include <cstdint>
#include <string_view>

namespace dd {

// The CRC-32 of zlib, PNG and ZIP (reflected polynomial 0xEDB88320): crc32("123456789") is 0xCBF43926.
std::uint32_t crc32(std::string_view bytes);

}  // namespace dd
