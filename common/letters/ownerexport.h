#pragma once
// The owners export (ExportVlasnici) over a program's owner, place and office
// record types: the active owners of the program's species, one tab-separated
// line each under a header line, in code page 1250 with CR LF; the cattle
// programs' written as the comma-separated driver writes one-column records (a
// line that holds a comma or a double quote is enclosed in quotes, inner
// quotes doubled), the small ruminants' bare.

#include "platform/core/atomicfile.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/exchange/delimitedformat.h"
#include "platform/exchange/delimitedwriter.h"
#include "platform/report/viewrowsource.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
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

// What a program's export writes: the owners of its species flag (a field of
// the owner table; none: every owner), the active ones or all, in the order of a key, under its header line; the
// laboratory code as the last field or not; lines quoted as the
// comma-separated driver quotes them or written bare, cut at `lineLimit`.
struct OwnerExportLayout
{
    int speciesFlag = -1;         // -1: every owner, whatever he keeps
    bool activeOnly = true;       // false: the inactive owners too
    int orderKey = -1;
    QString header;
    bool labCode = true;
    bool commaQuoting = true;
    int lineLimit = 2047;
    bool emptyZeroDate = false;   // no contract date: an empty field (else the picture's blanks)
};

// Creates `path` (replacing a file of that name) with the owners of the
// layout (by default the active ones of its species) that `query` (the owners' list's query; empty: none)
// lets through. The session's owner and place buffers hold again what they held.
template<class Owners, class Places, class Offices>
data::Result writeOwnerExport(data::Session &session, const QString &path, const QString &query,
                              const OwnerExportLayout &layout, const OwnerExportProgress &progress = {},
                              bool *cancelled = nullptr)
{
    if (cancelled)
        *cancelled = false;
    using C = data::Condition;
    using O = typename Owners::Field;
    using P = typename Places::Field;
    data::View view(session, Owners::def());
    view.join(Places::def(), data::View::Join::LeftOuter, {{O::SH_MESTA, P::SH_MESTA}});
    view.join(Offices::def(), data::View::Join::LeftOuter, {{P::SH_SLUZBE, Offices::Field::SH_SLUZBE}}, 1);
    view.orderByKey(layout.orderKey);
    C filter;
    if (layout.speciesFlag >= 0)
        filter = C::compare(0, layout.speciesFlag, C::Op::Equal, 1);
    if (layout.activeOnly)
        filter = filter && C::compare(0, O::NEAKTIVAN, C::Op::Equal, 0);
    if (!query.trimmed().isEmpty()) {
        QString error;
        const std::optional<C> listQuery = report::filterLanguage(view)(query, &error);
        if (!listQuery) {
            data::Error refused(data::BackEndError, error);
            refused.setMessage({QString(), QStringLiteral("Upit liste vlasnika nije ispravan. Ispravite upit i pokrenite "
                                                          "izvoz ponovo.\n")
                                               + error.trimmed()});
            return refused;
        }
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
    format.commaDriverQuoting = layout.commaQuoting;
    exchange::DelimitedWriter writer(format);
    if (!writer.open(path))
        return data::Error(data::FileCreationError, writer.errorString());
    writer.writeLine(layout.header);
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
            QStringList fields{owner.IME, place.NAZIV, owner.ADRESA, owner.JMBG, owner.BPG, owner.PIB,
                               owner.HID, owner.BANKA, owner.RACUN, owner.BROJUGOVORA,
                               layout.emptyZeroDate && owner.DATUMUGOVORA == 0 ? QString()
                                                                               : pictured("@d6.", owner.DATUMUGOVORA),
                               owner.TELEFON1, owner.TELEFON2};
            // An owner table without the laboratory code writes none.
            if constexpr (requires { owner.SHKVIRN; })
                if (layout.labCode)
                    fields << pictured("@n_6", owner.SHKVIRN);
            writer.writeLine(fields.join(QLatin1Char('\t')).left(layout.lineLimit));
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
    // A read that failed half-way puts no file in place: the earlier one stays.
    if (!r && r.code() != data::RecordNotFound) {
        writer.cancel();
        return r;
    }
    if (!writer.close())
        return data::Error(data::FileCreationError, writer.errorString());
    return {};
}

// The cattle programs' export: the owners of GOVEDA by name, the laboratory
// code last, quoted as the comma-separated driver quotes (its records end at
// 2047 characters).
template<class Owners, class Places, class Offices>
data::Result writeOwnerExport(data::Session &session, const QString &path, const QString &query,
                              const OwnerExportProgress &progress = {}, bool *cancelled = nullptr)
{
    const OwnerExportLayout cattle{.speciesFlag = Owners::Field::GOVEDA,
                                   .orderKey = Owners::Key::Po_Imenu,
                                   .header = OwnerExportText::headerLine()};
    return writeOwnerExport<Owners, Places, Offices>(session, path, query, cattle, progress, cancelled);
}

// writeOwnerExport into a file beside `path` that then takes the place of an
// older one: a failed or cancelled export leaves the older file as it was and
// no partial file behind.
template<class Owners, class Places, class Offices>
data::Result replaceWithOwnerExport(data::Session &session, const QString &path, const QString &query,
                                    const OwnerExportLayout &layout, const OwnerExportProgress &progress = {},
                                    bool *cancelled = nullptr)
{
    const QString partial = path + QStringLiteral(".part");
    bool stopped = false;
    data::Result r = writeOwnerExport<Owners, Places, Offices>(session, partial, query, layout, progress, &stopped);
    if (cancelled)
        *cancelled = stopped;
    if (!r || stopped) {
        QFile::remove(partial);
        return r;
    }
    // The older file is replaced in one step, never removed first: a copy that
    // fails leaves it as it was.
    QString message;
    const bool replaced = core::copyWholeFile(partial, path, &message);
    QFile::remove(partial);
    if (!replaced)
        return data::Error(data::FileCreationError, message);
    return {};
}

} // namespace common
