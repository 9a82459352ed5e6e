// "PROIZVODNI LIST GRLA" (Ispis1Kartona): the record card of one animal, its
// owner and its own data, one line per calving with the insemination that led
// to it, the pregnancy check and the calf, then an empty ruled grid for
// entries by hand. The calvings list starts it for its current animal.

#include "recordcard.h"
#include "lactationprocedures_p.h"

#include "common/reproduction/cardforms.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Promene.h"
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
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace krave {

using namespace report;

QString pregnancyFinding(const QString &finding)
{
    const QString f = finding.trimmed();
    return f == "+"_L1 ? u"poz"_s : f == "-"_L1 ? u"neg"_s : QString();
}

QString organisationLine(const QStringList &settings)
{
    QStringList parts;
    for (const QString &s : settings) {
        QString t = s;
        while (!t.isEmpty() && t.back().isSpace())
            t.chop(1);
        parts << t;
    }
    return parts.join(u", "_s).left(60);
}

std::unique_ptr<ViewReport> recordCard(data::Session &s, const GRLA &animal)
{
    ui::AppState &state = ui::AppState::instance();
    ReportDefinition def(u"Ispis1Kartona"_s);
    def.page.margins = QMarginsF(8, 8, 8, 8);
    Band &h = def.addBand(Band::pageHeader(74));
    h.add(common::cards::logo(0, 0).size(30, 22));
    h.add(Item::text(60, 0, u"PROIZVODNI LIST GRLA"_s).points(13).bold());
    const struct { double x, y; const char *label, *field, *picture; } owner[] = {
        {60, 10, "Vlasnik:", "VLA:IME", "@s30"}, {60, 15, "Adresa:", "VLA:ADRESA", "@s30"},
        {60, 20, "Mesto:", "MES:NAZIV", "@s25"}, {140, 10, "JMBG:", "VLA:JMBG", "@s13"},
        {140, 15, "BPG:", "VLA:BPG", "@s12"}, {140, 20, "BNR:", "VLA:RACUN", "@s20"},
        {140, 25, "Telefon:", "VLA:TELEFON1", "@s10"}};
    for (const auto &o : owner) {
        h.add(Item::text(o.x, o.y, QString::fromLatin1(o.label)).points(7));
        h.add(Item::field(o.x + 14, o.y, QString::fromLatin1(o.field), QString::fromLatin1(o.picture)));
    }
    h.add(Item::text(0, 32, u"PODATCI O GRLU"_s).bold());
    h.add(Item::field(40, 32, u"GRL:IDG"_s, u"@s14"_s).bold());
    const struct { double x, y; const char *label, *field, *picture; } cow[] = {
        {0, 38, "Ime:", "GRL:IME_GRLA", "@s20"}, {60, 38, "TETOVIR:", "GRL:TETOVIR_GR", "@s13"},
        {120, 38, "Rasa:", "GRL:RASA", "@s4"}, {150, 38, "Klasa:", "GRL:KLASA", "@s4"},
        {0, 44, "Rođeno:", "GRL:DATUM", "@d6."}, {60, 44, "Otac:", "GRL:OTAC", "@s16"},
        {120, 44, "Majka:", "GRL:TM", "@s13"}};
    for (const auto &c : cow) {
        h.add(Item::text(c.x, c.y, QString::fromUtf8(c.label)).points(7));
        h.add(Item::field(c.x + 14, c.y, QString::fromLatin1(c.field), QString::fromLatin1(c.picture)));
    }
    h.add(Item::text(0, 50, u"Napomena:"_s).points(7));
    h.add(Item::field(120, 50, u"NAZIVFIRME"_s, u"@s40"_s).points(7));
    const struct { double x; const char *top, *bottom; } titles[] = {
        {0, "Redni", "broj"}, {14, "O S E M E NJ A V A NJ E", "Datum"}, {34, "", "Bik"}, {64, "Kontrola", "Datum"},
        {82, "", "poz/neg"}, {96, "T E L E NJ E", "Datum"}, {114, "", "Tok"}, {124, "", "Pol teleta"},
        {142, "", "Tetovir broj"}, {162, "", "ID broj"}};
    for (const auto &t : titles) {
        h.add(Item::text(t.x, 58, QString::fromUtf8(t.top)).points(7));
        h.add(Item::text(t.x, 64, QString::fromUtf8(t.bottom)).points(7));
    }
    h.add(Item::line(0, 70, 194, 70, 0.2));

    const double columns[] = {0, 13, 33, 63, 81, 95, 113, 123, 141, 161, 194};
    Band &d = def.addBand(Band::detail(6));
    d.add(Item::field(2, 1, u"PRO:RBR_OS"_s, u"@n02"_s));
    d.add(Item::field(14, 1, u"PRO:DATUM_O"_s, u"@d5b"_s));
    d.add(Item::field(34, 1, u"PRO:BIK_OS"_s, u"@s10"_s));
    d.add(Item::field(64, 1, u"DATUM_KONTROLE"_s, u"@d5b"_s));
    d.add(Item::field(84, 1, u"POZNEG"_s, u"@s3"_s));
    d.add(Item::field(96, 1, u"PRO:DATUM_T"_s, u"@d5b"_s));
    d.add(Item::field(116, 1, u"PRO:TOK"_s, u"@s1"_s));
    d.add(Item::field(128, 1, u"PRO:POL"_s, u"@s1"_s));
    d.add(Item::field(142, 1, u"TETBROJ"_s, u"@s5"_s));
    d.add(Item::field(162, 1, u"PRO:ID_TELETA"_s, u"@s12"_s));
    d.add(Item::line(0, 6, 194, 6, 0.1));
    for (const double x : columns)
        d.add(Item::line(x, 0, x, 6, 0.1));

    // The empty grid for further entries by hand.
    Band &grid = def.addBand(Band::reportFooter(120));
    for (int i = 1; i <= 20; ++i)
        grid.add(Item::line(0, 6.0 * i, 194, 6.0 * i, 0.1));
    for (const double x : columns)
        grid.add(Item::line(x, 0, x, 120, 0.1));

    Band &f = def.addBand(Band::pageFooter(8));
    f.add(Item::field(0, 2, u"ZADNJI"_s, u"@s60"_s).points(7));
    f.add(Item::text(170, 2, u"Strana"_s).points(7));
    f.add(Item::pageNumber(182, 2));

    auto print = std::make_unique<ViewReport>(s, Promene::def(), def);
    print->view().orderByKey(Promene::Key::Po_IDG_T);
    using C = data::Condition;
    print->setBaseFilter(C::compare(0, Promene::F::IDG, C::Op::Equal, animal.IDG.trimmed())
                         && C::compare(0, Promene::F::DATUM_T, C::Op::NotEqual, 0));
    ViewReport::StartValues values{
        {u"GRL:IDG"_s, animal.IDG}, {u"GRL:IME_GRLA"_s, animal.IME_GRLA}, {u"GRL:TETOVIR_GR"_s, animal.TETOVIR_GR},
        {u"GRL:RASA"_s, animal.RASA}, {u"GRL:KLASA"_s, animal.KLASA}, {u"GRL:DATUM"_s, animal.DATUM},
        {u"GRL:OTAC"_s, animal.OTAC}, {u"GRL:TM"_s, animal.TM},
        {u"NAZIVFIRME"_s, state.setting(u"NAZIVFIRME"_s).trimmed()},
        {u"ZADNJI"_s, organisationLine({state.setting(u"NAZIVFIRME"_s), state.setting(u"Mesto"_s),
                                        state.setting(u"Adresa"_s), state.setting(u"Telefoni"_s)})}};
    for (const char *label : {"VLASNICI", "MESTA"})
        (void)s.access(*s.dictionary().table(label)).open();
    data::Statement o(s, u"SELECT v.IME, v.ADRESA, m.NAZIV, v.JMBG, v.BPG, v.RACUN, v.TELEFON1 FROM {VLASNICI} v "
                         "LEFT JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA WHERE v.SH_VLASNIKA = :o"_s);
    o.bind(u"o"_s, animal.SH_VLASNIKA.trimmed());
    if (o.exec() && o.next()) {
        const char *names[] = {"VLA:IME", "VLA:ADRESA", "MES:NAZIV", "VLA:JMBG", "VLA:BPG", "VLA:RACUN", "VLA:TELEFON1"};
        for (int i = 0; i < 7; ++i)
            values.append({QString::fromLatin1(names[i]), o.value(i)});
    }
    print->setStartValues(values);
    print->onRecord([](ReportEngine &e, const Row &row) {
        e.setValue(u"POZNEG"_s, pregnancyFinding(row.value(u"PRO:NALAZ_K"_s).toString()));
        e.setValue(u"TETBROJ"_s, row.value(u"PRO:DATUM_T"_s).toInt() ? row.value(u"PRO:TBRT"_s) : QVariant(QString()));
        const qint32 checked = row.value(u"PRO:DATUM_K"_s).toInt();
        e.setValue(u"DATUM_KONTROLE"_s, checked ? checked : row.value(u"PRO:DATUM_T"_s).toInt() - 230);
    });
    return print;
}

namespace Internal {

void registerRecordCard(ui::ProcedureRegistry &registry)
{
    registry.add({u"Ispis1Kartona"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                  [](const ui::ProcedureCall &call) {
                      auto print = recordCard(*call.session, call.session->record<GRLA>());
                      return reportui::runReport(print->controller(), print->request(), call.caller);
                  }});
}

} // namespace Internal

} // namespace krave
