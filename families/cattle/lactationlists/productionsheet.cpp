/*
 * Lays out a one-animal report in code and hands it back ready to run: bands first, then the view
 * over the calvings, then the values and callbacks that fill the items. Items and data meet only
 * through names. Dictionary fields go by "prefix:field", while the plain names get their contents
 * from the start values or from the record callback. Starting the print reads the owner in a
 * statement of its own, and each calving then passes through the record callback for its derived
 * columns. The returned report keeps a reference to the session, so the session must outlive it.
 */
#include "families/cattle/lactationlists/productionsheet.h"

#include "common/roles/rolemap.h"
#include "families/cattle/reproduction/cardforms.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/item.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

using namespace Qt::StringLiterals;

namespace cattle {
using namespace ::common;

using namespace report;

namespace {

// Cuts blanks at the end only, so "AB  " gives "AB" while blanks in front stay.
QString sheetClipped(const QString &text)
{
    QString t = text;
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

// One caption of the header with the field printed beside it. The two character pointers are
// borrowed, so the text behind them must live until sheetLabels returns.
struct SheetLabel
{
    double x, y;
    const char *label;
    QString field;
    const char *picture;
};

// The value stands 14 to the right of its caption on the same line: a caption at x 60 has its
// field at 74. Captions are read as UTF-8 because some hold letters such as "đ".
void sheetLabels(Band &band, std::initializer_list<SheetLabel> labels)
{
    for (const SheetLabel &l : labels) {
        band.add(Item::text(l.x, l.y, QString::fromUtf8(l.label)).points(7));
        band.add(Item::field(l.x + 14, l.y, l.field, QString::fromLatin1(l.picture)));
    }
}

// The report's name of a field of `table` ("prefix:field").
QString reportName(const data::Dictionary &dictionary, const QString &table, const QByteArray &field)
{
    // A label the dictionary does not know gives an empty prefix, so the name comes out as
    // ":field".
    const data::TableDef *t = dictionary.table(table.toLatin1().constData());
    return (t ? QString::fromLatin1(t->prefix) : QString()) + u':' + QString::fromLatin1(field);
}

} // namespace

QString sheetFinding(const QString &finding, bool negativeUnlessPositive)
{
    const QString f = finding.trimmed();
    // Tested first, so a plus prints "poz" in both modes.
    if (f == "+"_L1)
        return u"poz"_s;
    // The "or" is taken before the choice. With the flag set, a blank finding prints "neg" too;
    // without it only "-" does, and a blank one prints nothing.
    return negativeUnlessPositive || f == "-"_L1 ? u"neg"_s : QString();
}

QString sheetOrganisationLine(const QStringList &settings)
{
    QStringList parts;
    for (const QString &s : settings)
        parts << sheetClipped(s);
    // The cut comes after the joining, so separators count towards the 60 characters. An empty
    // setting keeps its place: "A", "" and "B" give "A, , B".
    return parts.join(u", "_s).left(60);
}

std::unique_ptr<ViewReport> productionSheet(data::Session &s, const ProductionSheetProfile &profile,
                                            const ProductionSheetAnimal &animal)
{
    ui::AppState &state = ui::AppState::instance();
    const ProductionSheetProfile &p = profile;
    // The same helper names the header's items and the values set when the print starts, which
    // keeps the two in step.
    const auto owner = [&](const QByteArray &f) { return reportName(s.dictionary(), p.owners, f); };
    const auto calving = [&](const QByteArray &f) { return reportName(s.dictionary(), p.calvings, f); };
    ReportDefinition def(u"Ispis1Kartona"_s);
    def.page.margins = QMarginsF(8, 8, 8, 8);
    Band &h = def.addBand(Band::pageHeader(74));
    for (const Item &logo : cards::workingFolderLogo(0, 0, 30, 22))
        h.add(logo);
    h.add(Item::text(60, 0, u"PROIZVODNI LIST GRLA"_s).points(13).bold());
    const QString placeName = reportName(s.dictionary(), p.places, p.placeName);
    sheetLabels(h, {{60, 10, "Vlasnik:", owner(p.ownerName), "@s30"}, {60, 15, "Adresa:", owner(p.ownerAddress), "@s30"},
                    {60, 20, "Mesto:", placeName, "@s25"}, {140, 10, "JMBG:", owner(p.ownerPersonalNumber), "@s13"},
                    {140, 15, "BPG:", owner(p.ownerHolding), "@s12"}, {140, 20, "BNR:", owner(p.ownerAccount), "@s20"},
                    {140, 25, "Telefon:", owner(p.ownerPhone), "@s10"}});
    h.add(Item::text(0, 32, u"PODATCI O GRLU"_s).bold());
    if (profile.idLabelled)
        h.add(Item::text(40, 32, u"ID:"_s).points(7));
    // Without the "ID:" caption the number moves left from 48 to 40, into the place the caption
    // would have taken.
    h.add(Item::field(profile.idLabelled ? 48 : 40, 32, u"ZIVOTINJA.ID"_s, u"@s14"_s).bold());
    // Kept in a variable because the label list below holds only a pointer into these bytes.
    const QByteArray breedPicture = profile.breedPicture.toLatin1();
    sheetLabels(h, {{0, 38, "Ime:", u"ZIVOTINJA.IME"_s, "@s20"}, {60, 38, "TETOVIR:", u"ZIVOTINJA.TETOVIR"_s, "@s13"},
                    {120, 38, "Rasa:", u"ZIVOTINJA.RASA"_s, breedPicture.constData()},
                    {profile.classX, 38, "Klasa:", u"ZIVOTINJA.KLASA"_s, "@s4"},
                    {0, 44, "Rođeno:", u"ZIVOTINJA.ROĐENA"_s, "@d6."}, {60, 44, "Otac:", u"ZIVOTINJA.OTAC"_s, "@s16"},
                    {120, 44, "Majka:", u"ZIVOTINJA.MAJKA"_s, "@s13"}});
    h.add(Item::text(0, 50, u"Napomena:"_s).points(7));
    h.add(Item::field(120, 50, u"NAZIVFIRME"_s, u"@s40"_s).points(7));
    if (profile.organisationPlaceShown)
        h.add(Item::field(120, 54, u"MESTO"_s, u"@s40"_s).points(7));
    // An empty upper title marks a column that belongs to the group opened on its left, as "Bik"
    // does under the insemination heading.
    const struct { double x; const char *top, *bottom; } titles[] = {
        {0, "Redni", "broj"}, {14, "O S E M E NJ A V A NJ E", "Datum"}, {34, "", "Bik"}, {64, "Kontrola", "Datum"},
        {82, "", "poz/neg"}, {96, "T E L E NJ E", "Datum"}, {114, "", "Tok"}, {124, "", "Pol teleta"},
        {142, "", "Tetovir broj"}, {162, "", "ID broj"}};
    for (const auto &t : titles) {
        h.add(Item::text(t.x, 58, QString::fromUtf8(t.top)).points(7));
        h.add(Item::text(t.x, 64, QString::fromUtf8(t.bottom)).points(7));
    }
    h.add(Item::line(0, 70, 194, 70, 0.2));

    // Eleven rules bound the ten columns, the first and last being the sheet's edges. The detail
    // lines and the empty grid share this list, so the grid carries the columns on without a step.
    // Titles and fields have positions of their own and must be moved along with it.
    const double columns[] = {0, 13, 33, 63, 81, 95, 113, 123, 141, 161, 194};
    Band &d = def.addBand(Band::detail(6));
    d.add(Item::field(2, 1, calving(p.serviceNumber), u"@n02"_s));
    d.add(Item::field(14, 1, calving(p.serviceDate), u"@d5b"_s));
    d.add(Item::field(34, 1, calving(p.serviceBull), profile.bullPicture));
    d.add(Item::field(64, 1, u"DATUM_KONTROLE"_s, u"@d5b"_s));
    d.add(Item::field(84, 1, u"POZNEG"_s, u"@s3"_s));
    d.add(Item::field(96, 1, calving(p.calvingDate), u"@d5b"_s));
    d.add(Item::field(116, 1, calving(p.course), u"@s1"_s));
    d.add(Item::field(128, 1, calving(p.calfSex), u"@s1"_s));
    d.add(Item::field(142, 1, u"TETBROJ"_s, u"@s5"_s));
    // The calf's identifier whole: the register keeps up to 14 characters.
    d.add(Item::field(162, 1, calving(p.calfIdentifier), u"@s14"_s));
    d.add(Item::line(0, 6, 194, 6, 0.1));
    for (const double x : columns)
        d.add(Item::line(x, 0, x, 6, 0.1));

    // The empty grid for further entries by hand.
    const double gridHeight = 6.0 * profile.ruledLines;
    // Rows are 6 high like the detail band: 22 ruled lines make a grid of 132.
    Band &grid = def.addBand(Band::reportFooter(gridHeight));
    // Starts at 1 because each calving's row already draws its own bottom line, which serves as
    // the grid's top edge.
    for (int i = 1; i <= profile.ruledLines; ++i)
        grid.add(Item::line(0, 6.0 * i, 194, 6.0 * i, 0.1));
    for (const double x : columns)
        grid.add(Item::line(x, 0, x, gridHeight, 0.1));

    Band &f = def.addBand(Band::pageFooter(8));
    f.add(Item::field(0, 2, u"ZADNJI"_s, u"@s60"_s).points(7));
    if (profile.pageNumbered) {
        f.add(Item::text(170, 2, u"Strana"_s).points(7));
        f.add(Item::pageNumber(182, 2));
    }

    // The profile's label must name a table of the dictionary, since its definition is used
    // directly from here on.
    const data::TableDef &calvings = *s.dictionary().table(profile.calvings.toLatin1().constData());
    auto print = std::make_unique<ViewReport>(s, calvings, def);
    // The key runs by animal and then calving date. With the filter holding the animal fixed, the
    // lines come in order of calving.
    print->view().orderByKey(calvings.keyIndex(profile.calvingsKey.toLatin1().constData()));
    using C = data::Condition;
    // Rows whose calving date is 0, such as an insemination with no calving entered, are left out.
    // The record callback relies on this when it counts back from the calving date.
    print->setBaseFilter(C::compare(0, calvings.fieldIndex(p.animal.constData()), C::Op::Equal, animal.id.trimmed())
                         && C::compare(0, calvings.fieldIndex(p.calvingDate.constData()), C::Op::NotEqual, 0));
    // The order of the settings matters: the first is printed as the name and the second as the
    // place, while the whole list makes the foot line. A list that is too short gives empty texts.
    QStringList organisation;
    for (const QString &name : profile.organisationSettings)
        organisation << state.setting(name);
    // These names must match the header's and footer's items letter for letter, "ZIVOTINJA.ROĐENA"
    // included.
    ViewReport::StartValues values{
        {u"ZIVOTINJA.ID"_s, animal.id}, {u"ZIVOTINJA.IME"_s, animal.name}, {u"ZIVOTINJA.TETOVIR"_s, animal.tattoo},
        {u"ZIVOTINJA.RASA"_s, animal.breed}, {u"ZIVOTINJA.KLASA"_s, animal.animalClass},
        {u"ZIVOTINJA.ROĐENA"_s, animal.born}, {u"ZIVOTINJA.OTAC"_s, animal.sire},
        {u"ZIVOTINJA.MAJKA"_s, animal.damTattoo},
        {u"NAZIVFIRME"_s, organisation.value(0).trimmed()},
        {u"MESTO"_s, organisation.value(1).trimmed()},
        {u"ZADNJI"_s, sheetOrganisationLine(organisation)}};
    print->setStartValues(values);
    // The owner's data are read as the sheet starts; a read that fails ends
    // it with nothing printed, never a sheet whose owner looks as if he had
    // no data. An owner code with no owner row leaves them blank.
    const QString ownerCode = animal.owner.trimmed();
    // Runs parallel to the selected columns below: the value at position i is stored under the
    // name at position i. A field added to one list must be added to the other at the same place.
    const QStringList names = {owner(p.ownerName),           owner(p.ownerAddress), placeName,
                               owner(p.ownerPersonalNumber), owner(p.ownerHolding), owner(p.ownerAccount),
                               owner(p.ownerPhone)};
    const auto v = [](const QByteArray &name) { return columnOrNull(name, "v"_L1); };
    const QStringList shown = {v(p.ownerName),    v(p.ownerAddress), columnOrNull(p.placeName, "m"_L1),
                               v(p.ownerPersonalNumber), v(p.ownerHolding), v(p.ownerAccount), v(p.ownerPhone)};
    // Each arg call fills only the literal it is attached to, so the numbering starts again at %1
    // in the second half. The left join keeps the owner's row when his place code matches no
    // place.
    const QString read = u"SELECT %1 FROM {%2} v "_s.arg(shown.join(u", "_s), p.owners)
                         + u"LEFT JOIN {%1} m ON m.%2 = v.%3 WHERE v.%4 = :o"_s
                               .arg(p.places, QString::fromLatin1(p.placeCode), QString::fromLatin1(p.ownerPlace),
                                    QString::fromLatin1(p.ownerCode));
    const QStringList tables = {p.owners, p.places};
    // Runs when the print starts, after this function has returned, so everything but the session
    // is captured by value. An empty answer lets the print go on; a text stops it and is the
    // message.
    print->onStartChecked([&s, tables, read, names, ownerCode](ReportEngine &e) -> QString {
        QList<data::TableAccess *> opened;
        for (const QString &label : tables)
            if (const data::TableDef *t = s.dictionary().table(label.toLatin1().constData()))
                if (s.access(*t).open())   // a table that cannot be opened fails the read below
                    opened << &s.access(*t);
        data::Result r;
        {
            // The inner block ends the statement before the tables it reads are closed.
            data::Statement o(s, read);
            o.bind(u"o"_s, ownerCode);
            r = o.exec();
            // Only the first row is used, as one owner is expected for a code.
            if (r && o.next()) {
                for (int i = 0; i < names.size(); ++i)
                    e.setValue(names[i], o.value(i));
            } else if (r) {
                // No row can mean either an unknown owner or a read that broke off; this result
                // tells the two apart.
                r = o.readResult();
            }
        }
        // Comes before both returns, so tables are closed after a failure too, and only those this
        // callback opened.
        for (data::TableAccess *access : opened)
            access->close();
        if (r)
            return {};
        return u"Podaci vlasnika grla (šifra %1) nisu pročitani, pa proizvodni list nije prikazan, odštampan ni "
               "upisan u datoteku. Pokušajte ponovo; ako se greška ponovi, javite je podršci.\n"_s.arg(ownerCode)
               + r.error().engineWords();
    });
    const bool negative = profile.negativeUnlessPositive;
    // Names are worked out once and copied into the callback, which runs for every calving.
    const QString findingName = calving(p.checkFinding), checkName = calving(p.checkDate),
                  calvedName = calving(p.calvingDate), calfTattooName = calving(p.calfTattoo);
    print->onRecord([=](ReportEngine &e, const Row &row) {
        // Zero stands for no check date. A calving on day 81000 then prints day 80770, while a
        // check on day 80800 prints as it is.
        const qint32 checked = row.value(checkName).toInt();
        e.setValue(u"POZNEG"_s, sheetFinding(row.value(findingName).toString(), negative));
        // The calf's tattoo is shown only beside a calving date; otherwise the column is set to an
        // empty text, so nothing of the previous line can remain.
        e.setValue(u"TETBROJ"_s, row.value(calvedName).toInt() ? row.value(calfTattooName) : QVariant(QString()));
        // A calving without a check date shows the calving date less 230 days.
        e.setValue(u"DATUM_KONTROLE"_s, checked ? checked : row.value(calvedName).toInt() - 230);
    });
    return print;
}

} // namespace cattle
