/*
 * Writes active cattle owners to a text file, one tab-separated line each. OwnerExport::write
 * builds a filtered view, opens the file and goes through the view in pages of up to 500 rows,
 * loading each row into the session's VLASNICI and MESTA buffers, from which ownerLine makes the
 * text. Those buffers belong to the session, so they are saved before the loop and restored after
 * it.
 */
#include "ownerexport.h"

#include "lettersupport.h"

#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/condition.h"
#include "platform/data/error.h"
#include "platform/data/view.h"
#include "platform/exchange/delimitedformat.h"
#include "platform/exchange/delimitedwriter.h"
#include "platform/report/viewrowsource.h"

using namespace Qt::StringLiterals;

namespace krave {

namespace {

// The fourteen values must stay in the order of headerLine's fourteen columns; a value added here
// needs its heading there.
QString ownerLine(const VLASNICI &v, const MESTA &m)
{
    // Values as stored; the date and the laboratory code through their pictures.
    return QStringList{v.IME, m.NAZIV, v.ADRESA, v.JMBG, v.BPG, v.PIB, v.HID, v.BANKA, v.RACUN, v.BROJUGOVORA,
                       Internal::pictured(u"@d6."_s, v.DATUMUGOVORA), v.TELEFON1, v.TELEFON2,
                       Internal::pictured(u"@n_6"_s, v.SHKVIRN)}
        .join(u'\t');
}

} // namespace

QString OwnerExport::headerLine()
{
    return u"IME\tMESTO\tADRESA\tJMBG\tBPG\tPIB\tHID\tBANKA\tRACUN\tBR. UGOVORA\tDATUM UGOVORA\tTELEFON\tTELEFON\tID_KVIRN"_s;
}

QString OwnerExport::fileName(const QString &organisationName)
{
    return u"Grla_Vlasnici_"_s + Internal::clipped(organisationName) + u".txt"_s;
}

data::Result OwnerExport::write(data::Session &session, const QString &path, const QString &query,
                                const Progress &progress, bool *cancelled)
{
    if (cancelled)
        *cancelled = false;
    using C = data::Condition;
    data::View view(session, VLASNICI::def());
    view.join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}});
    // Sluzbe adds nothing to the written line; the join lets the list's query filter on it. Both
    // joins are outer, so an owner without a place or service is still exported.
    view.join(Sluzbe::def(), data::View::Join::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, 1);
    view.orderByKey(VLASNICI::Key::Po_Imenu);
    C filter = C::compare(0, VLASNICI::Field::GOVEDA, C::Op::Equal, 1)
               && C::compare(0, VLASNICI::Field::NEAKTIVAN, C::Op::Equal, 0);
    // A query of blanks alone counts as none. One that cannot be understood ends the export here,
    // before any file is touched.
    if (!query.trimmed().isEmpty()) {
        QString error;
        const std::optional<C> listQuery = report::filterLanguage(view)(query, &error);
        if (!listQuery)
            return data::Error(data::BackEndError, error);
        filter = filter && *listQuery;
    }
    view.setFilter(filter);
    if (data::Result r = view.open(); !r)
        return r;
    qint64 total = 0;
    if (progress) {
        if (data::Result r = view.count(&total); !r)
            return r;
    }

    exchange::DelimitedFormat format = exchange::DelimitedFormat::rawLines();
    format.commaDriverQuoting = true;
    exchange::DelimitedWriter writer(format);
    // Opened only after the view has been opened and counted, so a failure there leaves an
    // existing file as it was.
    if (!writer.open(path))
        return data::Error(data::FileCreationError, writer.errorString());
    writer.writeLine(headerLine());

    VLASNICI &owner = session.record<VLASNICI>();
    MESTA &place = session.record<MESTA>();
    const VLASNICI savedOwner = owner;
    const MESTA savedPlace = place;
    qint64 done = 0;
    // Starts at -1 so that the first percentage is reported even when it is 0.
    int shown = -1;
    data::Result r = view.first(500);
    bool stop = false;
    while (r && !view.page().empty() && !stop) {
        for (const data::ViewRow &row : view.page()) {
            view.load(row);
            // The comma-separated driver's records end at 2047 characters.
            writer.writeLine(ownerLine(owner, place).left(2047));
            ++done;
            // With 300 owners the first two rows give 0 and the third gives 1, so the callback
            // hears 0 once and then 1.
            const int percent = total > 0 ? int(done * 100 / total) : 100;
            if (progress && percent != shown) {
                shown = percent;
                if (!progress(percent)) {
                    stop = true;
                    if (cancelled)
                        *cancelled = true;
                    break;
                }
            }
        }
        if (stop || view.atEnd())
            break;
        r = view.next(500);
    }
    owner = savedOwner;
    place = savedPlace;
    // A cancelled export also closes its file with the lines written so far and returns success;
    // only *cancelled tells it from a full one.
    if (!writer.close())
        return data::Error(data::BackEndError, writer.errorString());
    // An empty view is not an error either: the file then holds just the header line.
    return r.code() == data::RecordNotFound ? data::Result() : r;
}

} // namespace krave
