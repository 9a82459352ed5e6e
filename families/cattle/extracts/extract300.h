#pragma once
// The 300 extract: the organisation's herd-book extract limited to the 300
// youngest cows that calved lately (or were inseminated after their last
// calving), numbered 1 to 300, followed by the further cows that calved in a
// period, numbered on (they count for the subsidy for cows rearing calves for
// fattening). A cow is taken once. Every table and column comes from the
// program's ExtractProfile: the animals, their calvings, inseminations and
// matings, the sires, owners, places, offices and holdings, and the work table
// (`work300`) the extract is kept in.

#include "common/extracts/extractprofile.h"

#include "platform/data/error.h"
#include "platform/report/pdfreportwriter.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariantMap>

#include <functional>
#include <optional>

namespace data { class Session; }

namespace cattle::extracts {

struct Extract300Row
{
    int number = 0;
    QString id, name, tattoo, herdBook, part;    // the number with its prefix
    qint32 born = 0;
    QString calfRegister;
    qint32 showNumber = 0;
    QString sire, sireName, sireId;              // the animal's sire column, the sire's name and identifier
    qint32 sireKey = 0;                          // the sire's central key (0: none)
    QString damTattoo, damId, damHerdBook, damPart;
    qint32 lastCalving = 0, lastInsemination = 0;   // the insemination 0 when before the calving
    QString calf;                                // the last calving's offspring
    int parity = 0;
    QString breed;
    QString ownerCode, owner, address, holding, place;   // the owner's code, name, address, holding number, place
    QString office;                              // the owner's regional organisation's number
    QString holdingId, holdingAddress, holdingPlace;
};

struct Extract300Period
{
    qint32 from = 0, to = 0;
    int limit = 300;
    int recentDays = 210;   // a calving at most this many days before `to` is recent
};

// Both passes over the herd-book cows, youngest first; `progress` is told the
// number of cows the table holds so far.
QList<Extract300Row> build300(data::Session &session, const common::extracts::ExtractProfile &profile, const Extract300Period &period,
                              data::Result *error, const std::function<void(int rows)> &progress = {});

} // namespace cattle::extracts

#include "common/extracts/extractrows.h"
#include "platform/ui/procedure.h"

namespace report { class MemoryRowSource; class ReportDefinition; }
namespace ui { class ListDeclaration; }

namespace cattle::extracts {

// The extract 300 made by set statements straight into the program's work table
// (`work300`, named and open), writing the columns the program's table has:
// the first part, the youngest herd-book animals (not culled, not young, not
// left off the extracts) numbered from 1 up to the limit; the second part, the
// cows whose last calving that counts (an offspring born dead and the marks the
// profile does not count do not) fell in the period, numbered from `secondFrom`.
// An animal is listed once. The numbers: "HB-" in the first part (the dam's
// "HB-" or "RB-"), "HB:" in the second (the dam's as it stands).
struct Extract300Rules
{
    // A male passes the first part with his last natural mating as his date.
    bool bullMatings = true;
    // The first part passes over a cow whose last calf is male; the second takes only those.
    bool maleCalves = true;
    int secondFrom = 301;
};

// The statements, in their order, with the placeholders of the program's labels;
// bound values :limit, :from, :to and the profile's values, put in `values`.
QStringList statements300(const data::Session &session, const common::extracts::ExtractProfile &profile, const Extract300Rules &rules,
                          QVariantMap *values = nullptr);

// Empties the work table and fills it; `rows`: how many it holds. A role the rules
// need and the profile leaves empty is refused by name.
data::Result fill300Table(data::Session &session, const common::extracts::ExtractProfile &profile, const Extract300Period &period,
                          const Extract300Rules &rules, int *rows = nullptr);

// The extract's lines: the work table's rows 1 to 300 by birth date and tattoo, with the
// sire's central key, the owner's holding number and regional organisation; what the
// program's table lacks (the owner, the holding number, the sex, the insemination) is read
// from the register or left empty.
QList<common::extracts::ExtractLine> extract300Lines(data::Session &session, const common::extracts::ExtractProfile &profile, data::Result *error = nullptr);

// The list IV's words: its title and the captions of its animal, date and offspring columns.
struct SubsidyListTexts
{
    QString title = {};
    QString animal = {};
    QString day = {};
    QString offspring = {};
    QString animalPicture = QStringLiteral("@s14");   // the cow's identifier
    // The document its PDF file names (none: the writer's own).
    std::optional<report::PdfDocumentInfo> document = {};
};

// The list IV: the work table's cows past row 300 that name a calf, by identifier,
// numbered; each row's values under the work table's column names (number, identifier,
// last calving, offspring). Its layout with the organisation's name and place.
data::Result subsidyRows(data::Session &session, const common::extracts::ExtractProfile &profile, report::MemoryRowSource &rows);
report::ReportDefinition subsidyList(const common::extracts::ExtractProfile &profile, const SubsidyListTexts &texts,
                                     const QString &organisation, const QString &place);
// IzvodTov: the list IV printed on the caller's session; rows that cannot be read are
// told and nothing printed.
ui::ResponseCode printSubsidyList(const ui::ProcedureCall &call, const common::extracts::ExtractProfile &profile,
                                  const SubsidyListTexts &texts, const QString &organisation, const QString &place);

// What the list "IZVOD 300" takes from the program: the names of the work table's keys by
// identifier and by birth date, the identifier's caption and picture.
struct List300
{
    QString identifierKey = {};
    QString birthKey = {};
    QString identifierCaption = {};
    QString identifierPicture = {};
    QString damPicture = QStringLiteral("@s13");   // ID MAJKE
};

// The list "IZVOD 300" over the program's work table (the list's own, the profile's `work300`):
// its two orders, the columns the table has, the count of its rows, and the buttons of
// the extract and the subsidy list.
void declare300List(ui::ListDeclaration &d, const common::extracts::ExtractProfile &profile, const List300 &list);

} // namespace cattle::extracts
