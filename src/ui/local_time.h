// The local time zone's offset from UTC, as the screen writes times.
#pragma once
// The local time zone as the screen writes times: the offset from UTC in force now.
#include <QDateTime>
#include <cstdint>

namespace dd {

inline std::int64_t utc_offset() { return QDateTime::currentDateTime().offsetFromUtc(); }

}  // namespace dd
