// "SPISAK ODGAJIVAČA KVALITETNE PRIPLODNE STOKE" (SpisakOdgajivaca) of Goveda:
// "PODACI ZA PREGLED" (UnosBrojaGrla) asks the report date, the least number of
// animals and the breed; the list shows the rows from that number on with
// their totals, and its buttons hand the list's query to the prints.

#include "govedabreederslist.h"
#include "breederprocedures.h"
#include "breeders_p.h"
#include "applications.h"
#include "subsidies.h"
#include "worksheets.h"
#include "bullselection.h"
#include "govedaownerexport.h"
#include "govedasamplinglists.h"
#include "govedafarmlist.h"

#include "common/breeders/breedersview.h"
#include "families/cattle/breeders/breederslistfills.h"
#include "families/cattle/breeders/breedersreviewdialog.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/QSpisak.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Trezor.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QMutex>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

// The minimum of animals last typed; the lock guards readers off the windows' thread.
QMutex g_minimumLock;

int &keptMinimum()
{
    return ui::AppState::instance().keptInput<int>(QStringLiteral("breeders.minimumAnimals"));
}

} // namespace

int breedersMinimum()
{
    QMutexLocker lock(&g_minimumLock);
    return keptMinimum();
}

void setBreedersMinimum(int minimum)
{
    QMutexLocker lock(&g_minimumLock);
    keptMinimum() = minimum;
}

const common::breeders::BreedersProfile &breedersProfile()
{
    static const common::breeders::BreedersProfile profile = [] {
        common::breeders::BreedersProfile p = cattle::breedersTables<QSpisak, GRLA, VLASNICI>();
        using common::breeders::column;
        using Q = QSpisak::F;
        // A row per breed; no yields: the yield columns stay 0.
        p.work.breed = column(Q::RASA);
        // Every breed's cows and heifers; no dairy breed groups.
        p.breeds = {{column(Q::BSKRAVA), column(Q::BSJUNICA), QString()}};
        p.zeroColumns = {column(Q::HFKRAVA), column(Q::HFJUNICA), column(Q::SIMKRAVA), column(Q::SIMJUNICA),
                         column(Q::PODMLADAK), column(Q::UKDANA)};
        return p;
    }();
    return profile;
}

common::breeders::FillOutcome fillBreedersList(data::Session &session, qint32 reportDate, const QString &breed)
{
    session.setName(names::QspisakName, QString::fromLatin1(kBreedersListTable));
    return common::breeders::fillBreedersList(session, breedersProfile(), {reportDate, breed});
}

namespace {

using BreedersView = common::breeders::BreedersView<QSpisak, VLASNICI, Asist, MESTA, Trezor, Sluzbe>;

const char *const totalFields[] = {"KSAHB", "KBEZHB", "JSAHB", "JBEZHB", "UKUPNO"};

class GovedaBreedersList : public common::breeders::BreedersListWindow
{
public:
    using BreedersListWindow::BreedersListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using Q = QSpisak::F;
        data::Session *s = session();
        const ui::ViewTable<QSpisak> work = cattle::declareBreedersListHead<BreedersView>(d).work;
        d.column(work, u"RASA"_s, Q::RASA, u"@s19"_s);
        d.column(work, u"sa HB"_s, Q::KSAHB, u"@n5"_s).group = u"KRAVE"_s;
        d.column(work, u"bez HB"_s, Q::KBEZHB, u"@n5"_s).group = u"KRAVE"_s;
        d.column(work, u"sa HB"_s, Q::JSAHB, u"@n5"_s).group = u"JUNICE"_s;
        d.column(work, u"bez HB"_s, Q::JBEZHB, u"@n5"_s).group = u"JUNICE"_s;
        d.column(work, u"Ukupno"_s, Q::UKUPNO, u"@n5"_s);
        cattle::declareBreedersListRows(d, totalFields, [] { return breedersMinimum(); });
        d.query(u"SpisakOdgajivaca"_s, common::breeders::breedersQueryItems()
                                           << ui::QueryField{u"BS krava"_s, u"UPPER(QSP:bskrava)"_s, u"@n5"_s}
                                           << ui::QueryField{u"BS junica"_s, u"UPPER(QSP:bsjunica)"_s, u"@n5"_s});
        cattle::addBreedersButtons(d, {{.name = "list", .text = "SPISAK", .procedure = "SpisakOdgNovi", .query = true, .menu = 2},
                                               {.name = "animals", .text = "VIDI GRLA", .procedure = "VidiGrlaVlasnika", .menu = 1},
                                               {.name = "programme", .text = "ZA ODG. PROGRAM", .procedure = "OdgajivackiProgram", .query = true, .menu = 3},
                                               {.name = "xml", .text = "&XML", .procedure = "ExportOdgajivaciXML", .menu = 4}});
        // "UPIT" stands after "VIDI GRLA", without an accelerator; the pop-up
        // menu offers the four actions alone.
        d.queryButton = u"UPIT"_s;
        d.queryAfter = u"animals"_s;
        d.queryInMenu = false;
        d.prepare(u"UnosBrojaGrla"_s, [this, s] {
            const ui::Period period = ui::AppState::instance().period();
            (void)fillShowingProgress([&] { return fillBreedersList(*s, period.to, period.breed); });
            // A failed statement is told; the list opens over what the table holds.
            return true;
        }, {&QSpisak::def()});
    }

    QString totalsText() override
    {
        return cattle::breedersTotals(*list(), totalFields).join(u"   "_s);
    }
};

// "PODACI ZA PREGLED": the report date, the least number of animals and the
// breed ("za sve rase ostavite prazno"); the values are kept for the next time.
ui::ResponseCode unosBrojaGrla(const ui::ProcedureCall &call)
{
    const cattle::BreedersReviewLook look{.breedPlaceholder = QString(),
                                                  .heifersText = QString(),
                                                  .okIsDefault = true,
                                                  .cancelKeepsValues = false};
    return cattle::breedersReviewDialog(
        call, look, {.reportDate = std::nullopt,
                     .minimumAnimals = breedersMinimum(),
                     .breed = ui::AppState::instance().period().breed,
                     .heifers = false},
        [](const cattle::BreedersReviewValues &typed) {
            ui::AppState &state = ui::AppState::instance();
            ui::Period period = state.period();
            if (typed.reportDate)
                period.to = *typed.reportDate;
            period.breed = typed.breed;
            state.setPeriod(period);
            setBreedersMinimum(typed.minimumAnimals);
        });
}

} // namespace

void registerBreedersProcedures(ui::ProcedureRegistry &registry)
{
    registry.add({u"SpisakOdgajivaca"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                  &ui::ListWindow::run<GovedaBreedersList>});
    registry.add({u"UnosBrojaGrla"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession, &unosBrojaGrla});
    Internal::registerBreedersPrints(registry);
    Internal::registerBreedersExport(registry);
    Internal::registerApplications(registry);
    Internal::registerSubsidies(registry);
    Internal::registerOwnerExport(registry);
    Internal::registerSamplingLists(registry);
    Internal::registerFarmList(registry);
    Internal::registerWorkSheets(registry);
    Internal::registerBullSelection(registry);
}

} // namespace goveda
