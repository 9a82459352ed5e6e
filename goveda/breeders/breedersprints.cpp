// The breeders list's prints, over the work table in owner-code order joined
// to the owner, the place, the district, the office and the owner's method.

#include "breedersprints.h"
#include "breeders_p.h"

#include "common/breeders/breedersview.h"
#include "families/cattle/breeders/breedersprintruns.h"
#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/METODE.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/QSpisak.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Trezor.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/item.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using report::Align;
using report::Band;
using report::Item;

// Runs parallel to countTitles: the same index gives a column's field and its title. countColumns
// loops to a fixed 5, so a column added or removed means changing both arrays and that bound.
const char *const countFields[] = {"QSP:BSKRAVA", "QSP:BSJUNICA", "QSP:SLOBODNO", "QSP:VEZANO", "QSP:UKGOVEDA"};
const char *const countTitles[] = {"Krave", "Junice", "SL.", "VEZ.", "Ukupno"};

// The count columns from `x`: titles in the header, values in the line,
// sums in the closing band.
void countColumns(Band &header, double y, Band &detail, Band &closing, double x)
{
    for (int i = 0; i < 5; ++i) {
        // Columns stand 13 mm apart. From x = 220 they start at 220, 233, 246, 259 and 272, and
        // the last, 11 mm wide, ends at 283, just inside the 285 mm frame.
        const double at = x + i * 13;
        header.add(Item::text(at, y, QString::fromLatin1(countTitles[i])));
        detail.add(Item::field(at, 0, QString::fromLatin1(countFields[i]), u"@n5"_s).width(11).align(Align::Right));
        // The sum needs more digits than a line's value, so it starts 2 mm further left and is 2
        // mm wider. Its right edge, at - 2 + 13, is the same at + 11 as the value's, which keeps
        // the digits aligned.
        closing.add(Item::total(at - 2, 2, report::TotalKind::Sum, QString::fromLatin1(countFields[i]), u"@n7"_s)
                        .width(13)
                        .align(Align::Right));
    }
}

// Adds the part of the header that both prints share and returns the band for their own captions.
// The callers still write to it after adding further bands to def, so the reference has to stay
// valid across later addBand calls.
Band &pageHeader(report::ReportDefinition &def, const QString &title)
{
    Band &header = def.addBand(Band::pageHeader(40));
    header.add(Item::field(0, 0, u"NAZIVFIRME"_s, u"@s64"_s).bold());
    header.add(Item::field(0, 4, u"ADRESA"_s, u"@s64"_s));
    header.add(Item::field(0, 8, u"MESTO"_s, u"@s64"_s));
    header.add(report::titleText(70, 14, title));
    // The frame takes the last 14 mm of the 40 mm band (26 to 40), and the column captions, at 28
    // to 33, lie within it.
    header.add(Item::box(0, 26, 285, 14));
    header.add(Item::text(1, 28, u"Redni"_s)).add(Item::text(1, 32, u"broj"_s));
    return header;
}

// Goes last in a definition, because the count columns write into three bands at once: the header
// and detail must already exist, and the closing band is made here.
void closingBand(report::ReportDefinition &def, Band &header, Band &detail, double countsAt)
{
    Band &closing = def.addBand(Band::reportFooter(30));
    countColumns(header, 32, detail, closing, countsAt);
    closing.add(Item::text(10, 12, u"OSNOVNA ODGAJIVAČKA ORGANIZACIJA:"_s));
    closing.add(Item::field(10, 17, u"NAZIVFIRME"_s, u"@s64"_s));
    def.addBand(Band::pageFooter(8)).items = report::pageNumberFooter(u"Strana "_s);
}

report::ReportDefinition linesDefinition()
{
    report::ReportDefinition def(u"SpisakOdgNovi"_s);
    def.page.orientation = QPageLayout::Landscape;
    // The frames run 285 mm across the landscape sheet: margins of 6 mm hold them.
    def.page.margins = QMarginsF(6, 10, 6, 10);
    Band &header = pageHeader(def, u"SPISAK ODGAJIVAČA KVALITETNE PRIPLODNE STOKE"_s);
    // The x positions are those of the fields in the detail band below, so a column that moves has
    // to be changed in both places.
    const struct { double x; const char *text; } titles[] = {
        {13, "PREZIME I IME"}, {55, "BPG"}, {78, "MESTO"}, {112, "ADRESA"}, {150, "TELEFONI"}, {192, "RASA"}};
    for (const auto &t : titles)
        header.add(Item::text(t.x, 32, QString::fromUtf8(t.text)));
    Band &detail = def.addBand(Band::detail(6));
    // REDNI and TELEFONI are not columns of a table but report values, which the record handler in
    // breedersPrint sets anew for each row.
    detail.add(Item::field(0, 0, u"REDNI"_s, u"@N5"_s).width(10).align(Align::Right));
    detail.add(Item::field(13, 0, u"VLA:IME"_s, u"@s25"_s)).add(Item::field(55, 0, u"VLA:BPG"_s, u"@N012"_s));
    detail.add(Item::field(78, 0, u"MES:NAZIV"_s, u"@s20"_s)).add(Item::field(112, 0, u"VLA:ADRESA"_s, u"@s25"_s));
    detail.add(Item::field(150, 0, u"TELEFONI"_s, u"@s30"_s)).add(Item::field(192, 0, u"QSP:RASA"_s, u"@s19"_s));
    detail.add(Item::line(0, 5.5, 285, 5.5));
    closingBand(def, header, detail, 220);
    return def;
}

report::ReportDefinition programmeDefinition()
{
    report::ReportDefinition def(u"OdgajivackiProgram"_s);
    def.page.orientation = QPageLayout::Landscape;
    // The frames run 285 mm across the landscape sheet: margins of 6 mm hold them.
    def.page.margins = QMarginsF(6, 10, 6, 10);
    Band &header = pageHeader(def, u"SPISAK ODGAJIVAČA - ODGAJIVAČKI PROGRAM"_s);
    // This RASA is the start value taken from the period's breed, one for the whole print, while
    // QSP:RASA in the detail is the breed of the row.
    header.add(Item::field(110, 20, u"RASA"_s, u"@s25"_s));
    header.add(Item::text(13, 28, u"PREZIME I IME"_s)).add(Item::text(13, 33, u"MESTO"_s));
    header.add(Item::text(70, 32, u"ODGAJIVAČKI CILJ"_s)).add(Item::text(192, 32, u"RASA"_s));
    Band &detail = def.addBand(Band::detail(16));
    detail.add(Item::field(0, 0, u"REDNI"_s, u"@N5"_s).width(10).align(Align::Right));
    detail.add(Item::field(13, 0, u"VLA:IME"_s, u"@s25"_s)).add(Item::field(13, 5, u"MES:NAZIV"_s, u"@s25"_s));
    // The text block ends at 58 + 130 = 188, short of the breed at 192, and its 15 mm height stays
    // above the rule at 15.5 in the 16 mm band.
    detail.add(Item::field(58, 0, u"MET:OPISHF"_s).size(130, 15));
    detail.add(Item::field(192, 0, u"QSP:RASA"_s, u"@s19"_s));
    detail.add(Item::line(0, 15.5, 285, 15.5));
    closingBand(def, header, detail, 220);
    return def;
}

} // namespace

// Only trailing blanks are cut from the first phone, while the second is trimmed at both ends: "12
// " and " 34 " give "12, 34". A second phone of blanks alone adds no comma.
QString phoneText(const QString &first, const QString &second)
{
    QString text = first;
    while (text.endsWith(u' '))
        text.chop(1);
    if (!second.trimmed().isEmpty())
        text += u", "_s + second.trimmed();
    // The limit matches the @s30 picture of the TELEFONI field; whatever goes beyond 30 characters
    // is dropped without notice.
    return text.left(30);
}

std::unique_ptr<report::ViewReport> breedersPrint(data::Session &session, BreedersPrint kind, const QString &query)
{
    auto print = std::make_unique<report::ViewReport>(
        session, QSpisak::def(), kind == BreedersPrint::Lines ? linesDefinition() : programmeDefinition());
    // METODE is joined for both kinds, though only the programme draws a field of it, the goal
    // text MET:OPISHF.
    common::breeders::BreedersView<QSpisak, VLASNICI, Asist, MESTA, Trezor, Sluzbe>::join<METODE>(
        print->view(), QSpisak::Key::po_shvlasnika);
    ui::AppState &state = ui::AppState::instance();
    // Gives a first value to each name the bands use without a table prefix. RASA is empty when no
    // breed was chosen; REDNI and TELEFONI only hold their place until the first record.
    print->setStartValues({{u"NAZIVFIRME"_s, state.setting(u"NAZIVFIRME"_s).trimmed()},
                           {u"ADRESA"_s, state.setting(u"ADRESA"_s).trimmed()},
                           {u"MESTO"_s, state.setting(u"MESTO"_s).trimmed()},
                           {u"RASA"_s, state.period().breed.trimmed()}, {u"REDNI"_s, 0}, {u"TELEFONI"_s, QString()}});
    print->onRecord([](report::ReportEngine &e, const report::Row &row) {
        // The owner's code is the line's number.
        e.setValue(u"REDNI"_s, row.value(u"QSP:SH_VLASNIKA"_s).toString().trimmed().toInt());
        e.setValue(u"TELEFONI"_s,
                   phoneText(row.value(u"VLA:TELEFON1"_s).toString(), row.value(u"VLA:TELEFON2"_s).toString()));
    });
    // Applied once; the minimum of the list is not.
    print->request().pendingFilter = query;
    return print;
}

namespace Internal {

void registerBreedersPrints(ui::ProcedureRegistry &registry)
{
    // These names are the ones the list's buttons call, so a rename has to be made in both places.
    cattle::registerBreedersPrints<BreedersPrint>(
        registry, &breedersPrint,
        {{.name = u"SpisakOdgNovi"_s, .kind = BreedersPrint::Lines},
         {.name = u"OdgajivackiProgram"_s, .kind = BreedersPrint::Programme}});
}

} // namespace Internal

} // namespace goveda
