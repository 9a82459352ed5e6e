/*
 * Adds the counters and the query of an owner's animals to a list declaration that the caller
 * passes in. Both functions append to or set parts of that declaration, steered by the same look,
 * and neither depends on the other having run. The query is built by walking one table and
 * choosing a picture for each field.
 */
#include "families/cattle/registry/owneranimalslist.h"

#include <QtCore/QString>

namespace cattle {

namespace {

// The fields are stored already wrapped in UPPER(), so anchors in `ownQueryFields` must carry the
// wrapper too. A null picture marks the birth date, whose picture comes from the look.
const QueryFieldText kOwnerAnimalQueryFields[] = {
    {.title = "DATUM", .field = "UPPER(GRL:DATUM)", .picture = nullptr},
    {.title = "RASA", .field = "UPPER(GRL:RASA)", .picture = "@s25"},
    {.title = "HB", .field = "UPPER(GRL:HB)", .picture = "@s10"},
    {.title = "RB", .field = "UPPER(GRL:RB)", .picture = "@s10"},
    {.title = "IME_GRLA", .field = "UPPER(GRL:IME_GRLA)", .picture = "@s20"},
    {.title = "KLASA", .field = "UPPER(GRL:KLASA)", .picture = "@s3"},
    {.title = "STATUS", .field = "UPPER(GRL:STATUS)", .picture = "@s1"},
    {.title = "OTAC", .field = "UPPER(GRL:OTAC)", .picture = "@s15"},
    {.title = "PARITET", .field = "UPPER(GRL:RBR)", .picture = "@n2"},
    {.title = "JUNICA (1/0)", .field = "UPPER(GRL:Junica)", .picture = "@n3"},
    {.title = "DATUM SMOTRE", .field = "UPPER(GRL:DatumOcene)", .picture = "@d5b"},
    {.title = "RB na smotri", .field = "UPPER(GRL:RBnaSmotri)", .picture = "@n6"},
    {.title = "Promena vlasnika (1/0)", .field = "UPPER(GRL:Flag_promena)", .picture = "@n3"},
    {.title = "IZBACI SA IZVODA (1/0)", .field = "UPPER(GRL:FLAG2)", .picture = "@n3"},
    {.title = "Datum izlucenja", .field = "UPPER(GRL:Datim_Izlucenja)", .picture = "@d5"},
    {.title = "DEO GME", .field = "UPPER(GRL:DEOGME)", .picture = "@s1"},
    {.title = "IDM", .field = "UPPER(GRL:IDM)", .picture = "@s13"},
    {.title = "IDM2", .field = "UPPER(GRL:IDM2)", .picture = "@s13"},
    {.title = "HID", .field = "UPPER(GRL:HID)", .picture = "@s12"},
};

// `picture` must point to a string, since its first character is read; an empty one gives a field
// without a picture.
ui::QueryField ownerAnimalQueryField(const QueryFieldText &f, const char *picture)
{
    return {QString::fromUtf8(f.title), QString::fromLatin1(f.field),
            *picture ? QString::fromLatin1(picture) : QString()};
}

} // namespace

void declareOwnerAnimalTotals(ui::ListDeclaration &d, const OwnerAnimalsLook &look)
{
    using T = ui::ListTotal;
    d.total(QStringLiteral("UKUPNO"), T::Count).caption = QStringLiteral("Ukupno grla:");
    // `totals.last()` is the total just added, so each caption has to be set before the next total
    // is appended.
    d.total(QStringLiteral("AKTIVNIH"), T::Count).where = QStringLiteral("GRL:STATUS <> 'I'");
    d.totals.last().caption = QStringLiteral("Ukupno akt.");
    d.total(QStringLiteral("IZLUCENIH"), T::Count).where = QStringLiteral("GRL:STATUS = 'I'");
    d.totals.last().caption = QStringLiteral("Izl.");
    d.total(QStringLiteral("UKKRAVA"), T::Count).where = QStringLiteral("GRL:STATUS <> 'I' AND GRL:JUNICA = 0");
    d.totals.last().caption = QStringLiteral("Krava:");
    d.total(QStringLiteral("UKJUNICA"), T::Count).where =
        QStringLiteral("GRL:STATUS <> 'I' AND ") + QString::fromLatin1(look.heiferWhere);
    d.totals.last().caption = QStringLiteral("Junica:");
    if (look.totalsBar)
        d.showTotals(QStringLiteral("@n6"), QString(), false);
}

void declareOwnerAnimalQuery(ui::ListDeclaration &d, const OwnerAnimalsLook &look)
{
    QList<ui::QueryField> fields;
    for (const QueryFieldText &f : kOwnerAnimalQueryFields) {
        // Skipping here also drops any own group anchored to the holding.
        if (!look.queryHolding && qstrcmp(f.title, "HID") == 0)
            continue;
        const bool date = !f.picture || qstrncmp(f.picture, "@d", 2) == 0;
        // The birth date takes the look's picture in every case, so `birthDatePicture` must be
        // set. With `queryPictures` off, "DATUM SMOTRE" takes it too instead of "@d5b", and "RASA"
        // gets an empty picture instead of "@s25".
        const char *picture = date && (!f.picture || !look.queryPictures) ? look.birthDatePicture
                              : look.queryPictures                        ? f.picture
                                                                          : "";
        fields.append(ownerAnimalQueryField(f, picture));
        for (const QueryFieldsAfter &group : look.ownQueryFields)
            if (qstrcmp(group.after, f.field) == 0)
                for (const QueryFieldText &o : group.fields)
                    fields.append(ownerAnimalQueryField(o, o.picture));
    }
    d.query(QStringLiteral("BrowseGRLAByGRL:Po_Vlasniku"), fields);
    d.queryButton = QStringLiteral("&UPIT");
}

} // namespace cattle
