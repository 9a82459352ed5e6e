#pragma once
// A small organisation to look at: a place, an assistant, two owners, a
// breed, a bull and three cows, written through the session's tables.

namespace data { class Session; }

namespace kravetest {

// False when a row could not be written (the first failure ends it).
bool addSampleRows(data::Session &session);

} // namespace kravetest
