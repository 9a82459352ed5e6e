/*
 * Fills one owner's application page with values and draws the upright form that shows them.
 * setApplicantValues reads the owner's herd counts and holdings and sets them in the report engine
 * under fixed names. It takes no result from those reads, so applicantReadable makes the same two
 * reads beforehand and applicantUnread words a failure. drawApplication lays out the frame and the
 * foot and hands the space between to the caller through a FormPage, whose m_y is the next free
 * line.
 */
#include "applicationform.h"

#include "platform/core/clippedtext.h"
#include "platform/data/error.h"
#include "platform/report/pagecheck.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"

#include <QtCore/QMarginsF>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace cattle::applications {
using namespace ::common;
using namespace ::common::applications;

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
    // Both names are clipped before joining, then the whole is cut to 50 characters: a
    // municipality of 45 leaves room for the slash and 4 characters of the region.
    e.setValue(u"OPSTINAREGION"_s, (core::clipped(row.value(u"MES:OPSTINA"_s).toString()) + u"/"_s
                                    + core::clipped(row.value(u"TRE:NAZIV"_s).toString())).left(50));
    const QList<QPair<QString, QString>> held = holdingsOf(session, tables.holdings, owner, holdings);
    // Runs over the places asked for, not the holdings found: past the end value(i) gives an empty
    // pair, so with 1 holding and 3 places HID_2 and HID_3 are set empty.
    for (int i = 0; i < holdings; ++i) {
        e.setValue(u"HID_%1"_s.arg(i + 1), held.value(i).first);
        e.setValue(u"ADRESAHID_%1"_s.arg(i + 1), held.value(i).second);
    }
}

data::Result applicantReadable(data::Session &session, const ApplicantTables &tables, const QString &owner,
                               const QString &breed, qint32 reportDay, int holdings)
{
    data::Result r;
    (void)countHerd(session, tables, owner, breed, reportDay, &r);
    // The holdings are read only after the counts succeeded, so the first failure is the one
    // returned.
    if (r)
        (void)holdingsOf(session, tables.holdings, owner, holdings, &r);
    return r;
}

QString applicantUnread(const data::Result &failed)
{
    const QString words = failed.error().engineWords().trimmed();
    return u"Prijava nije odštampana: brojno stanje grla ili gazdinstva vlasnika nisu pročitani iz baze. Pokušajte "
           "ponovo; ako se greška ponovi, javite je podršci."_s
           + (words.isEmpty() ? QString() : u'\n' + words);
}

void labelledLine(report::Band &band, double x, double y, const QString &label, report::Item value, double right)
{
    // Kept here until the label is measured in the item's own font. At x = 4 a short label puts
    // the value at 52, a 60 mm one at 66.
    report::Item text = report::Item::text(x, y, label);
    // The values stand in one column; a label longer than its room pushes its
    // own value (and the line under it) to the right rather than under it.
    const double at = std::max(48.0, report::textWidthMm(label, text.font_) + 2);
    band.add(std::move(text));
    // Replaces whatever position the value came with, which is why callers build it at 0, 0.
    value.rect.moveTopLeft(QPointF(x + at, y));
    band.add(std::move(value));
    band.add(report::Item::line(x + at - 1, y + 4.5, right, y + 4.5, 0.1));
}

void FormPage::heading(const QString &text)
{
    m_y += 2;
    m_band.add(report::Item::text(4, m_y, text).bold());
    m_y += 5;
}

void FormPage::line(const QString &label, const QString &field, const QString &picture)
{
    labelledLine(m_band, 4, m_y, label, report::Item::field(0, 0, field, picture), 194);
    m_y += 5;
}

void FormPage::beside(double x, const QString &field, const QString &picture)
{
    // m_y has already moved on: a line drawn at 30 leaves it at 35, so this field goes back to 30.
    m_band.add(report::Item::field(x, m_y - 5, field, picture));
}

void FormPage::text(const QString &label, const QString &value)
{
    labelledLine(m_band, 4, m_y, label, report::Item::text(0, 0, value), 194);
    m_y += 5;
}

report::Band &drawApplication(report::ReportDefinition &def, const QString &title, double firstLine,
                              const std::function<void(FormPage &)> &blocks)
{
    // The frame, 198 mm wide, across the upright sheet.
    def.page.margins = QMarginsF(6, 10, 6, 10);
    report::Band &page = def.addBand(report::Band::detail(270));
    page.add(report::Item::box(0, 0, 198, 268, 0.4));
    page.add(report::Item::text(10, 4, u"ПРИЈАВА"_s).bold());
    page.add(report::Item::text(10, 10, title).bold());
    FormPage f(page, firstLine);
    // The foot stands at fixed heights, so the blocks must end above 248 mm whatever firstLine is.
    blocks(f);
    page.add(report::Item::text(4, 248, u"Сагласан сам да се подаци из пријаве објаве."_s));
    page.add(report::Item::text(10, 258, u"Произвођач"_s)).add(report::Item::text(130, 258, u"Основна одгајивачка организација"_s));
    return page;
}

} // namespace cattle::applications
