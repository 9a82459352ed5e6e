#pragma once
// The owner register's options that the prints it starts read: one copy for
// the whole program, kept from the moment the user sets them in the register
// until the program ends, and shown alike by every window that shows them.
// (The report date is the program's report date, ui::AppState's period.)
//
// Guarded by a lock, so a print running on a worker may read them.

namespace cattle {

struct OwnerOptions
{
    bool withDate = false;        // "DATUM": the prints show the date
    bool withNumber = false;      // "Sa RB brojem": the prints number their rows
    bool withBalance = false;     // "Fin. stanje": the prints add the financial balance

    bool operator==(const OwnerOptions &) const = default;
};

OwnerOptions ownerOptions();
void setOwnerOptions(const OwnerOptions &options);

} // namespace cattle
