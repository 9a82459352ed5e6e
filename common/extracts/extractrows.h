#pragma once
// The owner's herd-book extract as lines (one per animal) and the e-extract:
// the lines sent to the central database under a mark "yyyy-mm-dd-hhmmss"
// that no earlier send of the organisation holds, all rows in one
// transaction. A print computes the lines, sends them, then lays out its
// pages, so its footers carry the mark really sent.

#include "extractprofile.h"

#include "platform/data/error.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariantMap>

#include <functional>
#include <optional>

namespace data { class Session; }

namespace common::extracts {

// "HB": a number beginning "HB" or "RB" (any case) stands, any other gets "HB-";
// "RB": a number beginning "RB" stands, any other gets "RB-".
QString withPrefix(const QString &number, const QString &prefix);
// The animal's number: the herd-book number by the "HB" rule, else the register
// number by the "RB" rule; a register number "-" gives none.
QString herdBookOrRegister(const QString &herdBook, const QString &register_);

struct ExtractLine
{
    QString id, name, tattoo, breed;
    qint32 born = 0;
    qint32 serial = 0;           // MATBR
    int showNumber = 0;          // RBNASMOTRI
    QString number, part;        // HBRB, DEOGME
    QString calfRegister;        // REGISTAR
    QString sire, sireNumber;    // "HB,name" (or the name alone for a "K" code), the number sent
    QString sireName;
    QString sireId;                          // the sire's identifier
    QString sex;                             // where the profile names it; sent where the central table has it
    QString damTattoo, damNumber, damPart, damId;
    qint32 lastInsemination = 0; // 0 when before the last calving
    qint32 lastCalving = 0;
    qint32 keptCalving = 0;      // the last calving as the animal's own row keeps it
    QString owner, place, office, holding;   // the owner's name, place, office number, holding number
    // Read for the extracts of an order.
    QString ownerCode, shortNumber;          // the animal's owner and short identifier
    QString sireCode;                        // the animal's sire column
    qint32 sireKey = 0;                      // the sire's central key
    QString holdingId, holdingAddress, holdingPlace, address;   // the holding, its address and place; the owner's address
    int parity = 0;                          // of the last calving counted
};

struct ExtractSelection
{
    QString owner;
    bool supplement = false;     // the animals marked for the supplement, else those with a number
    bool byNumber = false;       // "Sa RB brojem": herd-book or register number, no heifers
    QString herdKind = {};       // the herd kind the animals must have (empty: any)
    bool bullMatings = false;    // a male's last calving is his last natural mating
};

// The lines of the owner's animals in the order of short number and identifier.
QList<ExtractLine> extractLines(data::Session &session, const ExtractProfile &profile, const ExtractSelection &selection,
                                data::Result *error = nullptr);

// A male's last natural mating in place of his last calving (his parity 0), for
// the males of `lines` among the animals `where` (over g: the animal table) selects.
data::Result withBullMatings(data::Session &session, const ExtractProfile &profile, QList<ExtractLine> &lines,
                             const QString &where, const QVariantMap &parameters = {});

// The first-calvers of a period into the profile's work table (named by the caller): every animal
// neither culled nor left out with a calving of parity 1 from `from` to `to`, once, R_SHORT 1.
data::Result fillFirstCalvers(data::Session &session, const ExtractProfile &profile, qint32 from, qint32 to);

// The lines of the animals `where` (over g: the animals, v: their owners; columns or roles
// as "[g.owner]", common/extracts/extractsql.h) selects, in the order of owner, short number and
// identifier; calvings and inseminations up to `cutOff` (0: all). `orderBy` over g replaces
// that order.
QList<ExtractLine> readExtractLines(data::Session &session, const ExtractProfile &profile, const QString &where,
                                    const QVariantMap &parameters, qint32 cutOff, data::Result *error = nullptr,
                                    const QString &orderBy = QString());

// The rows the organisation sent under `code` as lines, from the central table or its
// certified copy (`table`, by its label), in the order of owner's name, short number and
// identifier; `owner` (an owner's identifier), when set, keeps only that owner's rows.
// The owner's identifier stands in `ownerCode` and `holding`.
struct SentSelection
{
    QString table;    // the profile's `sent` or `certified`
    QString organisation;
    QString code;
    std::optional<QString> owner = std::nullopt;
};
// The table's columns are the program's layout of its central table (`ExtractProfile::central`).
QList<ExtractLine> sentLines(data::Session &session, const ExtractProfile::Central &columns, const SentSelection &selection,
                             data::Result *error = nullptr);

// "2025-08-01-093015".
QString extractMark(const QDateTime &now);

struct ExtractOrganisation
{
    QString id;       // "Maticni broj"
    QString name;     // "Naziv firme"
    int year = 0;     // "Godina"
};

struct ExtractSendOutcome
{
    bool sent = false;
    QString mark;     // the mark sent under, or "NEUSPELO SLANJE eIZVODA"
    int rows = 0;
    QString error;
};

// Sends the lines as a supplement in one transaction; the mark of `now`, or the next
// second free for the organisation.
ExtractSendOutcome sendExtract(data::Session &session, const ExtractProfile &profile, const QList<ExtractLine> &lines,
                               const ExtractOrganisation &organisation, qint32 today, const QDateTime &now);

struct SendOptions
{
    int supplement = 1;            // DOPUNA
    bool holdingColumns = false;   // ID4, HID..., ADRESA, PARITET from the lines (else blank)
    bool sireKey = false;          // KLJUC_BIKA from the lines (else 0)
    int idLength = 13;             // the identifiers' length in the central table (ID, MAJKA_ID)
    bool parity = false;           // PARITET from the lines without the holding columns
    bool holdingOnly = false;      // with the holding columns: only HID, HIDADRESA, HIDMESTO
    // Further writes of the same transaction, given the mark (an order's code and counts).
    std::function<data::Result(const QString &mark)> alsoWrite;
};
ExtractSendOutcome sendExtract(data::Session &session, const ExtractProfile &profile, const QList<ExtractLine> &lines,
                               const ExtractOrganisation &organisation, qint32 today, const QDateTime &now,
                               const SendOptions &options);

} // namespace common::extracts
