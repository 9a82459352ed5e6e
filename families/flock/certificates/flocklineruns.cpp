/*
 * Describes the window of a run over a list's lines and supplies the walk over the animals sent
 * under an extract code. The window description starts from the register sheet's run and changes
 * what differs; the walk reads its rows when it is called, not when it is made.
 */
#include "flocklineruns.h"

#include "families/flock/extracts/flockextract.h"

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

PdfRunMember flockLineRunMember(FlockLineRun run, const QString &folderText, ui::MessageIcon stopIcon)
{
    PdfRunMember m = flockSheetRunMember(FlockSheetRun::Register, {.stopIcon = stopIcon});
    switch (run) {
    case FlockLineRun::ExtractCode: m.procedure = u"Izbor2PDF_Izvod"_s; break;
    case FlockLineRun::Request: m.procedure = u"IzborOvce4HB"_s; break;
    case FlockLineRun::RequestOwner: m.procedure = u"IzborOvce4HB_V"_s; break;
    case FlockLineRun::Order: m.procedure = u"IzborOvce2PDF"_s; break;
    }
    m.title = u"Ispis matičnih listova u PDF formatu"_s;
    m.folderText = folderText;
    if (run == FlockLineRun::ExtractCode || run == FlockLineRun::Order)
        m.fields = PdfRunMember::Fields::None;
    return m;
}

FlockLineWalk flockSentLines(data::Session &session, const QString &sentTable, const QString &organisation,
                             const QString &code, const QString &owner)
{
    // The session is captured by reference and must outlive the walk; the texts are copied.
    return [&session, sentTable, organisation, code, owner](const std::function<bool(const FlockRunLine &)> &visit,
                                                          QString *error) {
        data::Result r;
        const QList<extracts::FlockExtractRow> rows = extracts::flockSentRows(session, sentTable, organisation, code, &r);
        if (!r) {
            if (error)
                *error = r.text();
            return false;
        }
        // A visitor that stops early is no failure, so the walk still answers true.
        for (const extracts::FlockExtractRow &row : rows)
            if (!visit({row.id, owner, QString()}))
                break;
        return true;
    };
}

} // namespace flock
