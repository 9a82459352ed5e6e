#include "applicationform.h"

#include "platform/core/clippedtext.h"
#include "platform/report/pagecheck.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace common::applications {

void setApplicantValues(report::ReportEngine &e, const report::Row &row, data::Session &session,
                        const ApplicantTables &tables, const QString &breed, qint32 reportDay, int holdings)
{
    const QString owner = row.value(u"SH_VLASNIKA"_s).toString();
    const HerdCounts c = countHerd(session, tables, owner, breed, reportDay);
    e.setValue(u"BROJKRAVA"_s, c.cows);
    e.setValue(u"BROJHB"_s, c.herdBook);
    e.setValue(u"BROJRB"_s, c.registered);
    e.setValue(u"BROJJUNICA"_s, c.heifers);
    e.setValue(u"BROJSTEONIHJ"_s, c.pregnantHeifers);
    e.setValue(u"BROJTELADI"_s, c.calves);
    e.setValue(u"BROJBIKOVA"_s, c.bulls);
    e.setValue(u"BROJGRLA"_s, c.total());
    const int assistant = row.value(u"SHASIST"_s).toInt();
    e.setValue(u"ODGAJIVAC"_s, recordedBy(assistant));
    e.setValue(u"DODATAK"_s, recordingNote(assistant));
    const PersonName n = splitName(row.value(u"IME"_s).toString());
    e.setValue(u"APPIME"_s, n.firstName);
    e.setValue(u"APPPREZIME"_s, n.surname);
    e.setValue(u"OPSTINAREGION"_s, (core::clipped(row.value(u"MES:OPSTINA"_s).toString()) + u"/"_s
                                    + core::clipped(row.value(u"TRE:NAZIV"_s).toString())).left(50));
    const QList<QPair<QString, QString>> held = holdingsOf(session, tables.holdings, owner, holdings);
    for (int i = 0; i < holdings; ++i) {
        e.setValue(u"HID_%1"_s.arg(i + 1), held.value(i).first);
        e.setValue(u"ADRESAHID_%1"_s.arg(i + 1), held.value(i).second);
    }
}

void labelledLine(report::Band &band, double x, double y, const QString &label, report::Item value, double right)
{
    report::Item text = report::Item::text(x, y, label);
    // The values stand in one column; a label longer than its room pushes its
    // own value (and the line under it) to the right rather than under it.
    const double at = std::max(48.0, report::textWidthMm(label, text.font_) + 2);
    band.add(std::move(text));
    value.rect.moveTopLeft(QPointF(x + at, y));
    band.add(std::move(value));
    band.add(report::Item::line(x + at - 1, y + 4.5, right, y + 4.5, 0.1));
}

} // namespace common::applications
