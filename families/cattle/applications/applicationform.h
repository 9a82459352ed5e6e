#pragma once
// What the drawn application forms share: the values of one owner's page
// (herd counts of the chosen breed, the name split, who carries out the
// control, the municipality with the region, the holdings) and a labelled
// line of the form. A program's form declares its layout over these names.

#include "common/applications/applicant.h"

#include "platform/report/item.h"
#include "platform/report/reportdefinition.h"

#include <functional>

namespace report { class ReportEngine; class Row; }

namespace cattle::applications {

// Sets, from the owner row of the report's view (the owner table's own fields
// unprefixed, MES:OPSTINA and TRE:NAZIV from the joins): BROJKRAVA, BROJHB,
// BROJRB, BROJJUNICA, BROJSTEONIHJ, BROJTELADI, BROJBIKOVA, BROJGRLA,
// ODGAJIVAC, DODATAK, APPIME, APPPREZIME, OPSTINAREGION and, for the first
// `holdings` holdings, HID_n and ADRESAHID_n.
void setApplicantValues(report::ReportEngine &engine, const report::Row &row, data::Session &session,
                        const common::applications::ApplicantTables &tables, const QString &breed, qint32 reportDay, int holdings);

// Whether the counts of `breed` on `reportDay` and the first `holdings` holdings
// of `owner` can be read: an application printed over a failed read would show
// the owner without animals or holdings, so a program's print asks first.
data::Result applicantReadable(data::Session &session, const common::applications::ApplicantTables &tables,
                               const QString &owner, const QString &breed, qint32 reportDay, int holdings);
// What an application that was not printed for it tells: in Serbian what
// happened and what to do, then the engine's words.
QString applicantUnread(const data::Result &failed);

// The label at (x, y), the value 48 mm to its right over a thin line to `right`.
void labelledLine(report::Band &band, double x, double y, const QString &label, report::Item value,
                  double right = 190);

// A drawn form's lines from y downwards, 5 mm apart, the labels at 4 mm.
class FormPage
{
public:
    FormPage(report::Band &band, double y) : m_band(band), m_y(y) {}

    // A block's heading, in bold, 2 mm below the line before.
    void heading(const QString &text);
    // The label and a field of the report.
    void line(const QString &label, const QString &field, const QString &picture);
    // A field on the previous line, from `x`.
    void beside(double x, const QString &field, const QString &picture);
    // The label and a fixed text.
    void text(const QString &label, const QString &value);
    // The label over a line left blank for filling in by hand.
    void blank(const QString &label) { text(label, QString()); }

private:
    report::Band &m_band;
    double m_y;
};

// A drawn application form of one upright page into `def`: the page's
// margins, the frame (198 by 268 mm), "ПРИЈАВА" over the form's `title` in
// bold, the blocks that `blocks` writes from `firstLine` down, and at the foot
// the consent to publishing the application's data with the signatures of the
// producer and of the basic organisation. Answers the page's band.
report::Band &drawApplication(report::ReportDefinition &def, const QString &title, double firstLine,
                              const std::function<void(FormPage &)> &blocks);

} // namespace cattle::applications
