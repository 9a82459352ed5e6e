#pragma once
// The windows of the herd-book requests: the request list BrowseZahtevHB with
// the send, the status check and the take-over; the request form
// UpdateZAHTEVHB with the automatic fill; the owners on a request
// (BrowseZahtevHBV, UpdateZAHTEVHBV, SelectVlasniciROO); the lines
// (BrowseHBSV, BrowseHBS, UpdateZAHTEVHBS) and the animal picker
// SelectGrlaVlasnik.

namespace ui {
class ProcedureRegistry;
}

namespace krave::herdbook {

void registerRequestWindows(ui::ProcedureRegistry &registry);

} // namespace krave::herdbook
