#pragma once
// The pedigree request as the central database holds it after a hand-over
// (PedigreZahtevGOO): its head and its animals, their count checked against
// the head's; and the check an order's list makes before it opens it.

class QWidget;

namespace data {
class Session;
}

namespace ovce {

// The request head of the order in the PEDO_N buffer, read into the EIPEDN
// buffer by the organisation's registration number; without one (the order
// was never handed over) a beep and "Ovaj pedigre nije izvezen, nije
// evidentiran u GOO!", and false.
bool readHandedOverRequest(data::Session &session, QWidget *parent);

} // namespace ovce
