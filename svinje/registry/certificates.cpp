/*
 * Builds the pedigree certificates of sows, gilts and boars and sends them to a preview, a page
 * sink or a PDF file. certificateOf picks the kind from the sex and the litters, rowOf gathers the
 * values under prefixed names (SVI, VLA, ODG, MAT), and the page layouts ask for them by those
 * same names, so a name must change on both sides together. Sows and gilts share a sheet with one
 * line per litter, while the boar has a one-page form filled from a single row. The reads of one
 * certificate share a Reads, and callers check its result before they print.
 */
#include "certificates.h"

#include "certificateruns.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/messages.h"
#include "svinje/frame/printprocedure.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/OCENES.h"
#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/certificates/certificateform.h"
#include "common/certificates/certificateoutput.h"
#include "common/certificates/runrows.h"

#include "platform/core/clock.h"
#include "platform/core/dataroot.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using common::FormFont;
using common::formText;
using common::formValue;

// Fields may come padded with spaces, so a text of spaces counts as empty.
bool blank(const QString &text) { return text.trimmed().isEmpty(); }

// The certificate's reads share one failure, the first read that failed:
// a certificate with a read missing is refused, never printed short.
struct Reads
{
    data::Session &session;
    // Reads as true while nothing has failed, and turns false with the first failed read.
    data::Result failed;
};

// The rows of `sql`, each read into a record; none when the read fails (kept in `reads`).
template<class Record>
QList<Record> readRows(Reads &reads, const QString &sql, const QVariantMap &values)
{
    QList<Record> rows;
    // The second condition keeps the first failure: once failed is false, a later error does not
    // replace it. The caller gets a list in either case, so an empty list means no rows only while
    // reads.failed still holds.
    if (data::Result r = data::readRecords(reads.session, sql, values, &rows); !r && reads.failed)
        reads.failed = r;
    return rows;
}

// A sow's litters in farrowing order (none for an empty tattoo).
QList<SPRAS> littersOfSow(Reads &reads, const QString &owner, const QString &tattoo)
{
    // An animal without a tattoo has no key to search by, so no query is made.
    if (blank(tattoo))
        return {};
    // The order matters to the callers: damFertility and ageAtFirstFarrowing let a later row win,
    // and RECNO settles two litters of the same date.
    return readRows<SPRAS>(reads,
                             u"SELECT * FROM {SPRAS} WHERE SH_VLAM = :o AND TETOVIRM = :t ORDER BY DATUM, RECNO"_s,
                             {{u"o"_s, owner.trimmed()}, {u"t"_s, tattoo.trimmed()}});
}

// A parent by its breeder and tattoo.
std::optional<SVINJE> registeredParent(Reads &reads, const QString &breeder, const QString &tattoo)
{
    // An unknown parent is a normal case and not a failure: it leaves reads.failed alone and gives
    // no record.
    if (blank(tattoo))
        return std::nullopt;
    const QList<SVINJE> rows = readRows<SVINJE>(reads, u"SELECT * FROM {SVINJE} WHERE SH_ODG = :o AND TETOVIR = :t"_s,
                                                  {{u"o"_s, breeder.trimmed()}, {u"t"_s, tattoo.trimmed()}});
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

// The owner or breeder `code` names (an empty row when there is none).
VLASNICI ownerByCode(Reads &reads, const QString &code)
{
    if (blank(code))
        return {};
    // value(0) of an empty list is a default record, so an unknown code prints an empty name.
    return readRows<VLASNICI>(reads, u"SELECT * FROM {VLASNICI} WHERE SH_VLASNIKA = :c"_s, {{u"c"_s, code.trimmed()}})
        .value(0);
}

// Writes the computed values into a row it does not own; the row must outlive it.
class WorkValues
{
public:
    explicit WorkValues(report::Row &row) : m_row(row) {}
    // Callers give the bare name: set with Z_3 stores MAT:Z_3, the name sowHeader prints from.
    void set(const QString &name, const QVariant &value) { m_row.set(u"MAT:"_s + name, value); }

private:
    report::Row &m_row;
};

// The dam's fertility: live-born, stillborn and weaned of each parity 1..15,
// a later litter of a parity in place of an earlier one.
void damFertility(Reads &reads, const SVINJE &pig, WorkValues &w)
{
    // The index is the parity itself, so element 0 stays unused and a parity without a litter
    // prints from zero.
    qint64 born[16] = {}, dead[16] = {}, weaned[16] = {};
    // A dam without a breeder's code is looked up under the pig's own owner.
    const QString owner = blank(pig.ODG_MAJKA) ? pig.SH_VLASNIKA : pig.ODG_MAJKA;
    for (const SPRAS &l : littersOfSow(reads, owner, pig.MAJKA)) {
        // Besides choosing the parities of the page, this keeps the index inside the arrays.
        if (l.LEGLO < 1 || l.LEGLO > 15)
            continue;
        // Rows come by date, so if two litters both carry parity 3, with 9 and then 11 live-born,
        // 11 stays.
        born[l.LEGLO] = l.ZIVIH;
        dead[l.LEGLO] = l.MRTVIH;
        weaned[l.LEGLO] = l.KOMZ;
    }
    // All fifteen parities are set even when the dam is unknown, so the header finds each name it
    // asks for.
    for (int p = 1; p <= 15; ++p) {
        w.set(u"Z_%1"_s.arg(p), born[p]);
        w.set(u"M_%1"_s.arg(p), dead[p]);
        w.set(u"O_%1"_s.arg(p), weaned[p]);
    }
}

// The age at the first farrowing: the last first litter's date less the birth.
qint64 ageAtFirstFarrowing(Reads &reads, const SVINJE &pig)
{
    // Zero stands for no first litter. The loop has no break, which is what makes the last of
    // several first litters count.
    qint32 first = 0;
    for (const SPRAS &l : littersOfSow(reads, pig.SH_VLASNIKA, pig.TETOVIR))
        if (l.LEGLO == 1)
            first = l.DATUM;
    // Dates are day numbers, so the difference is an age in days: birth on day 1000 and farrowing
    // on day 1350 give 350.
    return first == 0 ? 0 : qint64(first) - pig.DATUM;
}

// A parent's own test results under `who` (O_ or M_), whole numbers cut
// toward zero; a parent not found gives zeros and no class.
void parentTest(const QString &who, const std::optional<SVINJE> &p, WorkValues &w)
{
    // The names serve twice, as fields of SVINJE and as the tail of the value's name, so each must
    // exist in the record under this spelling.
    const struct { const char *field; bool whole; } results[] = {
        {"UZRAST_K", true},  {"MASA_K", false},   {"PRIRAST_D", true},   {"KONVERZIJA", false},
        {"SI1", true},       {"SI2", true},       {"DUBINAMLD", true},   {"LEDJNA", true},
        {"POVRSINAMLD", true}, {"UDEOMESA", false}, {"ODNOS", false},    {"SI", true}};
    for (const auto &r : results) {
        const double v = p ? data::fieldValue(SVINJE::def(), &*p, SVINJE::def().fieldIndex(r.field)).toDouble() : 0.0;
        // The cast drops the fraction without rounding: 912.7 becomes 912.
        w.set(who + QLatin1String(r.field), r.whole ? QVariant(qint64(v)) : QVariant(v));
    }
    w.set(who + u"KLASA"_s, p ? p->KLASA : QString());
}

// One year's show scores, the `k`-th of the page.
void setScores(WorkValues &w, int k, qint32 year, double origin, double exterior, double production,
               const QString &klass)
{
    // The shared names let the page print scores without knowing whether they came from OCENES or
    // from the pig's own record. The second year is GODS_2, POREKLO_2, EKSTERIJER_2, PROIZVODNJA_2
    // and KLASA_2.
    w.set(u"GODS_%1"_s.arg(k), year);
    w.set(u"POREKLO_%1"_s.arg(k), origin);
    w.set(u"EKSTERIJER_%1"_s.arg(k), exterior);
    w.set(u"PROIZVODNJA_%1"_s.arg(k), production);
    w.set(u"KLASA_%1"_s.arg(k), klass);
}

// The sow's show scores by year, at most fifteen (the page shows thirteen).
void showScores(Reads &reads, const SVINJE &pig, WorkValues &w)
{
    // The scores hang on the pig's ID and not on owner and tattoo; without an ID there are none.
    const QList<OCENES> scores =
        blank(pig.ID) ? QList<OCENES>()
                      : readRows<OCENES>(reads, u"SELECT * FROM {OCENES} WHERE ID = :id ORDER BY GOD"_s,
                                           {{u"id"_s, pig.ID.trimmed()}});
    for (int k = 1; k <= 15; ++k) {
        // Past the end of the list value gives an empty record, so the remaining years are set to
        // zeros. With more than fifteen rows the earliest fifteen years are kept, as the query
        // sorts upwards.
        const OCENES s = scores.value(k - 1);
        setScores(w, k, s.GOD, s.POREKLO, s.EKSTERIJER, s.PROIZVODNJA, s.KLASA);
    }
}

// The six yearly scores the pig's own record holds, in the same names.
void recordScores(const SVINJE &p, WorkValues &w)
{
    // Only the names _1 to _6 are set, which are the six columns sowHeader draws for a gilt or a
    // PDF.
    setScores(w, 1, p.GOD1, p.POR1, p.EXT1, p.PROIZ1, p.KLASA1);
    setScores(w, 2, p.GOD2, p.POR2, p.EXT2, p.PROIZ2, p.KLASA2);
    setScores(w, 3, p.GOD3, p.POR3, p.EXT3, p.PROIZ3, p.KLASA3);
    setScores(w, 4, p.GOD4, p.POR4, p.EXT4, p.PROIZ4, p.KLASA4);
    setScores(w, 5, p.GOD5, p.POR5, p.EXT5, p.PROIZ5, p.KLASA5);
    setScores(w, 6, p.GOD6, p.POR6, p.EXT6, p.PROIZ6, p.KLASA6);
}

// The boar's first mating.
qint64 firstMating(Reads &reads, const SVINJE &pig)
{
    // Zero, here and from the empty record below, means no mating is known.
    if (blank(pig.TETOVIR))
        return 0;
    // The mating is sought under the boar's breeder, SH_ODG, while a sow's litters are sought
    // under the owner.
    return readRows<PRIPUST>(reads, u"SELECT * FROM {PRIPUST} WHERE SH_O = :o AND TETOVIR_O = :t ORDER BY DATUM"_s,
                               {{u"o"_s, pig.SH_ODG.trimmed()}, {u"t"_s, pig.TETOVIR.trimmed()}})
        .value(0)
        .DATUM;
}

// ---- the sow's page ----

// A litter line's column: its caption in the page header (stacked lines; a
// column without one stands under its neighbour's) and the litter's value.
struct LitterLineColumn
{
    // Left edge of both the caption and the value, which keeps them in one column.
    double x;
    // An empty first line holds its place, so the text under it stands level with the second lines
    // of the neighbours.
    QStringList caption;
    const char *field;
    const char *picture;
};
// One table feeds both the captions in sowHeader and the values in litterLine, so a column is
// moved or added here alone. The SPR names are filled per litter by certificateContent.
const LitterLineColumn kLitterLineColumns[] = {
    {0, {u"Oplodnja"_s, u"Datum"_s}, "SPR:DATUMP", "@d5b"},
    {13, {QString(), u"Nerast"_s}, "SPR:TETOVIRO", "@s10"},
    {26, {QString(), u"Rasa"_s, u"nerasta"_s}, "SPR:ORASA", "@s12"},
    {45, {u"Redni broj"_s, u"prašenja"_s}, "SPR:LEGLO", "@n2"},
    {60, {u"Prašenje"_s, u"Datum"_s}, "SPR:DATUM", "@d5b"},
    {73, {QString(), u"Živih"_s}, "SPR:ZIVIH", "@n3b"},
    {81, {QString(), u"Mrtvih"_s}, "SPR:MRTVIH", "@n3b"},
    {90, {u"Zalučenje"_s, u"Datum"_s}, "SPR:DATUMZ", "@d5b"},
    {103, {QString(), u"sa dana"_s}, "SPR:SADANA", "@n3b"},
    {113, {QString(), u"prasadi"_s}, "SPR:KOMZ", "@n3b"},
    {123, {QString(), u"masa"_s}, "SPR:KGZ", "@n4b"},
    {132, {u"Odabrano za"_s, u"priplod M"_s}, "SPR:MTETOD", "@n_8b"},
    {142, {}, "SPR:MTETDO", "@n_8b"},
    {152, {u"Odabrano za"_s, u"priplod Ž"_s}, "SPR:ZTETOD", "@n_8b"},
    {162, {}, "SPR:ZTETDO", "@n_8b"},
    {172, {u"Broj potvrde"_s, u"o prašenju"_s}, "SPR:REDBR", "@n_8b"}
};

report::Item bold(double x, double y, const QString &text) { return formText(x, y, text, FormFont::Bold); }

void addAll(report::Band &band, const QList<report::Item> &items)
{
    for (const report::Item &i : items)
        band.add(i);
}

// Captions stacked in lines 2.6 mm apart.
QList<report::Item> stacked(double x, double y, const QStringList &lines)
{
    QList<report::Item> out;
    // From y 123 three lines stand at 123, 125.6 and 128.2, which still clears the rule at 131.5
    // under the litter captions.
    for (int i = 0; i < lines.size(); ++i)
        out.append(formText(x, y + 2.6 * i, lines[i]));
    return out;
}

// Serves the sow and the gilt, on screen and in the PDF. The two arguments change only the number
// of score columns and the spelling of the breeder's caption. All of it belongs to the page
// header, so it repeats when the litters run over to another page.
void sowHeader(report::Band &h, PigCertificate kind, bool pdf)
{
    h.add(formText(0, 0, u"MATIČNI LIST KRMAČE"_s, FormFont::Arial10Bold).width(200).align(report::Align::Center));
    // A null field marks a caption that has no value under it.
    const struct
    {
        double x;
        const char *caption;
        const char *field;
        const char *picture;
    } identity[] = {{0, "HB broj", "SVI:HB", "@s20"},          {26, "RB broj", "SVI:RB", "@s20"},
                    {52, "ID", "SVI:ID", "@s19"},              {80, "TETOVIR", "SVI:TETOVIR", "@s10"},
                    {96, "DATUM R.", "SVI:DATUM", "@d5b"},     {111, "RASA", "SVI:RASA", "@s21"},
                    {137, "BROJ SISA", nullptr, nullptr},      {153, "POTVRDA", nullptr, nullptr},
                    {168, "UZRAST I.", "MAT:UZRAST", "@n5b"}, {184, "STATUS", "SVI:STATUS", "@s2"}};
    for (const auto &c : identity) {
        h.add(formText(c.x, 7, QString::fromUtf8(c.caption), FormFont::Arial8));
        if (c.field)
            h.add(formValue(c.x, 11, QString::fromLatin1(c.field), QString::fromLatin1(c.picture), 0,
                            QLatin1String(c.field) == QLatin1String("SVI:TETOVIR") ? FormFont::Bold
                                                                                    : FormFont::Normal));
    }
    h.add(report::Item::box(0, 16, 200, 11));
    // Kept in a variable because the origin block below repeats the same spelling next to the sire
    // and the dam.
    const QString breeder = pdf ? u"Odgajivac"_s : u"Odgajivač"_s;
    h.add(formText(1, 17, breeder, FormFont::Arial8));
    h.add(formValue(1, 21, u"SVI:SH_ODG"_s, u"@s5"_s));
    h.add(formValue(10, 21, u"ODG:IME"_s, u"@s30"_s, 55));
    h.add(formText(66, 17, u"Vlasnik"_s, FormFont::Arial8));
    h.add(formValue(66, 21, u"SVI:SH_VLASNIKA"_s, u"@s5"_s));
    h.add(formValue(75, 21, u"VLA:IME"_s, u"@s30"_s, 55));
    h.add(formText(131, 17, u"Promena vlasnika"_s, FormFont::Arial8));
    h.add(report::Item::box(131, 21, 62, 5));

    // The origin and the dam's fertility, side by side.
    h.add(bold(0, 30, u"POREKLO"_s));
    // The two values change places between the lines: the parents give the tattoo first and the
    // breeder's code second, the grandparents the breeder's code first and the tattoo second.
    const struct
    {
        double y;
        const char *caption;
        const char *first;
        const char *second;
    } origin[] = {{35, "Otac:", "SVI:OTAC", "SVI:ODG_OTAC"}, {39, "O.O.", "SVI:ODG_OO", "SVI:OO"},
                  {43, "O.M.", "SVI:ODG_OM", "SVI:OM"},      {47, "Majka:", "SVI:MAJKA", "SVI:ODG_MAJKA"},
                  {51, "M.O.", "SVI:ODG_MO", "SVI:MO"},      {55, "M.M.", "SVI:ODG_MM", "SVI:MM"}};
    for (const auto &o : origin) {
        h.add(formText(0, o.y, QString::fromUtf8(o.caption)));
        h.add(formValue(12, o.y, QString::fromLatin1(o.first), u"@s10"_s));
        // The colon at the end of the caption tells the two parent lines from the grandparents,
        // which get no breeder caption.
        if (QByteArray(o.caption).endsWith(':'))
            h.add(formText(30, o.y, breeder + u':'));
        h.add(formValue(46, o.y, QString::fromLatin1(o.second), u"@s10"_s));
    }
    h.add(bold(72, 30, u"PLODNOST MAJKE"_s));
    h.add(formText(72, 35, u"Red pašenja"_s));
    // These letters are the ones damFertility stores under; the order must match the captions on
    // the next line.
    const char *rows[] = {"Z", "M", "O"};
    const char *captions[] = {"Živorođenih", "Mrtvorođenih", "Odgajenih"};
    for (int r = 0; r < 3; ++r)
        h.add(formText(72, 40 + 5 * r, QString::fromUtf8(captions[r])));
    for (int p = 1; p <= 15; ++p) {
        // Parity 15 stands at 92 + 6.8 * 14 = 187.2, inside the 200 mm width.
        const double x = 92 + 6.8 * (p - 1);
        h.add(formText(x, 35, QString::number(p)));
        for (int r = 0; r < 3; ++r)
            h.add(formValue(x, 40 + 5 * r, u"MAT:%1_%2"_s.arg(QLatin1String(rows[r])).arg(p), u"@n3b"_s));
    }

    // The yearly show scores.
    const int columns = kind == PigCertificate::Sow && !pdf ? 13 : 6;
    // The column count follows the same condition by which rowOf chooses between showScores and
    // recordScores. If only one of the two changes, the page asks for years nobody has set or
    // leaves out years that were.
    h.add(bold(0, 60, u"OCENE KRMAČE"_s));
    const struct
    {
        const char *caption;
        const char *field;
        const char *picture;
    } scores[] = {{"Godina", "GODS", "@n04b"},
                  {"Poreklo", "POREKLO", "@n6.2b"},
                  {"Eksterijer", "EKSTERIJER", "@n6.2b"},
                  {"Proizvodnja", "PROIZVODNJA", "@n6.2b"},
                  {"Klasa", "KLASA", "@s3"}};
    for (int r = 0; r < 5; ++r) {
        const double y = 65 + 4 * r;
        // These captions are plain ASCII, so Latin-1 is enough; one with a letter such as č would
        // need fromUtf8, as in the tables above.
        h.add(formText(0, y, QString::fromLatin1(scores[r].caption)));
        // The thirteenth year stands at 20 + 13.4 * 12 = 180.8, still inside the page.
        for (int k = 1; k <= columns; ++k)
            h.add(formValue(20 + 13.4 * (k - 1), y, u"MAT:%1_%2"_s.arg(QLatin1String(scores[r].field)).arg(k),
                            QString::fromLatin1(scores[r].picture)));
    }

    // The performance test: the pig's own results and her parents'.
    h.add(bold(0, 87, u"PERFORMANS TEST"_s));
    // Each column starts where the one before it ends, so a changed width shifts all columns to
    // its right. Together the widths are 183, which from the start at 9 ends at 192 of 200.
    const struct
    {
        QStringList caption;
        const char *field;   // nullptr: captions only
        const char *picture;
        double width;
    } test[] = {{{u"Uzrast na"_s, u"kraju, dana"_s}, "UZRAST_K", "@n4b", 13.5},
                {{u"Masa na"_s, u"kraju, kg"_s}, "MASA_K", "@n7.2b", 12.5},
                {{u"Dnevni"_s, u"prirast (g)"_s}, "PRIRAST_D", "@n5b", 13},
                {{u"Konverzija"_s, u"hrane"_s, u"kg/kg"_s}, "KONVERZIJA", "@n6.2b", 13},
                {{u"Debljina"_s, u" slanine"_s, u"(mm)"_s, u"Sl 1"_s}, "SI1", "@n4b", 9.5},
                {{u"Sl 2"_s}, "SI2", "@n4b", 6.5},
                {{u"Dubina"_s, u"MLD-a (mm)"_s}, "DUBINAMLD", "@n4b", 14},
                {{u"Prosecna"_s, u"debl. ledjne"_s, u"slanine (mm)"_s}, "LEDJNA", "@n4b", 15},
                {{u"Površina"_s, u"MLD-a (cm2)"_s}, "POVRSINAMLD", "@n5b", 15},
                {{u"Mesnatost"_s, u"(%)"_s}, "UDEOMESA", "@n6.2b", 12.5},
                {{u"Odnos"_s, u"meso/mast"_s}, "ODNOS", "@n6.2b", 13.5},
                {{u"Korigovano"_s, u"na 100 kg"_s, u"Prirast"_s, u"(g)"_s}, nullptr, nullptr, 13},
                {{u"Slanina (mm)"_s, u"Sl 1  Sl 2  Boč."_s}, nullptr, nullptr, 16.5},
                {{u"Sel."_s, u"indeks"_s}, "SI", "@n5b", 8.5},
                {{u"Klasa"_s}, "KLASA", "@s4", 7}};
    // The prefix joins the field to its source: SVI:MASA_K is the pig's own result, MAT:O_MASA_K
    // the sire's and MAT:M_MASA_K the dam's, as parentTest stored them. A new field here must be
    // added to parentTest too.
    const char *who[] = {"SVI:", "MAT:O_", "MAT:M_"};
    const char *whoCaption[] = {"Lični", "Oca", "Majke"};
    h.add(formText(0, 92, u"Test"_s));
    for (int r = 0; r < 3; ++r)
        h.add(formText(0, 104 + 4 * r, QString::fromUtf8(whoCaption[r])));
    // The first 9 mm are left to the row captions for the pig, the sire and the dam.
    double x = 9;
    for (const auto &c : test) {
        for (report::Item i : stacked(x, 92, c.caption))
            h.add(i.points(6));
        // A column of captions only adds no values but still takes its width.
        if (c.field)
            for (int r = 0; r < 3; ++r)
                h.add(formValue(x, 104 + 4 * r, QLatin1String(who[r]) + QLatin1String(c.field),
                                QString::fromLatin1(c.picture)));
        x += c.width;
    }

    // The litters' captions.
    h.add(bold(0, 118, u"UPOTREBA U PRIPLODU"_s));
    for (const LitterLineColumn &c : kLitterLineColumns)
        addAll(h, stacked(c.x, 123, c.caption));
    // The lowest item of the header; the 133 mm band in certificateDefinition must stay tall
    // enough for it.
    h.add(report::Item::line(0, 131.5, 200, 131.5));
}

void litterLine(report::Band &d)
{
    // The offset of 0.5 keeps the values inside the 4 mm line band.
    for (const LitterLineColumn &c : kLitterLineColumns)
        d.add(formValue(c.x, 0.5, QString::fromLatin1(c.field), QString::fromLatin1(c.picture)));
}

// ---- the boar's form ----

common::CertificateForm boarForm()
{
    // The form is built anew on each call, so callers are free to change their copy. It has fixed
    // art, made of the boxes and captions, and value items laid over it, and both use the same
    // coordinates: the tattoo's caption is at 50, 11 and its value at 50, 16.
    common::CertificateForm form;
    form.name = u"MatListN"_s;
    form.key = u"N"_s;
    form.progressTitle = u"Report SVINJE"_s;
    form.frontHeight = 190;
    form.backWhen = u"MAT:BACK"_s;   // never set: the form is one page
    // Its PDF names the program and the boar's certificate.
    form.documentInfo = report::PdfDocumentInfo{.title = QString(), .author = QString(), .subject = u"MatListN"_s,
                                                .keywords = QString(), .creator = u"Svinje"_s, .producer = QString()};
    // The fourth row is split in two, 135 and 140 wide, which together give the 275 of the full
    // rows.
    QList<QRectF> boxes{{0, 10, 275, 26}, {0, 36, 275, 40}, {0, 76, 275, 36}, {0, 112, 135, 36},
                        {135, 112, 140, 36}, {0, 148, 275, 36}};
    QList<common::FormCaption> captions{
        {100, 2, "МАТИЧНИ ЛИСТ НЕРАСТА", 4, true},
        {2, 11, "ХБ/РБ"}, {50, 11, "Тетовир број"}, {90, 11, "ИД број"}, {130, 11, "Датум рођења"},
        {165, 11, "Датум првог скока"}, {205, 11, "Узраст код првог скока"}, {2, 23, "Број сиса Л/Д"},
        {50, 23, "Број потврде"}, {90, 23, "Фарма порекла"}, {130, 23, "Власник"}, {205, 23, "Промена власника"},
        {2, 37, "Порекло"}, {2, 42, "Отац:"}, {40, 42, "Фар. порекла"}, {2, 58, "Мајка:"}, {40, 58, "Фар. порекла"},
        {80, 42, "О.О."}, {80, 50, "О.М."}, {80, 58, "М.О."}, {80, 66, "М.М."},
        {150, 38, "о.о.о"}, {150, 43, "м.о.о"}, {150, 48, "о.о.м"}, {150, 53, "м.о.м"},
        {150, 58, "о.м.о"}, {150, 63, "м.м.о"}, {150, 68, "о.м.м"}, {150, 73, "м.м.м"},
        {2, 77, "Перформанс тест"}, {2, 91, "Лични"}, {2, 97, "Оца"}, {2, 103, "Мајке"},
        {2, 113, "Оцена нераста"}, {2, 119, "Година"}, {2, 125, "Екстеријер"}, {2, 131, "Производња"},
        {137, 113, "Искључење из приплода"}, {137, 121, "Датум:"}, {137, 129, "Разлог:"},
        {2, 149, "Прогени тест"}, {95, 149, "Биолошки тест нераста"},
        {180, 149, "Подаци о плодности по годинама у току употребе"}};
    // The performance test's columns, 14 mm apart: the caption drawn on the
    // form, the boar's own value under it.
    const struct
    {
        const char *caption;
        const char *field;
        const char *picture;
    } test[] = {{"Маса П", "MASA_P", "@n7.2b"},           {"Маса К", "MASA_K", "@n7.2b"},
                {"Узраст П", "UZRAST_P", "@n4b"},         {"Узраст К", "UZRAST_K", "@n4b"},
                {"Прираст Д", "PRIRAST_D", "@n8.2b"},     {"Прираст Ж", "PRIRAST_Z", "@n8.2b"},
                {"Конверзија", "KONVERZIJA", "@n6.2b"},   {"Леђна", "LEDJNA", "@n6.2b"},
                {"Бочна", "BOCNA", "@n6.2b"},             {"СИ 1", "SI1", "@n6.2b"},
                {"СИ 2", "SI2", "@n6.2b"},                {"Дубина МЛД", "DUBINAMLD", "@n6.2b"},
                {"Површина", "POVRSINAMLD", "@n7.2"}, {"Однос", "ODNOS", "@n6.2"},
                {"Удео меса", "UDEOMESA", "@n6.2"},       {"СИ", "SI", "@n7.2"},
                {"Екстеријер", "OCENAEXT", "@n6.2"},      {"Класа", "KLASA", "@s4"}};
    // The count 18 is the number of rows in the table above and is repeated in the loop over the
    // values; both must follow a change of the table. The last column stands at 22 + 14 * 17 =
    // 260, inside the 275 of the box.
    for (int i = 0; i < 18; ++i)
        captions.append({22.0 + 14 * i, 83, test[i].caption, 2});
    // The loin-muscle area's caption takes two lines: on one it runs into the next column's.
    captions.append({22.0 + 14 * 12, 85.5, "МЛД", 2});
    // The art is made from the captions as they are now, so it comes after the last append.
    form.frontArt = common::ruledFormArt(boxes, captions);
    form.frontArtName = u"mlist_nerast"_s;

    QList<report::Item> &f = form.front;
    // The joined herd book numbers get a width of 46, which ends them at 48, before the tattoo at
    // 50.
    f = {formValue(2, 16, u"MAT:HBRB"_s, u"@s44"_s, 46), formValue(50, 16, u"SVI:TETOVIR"_s, u"@s10"_s),
         formValue(90, 16, u"SVI:ID"_s, u"@s19"_s), formValue(130, 16, u"SVI:DATUM"_s, u"@d6.b"_s),
         formValue(165, 16, u"MAT:DATUMPRVOGSKOKA"_s, u"@d6.b"_s), formValue(50, 28, u"SVI:BROJDOZVOLE"_s, u"@s21"_s),
         formValue(90, 28, u"SVI:SH_ODG"_s, u"@s5"_s), formValue(130, 28, u"VLA:IME"_s, u"@s30"_s, 70),
         formValue(12, 47, u"SVI:OTAC"_s, u"@s10"_s), formValue(40, 47, u"SVI:ODG_OTAC"_s, u"@s5"_s),
         formValue(12, 63, u"SVI:MAJKA"_s, u"@s10"_s), formValue(40, 63, u"SVI:ODG_MAJKA"_s, u"@s5"_s),
         formValue(95, 42, u"SVI:OO"_s, u"@s10"_s), formValue(95, 50, u"SVI:OM"_s, u"@s10"_s),
         formValue(95, 58, u"SVI:MO"_s, u"@s10"_s), formValue(95, 66, u"SVI:MM"_s, u"@s10"_s),
         formValue(162, 38, u"SVI:OOO"_s, u"@s10"_s), formValue(162, 43, u"SVI:MOO"_s, u"@s10"_s),
         formValue(162, 48, u"SVI:OOM"_s, u"@s10"_s), formValue(162, 53, u"SVI:MOM"_s, u"@s10"_s),
         formValue(162, 58, u"SVI:OMO"_s, u"@s10"_s), formValue(162, 63, u"SVI:MMO"_s, u"@s10"_s),
         formValue(162, 68, u"SVI:OMM"_s, u"@s10"_s), formValue(162, 73, u"SVI:MMM"_s, u"@s10"_s),
         formValue(137 + 14, 121, u"SVI:DATUM_I"_s, u"@d6.b"_s), formValue(137 + 14, 129, u"SVI:RAZLOG"_s, u"@s30"_s)};
    // Only the boar's own line gets values; rowOf computes no parent results for a boar.
    for (int i = 0; i < 18; ++i)
        f.append(formValue(22 + 14 * i, 91, u"SVI:"_s + QLatin1String(test[i].field),
                           QString::fromLatin1(test[i].picture)));
    // The fifth year stands at 22 + 20 * 5 = 122. A sixth would be at 142, outside the 135 mm box.
    // These scores print straight from the record's fields, without the MAT names of the sow's
    // page.
    for (int k = 1; k <= 5; ++k) {
        const double x = 22 + 20 * k;
        f.append(formValue(x, 119, u"SVI:GOD%1"_s.arg(k), u"@n04b"_s));
        f.append(formValue(x, 125, u"SVI:EXT%1"_s.arg(k), u"@n6.2b"_s));
        f.append(formValue(x, 131, u"SVI:PROIZ%1"_s.arg(k), u"@n6.2b"_s));   // "Производња"
    }
    // Under the last box, inside the form's frame: 2 mm in, as the captions stand.
    f.append(formText(2, 186, u"Date:"_s));
    f.append(formValue(12, 186, u"MAT:DANAS"_s, u"@D17"_s));
    f.append(formText(42, 186, u"Time:"_s));
    f.append(formValue(52, 186, u"MAT:VREME"_s, u"@T7"_s));
    return form;
}

// The names under which registerCertificateProcedures registers the three prints, and the base of
// the report definitions' names.
QString procedureOf(PigCertificate kind)
{
    return kind == PigCertificate::Sow ? u"MatListK"_s : kind == PigCertificate::Gilt ? u"MatListNaz"_s : u"MatListN"_s;
}

} // namespace

// Describes how a sow's or a gilt's sheet is put out, not what is on it. The file and the stop
// request stay unset here; writeCertificatePdf adds them for its own use.
common::SheetPrint femaleCertificatePrint(PigCertificate kind, bool pdf)
{
    common::SheetPrint print;
    print.procedure = procedureOf(kind) + (pdf ? u"pdf"_s : QString());
    // The preview's PDF asks for its file, as the boar's does; the owner's
    // files without a question are the PDF run's (Svinje2PDF).
    print.output = pdf ? common::SheetOutput::Pdf : common::SheetOutput::Preview;
    // Every PDF file of a sow's or a gilt's certificate holds its pages as images.
    print.scanCopy = true;
    // Only a gilt's PDF carries a title, while the subject is the same for both kinds.
    print.info = {.title = pdf && kind == PigCertificate::Gilt ? u"MATICNI LIST"_s : QString(), .author = QString(),
                  .subject = u"MatListK"_s, .keywords = QString(), .creator = u"Svinje"_s, .producer = QString()};
    print.progressTitle = u"Report SPRAS"_s;
    return print;
}

namespace {

// What a certificate whose rows could not be read says, the engine's words after.
QString certificateUnreadText(const data::Result &r)
{
    // Needs a failed result, as it takes the engine's words from its error.
    return failureText(u"Podaci za matični list nisu pročitani, pa matični list nije odštampan. Proverite vezu sa "
                       u"bazom i pokušajte ponovo."_s,
                       r.error().engineWords());
}

// The kind is taken as given by the called procedure and not checked against the pig: a sow's
// certificate asked for a pig without litters has no lines and so gets empty content.
ui::ResponseCode printCertificateOf(data::Session &session, const ui::ProcedureCall &call, PigCertificate kind)
{
    // A copy, so the certificate keeps to this pig even if the session's current record changes
    // meanwhile.
    const SVINJE pig = session.record<SVINJE>();
    data::Result read;
    if (kind == PigCertificate::Boar) {
        // The result is checked before anything is shown, since a row with a failed read looks
        // like one with empty fields.
        const report::Row row = certificateRow(session, pig, kind, false, &read);
        if (!read) {
            tell(call.caller, certificateUnreadText(read), ui::MessageIcon::Exclamation);
            return ui::ResponseCode::Cancelled;
        }
        return common::printCertificateChoice(boarForm(), row, QString(), call.caller);
    }
    // For a sow or a gilt the empty content of a failed read must not reach the sheet, where it
    // would pass for a certificate without lines.
    const common::SheetContent content = certificateContent(session, pig, kind, false, &read);
    if (!read) {
        tell(call.caller, certificateUnreadText(read), ui::MessageIcon::Exclamation);
        return ui::ResponseCode::Cancelled;
    }
    return common::printSheet(certificateDefinition(kind), content, femaleCertificatePrint(kind, false), call.caller);
}

} // namespace

PigCertificate certificateOf(data::Session &session, const SVINJE &pig, data::Result *failed)
{
    // A boar is known by sex alone, so nothing is read and failed is left untouched; the caller
    // should pass a fresh result.
    if (pig.POL.trimmed() == u"M"_s)
        return PigCertificate::Boar;
    Reads reads{session, {}};
    // A failed read also gives no litters and would make a sow a gilt, so the answer counts only
    // when failed reports success.
    const bool litters = !littersOfSow(reads, pig.SH_VLASNIKA, pig.TETOVIR).isEmpty();
    if (failed)
        *failed = reads.failed;
    return litters ? PigCertificate::Sow : PigCertificate::Gilt;
}

namespace {

report::Row rowOf(Reads &reads, const SVINJE &pig, PigCertificate kind, bool pdf)
{
    report::Row row;
    // Puts the pig's fields into the row under SVI, which is where the layouts find names such as
    // SVI:TETOVIR.
    common::putRecordFields(row, SVINJE::def(), &pig, u"SVI"_s);
    row.set(u"VLA:IME"_s, ownerByCode(reads, pig.SH_VLASNIKA).IME);
    row.set(u"ODG:IME"_s, ownerByCode(reads, pig.SH_ODG).IME);
    WorkValues w(row);
    if (kind == PigCertificate::Boar) {
        const QString hb = pig.HB.trimmed(), rb = pig.RB.trimmed();
        // With both numbers, 123 and 45 print as 123 / 45. With one missing the other stands alone
        // without the slash, and with neither the text is empty.
        w.set(u"HBRB"_s, hb.isEmpty() || rb.isEmpty() ? hb + rb : hb + u" / "_s + rb);
        w.set(u"DATUMPRVOGSKOKA"_s, firstMating(reads, pig));
        // Taken once for both values, so a print made around midnight cannot join one day's date
        // to the next day's time.
        const QDateTime now = core::Clock::current().now();
        w.set(u"DANAS"_s, core::dayNumber(now.date()));
        // Hundredths of a second since midnight, plus one: 9:30 is 34200000 ms and gives 3420001.
        // Midnight gives 1, so zero never stands for a real time.
        w.set(u"VREME"_s, now.time().msecsSinceStartOfDay() / 10 + 1);
        // The rest concerns the sow's page only, and the boar's form asks for none of it.
        return row;
    }
    damFertility(reads, pig, w);
    w.set(u"UZRAST"_s, ageAtFirstFarrowing(reads, pig));
    // A parent is found by breeder and tattoo together, since a tattoo alone does not name one
    // animal.
    parentTest(u"O_"_s, registeredParent(reads, pig.ODG_OTAC, pig.OTAC), w);
    parentTest(u"M_"_s, registeredParent(reads, pig.ODG_MAJKA, pig.MAJKA), w);
    // This condition must stay the same as the one for the number of score columns in sowHeader.
    if (kind == PigCertificate::Sow && !pdf)
        showScores(reads, pig, w);
    else
        recordScores(pig, w);
    return row;
}

} // namespace

report::Row certificateRow(data::Session &session, const SVINJE &pig, PigCertificate kind, bool pdf,
                           data::Result *failed)
{
    Reads reads{session, {}};
    report::Row row = rowOf(reads, pig, kind, pdf);
    // Copied out after all reads are done. With a null failed the caller cannot tell a short row
    // from a whole one.
    if (failed)
        *failed = reads.failed;
    return row;
}

common::SheetContent certificateContent(data::Session &session, const SVINJE &pig, PigCertificate kind, bool pdf,
                                        data::Result *failed)
{
    Reads reads{session, {}};
    const report::Row head = rowOf(reads, pig, kind, pdf);
    // The litters go through the same Reads as the head, so one result covers the whole
    // certificate.
    QList<SPRAS> litters = kind == PigCertificate::Sow ? littersOfSow(reads, pig.SH_VLASNIKA, pig.TETOVIR)
                                                       : QList<SPRAS>{};
    if (failed)
        *failed = reads.failed;
    // A sow without litters gives the same empty content further down, so only failed tells the
    // two apart.
    if (!reads.failed)
        return {};
    if (kind == PigCertificate::Gilt)
        litters.append(SPRAS{});   // one line of an empty litter
    // Each line is a full copy of the head with the litter's SPR fields added, so the header's
    // values are at hand whichever line is current.
    QList<report::Row> lines;
    for (const SPRAS &l : litters) {
        report::Row line = head;
        common::putRecordFields(line, SPRAS::def(), &l, u"SPR"_s);
        lines.append(line);
    }
    // A sow with three litters gives one line as the sheet's row and two in the section; a gilt
    // gives one line and an empty section. Without lines there is no first row to take.
    if (lines.isEmpty())
        return {};
    // The first line prints as the sheet's own band, the others as its section.
    return {.row = lines.first(), .band = u"LINE"_s,
            .sections = {{.heading = u"REST"_s, .line = u"LINE"_s, .rows = lines.mid(1), .closing = QString()}}};
}

report::ReportDefinition certificateDefinition(PigCertificate kind, bool pdf)
{
    // The boar has no variant for PDF, so the pdf argument is ignored for him.
    if (kind == PigCertificate::Boar)
        return common::certificateDefinition(boarForm());
    report::ReportDefinition def(procedureOf(kind) + (pdf ? u"pdf"_s : QString()));
    def.page.orientation = QPageLayout::Portrait;
    def.page.margins = QMarginsF(5, 8, 5, 8);
    // The 133 mm must cover everything sowHeader draws, down to its rule at 131.5.
    sowHeader(def.addBand(report::Band::pageHeader(133)), kind, pdf);
    // certificateContent names REST as its section's heading; with no height it prints nothing
    // between the first litter and the others.
    def.addBand(report::Band::detail(0, u"REST"_s));
    // The name LINE is used by the content both for the sheet's own row and for the rows of its
    // section.
    litterLine(def.addBand(report::Band::detail(4, u"LINE"_s)));
    report::Band &footer = def.addBand(report::Band::pageFooter(6));
    for (const report::Item &i : report::pageNumberFooter(u"Strana"_s, 12))
        footer.add(i);
    return def;
}

// Draws into the given sink with no window and no message: a failure comes back as false with its
// text in error.
bool renderCertificate(data::Session &session, const SVINJE &pig, PigCertificate kind, report::PageSink &sink,
                       QString *error)
{
    data::Result read;
    if (kind == PigCertificate::Boar) {
        const report::Row row = certificateRow(session, pig, kind, false, &read);
        if (read)
            return common::printCertificate(boarForm(), row, sink, error);
    } else {
        const common::SheetContent content = certificateContent(session, pig, kind, false, &read);
        if (read)
            return common::renderSheet(certificateDefinition(kind), content, sink, error);
    }
    // Reached only when a read failed, as both branches return once their reads succeed.
    if (error)
        *error = certificateUnreadText(read);
    return false;
}

namespace {

common::FileNaming pigFileNaming(int maxPath)
{
    common::FileNaming naming;
    naming.maxPath = maxPath;
    // A slash would open another folder, so it becomes an underscore, while a comma or a semicolon
    // becomes a space. The letters with marks lose them: Požarevac becomes Pozarevac.
    naming.letters = {{u',', u" "_s}, {u';', u" "_s}, {u'/', u"_"_s}, {u'č', u"c"_s}, {u'ć', u"c"_s},
                      {u'Č', u"C"_s}, {u'Ć', u"C"_s}, {u'š', u"s"_s}, {u'Š', u"S"_s}, {u'ž', u"z"_s},
                      {u'Ž', u"Z"_s}, {u'đ', u"d"_s}, {u'Đ', u"D"_s}};
    return naming;
}

// The name's parts without a "..": a file name never climbs out of its folder.
QStringList nameParts(const QString &place, const QString &owner, const QString &tattoo)
{
    QStringList parts{place, owner, tattoo};
    // A name like A..B becomes A_B, and three dots become an underscore and one dot. This runs
    // over each part before the parts are joined, so the separators between them are not touched.
    for (QString &part : parts)
        while (part.contains(u".."_s))
            part.replace(u".."_s, u"_"_s);
    return parts;
}

} // namespace

QString certificateFileName(const QString &place, const QString &owner, const QString &tattoo)
{
    const QString prefix = u"MLIST\\"_s;
    // The limit of 127 covers the whole name, so the six characters of the prefix are taken off
    // first and 121 remain for the rest.
    return prefix + common::certificatePath(QString(), nameParts(place, owner, tattoo), pigFileNaming(127 - prefix.size()));
}

VLASNICI ownerOfPig(data::Session &session, const SVINJE &pig, data::Result *failed)
{
    const VLASNICI &held = session.record<VLASNICI>();
    // The held record serves when it is this pig's owner, and also when the pig names no owner.
    // Nothing is read then and failed stays as it was.
    if (held.SH_VLASNIKA.trimmed() == pig.SH_VLASNIKA.trimmed() || pig.SH_VLASNIKA.trimmed().isEmpty())
        return held;
    Reads reads{session, {}};
    // Returned as a value, so the session's current owner stays what it was. An unknown code gives
    // an empty record with a successful result.
    const VLASNICI owner = ownerByCode(reads, pig.SH_VLASNIKA);
    if (failed)
        *failed = reads.failed;
    return owner;
}

QString ownerPlaceName(data::Session &session, const VLASNICI &owner, data::Result *failed)
{
    const MESTA &held = session.record<MESTA>();
    const QString code = owner.SH_MESTA.trimmed();
    // The held place is used without a read when its code matches: with P1 on both sides its name
    // is returned. An owner without a code, while P1 is held, gets an empty name and not the name
    // of P1.
    if (code.isEmpty() || held.SH_MESTA.trimmed() == code)
        return held.SH_MESTA.trimmed() == code ? held.NAZIV : QString();
    data::Result read;
    const QString name =
        data::scalar(session, u"SELECT NAZIV FROM {MESTA} WHERE SH_MESTA = :m"_s, {{u"m"_s, code}}, &read).toString();
    // Tells a place that could not be read from one that has no row, as both give an empty name.
    if (failed)
        *failed = read;
    return name;
}

QString certificateFile(const QString &place, const QString &owner, const QString &tattoo)
{
    // Unlike certificateFileName, this gives a path under the certificates' folder in the data
    // root, with the longer limit of 255.
    const QString folder = core::DataRoot::mlistFolder(u"SVINJE"_s);
    return common::certificatePath(folder, nameParts(place, owner, tattoo), pigFileNaming(255));
}

bool writeCertificatePdf(data::Session &session, const SVINJE &pig, const QString &place, const QString &owner,
                         common::StopRequest *stop, QString *path, QString *error)
{
    data::Result read;
    const PigCertificate kind = certificateOf(session, pig, &read);
    // A boar counts as done without a file, and path and error are left as the caller had them.
    if (kind == PigCertificate::Boar)
        return true;
    const QString file = certificateFile(place, owner, pig.TETOVIR);
    // Set before the work that can fail, so the caller can name the file in its message.
    if (path)
        *path = file;
    // The place and owner may lead to folders that do not exist yet, so they are made before the
    // print opens its file.
    QDir().mkpath(QFileInfo(file).absolutePath());
    common::SheetPrint print = femaleCertificatePrint(kind, true);
    print.file = file;
    print.stop = stop;
    QString failure;
    // The same result carries on from the choice of the kind. If that failed, nothing more is
    // read, and the check below covers both steps.
    const common::SheetContent content = read ? certificateContent(session, pig, kind, true, &read)
                                              : common::SheetContent{};
    // No window is passed, so a problem comes back as text in failure.
    if (read)
        common::printSheet(certificateDefinition(kind, true), content, print, nullptr, &failure);
    else
        failure = certificateUnreadText(read);
    if (error)
        *error = failure;
    // An empty text is the only sign of success here, so each failed step must leave words in it.
    return failure.isEmpty();
}

// Makes the certificates callable by name. The procedures work on the caller's session, whose
// current pig and owner must already be set.
void registerCertificateProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(u"MatListSvinje"_s, K::Process, S::CallersSession, onSession([](data::Session &s, const ui::ProcedureCall &call) {
        data::Result read;
        const PigCertificate kind = certificateOf(s, s.record<SVINJE>(), &read);
        // Checked before the kind is used, as a failed read would send a sow to the gilt's
        // certificate.
        if (!read) {
            tell(call.caller, certificateUnreadText(read), ui::MessageIcon::Exclamation);
            return ui::ResponseCode::Cancelled;
        }
        // Passes on the request and what was handed over, so the print behaves as if it had been
        // called directly.
        return ui::ProcedureRegistry::program().call(procedureOf(kind), call.request, call, call.caller, call.handed);
    }));
    for (const PigCertificate kind : {PigCertificate::Sow, PigCertificate::Gilt, PigCertificate::Boar})
        r.add(procedureOf(kind), K::Report, S::CallersSession,
              onSession([kind](data::Session &s, const ui::ProcedureCall &call) { return printCertificateOf(s, call, kind); }));
    r.add(u"Svinje2PDF"_s, K::PlainWindow, S::CallersSession, onSession([](data::Session &session, const ui::ProcedureCall &call) {
        const QString query = call.handed.query;
        // The owner is the session's current one, and the window keeps its own copies of the code
        // and the query for the run.
        PigCertificateRunWindow window(session, session.record<VLASNICI>().SH_VLASNIKA, query, call.caller);
        return window.exec() == QDialog::Accepted ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
    }));
    // The current pig's file without a question (the owner and place in their buffers).
    const auto writeFile = onSession([](data::Session &session, const ui::ProcedureCall &call) {
        common::StopRequest stop;
        QString path, error;
        data::Result read;
        const VLASNICI owner = ownerOfPig(session, session.record<SVINJE>(), &read);
        // The place is read only when the owner was, so one result can report either failure and
        // the first is not overwritten.
        const QString place = read ? ownerPlaceName(session, owner, &read) : QString();
        if (!read) {
            tell(call.caller, certificateUnreadText(read), ui::MessageIcon::Exclamation);
            return ui::ResponseCode::Cancelled;
        }
        // For a boar this succeeds without a file, so the procedure ends as Completed with nothing
        // written.
        if (!writeCertificatePdf(session, session.record<SVINJE>(), place, owner.IME, &stop, &path, &error)) {
            tell(call.caller, u"ERROR:("_s + error + u")\nCan't create target file "_s + path,
                 ui::MessageIcon::Exclamation, u"Target OpenFile"_s);
            return ui::ResponseCode::Cancelled;
        }
        // A stopped print may leave no error text, so the stop request is asked separately.
        return stop.raised() ? ui::ResponseCode::Cancelled : ui::ResponseCode::Completed;
    });
    // The three names share one procedure: the kind comes from the pig's sex and litters, not from
    // the name called.
    for (const char *name : {"MatListSvinjePdf", "MatListKpdf", "MatListNazpdf"})
        r.add(QString::fromLatin1(name), K::Report, S::CallersSession, writeFile);
    r.add(u"ProizListSvinje"_s, K::Process, S::CallersSession, [](const ui::ProcedureCall &call) {
        // Without a session there is no pig to look at, and the call goes to ProizListK.
        const bool boar = call.session && call.session->record<SVINJE>().POL.trimmed() == u"M"_s;
        return ui::ProcedureRegistry::program().call(boar ? u"ProizListN"_s : u"ProizListK"_s, call.request, call,
                                                     call.caller, call.handed);
    });
    for (const char *name : {"ProizListK", "ProizListN"})
        r.add(QString::fromLatin1(name), K::Report, S::CallersSession,
              [](const ui::ProcedureCall &call) { return ui::ProcedureRegistry::notDefined(call.name); });
}

} // namespace svinje
