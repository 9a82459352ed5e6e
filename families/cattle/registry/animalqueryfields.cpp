/*
 * Builds the field list of the animal register's query form from one fixed table shared by the
 * cattle programs. The table is walked once, in its own order, and after each shared field come
 * the fields of the groups that name it. Both kinds pass through the same conversion, so a
 * program's own field gets the same treatment as a shared one.
 */
#include "families/cattle/registry/animalqueryfields.h"

#include <QtCore/QString>

namespace cattle {

namespace {

const QueryFieldText kSharedFields[] = {
    {"ID Grla", "GRL:IDG", "@s12"},
    {"TETOVIR Grla", "GRL:TETOVIR_GR", "@s12"},
    {"Ime vlasnika", "VLA:IME", "@s25"},
    {"HB", "GRL:HB", "@s10"},
    {"RB", "GRL:RB", "@s10"},
    {"IME Grla", "GRL:IME_GRLA", "@s20"},
    {"DATUM", "GRL:DATUM", "@D5"},
    {"RASA", "GRL:RASA", "@s25"},
    {"KLASA", "GRL:KLASA", "@s3"},
    {"STATUS", "GRL:STATUS", "@s1"},
    {"OTAC", "GRL:OTAC", "@s15"},
    {"ID Majke", "GRL:IDM", "@s12"},
    {"Knjiga", "GRL:KNJIGA", "@s3"},
    {"GODINA REGISTRA", "GRL:GODREG", "@n04"},
    {"REG. BR.", "GRL:REGBR", "@n_5b"},
    {"DATUM ZADNJEG TELENJA", "GRL:DATUM_T", "@d5"},
    {"HB Majke", "GRL:HBMAJKE", "@s10"},
    {"SIFRA SLUZBE", "SLU:SH_SLUZBE", "@n02"},
    {"PARITET", "GRL:RBR", "@n2"},
    {"Sifra trezora", "TRE:SHTREZORA", "@n03"},
    {"Naziv trezora", "TRE:NAZIV", "@s30"},
    {"Sifra asistenta", "ASI:SHASIST", "@n03"},
    {"Ime asistenta", "ASI:NAZIV", "@s30"},
    {"Junica (1/0)", "GRL:JUNICA", "@n3"},
    {"Datum izlucenja", "GRL:DATIM_IZLUCENJA", "@d5"},
    {"SIFRA MESTA", "GRL:SH_MESTA", "@s5"},
    {"Neaktivan vlasnik", "VLA:NEAKTIVAN", "@n3"},
    {"NOS (1/0)", "GRL:NOS", "@n3"},
    {"Red. br. na smotri", "GRL:RBNASMOTRI", "@n6"},
    {"Datum smotre", "GRL:DATUMOCENE", "@d5b"},
    {"PROMENA VLASNIKA (1/0)", "GRL:FLAG_PROMENA", "@n3"},
    {"IZBACI SA IZVODA (1/0)", "GRL:FLAG2", "@n3"},
    {"DEO GME", "GRL:DEOGME", "@s1"},
    {"HID", "GRL:HID", "@s12"},
};

// A field is compared in capitals, whatever the case typed; the query form
// compares a number or a date as what it is.
ui::QueryField queryField(const QueryFieldText &f)
{
    // The wrapper is added once: "GRL:IDG" becomes "UPPER(GRL:IDG)", while a field that already
    // begins with "UPPER(" is kept, so own fields may be given in either form.
    const QString field = QString::fromLatin1(f.field);
    return {QString::fromUtf8(f.title), field.startsWith(QLatin1String("UPPER(")) ? field : u"UPPER("_s + field + u')',
            QString::fromLatin1(f.picture)};
}

} // namespace

QList<ui::QueryField> animalQueryFields(const QList<QueryFieldsAfter> &own)
{
    QList<ui::QueryField> out;
    for (const QueryFieldText &f : kSharedFields) {
        out.append(queryField(f));
        // The anchor is matched against the table's bare text, case included: "GRL:IDM" finds its
        // place, "UPPER(GRL:IDM)" does not. Groups with the same anchor follow one another in the
        // order of `own`.
        for (const QueryFieldsAfter &group : own)
            if (qstrcmp(group.after, f.field) == 0)
                for (const QueryFieldText &o : group.fields)
                    out.append(queryField(o));
    }
    return out;
}

} // namespace cattle
