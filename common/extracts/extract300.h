#pragma once
// The 300 extract: the organisation's herd-book extract limited to the 300
// youngest cows that calved lately (or were inseminated after their last
// calving), numbered 1 to 300, followed by the further cows that calved in a
// period, numbered on (they count for the subsidy for cows rearing calves for
// fattening). A cow is taken once.

#include "platform/data/error.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

namespace data { class Session; }

namespace common::extracts {

struct Extract300Row
{
    int number = 0;                              // RB
    QString id, name, tattoo, herdBook, part;    // IDG, IME, TETOVIR_GR, HB (with its prefix), DEOGME
    qint32 born = 0;
    QString calfRegister;                        // REGISTAR
    qint32 showNumber = 0;                       // RBSMOTRA
    QString sire, sireName, sireId;              // OTAC, IME_BIKA, IDBIKA
    qint32 sireKey = 0;                          // the sire's central key (0: none)
    QString damTattoo, damId, damHerdBook, damPart;
    qint32 lastCalving = 0, lastInsemination = 0;   // DATUMT, DATUMO (0 when before the calving)
    QString calf;                                // ID_TELETA
    int parity = 0;
    QString breed;
    QString ownerCode, owner, address, holding, place;   // SH_VLASNIKA, VLASNIK, ADRESA, BPG, MESTO
    QString office;                              // the owner's regional organisation's number
    QString holdingId, holdingAddress, holdingPlace;   // HID, HIDADRESA, HIDMESTO
};

struct Extract300Period
{
    qint32 from = 0, to = 0;
    int limit = 300;
    int recentDays = 210;   // a calving at most this many days before `to` is recent
};

// Both passes over the herd-book cows, youngest first; `progress` is told the
// number of cows the table holds so far.
QList<Extract300Row> build300(data::Session &session, const Extract300Period &period, data::Result *error,
                              const std::function<void(int rows)> &progress = {});

} // namespace common::extracts

#include "common/extracts/extractrows.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/procedure.h"

namespace report { class MemoryRowSource; struct ReportDefinition; }

namespace common::extracts {

// The extract 300 made by set statements straight into the program's work table
// (label ZZIZVOD, named and open), writing the columns the program's table has:
// the first part, the youngest herd-book animals (not culled, not heifers, not
// left off the extracts) numbered from 1 up to the limit; the second part, the
// cows whose last calving that counts (a dead calf, status "M", and the marks
// "U" and "I" do not) fell in the period, numbered from `secondFrom`. An animal
// is listed once. The numbers: "HB-" in the first part (the dam's "HB-" or
// "RB-"), "HB:" in the second (the dam's as it stands).
struct Extract300Rules
{
    // A male passes the first part with his last natural mating as his date.
    bool bullMatings = true;
    // The first part passes over a cow whose last calf is male; the second takes only those.
    bool maleCalves = true;
    int secondFrom = 301;
};

// The statements, in their order, with the placeholders of the program's labels;
// bound values :limit, :from, :to.
QStringList statements300(const Extract300Rules &rules, const data::Session &session);

// Empties the work table and fills it; `rows`: how many it holds.
data::Result fill300Table(data::Session &session, const Extract300Period &period, const Extract300Rules &rules,
                          int *rows = nullptr);

// The extract's lines: the work table's rows 1 to 300 by birth date and tattoo, with the
// sire's central key, the owner's holding number and regional organisation; what the
// program's table lacks (the owner, the holding number, the sex, the insemination) is read
// from the register or left empty.
QList<ExtractLine> extract300Lines(data::Session &session, data::Result *error = nullptr);

// The list IV: the work table's cows past row 300 that name a calf, by identifier,
// numbered (RB, IDG, DATUMT, ID_TELETA); its layout with the organisation's name and place.
data::Result subsidyRows(data::Session &session, report::MemoryRowSource &rows);
report::ReportDefinition subsidyList(const QString &organisation, const QString &place);
// IzvodTov: the list IV printed on the caller's session; rows that cannot be read are
// told and nothing printed.
ui::ResponseCode printSubsidyList(const ui::ProcedureCall &call, const QString &organisation, const QString &place);

// The list "IZVOD 300" over the program's work table `Z`: its two orders, columns, the
// count of its rows, and the buttons of the extract and the subsidy list.
template<class Z>
void declare300List(ui::ListOf<Z> &d, const QString &idPicture)
{
    using F = typename Z::F;
    d.title = QStringLiteral("IZVOD 300");
    d.order(QStringLiteral("&1)IDG"), Z::Key::PO_IDG);
    d.order(QStringLiteral("&2) DATUM"), Z::Key::PO_DATUMU);
    d.column(QStringLiteral("IDG"), F::IDG, idPicture);
    d.column(QStringLiteral("TETOVIR"), F::TETOVIR_GR, QStringLiteral("@s13"));
    d.column(QStringLiteral("HB"), F::HB, QStringLiteral("@s20"));
    d.column(QStringLiteral("RASA"), F::RASA, QStringLiteral("@s25"));
    d.column(QStringLiteral("DATUM"), F::DATUM, QStringLiteral("@D5"));
    d.column(QStringLiteral("BROJ REGISTAR"), F::REGISTAR, QStringLiteral("@s20"));
    d.column(QStringLiteral("SMOTRA"), F::RBSMOTRA, QStringLiteral("@n7B"));
    d.column(QStringLiteral("OTAC"), F::OTAC, QStringLiteral("@s15"));
    d.column(QStringLiteral("ID MAJKE"), F::IDM, QStringLiteral("@s13"));
    d.column(QStringLiteral("VLASNIK"), F::VLASNIK, QStringLiteral("@s30"));
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.total(QStringLiteral("UKGRLA"), ui::ListTotal::Count).caption = QStringLiteral("Grla:");
    d.showTotals(QStringLiteral("@n-7"), QString(), false);
    d.action({.name = QStringLiteral("extract"), .text = QStringLiteral("IZVOD"), .procedure = QStringLiteral("IspisIzvoda300")});
    d.action({.name = QStringLiteral("subsidy"), .text = QStringLiteral("&PODSTICAJ TOV"), .procedure = QStringLiteral("IzvodTov")});
}

} // namespace common::extracts
