// "SPISAK ODGAJIVAČA KVALITETNE PRIPLODNE STOKE" (SpisakOdgajivaca): the
// breeders whose number of animals reaches the minimum asked, with their
// counts, the average yield and the totals below the list; its buttons hand
// the list's query to the prints and exports they start.

#include "breederslist.h"
#include "procedures.h"
#include "procedures_p.h"

#include "common/owners/ownerquery.h"
#include "krave/lactations/reviewparameters.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/QSpisak.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/decimal.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;

namespace krave {

// The static local is built once, by the lambda on the first call, so the reference handed out
// stays valid for later callers, such as the fill below.
const common::breeders::BreedersProfile &breedersProfile()
{
    static const common::breeders::BreedersProfile profile = [] {
        common::breeders::BreedersProfile p;
        // The breeds' count columns are given as plain strings, so renaming HFKRAVA or another of
        // them in the work table is not caught by the compiler here.
        p.breeds = {{u"HFKRAVA"_s, u"HFJUNICA"_s, u"HF"_s},
                    {u"SIMKRAVA"_s, u"SIMJUNICA"_s, u"SIM"_s},
                    {u"BSKRAVA"_s, u"BSJUNICA"_s, u"B"_s, true}};
        return p;
    }();
    return profile;
}

// The session's name for the work table is set before the shared fill runs and stays set
// afterwards, so the list and the prints run on that session find the same table.
common::breeders::FillOutcome fillBreedersList(data::Session &session, qint32 reportDate, const QString &breed)
{
    session.setName(names::QspisakName, QString::fromLatin1(kBreedersListTable));
    return common::breeders::fillBreedersList(session, breedersProfile(), {reportDate, breed});
}

namespace {

// Calls `procedure` with the list's query handed over; taken back afterwards,
// so that nothing is left for the next call.
void callWithQuery(ui::ListWindow &list, const data::FilterExpression &query, const QString &procedure)
{
    // callProcedure takes only a procedure's name, so the query travels through the session: it
    // must be handed over before the call, and the called print or export finds it as its handed
    // query.
    common::handListQuery(*list.session(), query.text());
    list.callProcedure(procedure);
    (void)common::takeListQuery(*list.session());
    // The keyboard goes back to the rows once the called procedure has returned.
    list.list()->table()->setFocus();
}

// The window behind the list: declare describes tables, columns, filter, totals and buttons and
// gives the step that fills the work table, startup adds the line of totals, and showTotals
// rewrites that line when the list reports new totals.
class BreedersList : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using Q = QSpisak::F;
        using V = VLASNICI::F;
        data::Session *s = session();
        d.title = u"SPISAK ODGAJIVAČA KVALITETNE PRIPLODNE STOKE"_s;
        const auto work = d.table<QSpisak>();
        using J = data::View::Join;
        // The joins are left outer, so a breeder whose owner code has no match in VLASNICI still
        // keeps a row, with the owner's columns empty. Place hangs on the owner, and district and
        // office on the place, so a missing owner leaves those empty too.
        const auto owner = d.join<VLASNICI>(work, J::LeftOuter, {{Q::SH_VLASNIKA, V::SH_VLASNIKA}});
        d.join<Asist>(owner, J::LeftOuter, {{V::SHASIST, Asist::F::SHASIST}});
        const auto place = d.join<MESTA>(owner, J::LeftOuter, {{V::SH_MESTA, MESTA::F::SH_MESTA}});
        // Asist, Trezor and Sluzbe give no column to the list; they are joined for the query
        // fields ASI:, TRE: and SLU: further down.
        d.join<Trezor>(place, J::LeftOuter, {{MESTA::F::SHTREZORA, Trezor::F::SHTREZORA}});
        d.join<Sluzbe>(place, J::LeftOuter, {{MESTA::F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}});
        d.order(u"&1) Sifra"_s, QSpisak::Key::po_shvlasnika, ui::LocatorKind::Step);
        d.column(work, u"Sifra"_s, Q::SH_VLASNIKA, u"@s4"_s);
        d.column(owner, u"Prezime i ime"_s, V::IME, u"@s25"_s);
        d.column(owner, u"Adresa"_s, V::ADRESA, u"@s25"_s);
        d.column(place, u"Mesto"_s, MESTA::F::NAZIV, u"@s25"_s);
        d.column(work, u"KRAVE sa HB"_s, Q::KSAHB, u"@n5"_s);
        d.column(work, u"KRAVE bez HB"_s, Q::KBEZHB, u"@n5"_s);
        d.column(work, u"JUNICE sa HB"_s, Q::JSAHB, u"@n5"_s);
        d.column(work, u"JUNICE bez HB"_s, Q::JBEZHB, u"@n5"_s);
        d.column(work, u"Ukupno"_s, Q::UKUPNO, u"@n5"_s);
        d.column(work, u"HF"_s, Q::HFKRAVA, u"@n5"_s);
        d.column(work, u"SIM"_s, Q::SIMKRAVA, u"@n5"_s);
        d.column(work, u"B S"_s, Q::BSKRAVA, u"@n5"_s);
        d.column(work, u"PROSEK (Lit.)"_s, Q::MPROSEK, u"@n7"_s);
        // This runs after the last column is declared, as it can only lock columns that are
        // already in the list.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // The limit is inclusive: with a minimum of 5, a breeder with 5 animals is listed and one
        // with 4 is not. BrojGrla is the value declared next.
        d.filter = u"(QSP:ukupno >= BrojGrla)"_s;
        d.value(u"BrojGrla"_s, [] { return breedersReviewParameters().minimumAnimals; });
        d.total(u"UKODG"_s, ui::ListTotal::Count);
        // A total's name here is the key by which showTotals asks for it, so the two lists of
        // names must change together.
        for (const char *field : {"KSAHB", "KBEZHB", "JSAHB", "JBEZHB", "UKUPNO", "HFKRAVA", "SIMKRAVA"})
            d.total(QString::fromLatin1(field), ui::ListTotal::Sum, u"QSP:"_s + QString::fromLatin1(field));
        d.total(u"PROSEK"_s, ui::ListTotal::Average, u"QSP:MPROSEK"_s).places = 4;
        d.query(u"SpisakOdgajivaca"_s,
                {{u"Ime vlasnika"_s, u"UPPER(VLA:Ime)"_s, u"@s25"_s},
                 {u"Mesto"_s, u"UPPER(MES:NAZIV)"_s, u"@s25"_s},
                 {u"Sifra sluzbe"_s, u"SLU:Sh_Sluzbe"_s, u"@n02"_s},
                 {u"Krave sa HB"_s, u"QSP:ksahb"_s, u"@n5"_s},
                 {u"Krave bez HB"_s, u"QSP:kbezhb"_s, u"@n5"_s},
                 {u"Junice sa HB"_s, u"QSP:jsahb"_s, u"@n5"_s},
                 {u"Junice bez HB"_s, u"QSP:jbezhb"_s, u"@n5"_s},
                 {u"Ukupno"_s, u"QSP:ukupno"_s, u"@n5"_s},
                 {u"Sifra okruga"_s, u"TRE:ShTrezora"_s, u"@n03"_s},
                 {u"Naziv okruga"_s, u"UPPER(TRE:NAZIV)"_s, u"@s30"_s},
                 {u"Sifra asistenta"_s, u"ASI:ShAsist"_s, u"@n03"_s},
                 {u"Ime asistenta"_s, u"UPPER(ASI:NAZIV)"_s, u"@s30"_s},
                 {u"HF krava"_s, u"QSP:hfkrava"_s, u"@n5"_s},
                 {u"HF junica"_s, u"QSP:hfjunica"_s, u"@n5"_s},
                 {u"SIM krava"_s, u"QSP:simkrava"_s, u"@n5"_s},
                 {u"SIM junica"_s, u"QSP:simjunica"_s, u"@n5"_s},
                 {u"BS krava"_s, u"QSP:bskrava"_s, u"@n5"_s},
                 {u"BS junica"_s, u"QSP:bsjunica"_s, u"@n5"_s}});
        // Buttons in the window's order; the pop-up menu has its own.
        struct Button { const char *name, *text, *procedure; bool query, current; int menu; };
        // The last number is the place in the pop-up menu: "SPISAK ODG." is the first button but
        // fifth in the menu. The flag before those two decides whether the list's query goes along
        // with the call.
        const Button buttons[] = {
            {"list", "SPISAK ODG.", "SpisakOdgNovi", true, false, 5},
            {"animals", "VIDI GRLA", "VidiGrlaVlasnika", false, true, 1},
            {"youngstock", "VIDI PODMLADAK", "VidiJunicePodmladak", false, true, 3},
            {"export", "EKSPORT -> .TXT", "ExportOdgajivaca", true, false, 2},
            {"kvirn", "EKSPORT za Kvirn", "ExportZaKvirn", false, true, 4},
            {"programme", "ZA ODG. PROGRAM", "OdgajivackiProgram", true, false, 6},
            {"print", "&ISPIS", "IspisOdgajivaca", true, false, 7},
            {"xml", "XML", "ExportOdgajivaciXML", false, false, 8}};
        for (const Button &b : buttons) {
            ui::ListAction a{.name = QString::fromLatin1(b.name), .text = QString::fromUtf8(b.text),
                             .withCurrentRow = true, .menuOrder = b.menu};
            // The lambda below keeps its own copy of the name, since it runs long after this loop
            // has ended.
            const QString procedure = QString::fromLatin1(b.procedure);
            if (b.query)
                a.run = [procedure](ui::ListWindow &list, const data::FilterExpression &query) {
                    callWithQuery(list, query, procedure);
                };
            else
                a.procedure = procedure;
            if (QLatin1StringView(b.name) == "xml")
                a.tooltip = u"Izvoz u XML"_s;
            d.action(std::move(a));
        }
        // The step fills the work table for the end date of the application's period and the breed
        // of the review parameters, and its return value tells whether there is a list to show.
        d.prepare(u"UnosBrojaGrla"_s, [this, s] {
            const qint32 reportDate = ui::AppState::instance().period().to;
            const QString breed = breedersReviewParameters().breed;
            // The outcome lives outside the run because three places share it: the run writes it,
            // the failure message reads it, and the return value below is taken from it.
            common::breeders::FillOutcome outcome;
            const ui::ProcessDeclaration filling{
                .procedure = u"SpisakOdgajivaca"_s, .look = ui::ProcessWindow::Look::ExecutingQuery,
                .text = u"Obrada u toku..."_s, .cancellable = false, .doneText = QString(),
                .failedMessage = [&outcome](const data::Result &) { return common::breeders::fillFailureText(outcome); },
                .failedIcon = ui::MessageIcon::Exclamation};
            (void)ui::runProcess(filling, [&](ui::ProcessRun &) {
                // The fill uses the list's own session, the one the rows are read from afterwards.
                outcome = fillBreedersList(*s, reportDate, breed);
                return outcome.result;
            }, window());
            return bool(outcome);   // a failed statement: no list of partial counts
        }, {&QSpisak::def()});
    }

    int startup() override
    {
        // The base class goes first; when it returns anything but 0, that code is passed on and
        // the label is not made.
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        m_totals = new QLabel;
        m_totals->setObjectName(u"totals"_s);
        bottomArea()->addWidget(m_totals);
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { showTotals(); });
        // Called once by hand, because totals worked out during the base startup would have been
        // signalled before the connection existed.
        showTotals();
        return 0;
    }

private:
    // Needs m_totals, so it may run only after startup has made the label; the connection and the
    // first call both come after that.
    void showTotals()
    {
        const core::Picture &n = core::Picture::cached(u"@n7"_s);
        QStringList parts{u"Ukupno odgajivača: "_s + n.format(list()->total(u"UKODG"_s)).trimmed()};
        // The figures are shown without captions, so their order is what tells them apart; it
        // follows the order of the totals in declare.
        for (const char *name : {"KSAHB", "KBEZHB", "JSAHB", "JBEZHB", "UKUPNO", "HFKRAVA", "SIMKRAVA"})
            parts << n.format(list()->total(QString::fromLatin1(name))).trimmed();
        // The average is kept with four decimals but shown whole, cut by averageYield.
        parts << core::Picture::cached(u"@n6"_s).format(averageYield(list()->total(u"PROSEK"_s))).trimmed();
        m_totals->setText(parts.join(u"   "_s));
    }

    QLabel *m_totals = nullptr;
};

} // namespace

// Turns the list's average into whole litres. A missing or null average gives 0, so the totals
// line still shows a figure.
qint64 averageYield(const QVariant &average)
{
    if (!average.isValid() || average.isNull())
        return 0;
    // A decimal is converted directly and does not pass through a double, where its digits could
    // change.
    if (average.canConvert<core::Decimal>())
        return average.value<core::Decimal>().toInteger();
    // The cast drops the fraction and does not round: 5432.9 becomes 5432.
    return qint64(average.toDouble());
}

void registerBreedersProcedures(ui::ProcedureRegistry &registry)
{
    // The list gets a session of its own, while the text export it starts is registered for the
    // caller's session and so reads the work table this list has filled.
    registry.add({u"SpisakOdgajivaca"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                  &ui::ListWindow::run<BreedersList>});
    Internal::registerBreedersExport(registry);
    Internal::registerBreedersPrints(registry);
    Internal::registerTable1Procedures(registry);
}

} // namespace krave
