#pragma once
// When the cattle programs' commission record line form (`UpdateZapisnik`)
// may open, a template over the program's shows SMOTRAO and orders SMOTRAN:
// to view a line (or with no request) always; to add or change one only while
// the show is not locked and its order not finished, else refused with the
// lines' message (common/shows/showwindows.h). And the columns the lines'
// list of both programs ends with.

#include "common/shows/showwindows.h"

#include "platform/data/session.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/procedure.h"

namespace cattle {

template<class SMOTRAO, class SMOTRAN>
bool commissionLineMayOpen(const ui::ProcedureCall &call)
{
    if (!call.session || call.request == ui::RequestCode::View || call.request == ui::RequestCode::None)
        return true;
    data::Session &s = *call.session;
    return common::shows::windowparts::linesOpen(
        s.template record<SMOTRAO>().ZAKLJUCANA != 0 || s.template record<SMOTRAN>().ZAVRSEN != 0, call.caller);
}

// The scores under "OCENE" (frame, muscularity, form, udder), then the class,
// the breed and the owner's name: the end of the commission record's lines.
template<class SMOTRAS, class VLASNICI>
void addLineScoreColumns(ui::ListOf<SMOTRAS> &d, ui::ViewTable<VLASNICI> owner)
{
    using SF = typename SMOTRAS::F;
    const QString scores = QStringLiteral("OCENE");
    d.column(QStringLiteral("O"), SF::OKVIR, QStringLiteral("@n3.1B")).group = scores;
    d.column(QStringLiteral("M"), SF::MUSKULOZ, QStringLiteral("@n3.1B")).group = scores;
    d.column(QStringLiteral("F"), SF::FORMA, QStringLiteral("@n3.1B")).group = scores;
    d.column(QStringLiteral("V"), SF::VIME, QStringLiteral("@n3.1B")).group = scores;
    d.column(QStringLiteral("KLASA"), SF::KLASA, QStringLiteral("@s3"));
    d.column(QStringLiteral("RASA"), SF::RASA, QStringLiteral("@s3"));
    d.column(owner, QStringLiteral("VLASNIK"), VLASNICI::F::IME, QStringLiteral("@s25"));
}

} // namespace cattle
