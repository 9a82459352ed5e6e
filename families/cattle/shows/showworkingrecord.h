#pragma once
// The working record of a show order (IspisRadnogKZ), alike in both cattle
// programs over their show records (`ShowRecords<...>`, showrecords.h): the
// lines of the order in the session's SMOTRAN buffer with their owners' places
// and animals, read within each breed in the order chosen ("PO DATUMU
// RODJENJA" or "PO ID4"), narrowed by the list's query, under the
// organisation's name, address and place, the office in the Sluzbe buffer and
// the show's description. The program gives its print's layout, the values
// it reads from its settings and what it works out for each row.

#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/viewreport.h"
#include "platform/ui/procedure.h"

#include <QtCore/QString>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace cattle {

// What heads the working record, as the program's settings hold it.
struct WorkingRecordHead
{
    QString organisation;
    QString address;
    QString place;
};

// Whether the order chosen reads the lines by their short identifier.
bool workingRecordByShortId(const QString &order);

template<class Shows>
std::unique_ptr<report::ViewReport> showWorkingRecord(data::Session &session, report::ReportDefinition definition,
                                                      const WorkingRecordHead &head, const QString &order,
                                                      const QString &query, report::ViewReport::RecordHook rowValues)
{
    using SMOTRAS = typename Shows::SMOTRAS;
    using VLASNICI = typename Shows::VLASNICI;
    using MESTA = typename Shows::MESTA;
    using GRLA = typename Shows::GRLA;
    using F = typename SMOTRAS::Field;
    using J = data::View::Join;
    using C = data::Condition;
    auto print = std::make_unique<report::ViewReport>(session, SMOTRAS::def(), std::move(definition));
    data::View &v = print->view();
    const int owner = v.join(VLASNICI::def(), J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    v.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owner);
    v.join(GRLA::def(), J::LeftOuter, {{F::IDG, GRLA::Field::IDG}});
    if (workingRecordByShortId(order))
        v.orderBy({{0, F::RASA}, {0, F::ID4}});
    else
        v.orderBy({{0, F::RASA}, {0, F::DATUM}, {0, F::ID4}});
    const auto &o = session.template record<typename Shows::SMOTRAN>();
    print->setBaseFilter(C::compare(0, F::GODINA, C::Op::Equal, o.GODINA) && C::compare(0, F::OZNAKA, C::Op::Equal, o.OZNAKA)
                         && C::compare(0, F::SH_VLASNIKA, C::Op::Equal, o.SH_VLASNIKA.trimmed()));
    print->request().pendingFilter = query;
    print->setStartValues({{QStringLiteral("NAZIVFIRME"), head.organisation},
                           {QStringLiteral("ADRESA"), head.address},
                           {QStringLiteral("MESTO"), head.place},
                           {QStringLiteral("SLUNAZIV"), session.template record<typename Shows::Sluzbe>().NAZIV1.trimmed()},
                           {QStringLiteral("SO:OPIS"), session.template record<typename Shows::SMOTRAO>().OPIS.trimmed()}});
    print->onRecord(std::move(rowValues));
    return print;
}

// Asks the order of the working record and runs the print `workingRecord`
// makes in it; Cancelled when no order is chosen.
ui::ResponseCode printShowWorkingRecord(
    const std::function<std::unique_ptr<report::ViewReport>(const QString &order)> &workingRecord, QWidget *parent);

} // namespace cattle
