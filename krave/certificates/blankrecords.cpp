/*
 * Builds the commission's blank inspection record for cattle in two independent halves: the rows
 * read from the database, and the page definition that prints them. blankRecordRows filters the
 * animals of one owner or one place and joins each to its owner, place, service, dam and
 * lactations. blankRecordDefinition draws the header, row and footer bands, and finds the values
 * by the field names that the rows were given. The names are therefore the contract between the
 * halves, and one changed on one side must be changed on the other. Rows must also arrive sorted
 * by owner, because the definition groups and breaks pages on that field.
 */
#include "blankrecords.h"

#include "families/cattle/certificates/sheetrows.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/data/statement.h"
#include "platform/report/valueformat.h"
#include "platform/report/valuescope.h"

#include <QtCore/QHash>
#include <QtCore/QRegularExpression>

#include <optional>

namespace krave {

namespace {

using cattle::readRecords;

// Reads at most one record by a key that the SQL must name :k. An empty result means that no row
// came back, whether none exists or the read failed; only the Result behind failed can tell the
// two apart.
template<class Record>
std::optional<Record> blankRow(data::Session &session, const QString &sql, const QVariant &key, data::Result *failed)
{
    const QList<Record> rows = readRecords<Record>(session, sql, {{QStringLiteral("k"), key}}, failed);
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

// Matches by substring, ignoring case, so a code holding both SIM and HF passes for Simmental and
// for HolsteinFriesian. Other takes just the codes with neither, which keeps this in step with
// blankRecordBreeds.
bool passesBreed(BlankRecordKind::Breed breed, const QString &code)
{
    const QString upper = code.toUpper();
    switch (breed) {
    case BlankRecordKind::Breed::Simmental: return upper.contains(QLatin1String("SIM"));
    case BlankRecordKind::Breed::HolsteinFriesian: return upper.contains(QLatin1String("HF"));
    case BlankRecordKind::Breed::Other:
        return !upper.contains(QLatin1String("SIM")) && !upper.contains(QLatin1String("HF"));
    }
    // Reached only by a value outside the enumeration; such a breed matches no animal.
    return false;
}

// A stored score as the commission wrote it: 85, 7.5 (no trailing zeros, never
// rounded to a whole number), in the box's three characters.
QString scoreText(double value)
{
    // Two decimals are written first, so the pattern always meets a decimal point and cannot eat
    // the zeros of a whole number: 80 becomes "80.00", loses ".00" and stays "80". Zero comes out
    // as "0", not as empty text, and callers have to deal with that themselves.
    return QString::number(value, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$"))).left(3);
}

report::Item blankText(double x, double y, const QString &text, double points = 8, bool bold = false)
{
    report::Item item = report::Item::text(x, y, text);
    item.points(points).bold(bold);
    return item;
}

report::Item blankField(double x, double y, const char *field, const char *picture = nullptr, double points = 8)
{
    // Field names and pictures pass through Latin-1, so they must stay within it. A null picture
    // becomes an empty string, since fromLatin1 is reached only when there is one.
    report::Item item = report::Item::field(x, y, QString::fromLatin1(field),
                                            picture ? QString::fromLatin1(picture) : QString());
    item.points(points);
    return item;
}

} // namespace

// Joins the breed's stem and the animals' suffix: heifers of HolsteinFriesian give "BlankoHF_J",
// cows "BlankoHF_K", and all animals the bare "BlankoHF".
QString BlankRecordKind::procedureName() const
{
    QString name = breed == Breed::Simmental ? QStringLiteral("BlankoSIM")
                   : breed == Breed::HolsteinFriesian ? QStringLiteral("BlankoHF")
                                                     : QStringLiteral("BlankoOst");
    if (animals == Animals::Heifers)
        name += QStringLiteral("_J");
    else if (animals == Animals::Cows)
        name += QStringLiteral("_K");
    return name;
}

// The underscore is added only when procedureName has not already brought one with its suffix:
// "BlankoSIM" becomes "BlankoSIM_V", while "BlankoSIM_J" becomes "BlankoSIM_JV".
QString ownerBlankRecordName(const BlankRecordKind &kind)
{
    return kind.procedureName() + (kind.animals == BlankRecordKind::Animals::All ? QStringLiteral("_V") : QStringLiteral("V"));
}

// Lists the kinds of record a breed text calls for, by the same substring tests as passesBreed.
// The list is never empty: "SIM/HF" gives Simmental and then HolsteinFriesian, and a text with
// neither, even an empty one, gives Other.
QList<BlankRecordKind::Breed> blankRecordBreeds(const QString &breed)
{
    const QString upper = breed.toUpper();
    QList<BlankRecordKind::Breed> out;
    if (upper.contains(QLatin1String("SIM")))
        out.append(BlankRecordKind::Breed::Simmental);
    if (upper.contains(QLatin1String("HF")))
        out.append(BlankRecordKind::Breed::HolsteinFriesian);
    if (out.isEmpty())
        out.append(BlankRecordKind::Breed::Other);
    return out;
}

QList<report::Row> blankRecordRows(data::Session &session, const BlankRecordKind &kind, const BlankRecordValues &values,
                                   data::Result *failed)
{
    // The first read that fails is kept: an owner not read is no owner (his
    // inactive animals would print), a lactation not read no lactation.
    data::Result read;
    QList<report::Row> rows;
    // These three maps live for one call and save a query for each repeated key. A key that was
    // not found is stored too, as an empty optional, so it is not asked for again.
    QHash<QString, std::optional<VLASNICI>> owners;
    QHash<QString, std::optional<MESTA>> places;
    QHash<int, std::optional<Sluzbe>> services;
    int number = 0;
    // An owner, when given, takes precedence over the place. The same flag later decides how the
    // dam's numbers are chosen.
    const bool ofOwner = !values.owner.isEmpty();
    // Sorting by SH_VLASNIKA first keeps each owner's animals together. The report's owner group
    // needs this: scattered rows would split one owner over several groups, each with its own page
    // and count.
    const QList<GRLA> animals = readRecords<GRLA>(
        session,
        ofOwner ? QStringLiteral("SELECT * FROM {GRLA} WHERE SH_VLASNIKA = :m ORDER BY SH_VLASNIKA, CS4, IDG")
                : QStringLiteral("SELECT * FROM {GRLA} WHERE SH_MESTA = :m ORDER BY SH_VLASNIKA, CS4, IDG"),
        {{QStringLiteral("m"), ofOwner ? values.owner : values.place}}, &read);
    for (const GRLA &g : animals) {
        // These tests come before the lookups, so a rejected animal costs no further query.
        if (g.SH_VLASNIKA.trimmed() == QLatin1String("999") || g.STATUS.trimmed() == QLatin1String("I")
            || !passesBreed(kind.breed, g.RASA))
            continue;
        // Heifers need JUNICA to be exactly 1 and cows exactly 0. An animal with some other value
        // appears only when all animals are asked for, and is then marked "junica" below.
        if ((kind.animals == BlankRecordKind::Animals::Heifers && g.JUNICA != 1)
            || (kind.animals == BlankRecordKind::Animals::Cows && g.JUNICA != 0))
            continue;
        if (!owners.contains(g.SH_VLASNIKA))
            owners.insert(g.SH_VLASNIKA, blankRow<VLASNICI>(session, QStringLiteral("SELECT * FROM {VLASNICI} WHERE SH_VLASNIKA = :k"), g.SH_VLASNIKA, &read));
        // value() returns a temporary copy, and binding it to a const reference keeps it alive to
        // the end of this pass.
        const std::optional<VLASNICI> &owner = owners.value(g.SH_VLASNIKA);
        // Only an owner who was found and is inactive removes the animal. One with no owner record
        // still prints, with the owner, place and service fields left unset.
        if (owner && owner->NEAKTIVAN != 0)
            continue;
        std::optional<MESTA> place;
        std::optional<Sluzbe> service;
        // The lookups form a chain: the owner gives the place, and the place gives the service. A
        // missing link leaves everything after it empty.
        if (owner) {
            if (!places.contains(owner->SH_MESTA))
                places.insert(owner->SH_MESTA, blankRow<MESTA>(session, QStringLiteral("SELECT * FROM {MESTA} WHERE SH_MESTA = :k"), owner->SH_MESTA, &read));
            place = places.value(owner->SH_MESTA);
            if (place) {
                if (!services.contains(place->SH_SLUZBE))
                    services.insert(place->SH_SLUZBE, blankRow<Sluzbe>(session, QStringLiteral("SELECT * FROM {Sluzbe} WHERE SH_SLUZBE = :k"), int(place->SH_SLUZBE), &read));
                service = services.value(place->SH_SLUZBE);
            }
        }
        // The dam is searched by IDM alone, even where IDM2 is the number printed. A blank IDM
        // skips the query.
        const std::optional<GRLA> dam = g.IDM.trimmed().isEmpty()
                                            ? std::nullopt
                                            : blankRow<GRLA>(session, QStringLiteral("SELECT * FROM {GRLA} WHERE IDG = :k"), g.IDM, &read);

        report::Row row;
        // Counted after all the filters, so the numbers have no gaps. The count runs on through
        // the whole result and does not restart with a new owner.
        row.set(QStringLiteral("RBR"), ++number);
        for (const auto &[name, value] : std::initializer_list<std::pair<const char *, QVariant>>{
                 {"GRL:SH_VLASNIKA", g.SH_VLASNIKA}, {"GRL:IME_GRLA", g.IME_GRLA}, {"GRL:TETOVIR_GR", g.TETOVIR_GR},
                 {"GRL:RASA", g.RASA.left(24)}, {"GRL:IDG", g.IDG}, {"GRL:DATUM", g.DATUM}, {"GRL:REGISTAR2", g.REGISTAR2},
                 {"GRL:OTAC", g.OTAC}, {"GRL:TM", g.TM}, {"GRL:DATUM_T", g.DATUM_T},
                 {"GRL:KNJIGA", g.KNJIGA}, {"GRL:GODREG", g.GODREG}, {"GRL:REGBR", g.REGBR}})
            row.set(QString::fromLatin1(name), value);
        // A text that is not a number, or is zero, prints as nothing; "17" prints as "0017".
        const int cs4 = g.CS4.trimmed().toInt();
        row.set(QStringLiteral("CS4"), cs4 ? QStringLiteral("%1").arg(cs4, 4, 10, QLatin1Char('0')) : QString());
        // Joins the three register parts for the layout that prints them in one field; the owner's
        // layout uses the separate GRL fields set above. Book "A", year 5 and number 42 give "A
        // 0005    42", the number being right-aligned in five places. Zero parts are left out, and
        // the outer trim removes the separators they leave at the ends.
        row.set(QStringLiteral("REGISTAR"), (g.KNJIGA.trimmed() + u' '
                                             + (g.GODREG ? QStringLiteral("%1").arg(g.GODREG, 4, 10, QLatin1Char('0')) : QString())
                                             + u' ' + (g.REGBR ? QStringLiteral("%1").arg(g.REGBR, 5) : QString()))
                                                .trimmed());
        if (owner) {
            row.set(QStringLiteral("VLA:IME"), owner->IME);
            row.set(QStringLiteral("VLA:ADRESA"), owner->ADRESA);
            row.set(QStringLiteral("TELEFONI"), (owner->TELEFON1.trimmed() + QStringLiteral(",  ") + owner->TELEFON2.trimmed()).left(30));
        }
        if (place)
            row.set(QStringLiteral("MES:NAZIV"), place->NAZIV);
        if (service)
            row.set(QStringLiteral("SLU:NAZIV1"), service->NAZIV1);
        // A date given by the caller overrides the one stored with the place; with neither, the
        // value is 0. The page header reads this field for its sentence.
        row.set(QStringLiteral("DANSMOTRE"), values.showDate != 0 ? values.showDate : (place ? place->DATUMSMOTRE : 0));
        row.set(QStringLiteral("MBR"), (g.MATBR2.trimmed().isEmpty() ? QString::number(g.MATBR) : g.MATBR2.trimmed()).left(6));
        row.set(QStringLiteral("JUNE"), g.JUNICA != 0 ? QStringLiteral("junica") : QString());
        // All five stay empty unless scores were asked for, but they are set on the row either
        // way, so the fields always exist.
        QString o, m, f, v, kl;
        if (values.scores) {
            kl = g.KLASA.trimmed().left(3);
            if (kind.breed == BlankRecordKind::Breed::HolsteinFriesian) {
                // For this breed O1 and O2 come first, and OKVIR and VIME stand in when those are
                // zero. If both of a pair are zero, scoreText returns "0", which is cleared so
                // that the box prints empty. o and f are not filled, as this breed's layout has
                // two boxes only.
                m = scoreText(g.O1 != 0 ? g.O1 : g.OKVIR);
                v = scoreText(g.O2 != 0 ? g.O2 : g.VIME);
                if (m == QLatin1String("0"))
                    m.clear();
                if (v == QLatin1String("0"))
                    v.clear();
            } else {
                if (g.OKVIR != 0) o = scoreText(g.OKVIR);
                if (g.FORMA != 0) f = scoreText(g.FORMA);
                if (g.MUSKULOZ != 0) m = scoreText(g.MUSKULOZ);
                if (g.VIME != 0) v = scoreText(g.VIME);
            }
        }
        row.set(QStringLiteral("OC_O"), o);
        row.set(QStringLiteral("OC_M"), m);
        row.set(QStringLiteral("OC_F"), f);
        row.set(QStringLiteral("OC_V"), v);
        row.set(QStringLiteral("KL"), kl);
        // The last closed lactation: the highest number wins.
        QString lastLactation;
        int lactationNumber = 0;
        // Rows come in ascending RBR and each pass overwrites the last, so the final one remains.
        // 305, 6500 and 250 give " 305/ 6500/ 250", padded to fixed widths. An animal without
        // lactations keeps an empty text and number 0.
        for (const ZLaktac &z : readRecords<ZLaktac>(session, QStringLiteral("SELECT * FROM {ZLaktac} WHERE IDG = :k ORDER BY RBR"),
                                                   {{QStringLiteral("k"), g.IDG}}, &read)) {
            lastLactation = QStringLiteral("%1/%2/%3").arg(z.BRDANA, 4).arg(z.LIT, 5).arg(z.KGMM, 4);
            lactationNumber = z.RBR;
        }
        row.set(QStringLiteral("ZADLAK"), lastLactation.left(20));
        row.set(QStringLiteral("LAKTBR"), lactationNumber);
        if (ofOwner) {
            // An owner's record takes the dam's own number whenever she is in the register.
            row.set(QStringLiteral("IDMAJKE"), (!g.IDM2.trimmed().isEmpty() ? g.IDM2 : g.IDM).left(12));
            // A dam who was found supplies her HB even if it is empty; RBMAJKE and then HBMAJKE
            // serve only when she was not found.
            row.set(QStringLiteral("HBMAJKE"),
                    (dam ? dam->HB
                         : !g.RBMAJKE.trimmed().isEmpty() ? QStringLiteral("RB:") + g.RBMAJKE.trimmed() : g.HBMAJKE)
                        .left(10));
        } else if (!g.IDM2.trimmed().isEmpty()) {
            row.set(QStringLiteral("IDMAJKE"), g.IDM2.left(12));
            // With IDM2 printed, the herd number comes from the dam's record or not at all; the
            // animal's own RBMAJKE and HBMAJKE are not used here.
            row.set(QStringLiteral("HBMAJKE"), dam ? dam->HB.left(10) : QString());
        } else {
            row.set(QStringLiteral("IDMAJKE"), g.IDM.left(12));
            row.set(QStringLiteral("HBMAJKE"),
                    (!g.RBMAJKE.trimmed().isEmpty() ? QStringLiteral("RB:") + g.RBMAJKE.trimmed() : g.HBMAJKE).left(10));
        }
        QString hbrb;
        if (!g.HB.trimmed().isEmpty())
            hbrb = g.HB.trimmed().left(2).toUpper() == QLatin1String("RB") ? g.HB.trimmed() : QStringLiteral("HB:") + g.HB.trimmed();
        else if (!g.RB.trimmed().isEmpty())
            hbrb = QStringLiteral("RB:") + g.RB.trimmed();
        row.set(QStringLiteral("HBRB"), hbrb.left(10));
        rows.append(row);
    }
    // The caller's result is written on success as well, so an earlier failure in it does not
    // linger. Passing null is allowed.
    if (failed)
        *failed = read;
    // After a failed read the rows gathered so far are dropped, so that a partial record cannot be
    // printed. An empty list alone may also mean that no animal matched; the caller must look at
    // failed to know.
    return read ? rows : QList<report::Row>();
}

// Meant for a result that has failed, since it appends the error's own words to the message for
// the user.
QString unreadBlankRecordText(const data::Result &failed)
{
    return QStringLiteral("Komisijski zapisnik nije napravljen: iz baze nisu pročitani do kraja podaci o grlima, "
                          "njihovim vlasnicima, mestima, majkama i laktacijama, pa ništa nije odštampano. Proverite "
                          "vezu sa bazom, pa pokušajte ponovo.\n")
           + failed.error().engineWords();
}

report::ReportDefinition blankRecordDefinition(const BlankRecordKind &kind, BlankRecordLayout layout)
{
    // An owner's record stands its values a few millimetres further into their columns.
    const bool owner = layout == BlankRecordLayout::Owner;
    using report::Item;
    const bool hf = kind.breed == BlankRecordKind::Breed::HolsteinFriesian;
    report::ReportDefinition def(kind.procedureName());
    def.page.orientation = QPageLayout::Landscape;
    // The order is left, top, right, bottom. On a landscape A4 sheet, 297 mm wide, 6 and 16 leave
    // 275, which is where the frame's right edge stands.
    def.page.margins = QMarginsF(6, 6, 16, 16);
    // Each owner ends with a page break and starts again at page one, so the output divides into
    // one record per owner. The group's name must match the one given to the footer band below.
    def.addGroup({.name = QStringLiteral("owner"), .fields = {QStringLiteral("GRL:SH_VLASNIKA")},
                  .pageBreakAfter = true, .restartPageNumbers = true});
    // Header and detail bands draw their vertical lines from these same two lists, which keeps the
    // columns joined down the page. The score lines split the column from 148 to 183 into two
    // parts for HF and four otherwise.
    const QList<double> columns{0, 13, 72, 102, 148, 183, 191, 215, 229, 275};
    const QList<double> scoreLines = hf ? QList<double>{165} : QList<double>{157, 165, 174};

    report::Band &header = def.addBand(report::Band::pageHeader(48));
    const double firmX = owner ? 3 : 0;
    // NAZIVFIRME, ADRESA and MESTO are not set by blankRecordRows, so the report's caller has to
    // supply them.
    header.add(report::Item::field(firmX, 2, QStringLiteral("NAZIVFIRME")).points(10).bold().width(66))
        .add(report::Item::field(firmX, 7, QStringLiteral("ADRESA")).points(10).bold().width(66))
        .add(report::Item::field(firmX, 12, QStringLiteral("MESTO")).points(10).bold().width(66));
    if (kind.animals != BlankRecordKind::Animals::All)
        header.add(blankText(127, 2, kind.animals == BlankRecordKind::Animals::Heifers ? QStringLiteral("JUNICE")
                                                                                       : QStringLiteral("KRAVE"),
                             10, true)
                       .italic()
                       .color(Qt::gray));
    if (kind.breed != BlankRecordKind::Breed::Other)
        // "SIM" is the wider: it stands so that it ends inside the right margin.
        header.add(blankText(hf ? (owner ? 267 : 265) : 264, owner ? 1 : 2, hf ? QStringLiteral("HF") : QStringLiteral("SIM"), 12,
                             true));
    header.add(blankText(111, 14, QStringLiteral("KOMISIJSKI ZAPISNIK"), 12, true));
    header.add(report::Item::computed(62, 21, [](const report::ValueScope &scope) -> QVariant {
        return QStringLiteral("o održanoj selekciskoj smotri krava na kojoj su dana ")
               + report::formatValue(scope.value(QStringLiteral("DANSMOTRE")), QStringLiteral("@d5"))
               + QStringLiteral(", odabrana, ocenjena i klasirana grla");
    }).points(8));
    header.add(Item::box(0, 30, 275, 18));
    for (double x : columns)
        header.add(Item::line(x, 30, x, 48));
    for (double x : scoreLines)
        header.add(Item::line(x, 36, x, 48));
    header.add(Item::line(13, 36, 148, 36)).add(Item::line(13, 42, 72, 42)).add(Item::line(102, 42, 183, 42))
        .add(Item::line(191, 39, 215, 39)).add(Item::line(229, 39, 275, 39)).add(Item::line(32, 36, 32, 42));
    const struct { double x, y; const char *text; } titles[] = {
        {1, 31, "Red."}, {1, 36, "broj"}, {14, 31, "Ime i tetovir"}, {14, 37, "HB"}, {33, 37, "Rasa"},
        {14, 43, "ID broj"}, {73, 31, "Datum rođenja"}, {73, 37, "Broj registra"}, {73, 43, "teladi"},
        {103, 31, "Otac: Ime, HB"}, {103, 37, "Majka: Tetovir / HB"}, {103, 43, "Majka: ID broj"},
        {155, 31, "Linearna"}, {158, 34, "ocena"}, {185, 31, "Kl."}, {192, 31, "Datum poslednjeg"},
        {192, 35, "telenja"}, {192, 40, "Poslednja laktacija"}, {192, 44, "dana/mleka/mm"}, {216, 31, "Broj"},
        {216, 35, "matičnog"}, {216, 39, "lista"}, {230, 31, "Vlasnik"}, {230, 40, "Mesto"}};
    // The titles hold letters such as đ and č that Latin-1 lacks, hence fromUtf8 here.
    for (const auto &t : titles)
        header.add(blankText(t.x, t.y, QString::fromUtf8(t.text), 7));
    // The x positions repeat those of the score boxes in the detail band, and the two lists must
    // move together. The box titled TG holds OC_M.
    const QList<std::pair<const char *, double>> boxes = hf ? QList<std::pair<const char *, double>>{{"TG", 155}, {"V", 172}}
                                                           : QList<std::pair<const char *, double>>{
                                                                 {"O", 150}, {"M", 159}, {"F", 167}, {"V", 176}};
    for (const auto &[title, x] : boxes)
        header.add(blankText(x + 1, 43, QString::fromLatin1(title), 7));

    // The row is 18 high, like the header's frame, and repeats its divisions: the header's lines
    // at 36 and 42, less its top of 30, are the row's 6 and 12.
    report::Band &row = def.addBand(report::Band::detail(18));
    for (double x : columns)
        row.add(Item::line(x, 0, x, 18));
    for (double x : scoreLines)
        row.add(Item::line(x, 0, x, 18));
    row.add(Item::line(0, 18, 275, 18)).add(Item::line(13, 6, 148, 6)).add(Item::line(13, 12, 72, 12))
        .add(Item::line(102, 12, 148, 12)).add(Item::line(32, 6, 32, 12)).add(Item::line(191, 9, 215, 9))
        .add(Item::line(229, 9, 275, 9));
    const double nameX = owner ? 15 : 14;
    const double parentX = owner ? 105 : 103;
    row.add(blankField(owner ? 0 : 1, 7, "RBR", "@n6"))
        .add(blankField(1, 13, "JUNE", "@s6").italic().color(Qt::gray))
        .add(blankField(nameX, 1, "GRL:IME_GRLA", "@s20"))
        .add(blankField(49, 1, "GRL:TETOVIR_GR", "@s13"))
        .add(blankField(nameX, 7, "HBRB", "@s10"))
        .add(blankField(33, 7, "GRL:RASA", "@s24").width(39))
        .add(blankField(nameX, 13, "GRL:IDG", "@s12"))
        .add(blankField(46, 13, "CS4").bold())
        .add(blankField(owner ? 80 : 73, 1, "GRL:DATUM", "@d5"));
    if (owner)
        row.add(blankField(75, 7, "GRL:KNJIGA", "@s3"))
            .add(blankField(82, 7, "GRL:GODREG", "@n04b"))
            .add(blankField(91, 7, "GRL:REGBR", "@n_5b"));
    else
        row.add(blankField(73, 7, "REGISTAR"));
    row.add(blankField(owner ? 75 : 73, 13, "GRL:REGISTAR2", "@s14"))
        .add(blankField(parentX, 1, "GRL:OTAC", "@s15"))
        .add(blankField(parentX, 7, "GRL:TM", "@s13"))
        .add(blankField(130, 7, "HBMAJKE", "@s10"))
        .add(blankField(parentX, 13, "IDMAJKE", "@s12"));
    const QList<std::pair<const char *, double>> scores = hf ? QList<std::pair<const char *, double>>{{"OC_M", 155}, {"OC_V", 172}}
                                                            : QList<std::pair<const char *, double>>{
                                                                  {"OC_O", 150}, {"OC_M", 159}, {"OC_F", 167}, {"OC_V", 176}};
    // The box is drawn whether or not the score has text, so a record without scores shows empty
    // boxes.
    for (const auto &[field, x] : scores)
        row.add(Item::box(x, 1, 5, 4)).add(blankField(x, 1, field, "@s3", 7).size(5, 4).align(report::Align::Center));
    row.add(Item::box(185, 1, 5, 4)).add(blankField(185, 1, "KL", "@s3", 7).size(5, 4).align(report::Align::Center));
    const double ownerX = owner ? 232 : 230;
    row.add(blankField(owner ? 196 : 192, 3, "GRL:DATUM_T", "@d5b"))
        .add(blankField(210, 9, "LAKTBR", "@n2b", 7));
    if (owner)
        row.add(blankField(190, 12, "ZADLAK", "@s15"));
    else
        row.add(blankField(191, 12, "ZADLAK", "@s20").size(24, 5).align(report::Align::Center));
    row.add(blankField(owner ? 217 : 216, 7, "MBR", "@s6"))
        .add(blankField(ownerX, 1, "VLA:IME", "@s25"))
        .add(blankField(ownerX, 5, "TELEFONI", "@s30", 7).color(Qt::gray))
        .add(blankField(ownerX, 10, "MES:NAZIV", "@s25"))
        .add(blankField(ownerX, 13, "VLA:ADRESA", "@s25"));

    // Printed once at the end of each owner's group, so the signatures and the count belong to
    // that owner's record. The two branches differ in type and position; what they share is added
    // after them.
    report::Band &footer = def.addBand(report::Band::groupFooter(QStringLiteral("owner"), 50));
    if (owner) {
        // The owner's record: the count in the larger type, the names under the lines in italics.
        auto italicName = [](double x, double y, const char *field) {
            return report::Item::field(x, y, QString::fromLatin1(field), QStringLiteral("@s30")).points(8).italic();
        };
        footer.add(blankText(2, 3, QStringLiteral("Ukupno grla:"), 10))
            .add(Item::total(24, 3, report::TotalKind::Count, QStringLiteral("GRL:IDG"), QStringLiteral("@n6")).points(10))
            .add(blankText(4, 28, QStringLiteral("Osnovna odgajivačka organizacija")).italic())
            .add(blankText(65, 28, QStringLiteral("Regionalna odgajivačka organizacija")).italic())
            .add(italicName(1, 32, "NAZIVFIRME")).add(italicName(64, 32, "SLU:NAZIV1"))
            .add(blankText(202, 2, QStringLiteral("KOMISIJA U SASTAVU:"), 10, true))
            .add(italicName(209, 16, "SLU:NAZIV1"))
            .add(italicName(209, 29, "NAZIVFIRME"));
    } else {
        footer.add(blankText(0, 3, QStringLiteral("Ukupno grla:")))
            .add(Item::total(20, 3, report::TotalKind::Count, QStringLiteral("GRL:IDG"), QStringLiteral("@n6")).points(8))
            .add(blankText(3, 27, QStringLiteral("Osnovna odgajivačka organizacija")).italic())
            .add(blankText(66, 27, QStringLiteral("Regionalna odgajivačka organizacija")).italic())
            .add(report::Item::field(3, 31, QStringLiteral("NAZIVFIRME")).points(8).size(51, 4).align(report::Align::Center))
            .add(report::Item::field(66, 31, QStringLiteral("SLU:NAZIV1")).points(8).size(51, 4).align(report::Align::Center))
            .add(blankText(202, 2, QStringLiteral("KOMISIJA U SASTAVU:"), 8, true))
            .add(report::Item::field(202, 16, QStringLiteral("SLU:NAZIV1")).points(8).size(62, 4).align(report::Align::Center))
            .add(report::Item::field(202, 29, QStringLiteral("NAZIVFIRME")).points(8).size(62, 4).align(report::Align::Center));
    }
    // The stamps, the signature lines and the commission's three members, on both.
    footer.add(blankText(24, 13, QStringLiteral("M.P."))).add(blankText(88, 13, QStringLiteral("M.P.")))
        .add(Item::line(3, 26, 51, 26)).add(Item::line(66, 26, 114, 26))
        .add(blankText(202, 9, QStringLiteral("1.)"))).add(Item::line(202, 15, 264, 15))
        .add(blankText(202, 23, QStringLiteral("2.)"))).add(Item::line(202, 28, 264, 28))
        .add(blankText(202, 36, QStringLiteral("3.)"))).add(Item::line(202, 43, 264, 43));

    // The number beside "Strana" restarts with each owner, as the group asks.
    def.addBand(report::Band::pageFooter(6))
        .add(blankText(253, 1, QStringLiteral("Strana")))
        .add(report::Item::pageNumber(263, 1, QStringLiteral("@n3")).points(8));
    return def;
}

} // namespace krave
