#pragma once
// A male's selection report (the organisation's request for the decision on
// its use in natural service) and its licensing report, each one page drawn
// over its form for the male in the register's buffer, with the numbered text
// block the user chose. The register is the flock programs' layout (`ACS`,
// `TETOVIR`, `HB`, `RASA`, `DATUM`, `KLASA`, `BROJPEDIGREA`, `RBNASMOTRI`,
// `DATUMODABIRA`, `BROJDOZVOLE`, `DATUMVAZENJAD`, `TEZINAJAG`, `MASA365` and
// the three measurement sets `VGn`, `DTn`, `DGn`, `OBIMGRUDIn`, `TEZn`); the
// text blocks are `RBI`, `TEKSTOCENA`, `TEKSTPREPORUKA`, `TEKSTOBRAZLOZ`,
// `TEKSTZDRAV` by `PO_RBI`.

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/report/viewreport.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedure.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QString>

#include <functional>
#include <memory>

namespace flock::shows {

struct SelectionReportProfile
{
    // The register (identifier, owner; its key by identifier), the owners (code, place), the places (code).
    const data::TableDef *animals = nullptr;
    int animalId = -1, animalOwner = -1, byId = -1;
    const data::TableDef *owners = nullptr;
    int ownerCode = -1, ownerPlace = -1;
    const data::TableDef *places = nullptr;
    int placeCode = -1;
    // The reports' titles that name the male.
    QString selectionTitle, licensingTitle;
    // The request's day the selection report prints.
    std::function<qint32()> requestDay;
};

struct SelectionTexts
{
    QString assessment, recommendation, justification, health;
};

// The report of the male `id`, narrowed by `query` (the list's, in the filter language).
std::unique_ptr<report::ViewReport> selectionReport(data::Session &session, const SelectionReportProfile &p,
                                                    bool licensing, const QString &id, const SelectionTexts &texts,
                                                    const QString &query);

// The report of the male in the `Animal` buffer with the text block whose
// number stands in the `Texts` buffer; a missing block is refused with a
// message naming its number, and nothing prints. The query is the caller's,
// taken before the block is read.
template<class Animal, class Texts>
ui::ResponseCode runSelectionReport(const ui::ProcedureCall &call, const SelectionReportProfile &p, bool licensing,
                                    const QString &query)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Session &s = *call.session;
    data::TableAccess &texts = s.access<Texts>();
    const auto number = s.template record<Texts>().RBI;
    if (texts.open()) {
        texts.clearBuffer();
        s.template record<Texts>().RBI = number;
    }
    if (!texts.isOpen() || !texts.fetch(Texts::Key::PO_RBI)) {
        ui::MessageBox::show(QStringLiteral("Ne postoji tekst za izveštaj broj %1.\nUpišite ga u Matični podaci / "
                                            "„Podaci za izveštaje“ ili izaberite broj teksta koji postoji.")
                                 .arg(number),
                             QString(),
                             ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    const Texts &t = s.template record<Texts>();
    auto print = selectionReport(s, p, licensing, s.template record<Animal>().ACS,
                                 {t.TEKSTOCENA, t.TEKSTPREPORUKA, t.TEKSTOBRAZLOZ, t.TEKSTZDRAV}, query);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace flock::shows
