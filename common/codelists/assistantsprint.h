#pragma once
// The assistants' print "Asistenti" (IspisAsist) of a program without users'
// login: every assistant by code, with the code and the name, "Page" and the
// page number at the foot. Over the program's assistants table:
//
//     const auto print = common::assistantsPrint<Asist>(session);
//     reportui::runReport(print->controller(), print->request(), parent);

#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"

#include <memory>

namespace common {

template<class Asist>
std::unique_ptr<report::ViewReport> assistantsPrint(data::Session &session)
{
    using report::Item;
    static const report::ColumnReport columns{
        .name = QStringLiteral("IspisAsist"),
        .title = QStringLiteral("Asist Report"),
        .margins = QMarginsF(15, 10, 10, 10),
        .headerHeight = 20,
        .header = {report::titleText(80, 4, QStringLiteral("Asistenti")), Item::line(0, 18, 120, 18)},
        .titleY = 12,
        .titleFont = {.bold = true},
        .columns = {{QStringLiteral("Šifra asistenta"), QStringLiteral("ASI:SHASIST"), QStringLiteral("@n03"), 0},
                    {QStringLiteral("Ime i prezime"), QStringLiteral("ASI:NAZIV"), QStringLiteral("@s30"), 40}},
        .footer = report::pageNumberFooter(QStringLiteral("Page"))};
    auto print = std::make_unique<report::ViewReport>(session, Asist::def(), columns.definition());
    print->view().orderByKey(Asist::Key::Po_ShAsist);
    return print;
}

} // namespace common
