/*
 * Fills and prints the sampling schedule of a place and prints its record of delivered samples.
 * The schedule takes two steps over a shared work table: fillSamplingSchedule() writes a row per
 * owner, then samplingSchedule() joins those rows to owners and places and prints them. The
 * delivered samples need no work table and are read from the owners directly. Tables and columns
 * come from the profile's roles, and optional roles that are empty drop their column, condition or
 * key.
 */
#include "families/cattle/milkrecording/samplinglists.h"

#include "common/roles/rolemap.h"
#include "platform/data/condition.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"

#include <QtCore/QStringList>

using namespace Qt::StringLiterals;

namespace cattle {
using namespace ::common;

namespace {

QString name(const QByteArray &n)
{
    return QString::fromLatin1(n);
}

// The field's name as the report's items refer to it, for a column that is not taken from
// MilkRecordingNames.
QString prefixed(const data::TableDef &table, const QByteArray &field)
{
    return filterName(table, name(field));
}

} // namespace

QList<report::Item> SamplingFirm::lines() const
{
    using report::Item;
    return {Item::text(0, 0, name), Item::text(0, 5, address), Item::text(0, 10, place)};
}

// One INSERT ... SELECT does the counting in the database. It adds rows without clearing the
// table, so the work table has to exist and be empty. The inner join means that an owner without a
// counted animal gets no line.
data::Result fillSamplingSchedule(data::Session &session, const MilkRecordingProfile &p, const QString &place)
{
    const MilkRecordingProfile::Schedule &w = p.schedule;
    if (data::Result r = milkrecording::needed({{&w.table, "schedule table"}, {&w.sequence, "schedule's line number"},
                                                {&w.owner, "schedule's owner"}, {&w.count, "schedule's count"},
                                                {&p.animals.table, "animal table"}, {&p.animals.owner, "animal's owner"},
                                                {&p.owners.table, "owner table"}, {&p.owners.code, "owner code"},
                                                {&p.owners.place, "owner's place"}});
        !r)
        return r;
    if (data::Result r = milkrecording::openTables(session, {w.table, p.animals.table, p.owners.table}); !r)
        return r;
    // The two lists are matched by position, so whatever is added to one has to be added to the
    // other. The line number is stored as 0, since the numbering happens while printing.
    QStringList columns{name(w.sequence), name(w.owner), name(w.count)};
    QStringList values{u"0"_s, u"g."_s + name(p.animals.owner), u"COUNT(*)"_s};
    // Constants do not disturb the grouping: apart from COUNT(*), the grouped owner code is the
    // one real column selected.
    for (const QByteArray &zero : w.zeros) {
        columns << name(zero);
        values << u"0"_s;
    }
    if (!w.breed.isEmpty()) {
        columns << name(w.breed);
        values << u"''"_s;
    }
    // The place is added unconditionally at the end, so the text after WHERE cannot be empty even
    // when both optional conditions are.
    QStringList where;
    if (!p.owners.inactive.isEmpty())
        where << u"v.%1 = 0"_s.arg(name(p.owners.inactive));
    // Joined to the others by AND without parentheses, so a condition with OR at its top level has
    // to bring its own.
    if (!w.animals.isEmpty())
        where << w.animals;
    where << u"v.%1 = :place"_s.arg(name(p.owners.place));
    // With the shared map this reads SELECT 0, g.SH_VLASNIKA, COUNT(*), 0, ... GROUP BY
    // g.SH_VLASNIKA: an owner of the place with 12 counted animals becomes one row with UKUPNO 12.
    return data::exec(session,
                      u"INSERT INTO {%1} (%2) SELECT %3 FROM {%4} g JOIN {%5} v ON v.%6 = g.%7 WHERE %8 GROUP BY g.%7"_s
                          .arg(name(w.table), columns.join(u", "_s), values.join(u", "_s), name(p.animals.table),
                               name(p.owners.table), name(p.owners.code), name(p.animals.owner),
                               where.join(u" AND "_s)),
                      {{u"place"_s, place}});
}

// Prints what fillSamplingSchedule() left in the work table, so that has to run first in the same
// session. The result is null when a needed role is empty or the dictionary lacks one of the three
// tables.
std::unique_ptr<report::ViewReport> samplingSchedule(data::Session &session, const MilkRecordingProfile &p,
                                                     const SamplingFirm &firm, qint32 day)
{
    using report::Item;
    const data::Dictionary &dictionary = session.dictionary();
    const MilkRecordingProfile::Schedule &w = p.schedule;
    if (!milkrecording::needed({{&w.table, "schedule table"}, {&w.ownerKey, "schedule's key by owner"},
                                {&w.owner, "schedule's owner"}, {&w.count, "schedule's count"},
                                {&p.owners.table, "owner table"}, {&p.owners.code, "owner code"},
                                {&p.owners.place, "owner's place"}, {&p.places.table, "place table"},
                                {&p.places.code, "place code"}}))
        return nullptr;
    const data::TableDef *work = dictionary.table(w.table.constData());
    const data::TableDef *owners = dictionary.table(p.owners.table.constData());
    const data::TableDef *places = dictionary.table(p.places.table.constData());
    if (!work || !owners || !places)
        return nullptr;
    const MilkRecordingNames n = MilkRecordingNames::of(dictionary, p);
    // One name for the column and for the sum in the report footer, so both read the same field.
    const QString count = prefixed(*work, w.count);
    const report::ColumnReport columns{
        .name = u"IspisSpiskaUzorkovanja"_s,
        .headerHeight = 30,
        .header = firm.lines() << report::titleText(60, 16, u"RASPORED UZORKOVANJA MLEKA"_s),
        .titleY = 24,
        .columns = {{u"R. br."_s, u"RBR"_s, u"@n4"_s, 0, 9},
                    {u"Prezime i ime"_s, n.ownerName, u"@s25"_s, 12},
                    {u"Mesto"_s, n.placeName, u"@s25"_s, 58},
                    {u"Adresa"_s, n.ownerAddress, u"@s25"_s, 98},
                    {u"Telefon"_s, n.ownerPhone, u"@s10"_s, 138},
                    {u"Datum"_s, u"DANAS"_s, u"@d5b"_s, 160},
                    {u"Ukupno krava"_s, count, u"@n5"_s, 178, 12}},
        .detailHeight = 6};
    report::ReportDefinition def = columns.definition();
    // The sum ends at 174 + 16 = 190, the edge where the count column ends with 178 + 12; the
    // wider field leaves room for more digits.
    def.addBand(report::Band::reportFooter(8))
        .add(Item::total(174, 1, report::TotalKind::Sum, count, u"@n8"_s).width(16).align(report::Align::Right));
    auto print = std::make_unique<report::ViewReport>(session, *work, def);
    data::View &view = print->view();
    // The index returned is passed to the next join, because the place hangs on the owner's row
    // and not on the work table's. Outer joins keep a schedule line whose owner or place is not
    // found.
    const int owner = view.join(*owners, data::View::Join::LeftOuter,
                                {{work->fieldIndex(w.owner.constData()), owners->fieldIndex(p.owners.code.constData())}});
    view.join(*places, data::View::Join::LeftOuter,
              {{owners->fieldIndex(p.owners.place.constData()), places->fieldIndex(p.places.code.constData())}}, owner);
    // The running number is given in this order, so it follows the owner key.
    view.orderByKey(work->keyIndex(w.ownerKey.constData()));
    // RBR here is a value of the engine, not the work table's column of that name. It starts at 0
    // and is raised before use, so the first line shows 1; DANAS stays the same for the whole
    // list.
    print->setStartValues({{u"DANAS"_s, day}, {u"RBR"_s, 0}});
    // The first column shows the line's running number.
    print->onRecord([](report::ReportEngine &e, const report::Row &) { e.setValue(u"RBR"_s, e.value(u"RBR"_s).toInt() + 1); });
    return print;
}

// One line per owner of the place, with two columns left empty for writing by hand. Null is
// returned when the owner table or its code or place is not named, or the dictionary does not know
// the table.
std::unique_ptr<report::ViewReport> deliveredSamples(data::Session &session, const MilkRecordingProfile &p,
                                                     const SamplingFirm &firm, const QString &place,
                                                     const QString &placeName, qint32 day, const DeliveredSamplesLook &look)
{
    using report::Item;
    const MilkRecordingProfile::Owners &o = p.owners;
    if (!milkrecording::needed({{&o.table, "owner table"}, {&o.code, "owner code"}, {&o.place, "owner's place"}}))
        return nullptr;
    const data::TableDef *owners = session.dictionary().table(o.table.constData());
    if (!owners)
        return nullptr;
    const MilkRecordingNames n = MilkRecordingNames::of(session.dictionary(), p);
    // A copy of the firm's lines, extended here; the day is captured by value because the item is
    // evaluated when the report runs.
    QList<Item> header = firm.lines();
    header << Item::text(0, 16, u"DATUM UZORKOVANJA:"_s)
           << Item::computed(34, 16, [day](const report::ValueScope &) { return QVariant(day); }, u"@d6.b"_s)
           << report::titleText(60, 22, u"EVIDENCIJA PREDATIH UZORAKA"_s) << Item::text(80, 28, placeName).bold();
    // The two columns written by hand, in the program's order.
    const QString count = u"Broj uzoraka"_s, signature = u"Potpis"_s;
    // The first column takes the owner's code, not a counter. The handwritten columns have neither
    // field nor picture, and signatureBeforeCount swaps their titles while the positions 100 and
    // 135 stay.
    report::ColumnReport columns{
        .name = u"EvPredatihUz"_s,
        .headerHeight = 44,
        .header = header,
        .titleY = 38,
        .columns = {{u"R. br."_s, n.ownerCode, u"@n_4"_s, 0, 10},
                    {u"Gazdinstvo (prezime i ime)"_s, n.ownerName, u"@s25"_s, 14},
                    {u"ID gazdinstva"_s, n.ownerLaboratoryNumber, u"@n_5b"_s, 70, 16},
                    {look.signatureBeforeCount ? signature : count, QString(), QString(), 100},
                    {look.signatureBeforeCount ? count : signature, QString(), QString(), 135}},
        .detailHeight = look.lineHeight};
    // Has to come before definition(), which builds the bands from these settings.
    if (!look.pageNumbers)
        columns.footer.clear();
    report::ReportDefinition def = columns.definition();
    // Kept as a reference so that the stamp line can still join the same band before the report is
    // created.
    report::Band &end = def.addBand(report::Band::reportFooter(24))
                            .add(Item::text(0, 6, u"OSNOVNA ODGAJIVAČKA ORGANIZACIJA:"_s))
                            .add(Item::text(62, 6, firm.name).bold());
    if (look.stampLine)
        end.add(Item::text(110, 16, u"Potpis i pečat:"_s));
    auto print = std::make_unique<report::ViewReport>(session, *owners, def);
    // Turns a role into the owner table's field index; optional roles are tested for being empty
    // before they get here.
    const auto field = [&](const QByteArray &role) { return owners->fieldIndex(role.constData()); };
    // Without a key for the order by place, the same order is asked for by place and then owner
    // code.
    if (!o.placeKey.isEmpty())
        print->view().orderByKey(owners->keyIndex(o.placeKey.constData()));
    else
        print->view().orderBy({{0, field(o.place), false}, {0, field(o.code), false}});
    using C = data::Condition;
    // The place is the fixed part and filled roles narrow it. With the shared map the filter
    // becomes SH_MESTA = place, NEAKTIVAN = 0 and GOVEDA = 1; a profile without the last two lists
    // all the place's owners.
    C filter = C::compare(0, field(o.place), C::Op::Equal, place);
    if (!o.inactive.isEmpty())
        filter = filter && C::compare(0, field(o.inactive), C::Op::Equal, 0);
    if (!o.keepsAnimals.isEmpty())
        filter = filter && C::compare(0, field(o.keepsAnimals), C::Op::Equal, 1);
    print->setBaseFilter(filter);
    return print;
}

} // namespace cattle
