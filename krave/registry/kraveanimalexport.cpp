#include "kraveanimalexport.h"

#include "platform/core/clippedtext.h"
#include "platform/report/safefilename.h"
#include "animallistquery.h"

#include "families/cattle/registry/animalexport.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/view.h"

namespace krave {

namespace {

// A value through its picture; a value the picture shows as blanks only (no
// date, a zero left blank) is written empty.
QString pictured(const char *picture, const QVariant &value)
{
    const QString text = core::Picture::cached(QString::fromLatin1(picture)).format(value);
    return text.trimmed().isEmpty() ? QString() : text;
}

QString text(const QString &value)
{
    return core::clipped(value);
}

// A value holding the separator or a quote is enclosed in quotes, its inner
// quotes doubled, so that a spreadsheet keeps the columns in their places.
QString quotedValue(const QString &v)
{
    if (!v.contains(QLatin1Char(';')) && !v.contains(QLatin1Char('"')))
        return v;
    QString q = v;
    q.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString line(const GRLA &g, const VLASNICI &v, const MESTA &m)
{
    const QStringList values = {
        text(g.IDG),
        v.SH_VLASNIKA.isEmpty() ? QString() : pictured("@n_6", v.SHKVIRN),   // no such owner: empty
        text(g.SH_VLASNIKA),
        text(v.IME),
        text(g.TETOVIR_GR),
        text(g.HB),
        text(g.RB),
        text(g.IME_GRLA),
        pictured("@d6.", g.DATUM),
        text(g.RASA),
        text(g.KLASA),
        text(g.STATUS),
        text(g.OTAC),
        text(g.TM),
        text(g.IDM),
        text(g.IDM2),
        text(g.KNJIGA),
        pictured("@n04b", g.GODREG),
        pictured("@n_6", g.REGBR),
        text(g.REGISTAR2),
        pictured("@d6.", g.DATUM_T),
        text(g.SH_MESTA),
        text(m.NAZIV),
        pictured("@n1", g.JUNICA),
        text(g.NACINIZLUCENJA),
        pictured("@d6.", g.DATIM_IZLUCENJA),
        pictured("@d6.", g.DATUMSMOTRE),
        pictured("@n_5", g.RBNASMOTRI),
    };
    QStringList quoted;
    quoted.reserve(values.size());
    for (const QString &v : values)
        quoted << quotedValue(v);
    return quoted.join(QLatin1Char(';'));
}

} // namespace

QString AnimalExport::headerLine()
{
    return QStringLiteral("ID_GRLA;ID_KVIRN;SH_VLASNIKA;VLASNIK;TETOVIR;HB;RB;IME_GRLA;DATUM;RASA;KLASA;STATUS;OTAC;TM;"
                          "IDM;IDM2;KNJIGA;GODREG;REGBR;REG_BR2;DATUM_T;SH_MESTA;MESTO;JUNICA;NacinIzlucenja;"
                          "DATUM_IZL;DATUM_SMOTRE;RB_NA_SMOTRI");
}

QString AnimalExport::defaultFileName(const QString &organisationName)
{
    // Made of characters every file system takes ("|" or "/" in the name become "_").
    return report::safeFileName(text(organisationName) + QStringLiteral("_Grla.txt"));
}

data::Result AnimalExport::write(data::Session &session, const QString &path, const data::Condition &filter,
                                 const Progress &progress, bool *cancelled)
{
    data::View view(session, GRLA::def());
    joinAnimalViewTables(view);
    view.orderByKey(GRLA::Key::Po_Vlasniku);
    view.setFilter(filter);

    // Rows are loaded into the session's buffers; the caller's current animal,
    // owner and place are put back afterwards.
    GRLA &animal = session.record<GRLA>();
    VLASNICI &owner = session.record<VLASNICI>();
    MESTA &place = session.record<MESTA>();
    const GRLA savedAnimal = animal;
    const VLASNICI savedOwner = owner;
    const MESTA savedPlace = place;
    struct Restore
    {
        GRLA &a; VLASNICI &o; MESTA &p;
        const GRLA &sa; const VLASNICI &so; const MESTA &sp;
        ~Restore() { a = sa; o = so; p = sp; }
    } restore{animal, owner, place, savedAnimal, savedOwner, savedPlace};
    // Lines built here, values quoted one by one: the line is written as it is.
    return cattle::AnimalExport::write(
        view, path, headerLine(),
        [&](const data::View &v, const data::ViewRow &row) {
            v.load(row);
            return line(animal, owner, place);
        },
        progress, cancelled);
}

} // namespace krave
