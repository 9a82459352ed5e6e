#pragma once
// The owners export (ExportVlasnici) over a program's owner, place and office
// record types: the active cattle owners by name, one tab-separated line each
// under a header line, in code page 1250 with CR LF, written as the
// comma-separated driver writes one-column records (a line that holds a comma
// or a double quote is enclosed in quotes, inner quotes doubled).

#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/exchange/delimitedformat.h"
#include "platform/exchange/delimitedwriter.h"
#include "platform/report/viewrowsource.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace common {

struct OwnerExportText
{
    static QString headerLine()
    {
        return QStringLiteral("IME\tMESTO\tADRESA\tJMBG\tBPG\tPIB\tHID\tBANKA\tRACUN\tBR. UGOVORA\tDATUM UGOVORA\t"
                              "TELEFON\tTELEFON\tID_KVIRN");
    }
    // "Grla_Vlasnici_" and the organisation's name without trailing blanks, ".txt".
    static QString fileName(const QString &organisationName)
    {
        QString name = organisationName;
        while (!name.isEmpty() && name.back().isSpace())
            name.chop(1);
        return QStringLiteral("Grla_Vlasnici_") + name + QStringLiteral(".txt");
    }
};

// Called with the percentage done; false stops the export.
using OwnerExportProgress = std::function<bool(int percent)>;

// Creates `path` (replacing a file of that name) with the owners that `query`
// (the owners' list's query; empty: none) lets through. The session's owner
// and place buffers hold again what they held.
template<class Owners, class Places, class Offices>
data::Result writeOwnerExport(data::Session &session, const QString &path, const QString &query,
                              const OwnerExportProgress &progress = {}, bool *cancelled = nullptr)
{
    if (cancelled)
        *cancelled = false;
    using C = data::Condition;
    using O = typename Owners::Field;
    using P = typename Places::Field;
    data::View view(session, Owners::def());
    view.join(Places::def(), data::View::Join::LeftOuter, {{O::SH_MESTA, P::SH_MESTA}});
    view.join(Offices::def(), data::View::Join::LeftOuter, {{P::SH_SLUZBE, Offices::Field::SH_SLUZBE}}, 1);
    view.orderByKey(Owners::Key::Po_Imenu);
    C filter = C::compare(0, O::GOVEDA, C::Op::Equal, 1) && C::compare(0, O::NEAKTIVAN, C::Op::Equal, 0);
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
    if (!writer.open(path))
        return data::Error(data::FileCreationError, writer.errorString());
    writer.writeLine(OwnerExportText::headerLine());
    Owners &owner = session.record<Owners>();
    Places &place = session.record<Places>();
    const Owners savedOwner = owner;
    const Places savedPlace = place;
    auto pictured = [](const char *picture, const QVariant &value) {
        return core::Picture::cached(QString::fromLatin1(picture)).format(value);
    };
    qint64 done = 0;
    int shown = -1;
    data::Result r = view.first(500);
    bool stop = false;
    while (r && !view.page().empty() && !stop) {
        for (const data::ViewRow &row : view.page()) {
            view.load(row);
            // Values as stored; the date and the laboratory code through their pictures.
            const QString line = QStringList{owner.IME, place.NAZIV, owner.ADRESA, owner.JMBG, owner.BPG, owner.PIB,
                                             owner.HID, owner.BANKA, owner.RACUN, owner.BROJUGOVORA,
                                             pictured("@d6.", owner.DATUMUGOVORA), owner.TELEFON1, owner.TELEFON2,
                                             pictured("@n_6", owner.SHKVIRN)}
                                     .join(QLatin1Char('\t'));
            // The comma-separated driver's records end at 2047 characters.
            writer.writeLine(line.left(2047));
            ++done;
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
    if (!writer.close())
        return data::Error(data::BackEndError, writer.errorString());
    return r.code() == data::RecordNotFound ? data::Result() : r;
}

} // namespace common
