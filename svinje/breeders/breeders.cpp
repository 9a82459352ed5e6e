#include "breeders.h"

#include "svinje/frame/listparts.h"
#include "svinje/frame/printprocedure.h"

#include "svinje_dict/dictionary.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/ODABRANO.h"
#include "svinje_dict/tables/Rase.h"
#include "svinje_dict/tables/SPISODG.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/breeders/breedersview.h"
#include "common/breeders/flockbreedersoutput.h"
#include "common/owners/queryaction.h"

#include "platform/core/clippedtext.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

namespace br = common::breeders;
using report::Item;
using W = SPISODG::F;

// Young stock counts while tested at most this many days before today.
constexpr int kTestedDays = 335;

const HerdBreakdownProfile &profile()
{
    static const HerdBreakdownProfile p = [] {
        using br::column;
        using S = SVINJE::F;
        HerdBreakdownProfile r;
        r.work = {.table = QString::fromLatin1(SPISODG::def().label), .owner = column(W::SH_VLASNIKA),
                  .young = column(W::NAZIMICE), .mothersWithBook = column(W::KRMACEHB),
                  .mothersWithRegister = column(W::KRNACERB), .mothersMarked = column(W::KRMACEN),
                  .mothersWithout = column(W::KRMACEBEZ), .malesWithBook = column(W::NERASTOVIHB),
                  .malesWithRegister = column(W::NERASTOVIRB), .malesWithout = column(W::NERASTOVIBEZ),
                  .total = column(W::UKUPNO), .testedMales = column(W::PODMLADAKM),
                  .testedFemales = column(W::PODMLADAKZ)};
        r.animals = {.table = QString::fromLatin1(SVINJE::def().label), .owner = column(S::SH_VLASNIKA),
                     .tattoo = column(S::TETOVIR), .sex = column(S::POL), .breed = column(S::RASA),
                     .herdBook = column(S::HB), .registerNumber = column(S::RB), .status = column(S::STATUS)};
        r.births = {.table = QString::fromLatin1(SPRAS::def().label), .owner = column(SPRAS::F::SH_VLAM),
                    .tattoo = column(SPRAS::F::TETOVIRM)};
        using O = ODABRANO::F;
        r.tested = {.table = QString::fromLatin1(ODABRANO::def().label), .damOwner = column(O::SH_VLAM),
                    .damTattoo = column(O::TETOVIRM), .day = column(O::DATUM), .tattoo = column(O::TETOVIR),
                    .sex = column(O::POL), .sireBreed = column(O::ORASA), .damBreed = column(O::MRASA)};
        r.owners = {.table = QString::fromLatin1(VLASNICI::def().label), .code = column(VLASNICI::F::SH_VLASNIKA),
                    .inactive = column(VLASNICI::F::NEAKTIVAN)};
        r.male = u"M"_s;
        r.culledStatus = u"I"_s;
        r.blankNumber = u"-"_s;
        r.markedPrefix = u"N"_s;
        r.testedDays = kTestedDays;
        return r;
    }();
    return p;
}

void nameWorkTable(data::Session &session)
{
    session.setName(names::SpisodgName, u"#spisodg"_s);
}

// The counts in the list's and the print's order, with their headers.
struct Count
{
    const char16_t *header, *query;
    data::FieldRef<SPISODG> field;
};
const Count kCounts[] = {{u"Podmladak Z", nullptr, W::PODMLADAKZ},    {u"Podmladak M", nullptr, W::PODMLADAKM},
                         {u"Nazimice", u"Nazimice", W::NAZIMICE},      {u"Krmace HB", u"KrmaceHB", W::KRMACEHB},
                         {u"Krnace RB", u"KrnaceRB", W::KRNACERB},     {u"Krmace N", u"KrmaceN", W::KRMACEN},
                         {u"Krmace BEZ", u"KrmaceBEZ", W::KRMACEBEZ},  {u"Nerastovi HB", u"NerastoviHB", W::NERASTOVIHB},
                         {u"Nerastovi RB", nullptr, W::NERASTOVIRB},   {u"Nerastovi BEZ", u"NerastoviBEZ", W::NERASTOVIBEZ},
                         {u"Ukupno", u"Ukupno", W::UKUPNO}};

QString label(const data::FieldRef<SPISODG> &field)
{
    return u"SODG:"_s + QString::fromUtf8(SPISODG::def().fields[field.index].name);
}

// OdrediRasu ("ODREDI RASU"): the breed typed or picked from the breeds, blank for every breed.
class BreedDialog : public ui::WindowController
{
public:
    explicit BreedDialog(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    int startup() override
    {
        auto *page = new QWidget;
        page->setWindowTitle(u"ODREDI RASU"_s);
        m_breed = new QLineEdit(page);
        m_breed->setObjectName(u"RASA"_s);
        m_breed->setMaxLength(20);
        auto *pick = new QPushButton(u"..."_s, page);
        pick->setObjectName(u"lookup"_s);
        pick->setAutoDefault(false);
        pick->setFixedWidth(32);
        auto *ok = new QPushButton(u"&OK"_s, page);
        auto *cancel = new QPushButton(u"&Cancel"_s, page);
        ok->setObjectName(u"ok"_s);
        cancel->setObjectName(u"cancel"_s);
        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(12);
        auto *prompt = new QLabel(u"RASA:"_s, page);
        prompt->setBuddy(m_breed);
        grid->addWidget(prompt, 0, 0);
        grid->addWidget(m_breed, 0, 1);
        grid->addWidget(pick, 0, 2);
        grid->addWidget(new QLabel(u"ZA PREGLED PO SVIM RASAMA OSTAVITE POLJE RASA PRAZNO."_s, page), 1, 0, 1, 3);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        for (QPushButton *b : {ok, cancel}) {
            b->setAutoDefault(false);
            buttons->addWidget(b);
        }
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(grid);
        layout->addLayout(buttons);
        setWidget(page);
        QObject::connect(pick, &QPushButton::clicked, page, [this, ok] {
            (void)callProcedure(u"BrowseRase"_s, ui::RequestCode::Select);
            if (call().session)
                m_breed->setText(core::clipped(call().session->record<Rase>().RASA));
            ok->setFocus();
        });
        finishOn(ok, ui::ResponseCode::Completed);
        finishOn(cancel, ui::ResponseCode::Cancelled);
        if (navigator())
            navigator()->excludeControl(ok);
        return 0;
    }

    void shutdown() override
    {
        if (response() != ui::ResponseCode::Completed)
            return;
        br::setLastBreed(m_breed->text());
        if (call().session)
            br::setListBreed(*call().session, m_breed->text());
    }

private:
    QLineEdit *m_breed = nullptr;
};

// "SPISAK ODGAJIVAČA": the work table filled for the breed OdrediRasu took, its totals below.
class BreedersList : public br::BreedersListWindow
{
public:
    using BreedersListWindow::BreedersListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using J = data::View::Join;
        data::Session *s = session();
        d.title = u"SPISAK ODGAJIVAČA"_s;
        const auto work = d.table<SPISODG>();
        const auto owner = d.join<VLASNICI>(work, J::LeftOuter, {{W::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
        d.join<MESTA>(owner, J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
        d.order(u"&1) SIFRA"_s, SPISODG::Key::PO_VLASNIKU).locatorField = W::SH_VLASNIKA.index;
        d.column(work, u"SIFRA"_s, W::SH_VLASNIKA, u"@s4"_s);
        d.column(owner, u"NAZIV ODGAJIVACA"_s, VLASNICI::F::IME, u"@s25"_s);
        QList<ui::QueryField> query;
        for (const Count &c : kCounts) {
            d.column(work, QString::fromUtf16(c.header), c.field, u"@n-7"_s);
            d.total(label(c.field), ui::ListTotal::Sum, label(c.field));
            if (c.query)
                query << ui::QueryField{QString::fromUtf16(c.query), label(c.field), u"@n-7"_s};
        }
        notEditedInPlace(d);
        d.total(u"ODGAJIVACA"_s, ui::ListTotal::Count);
        query << ui::QueryField{u"SIFRA VLASNIKA"_s, u"SODG:SH_VLASNIKA"_s, u"@s4"_s}
              << ui::QueryField{u"SIFRA MESTA"_s, u"VLA:SH_MESTA"_s, u"@s5"_s}
              << ui::QueryField{u"SIFRA ROO"_s, u"MES:SH_SLUZBE"_s, u"@n02"_s};
        d.query(u"SpisakOdgajivaca"_s, query);
        d.action(common::startWithListQuery(u"ISPIS"_s, u"IspisSpiskaOdg"_s)).name = u"print"_s;
        d.prepare(u"OdrediRasu"_s, [this, s] {
            return bool(fillShowingProgress([s] { return fillBreedersBreakdown(*s, br::listBreed(*s)); }));
        }, {&SPISODG::def()});
    }

    int startup() override
    {
        if (const int level = BreedersListWindow::startup(); level != 0)
            return level;
        hideStandardButtons(*this, true);
        auto *breed = new QLabel(u"RASA: "_s + br::listBreed(*session()));
        breed->setObjectName(u"RASA"_s);
        topArea()->addWidget(breed);
        return 0;
    }

    QString totalsText() override
    {
        const core::Picture &n = core::Picture::cached(u"@n-7"_s);
        QStringList parts{u"Odgajivača: "_s + QString::number(list()->total(u"ODGAJIVACA"_s).toLongLong())};
        for (const Count &c : kCounts)
            parts << n.format(list()->total(label(c.field))).trimmed();
        return parts.join(u"   "_s);
    }
};

} // namespace

br::FillOutcome fillBreedersBreakdown(data::Session &session, const QString &breed)
{
    nameWorkTable(session);
    return fillHerdBreakdown(session, profile(), breed, ui::AppState::instance().today());
}

std::unique_ptr<report::ViewReport> breedersBreakdownPrint(data::Session &session, const QString &query,
                                                               const QString &breed)
{
    nameWorkTable(session);
    const ui::AppState &state = ui::AppState::instance();
    QList<report::Column> columns{{u"\nO D G A J I V A Č"_s, u"SODG:SH_VLASNIKA"_s, u"@s4"_s, 0, 10},
                                  {QString(), u"VLA:IME"_s, u"@s25"_s, 11, 50}};
    const struct { const char16_t *header; data::FieldRef<SPISODG> field; } printed[] = {
        {u"\nNAZIMICE", W::NAZIMICE},          {u"K R M A Č E\nsa HB", W::KRMACEHB}, {u"\nsa RB", W::KRNACERB},
        {u"\nsa N", W::KRMACEN},              {u"\nbez HB/RB/N", W::KRMACEBEZ},    {u"N E R A S T O V I\nsa HB", W::NERASTOVIHB},
        {u"\nsa RB", W::NERASTOVIRB},          {u"\nu TESTU", W::NERASTOVIBEZ},     {u"\nUKUPNO", W::UKUPNO}};
    double x = 62;
    for (const auto &p : printed) {
        columns << report::Column{QString::fromUtf16(p.header), label(p.field), u"@n-7"_s, x, 14};
        x += 15;
    }
    const report::ColumnReport layout{
        .name = u"IspisSpiskaOdg"_s,
        .headerHeight = 32,
        .header = {Item::text(0, 0, core::clipped(state.setting(u"NAZIVFIRME"_s)).left(40)),
                   Item::text(0, 5, core::clipped(state.setting(u"MESTO"_s)).left(30)), Item::text(170, 0, u"SVINJE"_s),
                   Item::text(170, 5, breed), report::titleText(70, 12, u"SPISAK ODGAJIVAČA"_s),
                   Item::box(0, 20, 198, 12)},
        .titleY = 21,
        .columns = columns};
    report::ReportDefinition def = layout.definition();
    report::Band &end = def.addBand(report::Band::reportFooter(8));
    end.add(Item::total(11, 2, report::TotalKind::Count, u"SODG:SH_VLASNIKA"_s, u"@n5"_s));
    for (const report::Column &c : columns)
        if (c.x >= 62)
            end.add(Item::total(c.x, 2, report::TotalKind::Sum, c.field, u"@n-7"_s).width(c.width));
    auto print = std::make_unique<report::ViewReport>(session, SPISODG::def(), def);
    print->view().join(VLASNICI::def(), data::View::Join::LeftOuter,
                       {{W::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}});
    print->view().join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}}, 1);
    print->view().orderByKey(SPISODG::Key::PO_VLASNIKU);
    print->request().pendingFilter = query;
    return print;
}

void registerBreedersProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(ui::FormWindow::procedure<BreedDialog>(u"OdrediRasu"_s));
    registry.add(u"SpisakOdgajivaca"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 &ui::ListWindow::run<BreedersList>);
    addPrint(registry, u"IspisSpiskaOdg"_s, [](data::Session &s, const ui::ProcedureCall &call) {
        return breedersBreakdownPrint(s, call.handed.query, br::listBreed(s));
    });
}

} // namespace svinje
