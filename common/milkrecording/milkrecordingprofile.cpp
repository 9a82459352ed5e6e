/*
 * Turns a program's MilkRecordingProfile into what reports and statements need: item names, column
 * expressions, a join, opened tables and refusals. MilkRecordingNames::of() looks the tables up in
 * the dictionary, while the milkrecording helpers work from the names they are handed. No state is
 * kept between calls.
 */
#include "milkrecordingprofile.h"

#include "common/roles/rolemap.h"
#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace common {

MilkRecordingNames MilkRecordingNames::of(const data::Dictionary &dictionary, const MilkRecordingProfile &p)
{
    auto in = [&](const QByteArray &table) {
        const data::TableDef *t = table.isEmpty() ? nullptr : dictionary.table(table.constData());
        // The inner lambda takes its own copy of the table pointer, because it is returned and
        // used after this scope has ended. A table left unnamed, unknown to the dictionary or
        // without a prefix makes all of its names empty.
        return [t](const QByteArray &field) {
            return t && t->prefix && *t->prefix ? roleFilterName(*t, QString::fromLatin1(field)) : QString();
        };
    };
    const auto animal = in(p.animals.table), owner = in(p.owners.table), place = in(p.places.table),
               remark = in(p.remarks.table);
    const MilkRecordingProfile::Animals &a = p.animals;
    const MilkRecordingProfile::Owners &o = p.owners;
    MilkRecordingNames n;
    n.identifier = animal(a.identifier);
    n.owner = animal(a.owner);
    n.place = animal(a.place);
    n.tattoo = animal(a.tattoo);
    n.name = animal(a.name);
    n.birth = animal(a.birth);
    n.breed = animal(a.breed);
    n.shortNumber = animal(a.shortNumber);
    n.breedNote = animal(a.breedNote);
    n.noRight = animal(a.noRight);
    n.remark = remark(p.remarks.remark);
    n.ownerCode = owner(o.code);
    n.ownerName = owner(o.name);
    n.ownerAddress = owner(o.address);
    n.ownerPhone = owner(o.phone);
    n.ownerSecondPhone = owner(o.secondPhone);
    n.ownerPersonalNumber = owner(o.personalNumber);
    n.ownerHolding = owner(o.holding);
    n.ownerLaboratoryNumber = owner(o.laboratoryNumber);
    n.ownerBarcodeNumber = owner(o.barcodeNumber);
    n.placeName = place(p.places.name);
    return n;
}

namespace milkrecording {

data::Result unfilled(const char *role)
{
    return data::Error(data::BadDeclaration,
                       QStringLiteral("the milk-recording profile names no %1").arg(QLatin1String(role)));
}

data::Result needed(std::initializer_list<std::pair<const QByteArray *, const char *>> roles)
{
    // Every role is looked at before the result is decided, so one refusal lists all the gaps
    // together, separated by commas.
    RoleCheck check;
    for (const auto &[name, role] : roles)
        check.need({{role, name}});
    // The temporary text behind qPrintable() lasts until the end of this full expression, by which
    // time unfilled() has copied it into its message.
    return check.missing.isEmpty() ? data::Result() : unfilled(qPrintable(check.missing.join(u", ")));
}

QString column(const char *alias, const QByteArray &name)
{
    return columnOrNull(name, QLatin1StringView(alias));
}

data::Result openTables(data::Session &session, std::initializer_list<QByteArray> labels)
{
    QStringList names;
    for (const QByteArray &label : labels)
        names << QString::fromLatin1(label);
    return data::openTableList(session, names,
                            [](const QString &label) { return data::Error(data::TableMissing, QStringLiteral("no table ") + label); });
}

StateJoin stateJoin(const MilkRecordingProfile &p)
{
    if (p.state.table.isEmpty())
        return {};
    // With table T, its identifier ID and the animals' identifier IDG this gives " LEFT JOIN {T} s
    // ON s.ID = g.IDG". The leading blank lets it follow other SQL directly, and an animal with no
    // state row stays in the result with NULLs. Only the table name is tested above, so both
    // identifiers must be filled whenever it is.
    return {QStringLiteral(" LEFT JOIN {%1} s ON s.%2 = g.%3")
                .arg(QString::fromLatin1(p.state.table), QString::fromLatin1(p.state.identifier),
                     QString::fromLatin1(p.animals.identifier)),
            "s"};
}

} // namespace milkrecording

} // namespace common
