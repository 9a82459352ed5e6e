#pragma once
// The delivered samples of a season recording, declared once over a
// program's record types of its tables:
//
//   QSpisakUzoraka    after the period dialog, the owners with their number
//                     of samples in the period (deliveredsamples.h, the
//                     list the cattle programs declare too)
//   IspisQSpisakUzo   its print, "SPISAK PREDATIH UZORAKA", with the sum
//   UzorciVlasnika    the samples of the highlighted owner in the period
//   IspisSvihKontVL   their print, "SPISAK UZORAKA", after the order dialog
//   SveKontroleVL     every sample recorded, by owner, date, tattoo, bar code
//
// The laboratory's results (IspisAnalizakvirn), the print of all samples
// (IspisSvihKont) and the samples without results (IspisBezRezult) are not
// written yet: their buttons say so. A program names its types:
//
//   struct Tables {
//       using Pairing = UPARENO; using Owner = VLASNICI; using Place = MESTA; using Counts = QSpisak;
//       static constexpr data::NameVar countsName = names::QspisakName;
//       static constexpr int countsByOwner = QSpisak::Key::po_shvlasnika, pairingsByOwner = UPARENO::Key::PO_VLASNIKU;
//   };
//   flock::registerSeasonSamples<Tables>(registry, {.periodDialog = "OdDoDatuma", .workTable = "#zzz_uzorakspis"});

#include "common/milkrecording/deliveredsamples.h"

#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/exec.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace flock {

struct SeasonSamples
{
    QString periodDialog;   // the period dialog called first
    QString workTable;      // the per-owner work table's name
    // The order chosen before an owner's samples print sorts them (by goat
    // and date, by bar code, ...); otherwise the key's own order comes first
    // and every choice prints the same.
    bool chosenOrder = false;
    // The owners' print shows beneath each count the sum of the counts
    // printed so far, the last one the total; otherwise a closing rule and
    // the total.
    bool runningSum = false;
    // An owner's samples list and the list of every sample show "&Help"
    // beside "&Close".
    bool ownerSamplesHelp = false;
    // The owners' samples are counted under "OBRADA U TOKU...".
    bool countedUnderProgress = false;
    // The owners' list moves by the first character typed of the owner code
    // (else by all typed), and a click on a heading orders it by that column.
    bool ownersByStepAndHeading = false;
    // A click on a column's header orders an owner's samples by that column.
    bool ownerSamplesHeaderSorting = false;
    // The owners' list, an owner's samples and the list of every sample show
    // "&Close"; else Esc and the frame close them.
    bool closeShown = true;
    // Both prints box their column titles and rule their columns down every row.
    bool ruledPrints = false;
};

namespace Internal {

template<class T>
SeasonSamples &samplesDeclared()
{
    static SeasonSamples samples;
    return samples;
}

inline ui::Period samplePeriod()
{
    return ui::AppState::instance().period();
}

inline QString samplesSetting(const char *name)
{
    return ui::AppState::instance().setting(QString::fromLatin1(name)).trimmed();
}


// The columns and the query of a list of samples with their owner's name.
template<class T>
void declareSamples(ui::ListDeclaration &d, const QString &family)
{
    using P = typename T::Pairing;
    using O = typename T::Owner;
    using U = typename P::F;
    const auto upa = d.template table<P>();
    const auto owner = d.template join<O>(upa, data::View::Join::LeftOuter, {{U::SH_VLASNIKA, O::F::SH_VLASNIKA}});
    d.order(QString::fromUtf8("&1) ŠIFRA"), T::pairingsByOwner, ui::LocatorKind::Step);
    d.column(upa, QStringLiteral("SIFRA"), U::SH_VLASNIKA, QStringLiteral("@s4"));
    d.column(owner, QStringLiteral("VLASNIK"), O::F::IME, QStringLiteral("@s25"));
    d.column(upa, QStringLiteral("DATUM"), U::DATUM, QStringLiteral("@D5")).alignment = Qt::AlignCenter;
    d.column(upa, QStringLiteral("TETOVIR"), U::TETOVIR, QStringLiteral("@s12"));
    d.column(upa, QStringLiteral("ID"), U::IDG, QStringLiteral("@s12"));
    d.column(upa, QStringLiteral("BCODE"), U::BCODE, QStringLiteral("@s13"));
    d.column(upa, QStringLiteral("MLEKO"), U::MLEKO, QStringLiteral("@n6.2"));
    d.column(upa, QStringLiteral("MM"), U::MM, QStringLiteral("@n5.2"));
    d.column(upa, QStringLiteral("PROTEINI"), U::PROTEINI, QStringLiteral("@n5.2"));
    d.column(upa, QStringLiteral("S"), U::STATUS_L, QStringLiteral("@s1"));
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.query(family, {{QStringLiteral("VLASNIK"), QStringLiteral("UPPER(VLA:Ime)"), QStringLiteral("@s25")},
                     {QStringLiteral("SIFRA VLASNIKA"), QStringLiteral("UPPER(UPA:Sh_Vlasnika)"), QStringLiteral("@s4")},
                     {QStringLiteral("DATUM"), QStringLiteral("UPPER(UPA:DATUM)"), QStringLiteral("@D5")},
                     {QStringLiteral("ID4"), QStringLiteral("UPPER(UPA:CS4)"), QStringLiteral("@N04B")},
                     {QStringLiteral("BCODE"), QStringLiteral("UPPER(UPA:BCODE)"), QStringLiteral("@s13")},
                     {QStringLiteral("MLEKO"), QStringLiteral("UPPER(UPA:MLEKO)"), QStringLiteral("@n6.2")},
                     {QStringLiteral("MM"), QStringLiteral("UPPER(UPA:MM)"), QStringLiteral("@n5.2")},
                     {QStringLiteral("PROTEINI"), QStringLiteral("UPPER(UPA:PROTEINI)"), QStringLiteral("@n5.2")},
                     {QStringLiteral("STATUS"), QStringLiteral("UPPER(UPA:STATUS_L)"), QStringLiteral("@s1")}});
}

// A list of the samples with its select, view and help buttons hidden.
class SampleListWindow : public ui::ListWindow
{
public:
    using ui::ListWindow::ListWindow;

protected:
    // Whether the list keeps its "&Help" beside "&Close" (the program's samples declare it).
    virtual bool keepsHelp() const { return false; }
    virtual bool keepsClose() const { return true; }

    // Select hidden, Help and Close as the program's samples declare them;
    // the hidden ones stay the keys' (Esc closes).
    void standardButtons(ui::ListDeclaration &d) const
    {
        d.selectButtonShown = false;
        d.helpButtonShown = keepsHelp();
        d.closeButtonShown = keepsClose();
    }

    int startup() override
    {
        const int r = ui::ListWindow::startup();
        if (r == 0)
            if (QPushButton *b = button(QStringLiteral("view")))
                b->hide();
        return r;
    }
};

} // namespace Internal

// The season recording's work table: the owner's code and his number of samples.
inline const QList<std::pair<QByteArray, QString>> &seasonSampleFill()
{
    static const QList<std::pair<QByteArray, QString>> fill{{"SH_VLASNIKA", QStringLiteral("SH_VLASNIKA")},
                                                            {"UKUPNO", QStringLiteral("COUNT(*)")}};
    return fill;
}

// Fills the work table (its name set) with one row per owner of the period's
// samples: the owner's code and his number of samples, every other column 0.
template<class T>
data::Result fillSeasonSamples(data::Session &s, qint32 from, qint32 to)
{
    return common::fillDeliveredSamples<T>(s, seasonSampleFill(), from, to);
}

// "SPISAK PREDATIH UZORAKA": the work table's owners as the list's query leaves them, and their sum.
template<class T>
std::unique_ptr<report::ViewReport> seasonSamplesPrint(data::Session &s, const QString &query)
{
    using report::Item;
    using C = typename T::Counts;
    using O = typename T::Owner;
    using P = typename T::Place;
    const ui::Period p = Internal::samplePeriod();
    report::ColumnReport columns{
        .name = QStringLiteral("IspisQSpisakUzo"),
        .title = QStringLiteral("QSpisak Report"),
        .headerHeight = 30,
        .header = {Item::text(0, 0, Internal::samplesSetting("NAZIVFIRME").left(40)),
                   Item::text(0, 5, Internal::samplesSetting("ADRESA").left(40)),
                   Item::text(0, 10, Internal::samplesSetting("MESTO").left(30)),
                   report::titleText(70, 2, QStringLiteral("SPISAK PREDATIH UZORAKA")),
                   Item::text(72, 9, common::deliveredPeriodLine(p.from, p.to))},
        .columns = {{QString::fromUtf8("Šifra"), QStringLiteral("QSP:SH_VLASNIKA"), QStringLiteral("@s5"), 0},
                    {QStringLiteral("Kvirn"), QStringLiteral("VLA:SHKVIRN"), QStringLiteral("@n_5b"), 12, 12},
                    {QStringLiteral("Vlasnik"), QStringLiteral("VLA:IME"), QStringLiteral("@s25"), 28},
                    {QStringLiteral("Mesto"), QStringLiteral("MES:NAZIV"), QStringLiteral("@s25"), 72},
                    {QStringLiteral("Adresa"), QStringLiteral("VLA:ADRESA"), QStringLiteral("@s25"), 112},
                    {QStringLiteral("Telefon"), QStringLiteral("VLA:TELEFON1"), QStringLiteral("@s10"), 152},
                    {QStringLiteral("Uzoraka"), QStringLiteral("QSP:UKUPNO"), QStringLiteral("@n5"), 176, 14}},
        .orders = {{.key = T::countsByOwner}}};
    if (Internal::samplesDeclared<T>().ruledPrints) {
        // The titles' box ends where the rows' rules begin; the last rule
        // stands clear of the right-aligned count.
        columns.titleY = 25;
        columns.rules = {.width = 191, .headerLines = {24, 30}, .headerTop = 24, .headerBottom = 30, .rows = true,
                         .first = true, .last = true};
    }
    report::ReportDefinition def = columns.definition();
    const bool running = Internal::samplesDeclared<T>().runningSum;
    if (running) {
        // The sum with this row, kept as the report's value UKUZORAKA.
        for (report::Band &b : def.bands) {
            if (b.kind == report::BandKind::Detail) {
                b.add(Item::field(172, b.height, QStringLiteral("UKUZORAKA"), QStringLiteral("@n7")).width(18).align(report::Align::Right));
                b.height += 4;
                break;
            }
        }
    } else {
        report::Band &end = def.addBand(report::Band::reportFooter(8));
        end.add(Item::line(150, 0.5, Internal::samplesDeclared<T>().ruledPrints ? 191 : 190, 0.5, 0.2));
        end.add(Item::total(172, 1.5, report::TotalKind::Sum, QStringLiteral("QSP:UKUPNO"), QStringLiteral("@n7"))
                    .width(18)
                    .align(report::Align::Right));
    }
    auto print = std::make_unique<report::ViewReport>(s, C::def(), def);
    if (running) {
        print->onRecord([](report::ReportEngine &e, const report::Row &row) {
            e.setValue(QStringLiteral("UKUZORAKA"),
                       e.value(QStringLiteral("UKUZORAKA")).toLongLong() + row.value(QStringLiteral("QSP:UKUPNO")).toLongLong());
        });
    }
    data::View &view = print->view();
    const int owner = view.join(O::def(), data::View::Join::LeftOuter, {{C::F::SH_VLASNIKA.index, O::F::SH_VLASNIKA.index}});
    view.join(P::def(), data::View::Join::LeftOuter, {{O::F::SH_MESTA.index, P::F::SH_MESTA.index}}, owner);
    columns.applyOrder(view, QString());
    print->request().pendingFilter = query;
    return print;
}

// "SPISAK UZORAKA": one owner's samples of the period as the list's query
// leaves them; `order`, one of seasonSampleOrders(), sorts them when given.
template<class T>
std::unique_ptr<report::ViewReport> seasonOwnerSamplesPrint(data::Session &s, const QString &owner, const QString &query,
                                                             const QString &order = {})
{
    using report::Item;
    using P = typename T::Pairing;
    using O = typename T::Owner;
    using U = typename P::F;
    const ui::Period p = Internal::samplePeriod();
    report::ColumnReport columns{
        .name = QStringLiteral("IspisSvihKontVL"),
        .title = QStringLiteral("UPARENO Report"),
        .headerHeight = 22,
        .header = {Item::text(0, 0, Internal::samplesSetting("NAZIVFIRME").left(50)),
                   report::titleText(80, 6, QStringLiteral("SPISAK UZORAKA"))},
        .titleY = 15,
        .columns = {{QStringLiteral("DATUM"), QStringLiteral("UPA:DATUM"), QStringLiteral("@D5"), 0},
                    {QStringLiteral("VLASNIK"), QStringLiteral("VLA:IME"), QStringLiteral("@s25"), 18},
                    {QStringLiteral("TETOVIR"), QStringLiteral("UPA:TETOVIR"), QStringLiteral("@s12"), 64},
                    {QStringLiteral("BARCODE"), QStringLiteral("UPA:BCODE"), QStringLiteral("@s13"), 90},
                    {QStringLiteral("MLEKO (Lit.)"), QStringLiteral("UPA:MLEKO"), QStringLiteral("@n6.2b"), 118, 18},
                    {QStringLiteral("MM %"), QStringLiteral("UPA:MM"), QStringLiteral("@n5.2b"), 142, 14},
                    {QStringLiteral("PROT. %"), QStringLiteral("UPA:PROTEINI"), QStringLiteral("@n5.2b"), 162, 14}}};
    if (Internal::samplesDeclared<T>().ruledPrints) {
        columns.titleY = 17;
        columns.rules = {.width = 177, .headerLines = {16, 22}, .headerTop = 16, .headerBottom = 22, .rows = true,
                         .first = true, .last = true};
    }
    auto print = std::make_unique<report::ViewReport>(s, P::def(), columns.definition());
    print->view().join(O::def(), data::View::Join::LeftOuter, {{U::SH_VLASNIKA.index, O::F::SH_VLASNIKA.index}});
    // Without a chosen order the key's own, which ends with the unique bar
    // code; a chosen one ends with the bar code too, so it prints one way.
    const QString chosen = order.trimmed().toUpper();
    if (chosen == QStringLiteral("PO_RB"))
        print->view().orderBy({{0, U::SH_VLASNIKA.index}, {0, U::DATUM.index}, {0, U::RB.index}, {0, U::BCODE.index}});
    else if (chosen == QStringLiteral("PO_IDG"))
        print->view().orderBy({{0, U::IDG.index}, {0, U::DATUM.index}, {0, U::BCODE.index}});
    else if (chosen == QStringLiteral("PO_BCODE"))
        print->view().orderBy({{0, U::BCODE.index}});
    else if (chosen == QStringLiteral("PO_VLASNIKU"))
        print->view().orderBy({{0, U::SH_VLASNIKA.index}, {0, U::DATUM.index}, {0, U::CS4.index}, {0, U::BCODE.index}});
    else
        print->view().orderByKey(T::pairingsByOwner);
    using C = data::Condition;
    print->setBaseFilter(C::compare(0, U::SH_VLASNIKA.index, C::Op::Equal, owner.trimmed())
                         && C::between(0, U::DATUM.index, p.from, p.to));
    print->request().pendingFilter = query;
    return print;
}

inline const QStringList &seasonSampleOrders()
{
    static const QStringList orders{QStringLiteral("PO_RB"), QStringLiteral("PO_IDG"), QStringLiteral("PO_BCODE"),
                                    QStringLiteral("PO_VLASNIKU")};
    return orders;
}

namespace Internal {

template<class T>
ui::ResponseCode runOwnerSamplesPrint(const ui::ProcedureCall &call, const QString &owner, const QString &query)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const std::optional<QString> order = reportui::chooseOrder(seasonSampleOrders(), call.caller);
    if (!order)
        return ui::ResponseCode::Cancelled;
    auto print = seasonOwnerSamplesPrint<T>(*call.session, owner, query,
                                            samplesDeclared<T>().chosenOrder ? *order : QString());
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

// "SVE UNETE KONTROLE MLEČNOSTI" of the owner the caller highlighted, in the period.
template<class T>
class SeasonOwnerSamples : public SampleListWindow
{
public:
    using SampleListWindow::SampleListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = QString::fromUtf8("SVE UNETE KONTROLE MLEČNOSTI");
        // Saved queries are shared with the overview of every sample.
        declareSamples<T>(d, QStringLiteral("SveKontroleVL"));
        standardButtons(d);
        d.orders.first().locatorField = T::Pairing::F::DATUM.index;
        d.headerSorting = samplesDeclared<T>().ownerSamplesHeaderSorting;
        m_owner = session()->template record<typename T::Counts>().SH_VLASNIKA;
        d.value(QStringLiteral("VLASNIK"), [this] { return m_owner; });
        d.value(QStringLiteral("oddatuma"), [] { return samplePeriod().from; });
        d.value(QStringLiteral("dodatuma"), [] { return samplePeriod().to; });
        d.filter = QStringLiteral("UPA:SH_VLASNIKA = VLASNIK AND (inrange(upa:datum,oddatuma,dodatuma))");
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("ISPIS"),
                  .run = [this](ui::ListWindow &, const data::FilterExpression &query) {
                      ui::ProcedureCall print = call();
                      print.caller = widget();
                      (void)runOwnerSamplesPrint<T>(print, m_owner, query.text());
                  }});
    }

    bool keepsHelp() const override { return samplesDeclared<T>().ownerSamplesHelp; }
    bool keepsClose() const override { return samplesDeclared<T>().closeShown; }

private:
    QString m_owner;
};

// "SVE UNETE KONTROLE MLEČNOSTI" of every owner and day.
template<class T>
class SeasonAllSamples : public SampleListWindow
{
public:
    using SampleListWindow::SampleListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = QString::fromUtf8("SVE UNETE KONTROLE MLEČNOSTI");
        declareSamples<T>(d, QStringLiteral("SveKontroleVL"));
        standardButtons(d);
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("ISPIS"),
                  .procedure = QStringLiteral("IspisSvihKont")});
        d.action({.name = QStringLiteral("withoutResults"), .text = QStringLiteral("&UZORCI BEZ REZULTATA"),
                  .procedure = QStringLiteral("IspisBezRezult")});
    }

    bool keepsHelp() const override { return samplesDeclared<T>().ownerSamplesHelp; }
    bool keepsClose() const override { return samplesDeclared<T>().closeShown; }
};

} // namespace Internal

template<class T>
void registerSeasonSamples(ui::ProcedureRegistry &registry, const SeasonSamples &samples)
{
    using namespace Internal;
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    samplesDeclared<T>() = samples;
    common::DeliveredSamplesList owners;
    owners.title = QStringLiteral("EVIDENCIJA PREDATIH UZORAKA");
    if (samples.ownersByStepAndHeading) {
        owners.locator = ui::LocatorKind::Step;
        owners.headerSorting = true;
    }
    owners.periodDialog = samples.periodDialog;
    owners.workTable = samples.workTable;
    using S2 = common::SampleTable;
    owners.columns = {{QStringLiteral("Sifra"), S2::Counts, "SH_VLASNIKA", QStringLiteral("@s4")},
                      {QStringLiteral("Kvirn"), S2::Owner, "SHKVIRN", QStringLiteral("@n_5b")},   // blank without an owner row
                      {QStringLiteral("Vlasnik"), S2::Owner, "IME", QStringLiteral("@s25")},
                      {QStringLiteral("Mesto"), S2::Place, "NAZIV", QStringLiteral("@s25")},
                      {QStringLiteral("Ukupno uzoraka"), S2::Counts, "UKUPNO", QStringLiteral("@n5")}};
    owners.fill = seasonSampleFill();
    if (samples.countedUnderProgress)
        owners.progressTitle = QStringLiteral("OBRADA U TOKU...");
    owners.failureMark = QStringLiteral("# ");
    owners.failureTold = QString::fromUtf8("Uzorci vlasnika za izabrani period nisu prebrojani, pa spisak može biti "
                                           "nepotpun. Zatvorite prozor i otvorite ga ponovo; ako se greška ponovi, "
                                           "javite je podršci.");
    owners.print = [](ui::ListWindow &list, const QString &query) {
        auto print = seasonSamplesPrint<T>(*list.session(), query);
        reportui::runReport(print->controller(), print->request(), list.widget());
    };
    owners.samplesProcedure = QStringLiteral("UzorciVlasnika");
    owners.resultsProcedure = QStringLiteral("IspisAnalizakvirn");
    // "&Help" stands where the program's lists show it.
    owners.hiddenButtons = {QStringLiteral("select"), QStringLiteral("view")};
    if (!samples.ownerSamplesHelp)
        owners.hiddenButtons << QStringLiteral("help");
    if (!samples.closeShown)
        owners.hiddenButtons << QStringLiteral("close");
    registerDeliveredSamplesList<T>(registry, owners);
    registry.add({QStringLiteral("UzorciVlasnika"), K::ListWindow, S::CallersSession,
                  &ui::ListWindow::run<SeasonOwnerSamples<T>>});
    registry.add({QStringLiteral("SveKontroleVL"), K::ListWindow, S::OwnSession, &ui::ListWindow::run<SeasonAllSamples<T>>});
    registry.add({QStringLiteral("IspisQSpisakUzo"), K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
                      if (!call.session)
                          return ui::ResponseCode::Cancelled;
                      auto print = seasonSamplesPrint<T>(*call.session, QString());
                      return reportui::runReport(print->controller(), print->request(), call.caller);
                  }});
    registry.add({QStringLiteral("IspisSvihKontVL"), K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
                      if (!call.session)
                          return ui::ResponseCode::Cancelled;
                      return runOwnerSamplesPrint<T>(call, call.session->template record<typename T::Counts>().SH_VLASNIKA,
                                                     QString());
                  }});
    const auto placeholder = [](const ui::ProcedureCall &call) { return ui::ProcedureRegistry::notDefined(call.name); };
    for (const char *name : {"IspisAnalizakvirn", "IspisSvihKont", "IspisBezRezult"})
        registry.add({QString::fromLatin1(name), K::Report, S::CallersSession, placeholder});
}

} // namespace flock
