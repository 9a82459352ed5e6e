// The extract for tattooing: its choice window, its two forms and the repair
// of the register rows' owners before it.

#include "registerextracts.h"

#include "registerview.h"

#include "common/frame/periodlookups.h"
#include "common/owners/ownerquery.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "platform/core/clippedtext.h"
#include "platform/data/condition.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using P = PJAG::Field;
using report::Item;

// A mating plan of the dam whose period, begun 310 to 144 days before the
// lambing, holds the service day.
bool servicePlanned(data::Session &session, const QString &dam, qint32 lambing, qint32 service)
{
    if (dam.isEmpty())
        return false;
    data::Statement st(session,
                       u"SELECT COUNT(*) FROM {SPARS} s JOIN {SPARN} n ON n.ID = s.ID AND n.GODINA = s.GODINA"
                       u" AND n.KVARTAL = s.KVARTAL AND n.ODDANA = s.ODDANA"
                       u" WHERE s.ID_OVCE = :dam AND s.ODDANA >= :first AND s.ODDANA <= :last"
                       u" AND n.ODDANA <= :service AND n.DODANA >= :service"_s);
    st.bind(u"dam"_s, dam);
    st.bind(u"first"_s, lambing - 310);
    st.bind(u"last"_s, lambing - 144);
    st.bind(u"service"_s, service);
    return st.exec() && st.next() && st.value(0).toInt() > 0;
}

void addTitles(report::Band &band, const QList<std::tuple<double, double, QString>> &titles)
{
    for (const auto &[x, y, text] : titles) {
        const QStringList lines = text.split(u'\n');
        for (int i = 0; i < lines.size(); ++i)
            band.add(Item::text(x, y + 4 * i, lines.at(i)));
    }
}

report::ReportDefinition extractLayout(bool shortForm)
{
    const ui::AppState &state = ui::AppState::instance();
    report::ReportDefinition r(shortForm ? u"IzvodRegistraNov_Skracen"_s : u"IzvodRegistraNov"_s);
    r.page.orientation = QPageLayout::Landscape;
    r.page.margins = QMarginsF(6, 6, 6, 6);
    r.addGroup({.name = u"rasa"_s, .fields = {u"RASA"_s}});
    report::Band &header = r.addBand(report::Band::pageHeader(38));
    header.add(Item::text(0, 0, core::clipped(state.setting(u"NAZIVFIRME"_s))));
    header.add(Item::field(0, 5, u"IMEODGAJIVACA"_s, u"@s30"_s));
    header.add(Item::field(0, 10, u"ADRESAL"_s, u"@s40"_s));
    header.add(Item::field(0, 15, u"VLA:TELEFON1"_s, u"@s10"_s));
    header.add(Item::field(30, 15, u"VLA:TELEFON2"_s, u"@s10"_s));
    header.add(report::titleText(110, 0, u"SPISAK ZA TETOVIRANJE"_s));
    header.add(Item::text(110, 6, u"od"_s));
    header.add(Item::field(118, 6, u"ODDATUMA"_s, u"@d5"_s));
    header.add(Item::text(138, 6, u"do"_s));
    header.add(Item::field(146, 6, u"DODATUMA"_s, u"@d5"_s));
    header.add(Item::field(220, 0, u"RASA"_s, u"@s25"_s));
    header.add(Item::pageNumber(220, 6, u"@pList broj <<#p"_s));
    report::Band &detail = r.addBand(report::Band::detail(shortForm ? 6 : 10));
    if (shortForm) {
        addTitles(header, {{0, 24, u"Redni\nbroj"_s}, {14, 22, u"J A G NJ E"_s}, {14, 26, u"Tetovir"_s},
                           {40, 26, u"Pol"_s}, {46, 26, u"ID broj"_s}, {78, 26, u"Int. oznaka"_s},
                           {110, 22, u"JAGNJENJE"_s}, {110, 26, u"Datum"_s}, {126, 26, u"Tip"_s},
                           {134, 22, u"O T A C"_s}, {134, 26, u"Tetovir"_s}, {160, 26, u"ID broj"_s},
                           {200, 22, u"M A J K A"_s}, {200, 26, u"Tetovir"_s}, {226, 26, u"ID broj"_s},
                           {254, 26, u"HB/RB"_s}, {272, 26, u"Primedba"_s}});
        detail.add(Item::field(0, 0, u"BROJ_REGISTRA"_s, u"@n6b"_s));
        detail.add(Item::field(0, 3, u"GODREG"_s, u"@n04"_s));
        detail.add(Item::field(14, 0, u"TETOVIR"_s, u"@s12"_s));
        detail.add(Item::field(34, 0, u"POZOR"_s, u"@s3"_s));
        detail.add(Item::field(40, 0, u"POL"_s, u"@s1"_s));
        detail.add(Item::field(46, 0, u"ACSN"_s, u"@s15"_s));
        detail.add(Item::field(78, 0, u"INT_OZNAKA"_s, u"@s15"_s));
        detail.add(Item::field(110, 0, u"DATUM"_s, u"@d5"_s));
        detail.add(Item::field(126, 0, u"TIP"_s, u"@s1"_s));
        detail.add(Item::field(134, 0, u"TETOVIR_O"_s, u"@s12"_s));
        detail.add(Item::field(160, 0, u"IDOCA"_s, u"@s15"_s));
        detail.add(Item::field(192, 0, u"IMA_SPARIVANJE"_s, u"@s3"_s));
        detail.add(Item::field(200, 0, u"TETOVIR_M"_s, u"@s12"_s));
        detail.add(Item::field(226, 0, u"IDMAJKE"_s, u"@s15"_s));
        detail.add(Item::field(254, 0, u"HBMAJKE"_s, u"@s15"_s));
        detail.add(Item::field(272, 0, u"PRIMEDBA"_s, u"@s20"_s));
    } else {
        addTitles(header, {{0, 24, u"Redni\nbroj"_s}, {12, 20, u"O D G A J I V A Č"_s},
                           {12, 24, u"Ime i prezime\nMesto"_s}, {76, 20, u"J A G NJ E"_s},
                           {76, 24, u"Tetovir\nID broj"_s}, {110, 24, u"Pol\nOcena"_s},
                           {118, 20, u"JAGNJENJE"_s}, {118, 24, u"Int. oznaka\nDatum"_s},
                           {150, 24, u"Tip\nOcena"_s}, {158, 20, u"O T A C"_s}, {158, 24, u"Tetovir\nHB/RB"_s},
                           {182, 24, u"ID broj"_s}, {208, 20, u"M A J K A"_s}, {208, 24, u"Tetovir\nHB/RB"_s},
                           {232, 24, u"ID broj"_s}, {256, 20, u"TEŽINA (kg)"_s},
                           {256, 24, u"jagnjenju  30 dana\nDatum  zalučenju"_s}, {282, 24, u"Klasa"_s}});
        detail.add(Item::field(0, 0, u"BROJ_REGISTRA"_s, u"@n6b"_s));
        detail.add(Item::field(0, 4, u"GODREG"_s, u"@n04"_s));
        detail.add(Item::field(12, 0, u"IMEODGAJIVACA"_s, u"@s30"_s));
        detail.add(Item::field(12, 4, u"ADRESAL"_s, u"@s40"_s));
        detail.add(Item::field(64, 0, u"RASA"_s, u"@s10"_s));
        detail.add(Item::field(76, 0, u"TETOVIR"_s, u"@s12"_s));
        detail.add(Item::field(76, 4, u"ACSN"_s, u"@s15"_s));
        detail.add(Item::field(104, 0, u"POZOR"_s, u"@s3"_s));
        detail.add(Item::field(110, 0, u"POL"_s, u"@s1"_s));
        detail.add(Item::field(110, 4, u"OCENAZAL"_s, u"@n1b"_s));
        detail.add(Item::field(118, 0, u"INT_OZNAKA"_s, u"@s15"_s));
        detail.add(Item::field(118, 4, u"DATUM"_s, u"@d5"_s));
        detail.add(Item::field(150, 0, u"TIP"_s, u"@s1"_s));
        detail.add(Item::field(150, 4, u"OCENAJAG"_s, u"@n1b"_s));
        detail.add(Item::field(158, 0, u"TETOVIR_O"_s, u"@s12"_s));
        detail.add(Item::field(158, 4, u"HBOCA"_s, u"@s15"_s));
        detail.add(Item::field(182, 0, u"IDOCA"_s, u"@s15"_s));
        detail.add(Item::field(182, 4, u"IMA_SPARIVANJE"_s, u"@s3"_s));
        detail.add(Item::field(208, 0, u"TETOVIR_M"_s, u"@s12"_s));
        detail.add(Item::field(208, 4, u"HBMAJKE"_s, u"@s15"_s));
        detail.add(Item::field(232, 0, u"IDMAJKE"_s, u"@s20"_s));
        detail.add(Item::field(256, 0, u"TEZINA"_s, u"@n5.2b"_s));
        detail.add(Item::field(268, 0, u"TEZINA30"_s, u"@n5.2b"_s));
        detail.add(Item::field(256, 4, u"DATUMZ"_s, u"@d5b"_s));
        detail.add(Item::field(268, 4, u"TEZINAZ"_s, u"@n5.2b"_s));
        detail.add(Item::field(282, 0, u"KLASA"_s, u"@s3"_s));
        report::Band &remarks = r.addBand(report::Band::detail(10, u"napomene"_s));
        remarks.add(Item::text(0, 0, u"Primedba / M/U / Anomalije:"_s));
        remarks.add(Item::field(48, 0, u"PRIMEDBA"_s, u"@s20"_s));
        remarks.add(Item::field(96, 0, u"OPIS2"_s, u"@s15"_s));
        remarks.add(Item::field(136, 0, u"NAPOM"_s, u"@s20"_s));
    }
    report::Band &footer = r.addBand(report::Band::groupFooter(u"rasa"_s, 24));
    footer.add(Item::text(0, 2, u"Ukupno:"_s));
    // The rows printed since the report began, not reset per breed.
    footer.add(Item::total(18, 2, report::TotalKind::Count, u"RECNO"_s, u"@n6"_s).over(report::TotalScope::Report));
    footer.add(Item::text(0, 12, u"Osnovna odgajivačka organizacija"_s));
    footer.add(Item::text(120, 12, u"M.P."_s));
    footer.add(Item::text(220, 12, u"ODGAJIVAČ"_s));
    report::Band &page = r.addBand(report::Band::pageFooter(8));
    page.add(Item::text(0, 2, u"Strana"_s));
    page.add(Item::pageNumber(14, 2));
    return r;
}

bool g_onlyTagged = false;

} // namespace

bool &onlyTaggedLambs()
{
    return g_onlyTagged;
}

data::Result fillMissingOwners(data::Session &session)
{
    return data::exec(session, u"UPDATE {PJAG} SET SH_VLASNIKA = REGVLASNIK WHERE COALESCE(SH_VLASNIKA, '') = ''"_s);
}

std::unique_ptr<report::ViewReport> extractPrint(data::Session &session, const ExtractRequest &request)
{
    auto print = std::make_unique<report::ViewReport>(session, PJAG::def(), extractLayout(request.shortForm));
    joinRegisterView(print->view());
    print->view().orderByKey(PJAG::Key::PO_REGISTRU);
    data::Condition filter = data::Condition::between(RegLamb, P::DATUM, request.from, request.to)
                             && data::Condition::sql(u"UPPER(COALESCE({t0}.MANA, '')) NOT LIKE 'X%'"_s)
                             && data::Condition::compare(RegLamb, P::SH_VLASNIKA, data::Condition::Op::Equal,
                                                         request.owner);
    if (request.onlyTagged)
        filter = filter && data::Condition::sql(u"COALESCE({t0}.ACS, '') <> ''"_s);
    print->setBaseFilter(filter);
    print->request().pendingFilter = request.query;
    print->setStartValues({{u"ODDATUMA"_s, request.from}, {u"DODATUMA"_s, request.to}});
    data::Session *db = &session;
    print->onRecord([db](report::ReportEngine &e, const report::Row &row) {
        const auto text = [&](const char *name) { return row.value(QString::fromLatin1(name)).toString(); };
        const bool breeder = !core::clipped(text("AVL:SH_VLASNIKA")).isEmpty();
        e.setValue(u"IMEODGAJIVACA"_s, breeder ? core::clipped(text("AVL:IME")) : QString());
        e.setValue(u"ADRESAL"_s, breeder ? core::clipped(text("AME:NAZIV")) + u", "_s + core::clipped(text("AVL:ADRESA"))
                                         : QString());
        const QString lamb = core::clipped(text("ACS"));
        e.setValue(u"ACSN"_s, lamb.isEmpty() ? core::clipped(text("MANA")) : lamb);
        const RegisterParent sire = findRegisterParent(*db, text("IDO"), text("SH_VLASNIKA"), text("TETOVIR_O"));
        const RegisterParent dam = findRegisterParent(*db, text("IDM"), text("SH_VLASNIKA"), text("TETOVIR_M"));
        e.setValue(u"IDOCA"_s, sire.id);
        e.setValue(u"IDMAJKE"_s, dam.id);
        e.setValue(u"HBOCA"_s, sire.herdBook);
        e.setValue(u"HBMAJKE"_s, dam.herdBook);
        e.setValue(u"NAPOM"_s, lambNote(text("MANA"), text("UPOTREBA"), lamb));
        const QString use = core::clipped(text("UPOTREBA")).toUpper();
        e.setValue(u"POZOR"_s, QStringList{u"I"_s, u"U"_s, u"Z"_s, u"S"_s}.contains(use) ? u"!!!"_s : QString());
        e.setValue(u"IMA_SPARIVANJE"_s,
                   servicePlanned(*db, dam.id, row.value(u"DATUM"_s).toInt(), row.value(u"DATUM_O"_s).toInt())
                       ? QString()
                       : u"***"_s);
    });
    return print;
}

namespace {

ui::ResponseCode runExtract(const ui::ProcedureCall &call, bool shortForm)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const QString query = common::takeListQuery(*call.session);
    if (common::callersRegistry(call).call(u"OdDoDatuma"_s, ui::RequestCode::None, call, call.caller)
        != ui::ResponseCode::Completed)
        return ui::ResponseCode::Cancelled;
    if (data::Result r = fillMissingOwners(*call.session); !r) {
        ui::MessageBox::show(QString::number(r.code()) + u"#A "_s + r.text(), QString(), ui::MessageIcon::Exclamation);
        return ui::ResponseCode::Cancelled;
    }
    const ui::Period p = ui::AppState::instance().period();
    std::unique_ptr<report::ViewReport> print =
        extractPrint(*call.session, {.owner = core::clipped(call.session->record<VLASNICI>().SH_VLASNIKA), .from = p.from,
                                     .to = p.to, .onlyTagged = onlyTaggedLambs(), .shortForm = shortForm,
                                     .query = query});
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

// "IZBOR ISPISA": only the lambs with an ear tag, the detailed or the short form.
class ExtractChoice : public ui::WindowController
{
public:
    explicit ExtractChoice(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    int startup() override
    {
        auto *page = new QWidget;
        page->setWindowTitle(u"IZBOR ISPISA"_s);
        auto *layout = new QVBoxLayout(page);
        auto *tagged = new QCheckBox(u"SAMO SA MARKICOM"_s, page);
        tagged->setObjectName(u"tagged"_s);
        tagged->setChecked(onlyTaggedLambs());
        layout->addWidget(tagged);
        auto *choice = new QGroupBox(u"IZBOR ISPISA:"_s, page);
        auto *row = new QHBoxLayout(choice);
        auto *detailed = new QRadioButton(u"DETALJAN"_s, choice);
        detailed->setObjectName(u"detailed"_s);
        detailed->setChecked(true);
        auto *brief = new QRadioButton(u"SKRAĆEN"_s, choice);
        brief->setObjectName(u"brief"_s);
        row->addWidget(detailed);
        row->addWidget(brief);
        layout->addWidget(choice);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch();
        auto *ok = new QPushButton(u"&OK"_s, page);
        ok->setObjectName(u"ok"_s);
        auto *cancel = new QPushButton(u"&Cancel"_s, page);
        cancel->setObjectName(u"cancel"_s);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        layout->addLayout(buttons);
        connect(tagged, &QCheckBox::toggled, this, [](bool on) { onlyTaggedLambs() = on; });
        connect(ok, &QPushButton::clicked, this, [this, brief] {
            callProcedure(brief->isChecked() ? u"IzvodRegistraNov_Skracen"_s : u"IzvodRegistraNov"_s);
            finish(ui::ResponseCode::Completed);
        });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        setWidget(page);
        return 0;
    }
};

} // namespace

void registerRegisterExtracts(ui::ProcedureRegistry &registry)
{
    registry.add(u"IzborSpiskaZaTetoviranje"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new ExtractChoice(call))->execute(); });
    for (const bool shortForm : {false, true})
        registry.add(shortForm ? u"IzvodRegistraNov_Skracen"_s : u"IzvodRegistraNov"_s, ui::ProcedureKind::Report,
                     ui::SessionUse::CallersSession,
                     [shortForm](const ui::ProcedureCall &call) { return runExtract(call, shortForm); },
                     ui::DataUse::Writes);
}

} // namespace ovce
