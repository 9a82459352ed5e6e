/*
 * Builds and prints the commission's records of cattle shows in three layouts, and registers the
 * lists they are started from. A list finds its variant by scope and herd kind; its print action
 * hands the shared print run a builder, and each pass it builds is a new report with its own page
 * definition, joins and filter. The pass's record callback first sets the computed values of a row
 * and then, if a target list was given, appends the same animal's row for the central table. The
 * layout derived from the variant steers the page, the computed values and the central row alike,
 * so a change to one layout usually touches all three.
 */
#include "commissionrecords.h"

#include "common/frame/perioddialogs.h"

#include "printparts.h"

#include "families/cattle/shows/commissionprintparts.h"
#include "showpdfruns.h"

#include "goveda/frame/govedaprofile.h"
#include "goveda_dict/tables/EIKZKRAVE_KOD.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/SMOTRAN.h"
#include "goveda_dict/tables/SMOTRAS.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "families/cattle/shows/commissioncentralrow.h"
#include "families/cattle/shows/commissionlines.h"
#include "families/cattle/shows/showrecords.h"
#include "common/shows/commissionprint.h"
#include "common/shows/showprofile.h"
#include "platform/core/clippedtext.h"
#include "platform/core/daynumber.h"
#include "platform/core/workingyear.h"
#include "platform/data/condition.h"
#include "platform/data/view.h"
#include "platform/report/pagecheck.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "govedashowprofile.h"

#include <algorithm>

namespace goveda {

namespace {

using namespace Qt::StringLiterals;
namespace sh = common::shows;
using report::Band;
using report::Item;
using C = data::Condition;

enum class Layout { Autochthonous, Suckler, Fattening };

// Compares the kind stored in the show lines, not the word chosen in the window. Any kind other
// than the two tested falls through to the fattening layout, so a new kind prints that way until
// it gets a case of its own here.
Layout layoutOf(const cattle::shows::CommissionVariant &v)
{
    if (v.kind == kAutochthonous)
        return Layout::Autochthonous;
    if (v.kind == kSuckler)
        return Layout::Suckler;
    return Layout::Fattening;
}

using core::joinedPresent;
using printparts::setting;
QString clipped(const QVariant &v)
{
    return printparts::trimmed(v);
}

// Offsets in millimetres of the three text lines inside one 18 mm detail row; the detail band's
// fields share them, so moving one shifts that line in every column.
constexpr double kLine1 = 1;
constexpr double kLine2 = 8;
constexpr double kLine3 = 14;

// The page header, the three-line rows, the group's closing band with the
// signatures (the autochthonous one with the age categories), a page of its
// own for every group numbered from 1, and the code at the foot.
report::ReportDefinition commissionDefinition(const QString &name, Layout layout, bool byOwner)
{
    // Field names with a prefix such as SS: or GRL: come from the tables joined in commissionPass.
    // Names without one (DAN1, HBRB, MES) are filled by its start values or by rowValues, and the
    // spelling must agree on both sides.
    report::ReportDefinition def(name);
    def.title = u"GRLA Report"_s;
    printparts::commissionSheet(def.page);
    // The group field has to fit the sort key commissionPass picks, because both depend on the
    // same choice between owner and breed. Page numbers start again with each group, so every
    // owner's sheets count from 1.
    def.addGroup({.name = u"group"_s, .fields = {byOwner ? u"SS:SH_VLASNIKA"_s : u"SS:RASA"_s}, .restartPageNumbers = true});
    // Column edges: number, name, birth, months/sex, parents, scores, class, last date, sheet, owner, end.
    const QList<double> x = layout == Layout::Autochthonous ? QList<double>{0, 10, 53, 76, 82, 125, 149, 155, 168, 186, 275}
                            : layout == Layout::Suckler     ? QList<double>{0, 13, 66, 92, 102, 148, 170, 176, 187, 202, 275}
                                                            : QList<double>{0, 13, 66, 96, 102, 148, 174, 179, 193, 208, 275};
    // Left edges of the four score sub-columns inside the column from x[5] to x[6]. The first
    // equals x[5] (125 or 148), so when that edge moves, both lists must change together.
    const QList<double> scores = layout == Layout::Autochthonous ? QList<double>{125, 131, 136, 143}
                                 : layout == Layout::Suckler     ? QList<double>{148, 153, 159, 165}
                                                                 : QList<double>{148, 155, 161, 167};
    // The fattening layout has no age in months; its fourth column holds only the sex, which
    // therefore moves up to the first line of the row.
    const bool months = layout != Layout::Fattening;
    const QString wide = layout == Layout::Autochthonous ? u"@s60"_s : u"@s50"_s;

    // The 48 mm are the 30 mm above the column headings plus the 18 mm heading frame, so the first
    // detail row joins the frame without a gap.
    Band &header = def.addBand(Band::pageHeader(48));
    header.add(Item::field(0, 2, u"NAZIVFIRME"_s, u"@s50"_s).bold())
        .add(Item::field(0, 7, u"ADRESA"_s, u"@s50"_s).bold())
        .add(Item::field(0, 12, u"MESTO"_s, u"@s50"_s).bold())
        .add(Item::field(206, 2, u"SLU:NAZIV1"_s, u"@s30"_s))
        .add(Item::field(124, 2, u"SS:GODINA"_s, u"@n04"_s))
        .add(Item::field(140, 2, u"SS:OZNAKA"_s, u"@n1"_s))
        .add(Item::text(110, 11, u"КОМИСИЈСКИ ЗАПИСНИК"_s).points(12).bold());
    const QString from = layout == Layout::Autochthonous
                             ? u"о одржаној селекцијској смотри говеда, на којој су дана"_s
                         : layout == Layout::Suckler
                             ? u"о одржаној селекцијској смотри крава дојиља и јуница на којој су у периоду од"_s
                             : u"о одржаној селекцијској смотри говеда на којој су у периоду"_s;
    const QString chosen = layout == Layout::Autochthonous ? u"одабрана, оцењена и класирана"_s
                           : layout == Layout::Suckler     ? u"одабрана, оцењена и класирана грла и типу товне расе"_s
                                                           : u"одабрана, оцењена и класирана грла товне расе"_s;
    header.add(Item::text(10, 19, from))
        .add(Item::field(130, 19, u"DAN1"_s, u"@d5"_s))
        .add(Item::text(146, 19, u"до"_s))
        .add(Item::field(152, 19, u"DAN2"_s, u"@d5"_s))
        .add(Item::text(168, 19, chosen));
    header.add(Item::text(10, 24, layout == Layout::Autochthonous ? u"грла аутохтоне расе:"_s : QString()))
        .add(Item::field(50, 24, u"RASA"_s, u"@s25"_s));
    const double top = 30;
    cattle::addCommissionHeadingFrame(header, x, top);
    auto heading = [&](double at, const QStringList &lines) { cattle::addCommissionHeading(header, at, top, lines); };
    heading(x[0], {u"Ред."_s, u"број"_s});
    heading(x[1], {u"Име и тетовир"_s, u"Број из ГМЕ / Део из ГМЕ"_s, u"ИД број"_s});
    heading(x[2], {u"Датум рођења"_s, u"Број регистра"_s, u"телади"_s});
    heading(x[3], months ? QStringList{u"Мес."_s, u"Пол"_s} : QStringList{u"Пол"_s});
    heading(x[4], {u"Отац: ХБ,име"_s, u"Мајка: Тетовир / ГМЕ / Део"_s, u"Мајка: ИД број"_s});
    heading(x[5], {u"Линеарна"_s, u"оцена"_s});
    const QStringList scoreTitles{u"О"_s, u"М"_s, u"Ф"_s, u"В"_s};
    // Titles, sub-column edges and, further down, scoreFields are matched by index: О, М, Ф, В
    // stand over OKVIR, MUSKULOZ, FORMA, VIME. Reordering one list alone would print scores under
    // the wrong letter.
    for (int i = 0; i < 4; ++i)
        header.add(Item::text(scores[i] + 1, top + 12, scoreTitles[i]).points(7));
    heading(x[6], {u"Кл."_s});
    heading(x[7], {u"Датум"_s, u"последњег"_s, u"телења /"_s, u"скока"_s});
    heading(x[8], {u"Број"_s, u"матичног"_s, u"листа"_s});
    heading(x[9], {u"Власник и место"_s, u"ХИД (број, адреса и место)"_s, u"Примедба"_s});
    header.add(Item::text(252, top + 1, u"Датум смотре"_s).points(7));
    // A heading word wider than its narrow column (the last date's
    // "последњег" in the suckler and fattening layouts) prints smaller, so
    // that it stays within its column and clear of the next one's heading.
    for (report::Item &item : header.items) {
        // Only texts strictly between 30 and 48 mm are fitted. The sentences at 19 and 24 mm cross
        // many columns on purpose and would otherwise be shrunk to the width of one.
        if (item.kind != report::ItemKind::Text || item.rect.y() <= top || item.rect.y() >= top + 18)
            continue;
        // The first column edge to the right of the text's start. A text starting exactly on an
        // edge belongs to the column that begins there, as upper_bound skips equal values.
        const auto edge = std::upper_bound(x.begin(), x.end(), item.rect.x());
        // Free width up to that edge less a 0.5 mm margin. In the suckler layout the letter О
        // starts at 149 and the next edge is 170, which leaves 20.5 mm: score letters are measured
        // against the whole score column, not their sub-column.
        const double room = (edge == x.end() ? 275.0 : *edge) - item.rect.x() - 0.5;
        // Goes down in half points and stops at 5, so the loop ends even for a word that can't
        // fit.
        while (item.font_.points > 5 && report::textWidthMm(item.textOrField, item.font_) > room)
            item.font_.points -= 0.5;
        // At the smallest size a word still too wide starts nearer its column's left rule.
        const double over = report::textWidthMm(item.textOrField, item.font_) - room;
        // The shift left is as large as the excess but stops 0.3 mm from the column's left rule.
        // For a text 1 mm from the rule, an excess of 0.4 moves it to 0.6 mm; an excess of 1.2
        // moves it to 0.3 mm and uses up the 0.5 mm margin. The test against begin() keeps edge -
        // 1 inside the list.
        if (over > 0 && edge != x.begin())
            item.rect.moveLeft(std::max(*(edge - 1) + 0.3, item.rect.x() - over));
    }

    Band &detail = def.addBand(Band::detail(18));
    // Runs over x[1] to x[9], so the rows get no vertical rule at the outer edges 0 and 275.
    for (int i = 1; i < x.size() - 1; ++i)
        detail.add(Item::line(x[i], 0, x[i], 18));
    detail.add(Item::line(0, 18, 275, 18));
    detail.add(Item::field(x[0] + 1, kLine1, u"JUNE"_s, u"@s6"_s))
        .add(Item::field(x[0] + 1, kLine2, u"SS:REDBR"_s, u"@n6"_s));
    detail.add(Item::field(x[1] + 1, kLine1, u"SS:IME_GRLA"_s, u"@s20"_s))
        .add(Item::field(x[1] + 25, kLine1, u"SS:TETOVIR_GR"_s, u"@s13"_s))
        .add(Item::field(x[1] + 1, kLine2, u"HBRB"_s, u"@s13"_s))
        .add(Item::field(x[1] + 30, kLine2, u"SS:DEOGME"_s, u"@s1"_s))
        .add(Item::field(x[1] + 1, kLine3, u"SS:IDG"_s, u"@s14"_s));
    detail.add(Item::field(x[2] + 1, kLine1, u"SS:DATUM"_s, u"@d5"_s))
        .add(Item::field(x[2] + 1, kLine2, u"SS:KNJIGA"_s, u"@s3"_s))
        .add(Item::field(x[2] + 6, kLine2, u"SS:GODREG"_s, u"@n04b"_s))
        .add(Item::field(x[2] + 14, kLine2, u"SS:REGBR"_s, u"@n_5b"_s))
        .add(Item::field(x[2] + 1, kLine3, u"GRL:REGISTAR2"_s, u"@s14"_s));
    // MES is set for each row in every layout, but only the layouts with a months column print it.
    if (months)
        detail.add(Item::field(x[3] + 1, kLine1, u"MES"_s, u"@n3"_s));
    detail.add(Item::field(x[3] + 1, months ? kLine2 : kLine1, u"GRL:POL"_s, u"@s1"_s));
    detail.add(Item::field(x[4] + 1, kLine1, u"OTACHBIME"_s, u"@s40"_s))
        .add(Item::field(x[4] + 1, kLine2, u"SS:TM"_s, u"@s13"_s))
        .add(Item::field(x[4] + 22, kLine2, u"SS:HBMAJKE"_s, u"@s10"_s))
        .add(Item::field(x[4] + 40, kLine2, u"SS:MDEOGME"_s, u"@s1"_s))
        .add(Item::field(x[4] + 1, kLine3, u"IDMAJKE"_s, u"@s14"_s));
    const QStringList scoreFields{u"SS:OKVIR"_s, u"SS:MUSKULOZ"_s, u"SS:FORMA"_s, u"SS:VIME"_s};
    // The suckler layout's sub-columns are 5 mm: its scores print smaller, clear of the class's rule.
    const double scorePoints = layout == Layout::Suckler ? 7 : 8;
    for (int i = 0; i < 4; ++i)
        detail.add(Item::field(scores[i] + 1, kLine2, scoreFields[i], u"@n3.1B"_s).points(scorePoints));
    detail.add(Item::field(x[6] + 1, kLine2, u"SS:KLASA"_s, u"@s3"_s))
        .add(Item::field(x[7] + 1, kLine2, u"SS:DATUM_T"_s, u"@d5b"_s).points(7))
        .add(Item::field(x[8] + 1, kLine1, u"SS:MATBR"_s, u"@n06b"_s))
        .add(Item::field(x[8] + 1, layout == Layout::Autochthonous ? kLine3 : kLine2, u"GRL:MATBR2"_s, u"@s10"_s));
    detail.add(Item::field(x[9] + 1, kLine1, u"VLAMESTO"_s, wide))
        .add(Item::field(x[9] + 1, kLine2, u"HIDADRMESTO"_s, wide))
        .add(Item::field(x[9] + 1, kLine3, u"SS:NAPOMENA"_s, u"@s30"_s))
        .add(Item::field(253, kLine3, u"SN:DATUM"_s, u"@d5"_s));

    if (layout == Layout::Autochthonous) {
        Band &footer = def.addBand(Band::groupFooter(u"group"_s, 67));
        // cells, titles and counts are parallel lists of five. Entry 0 has no counter field,
        // because it counts the rows themselves; the other four add up the 0 or 1 flags that
        // rowValues sets.
        const QList<double> cells{0, 24, 86, 148, 220};
        const QStringList titles{u"Укупно грла"_s, u"Бикови преко 2 године старости"_s, u"Краве преко 2 године старости"_s,
                                 u"Приплодна грла од 6 месеци до 2 године"_s, u"Телад испод 6 месеци"_s};
        const QStringList counts{QString(), u"BIK2X"_s, u"KRAVA2X"_s, u"PRIPLODX"_s, u"TELADX"_s};
        footer.add(Item::box(0, 2, 275, 14));
        for (int i = 0; i < cells.size(); ++i) {
            if (i > 0)
                footer.add(Item::line(cells[i], 2, cells[i], 16));
            footer.add(Item::text(cells[i] + 1, 3, titles[i]).points(7));
            footer.add(i == 0 ? Item::total(cells[i] + 2, 9, report::TotalKind::Count, QString(), u"@n6"_s)
                              : Item::total(cells[i] + 2, 9, report::TotalKind::Sum, counts[i], u"@n6"_s));
        }
        footer.add(Item::text(190, 20, u"КОМИСИЈА У САСТАВУ:"_s))
            .add(Item::text(190, 30, u"1.)"_s))
            .add(Item::line(198, 34, 270, 34))
            .add(Item::field(198, 35, u"SLU:NAZIV1"_s, u"@s30"_s))
            .add(Item::text(190, 44, u"2.)"_s))
            .add(Item::line(198, 48, 270, 48))
            .add(Item::field(198, 49, u"NAZIVFIRME"_s, u"@s50"_s))
            .add(Item::text(190, 58, u"3.)"_s))
            .add(Item::line(198, 62, 270, 62));
        // The captions under the three signature lines, 60 mm apart. An entry naming a field
        // prints that field's value, and one without a name prints the fixed caption instead.
        const QStringList signers{u"NAZIVFIRME"_s, u"SLU:NAZIV1"_s, QString()};
        for (int i = 0; i < 3; ++i) {
            const double left = i * 60.0;
            footer.add(Item::text(left + 20, 26, u"М.П."_s)).add(Item::line(left, 40, left + 55, 40));
            footer.add(signers[i].isEmpty() ? Item::text(left, 41, u"ГЛАВНА ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s).points(7)
                                            : Item::field(left, 41, signers[i], u"@s30"_s).points(7));
        }
    } else {
        // The suckler and fattening layouts close a group with the shared signature block alone,
        // so their band is 50 mm high instead of 67 and needs none of the age counters.
        cattle::addCommissionSignatures(def.addBand(Band::groupFooter(u"group"_s, 50)), u"SLU:NAZIV1"_s, u"@s50"_s);
    }

    Band &page = def.addBand(Band::pageFooter(6));
    page.add(Item::field(0, 1, u"OZNAKA"_s, u"@s19"_s).bold())
        .add(Item::text(253, 1, u"Strana"_s))
        .add(Item::pageNumber(265, 1));
    return def;
}

// The values each row prints beside its fields.
void rowValues(report::ReportEngine &e, const report::Row &row, Layout layout)
{
    // A heifer's herd book number is taken from the show line, any other animal's from its GRLA
    // record. Without an HB there, the RB is printed with its mark, so an RB of 123 appears as
    // "RB:123"; with neither, the place stays blank.
    const bool heifer = row.value(u"SS:JUNICA"_s).toInt() != 0;
    e.setValue(u"JUNE"_s, heifer ? u"Junica"_s : QString());
    const QString hb = clipped(row.value(u"GRL:HB"_s));
    const QString rb = clipped(row.value(u"GRL:RB"_s));
    e.setValue(u"HBRB"_s, heifer          ? clipped(row.value(u"SS:HB"_s))
                          : !hb.isEmpty() ? hb
                          : !rb.isEmpty() ? u"RB:"_s + rb
                                          : QString());
    const QString idm = clipped(row.value(u"GRL:IDM"_s));
    // The text EXP in IDM is treated like a missing identifier, and both fall back to IDM2.
    e.setValue(u"IDMAJKE"_s, idm.isEmpty() || idm == u"EXP"_s ? clipped(row.value(u"GRL:IDM2"_s)) : idm);
    e.setValue(u"OTACHBIME"_s, joinedPresent({clipped(row.value(u"SS:OTAC"_s)), clipped(row.value(u"SS:IME_BIKA"_s))},
                                             {u","_s}));
    e.setValue(u"VLAMESTO"_s, joinedPresent({clipped(row.value(u"VLA:IME"_s)), clipped(row.value(u"MES:NAZIV"_s))},
                                            {u", "_s}));
    // The suckler layout separates the holding number from its address with a comma, the other two
    // with a semicolon; address and place are parted by a comma in all three.
    e.setValue(u"HIDADRMESTO"_s, joinedPresent({clipped(row.value(u"SS:HID"_s)), clipped(row.value(u"SS:HIDADRESA"_s)),
                                                clipped(row.value(u"SS:HIDMESTO"_s))},
                                               {layout == Layout::Suckler ? u", "_s : u"; "_s, u", "_s}));
    // The age is taken on the DATUMSMOTRE of the show line itself, while the date printed in the
    // row's last column is the DATUM of the joined SMOTRAN record.
    const int months = monthsOld(row.value(u"SS:DATUM"_s).toInt(), row.value(u"SS:DATUMSMOTRE"_s).toInt());
    e.setValue(u"MES"_s, months);
    // Only M, in either case, counts as male; an empty or different sex puts an animal of two
    // years or more among the cows. Exactly one of the four flags below becomes 1, so in the
    // footer the four sums together equal the count of animals.
    const AgeCategory category = ageCategory(months, clipped(row.value(u"GRL:POL"_s)).toUpper() == u"M"_s);
    e.setValue(u"BIK2X"_s, category == AgeCategory::Bull ? 1 : 0);
    e.setValue(u"KRAVA2X"_s, category == AgeCategory::Cow ? 1 : 0);
    e.setValue(u"PRIPLODX"_s, category == AgeCategory::Breeding ? 1 : 0);
    e.setValue(u"TELADX"_s, category == AgeCategory::Calf ? 1 : 0);
}

// The central row of one printed animal.
QVariantMap centralRow(const report::Row &row, Layout layout, const report::ReportEngine &e)
{
    // Suckler records go to the central table without the holding's data: the shared builder is
    // told so, and the three holding fields are then overwritten with blanks. The inserts must
    // follow that call, because inserting an existing key replaces its value.
    const bool holding = layout != Layout::Suckler;
    QVariantMap out = cattle::commissionCentralRow(row, e, holding, setting(settings::kOrganisationName));
    if (!holding)
        for (const QString &f : {u"HID"_s, u"HIDADRESA"_s, u"HIDMESTO"_s})
            out.insert(f, QVariant(QString()));
    // Parts of the central key: never without a value.
    out.insert(u"ID4"_s, row.value(u"SS:ID4"_s).toString());
    out.insert(u"RASA"_s, row.value(u"SS:RASA"_s).toString());
    // Only the first three characters go into the central row, counted after trimming, so leading
    // blanks don't use up the length.
    out.insert(u"PRAVARASA"_s, clipped(row.value(u"SS:PRAVARASA"_s)).left(3));
    out.insert(u"POL"_s, row.value(u"GRL:POL"_s));
    return out;
}

// Goveda's commission records: per herd kind.
struct GovedaCommissionLists : cattle::CommissionRecords<SMOTRAS, GRLA, VLASNICI, MESTA, Sluzbe, Rase>
{
    static constexpr bool showsBreed = true;
    static constexpr const char *idPicture = "@s14";   // the identifier whole
    static constexpr bool ownerOfTheLine = true;            // the line's owner, not the animal's now
    static constexpr bool numbersQueriedAsTheyAre = true;   // "Junica", "Red.br." without UPPER
    static QString defaultBreed() { return u"ANG"_s; }
    // These words are what variantFor compares with a variant's group, so they must stay letter
    // for letter the same as the first entries of the kinds in commissionVariants.
    static QStringList kindChoices() { return {u"Tovna"_s, u"Autohtona"_s, u"Dojilje"_s}; }
    // The choice windows start the period dialog's last serial number over at 0.
    static void selectionOpened()
    {
        common::setLastSerialNumber(0);
        ui::AppState::instance().setSetting(u"RB_BS"_s, u"0"_s);
    }
    static QList<cattle::shows::CommissionVariant> variants() { return commissionVariants(); }
    static const cattle::shows::CommissionVariant *variantFor(cattle::shows::CommissionScope scope, const cattle::shows::CommissionSelection &sel)
    {
        // Kept static because the function returns a pointer into the list; commissionVariants
        // returns a new list on each call, and a pointer into that one would dangle. The result is
        // null when no variant has both the scope and the chosen kind.
        static const QList<cattle::shows::CommissionVariant> all = commissionVariants();
        for (const cattle::shows::CommissionVariant &v : all)
            if (v.scope == scope && v.group == sel.kind)
                return &v;
        return nullptr;
    }
    static QString storedBreed(const QString &breed) { return breed.trimmed(); }
    // The lists show their own buttons alone: Select, Close and Help are the
    // keys' (Enter, Esc) and the frame's toolbar's.
    static void standardButtons(ui::ListDeclaration &d) { d.selectCloseHelpShown = false; }
    // The list shows the scores in the order O, F, M, V, whereas the printed record has М before
    // Ф. Both use the same picture with one decimal.
    static void scoreColumns(ui::ListOf<SMOTRAS> &d, const cattle::shows::CommissionVariant &)
    {
        using F = SMOTRAS::F;
        const QString scores = u"@n3.1B"_s;
        d.column(u"O"_s, F::OKVIR, scores);
        d.column(u"F"_s, F::FORMA, scores);
        d.column(u"M"_s, F::MUSKULOZ, scores);
        d.column(u"V"_s, F::VIME, scores);
    }
    static void lineColumns(ui::ListOf<SMOTRAS> &d, const cattle::shows::CommissionVariant &variant,
                            const cattle::shows::CommissionSelection &sel)
    {
        // The struct passes itself as the template argument, so the shared columns read their
        // settings from the constants and functions above.
        cattle::commissionLines<GovedaCommissionLists>(d, variant, sel);
    }
    static ui::ResponseCode print(data::Session &session, const cattle::shows::CommissionVariant &variant,
                                  const cattle::shows::CommissionSelection &sel, const QString &query, QWidget *caller)
    {
        return printCommissionRecord(session, variant, sel, query, caller);
    }
    static ui::ResponseCode runPdfs(data::Session &session, const cattle::shows::CommissionVariant &variant,
                                    const cattle::shows::CommissionSelection &sel, const QString &query, QWidget *caller);
};

} // namespace

// Age in months, counting a year as 365 days and the remainder in months of 31 days. With 729 days
// the remainder is 364, giving 11 + 12 = 23 months; with 730 days it is 24. Leap days are not
// allowed for, so the calendar age can differ slightly.
int monthsOld(qint32 birth, qint32 visit)
{
    const qint32 days = visit - birth;
    // Adding 365 before the second modulo brings a negative remainder back into 0 to 364. One day
    // before birth gives 364 here and -1 year below, thus 11 - 12 = -1 month.
    const int rest = int(((days % 365) + 365) % 365);
    // Whole division toward minus infinity, so a birth after the visit does not count up.
    const int years = int(days >= 0 ? days / 365 : -((-days + 364) / 365));
    // The remainder yields at most 364 / 31 = 11, so it never makes up a twelfth month and the age
    // doesn't fall back when a new year begins.
    return rest / 31 + 12 * years;
}

// The limits follow from whole months: up to 6 is Calf, 7 to 23 Breeding, and from 24 on Bull or
// Cow. Sex matters only from 24 months. A negative age, from a birth after the visit, ends as
// Calf.
AgeCategory ageCategory(int months, bool male)
{
    const int years = months / 12;
    if (years >= 2)
        return male ? AgeCategory::Bull : AgeCategory::Cow;
    if (years == 1 || months > 6)
        return AgeCategory::Breeding;
    return AgeCategory::Calf;
}

QList<cattle::shows::CommissionVariant> commissionVariants()
{
    using S = cattle::shows::CommissionScope;
    // chosen is the word picked in the window, code the part built into the procedure names, and
    // stored the value the VRSTA filter and layoutOf compare.
    struct Kind
    {
        QString chosen, code, title, stored;
    };
    const QList<Kind> kinds{{u"Tovna"_s, u"Tov"_s, u"KOMISIJSKI ZAPISNIK (Tovna grla)"_s, kFattening},
                            {u"Autohtona"_s, u"AUT"_s, u"KOMISIJSKI ZAPISNIK (Autohtone rase)"_s, kAutochthonous},
                            {u"Dojilje"_s, u"Doj"_s, u"KOMISIJSKI ZAPISNIK (Krave dojilje)"_s, kSuckler}};
    QList<cattle::shows::CommissionVariant> out;
    // Two scopes times three kinds give six variants. The fattening kind, for example, becomes
    // KomisijskiTov with the print IspisKomisijskiTov for an office, and KomisijskiTov_VL with
    // IspisKomisijskiTov_VL for a single holding.
    for (const S scope : {S::Regional, S::Holding}) {
        const QString suffix = scope == S::Holding ? u"_VL"_s : QString();
        for (const Kind &k : kinds)
            out.append({scope, k.chosen, u"Komisijski"_s + k.code + suffix, k.title, u"IspisKomisijski"_s + k.code + suffix,
                        scope == S::Holding ? u"MLIST_SMOTRA2PDF_V"_s : u"MLIST_SMOTRA2PDF"_s, k.stored});
    }
    return out;
}

// Sets up one report without running it. The callback keeps the sent pointer, so the list behind
// it must live until the returned report has run; null means that no central rows are collected.
// The code is copied into the start values and printed at the foot of each page.
std::unique_ptr<report::ViewReport> commissionPass(data::Session &session, const cattle::shows::CommissionVariant &variant,
                                                   const cattle::shows::CommissionSelection &sel, const QString &query,
                                                   const QString &code, QList<QVariantMap> *sent)
{
    using F = SMOTRAS::Field;
    using J = data::View::Join;
    const Layout layout = layoutOf(variant);
    const bool regional = variant.scope == cattle::shows::CommissionScope::Regional;
    // A record of the organisation's fattening animals is one group per
    // breed; the others, and every holding's, one group per owner.
    const bool byOwner = !(regional && layout == Layout::Fattening);
    // byOwner, the grouping in the definition and the sort key chosen below all rest on the same
    // test, regional and fattening. Changing one without the others would split groups or mix
    // them.
    auto print = std::make_unique<report::ViewReport>(session, SMOTRAS::def(),
                                                      commissionDefinition(variant.print, layout, byOwner));
    print->controller().setProgressTitle(u"Report GRLA"_s);
    data::View &v = print->view();
    // The joins form a chain: the owner hangs on the show line, the place on the owner and the
    // service on the place, which is why the returned indexes are passed on. All are left outer
    // joins, so a line whose owner, place or animal record is absent still prints, with those
    // fields blank.
    const int owner = v.join(VLASNICI::def(), J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    const int place = v.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owner);
    // The regional organisation of the owner's place, for every member.
    v.join(Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, place);
    v.join(GRLA::def(), J::LeftOuter, {{F::IDG, GRLA::Field::IDG}});
    // The show record is found by year, mark and owner together; it supplies the SN:DATUM printed
    // in the row.
    v.join(SMOTRAN::def(), J::LeftOuter,
           {{F::GODINA, SMOTRAN::Field::GODINA}, {F::OZNAKA, SMOTRAN::Field::OZNAKA}, {F::SH_VLASNIKA, SMOTRAN::Field::SH_VLASNIKA}});
    v.orderByKey(regional && layout == Layout::Fattening ? SMOTRAS::Key::PO_REDBR : SMOTRAS::Key::PO_REDBRV);
    // Lines with serial number 0 are left out. The breed must match exactly, so a record holds a
    // single breed, and the regional fattening record grouped by breed is one group with
    // continuous page numbers. Owner and breed are trimmed first, so padding in the selection
    // doesn't defeat the comparison.
    C filter = C::compare(0, F::GODINA, C::Op::Equal, sel.year)
               && (regional ? C::compare(0, F::SH_SLUZBE, C::Op::Equal, sel.office)
                            : C::compare(0, F::SH_VLASNIKA, C::Op::Equal, sel.owner.trimmed()))
               && C::compare(0, F::RASA, C::Op::Equal, sel.breed.trimmed())
               && C::compare(0, F::VRSTA, C::Op::Equal, variant.kind) && C::compare(0, F::REDBR, C::Op::NotEqual, 0);
    print->setBaseFilter(filter);
    // The list's query travels beside the base filter rather than replacing it, so year, scope,
    // breed and kind stay fixed whatever it contains.
    print->request().pendingFilter = query;
    print->setStartValues({{u"NAZIVFIRME"_s, setting(settings::kOrganisationName)},
                           {u"ADRESA"_s, setting("ADRESA")},
                           {u"MESTO"_s, setting("MESTO")},
                           {u"RASA"_s, sel.breed.trimmed()},
                           {u"DAN1"_s, core::workingYearStart(sel.year)},
                           {u"DAN2"_s, core::workingYearEnd(sel.year)},
                           {u"OZNAKA"_s, code}});
    // rowValues comes first because centralRow also receives the engine and should find this row's
    // values there, not those of the previous animal.
    print->onRecord([layout, sent](report::ReportEngine &e, const report::Row &row) {
        rowValues(e, row, layout);
        if (sent)
            sent->append(centralRow(row, layout, e));
    });
    return print;
}

ui::ResponseCode printCommissionRecord(data::Session &session, const cattle::shows::CommissionVariant &variant,
                                       const cattle::shows::CommissionSelection &selection, const QString &query, QWidget *parent)
{
    sh::CommissionPrintRun run;
    run.central = &EIKZKRAVE_KOD::def();
    run.codeColumn = QStringLiteral("KOD_OZNAKA");
    run.sendQuestionIcon = ui::MessageIcon::Exclamation;
    run.organisationId = setting(settings::kRegistrationNumber);
    // The builder captures this function's arguments by reference, so it may be used only while
    // this call lasts; it must not be stored for a later run. Each call returns a new report for
    // the given code.
    run.pass = [&](const QString &code, QList<QVariantMap> *sent) {
        return commissionPass(session, variant, selection, query, code, sent);
    };
    return sh::runCommissionPrint(session, run, parent);
}

// Defined outside the struct, which is allowed although the struct sits in an unnamed namespace,
// since goveda encloses that namespace. The work is passed on unchanged to runShowSheets.
ui::ResponseCode GovedaCommissionLists::runPdfs(data::Session &session, const cattle::shows::CommissionVariant &variant,
                                                const cattle::shows::CommissionSelection &sel, const QString &query, QWidget *caller)
{
    return runShowSheets(session, variant, sel, query, caller);
}

// Has to be called before the commission lists can be opened by name; the struct given as the
// template argument supplies everything specific to these lists.
void registerCommissionRecords(ui::ProcedureRegistry &registry)
{
    cattle::shows::registerCommissionLists<GovedaCommissionLists>(registry);
}

} // namespace goveda
