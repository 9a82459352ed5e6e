// "SPISAK ODGAJIVAČA KVALITETNE PRIPLODNE STOKE" (SpisakOdgajivaca): the
// breeders whose number of animals reaches the minimum asked, with their
// counts, the average yield and the totals below the list; its buttons hand
// the list's query to the prints and exports they start.

#include "kravebreederslist.h"
#include "breederprocedures.h"
#include "procedures_p.h"

#include "common/breeders/breedersview.h"
#include "families/cattle/breeders/breederslistfills.h"
#include "krave/lactations/reviewparameters.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/QSpisak.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"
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

// Gives the shared breeders code Krave's rules for counting, and declares the list window over the
// work table that code fills. When the window opens, its prepare step takes the report date and
// the breed from application-wide state and calls fillBreedersList; a failed statement is told and
// the window stays shut. Rows and totals are read from the filled table, so the filling has to
// come first. The list computes the average with its decimals, and averageYield cuts it for the
// line of totals.
const common::breeders::BreedersProfile &breedersProfile()
{
    static const common::breeders::BreedersProfile profile = [] {
        common::breeders::BreedersProfile p = cattle::breedersTables<QSpisak, GRLA, VLASNICI>();
        using Q = QSpisak::F;
        using common::breeders::column;
        p.zeroColumns = {column(Q::PODMLADAK), column(Q::UKDANA)};
        using Z = ZLaktac::F;
        // The columns go in by position: animal, litres, fat, protein, days, day. Two of them
        // exchanged would still compile and give wrong averages.
        p.lactations = {QString::fromLatin1(ZLaktac::def().label), column(Z::IDG), column(Z::LIT_S), column(Z::KGMM_S),
                        column(Z::KGPRO_S), column(Z::BRDANA), column(Z::DATUM)};
        // The limit itself is excluded: a lactation of 210 days is left out, one of 211 counts.
        p.shortestLactation = 210;
        // Here the limit is included: for report day 50000 a lactation of day 48175 counts and one
        // of day 48174 does not. Days after the report date pass too.
        p.recentDays = 1825;
        // Each entry holds the cows' column, the heifers' column and the letters that select the
        // breed. Other breeds still count in UKUPNO, so these columns can add up to less: two HF,
        // one SIM, one BS and one JER animal give 5 in UKUPNO but 4 here.
        p.breeds = {{u"HFKRAVA"_s, u"HFJUNICA"_s, u"HF"_s},
                    {u"SIMKRAVA"_s, u"SIMJUNICA"_s, u"SIM"_s},
                    {u"BSKRAVA"_s, u"BSJUNICA"_s, u"B"_s, true}};
        return p;
    }();
    return profile;
}

common::breeders::FillOutcome fillBreedersList(data::Session &session, qint32 reportDate, const QString &breed)
{
    // Has to precede the filling, since statements naming {QSpisak} find the table through this
    // session name. It stays set, so later reads in the same session reach the filled table.
    session.setName(names::QspisakName, QString::fromLatin1(kBreedersListTable));
    return common::breeders::fillBreedersList(session, breedersProfile(), {reportDate, breed});
}

namespace {

using BreedersView = common::breeders::BreedersView<QSpisak, VLASNICI, Asist, MESTA, Trezor, Sluzbe>;

// Used both to declare the sums and to write them in totalsText, so the two keep one order.
// BSKRAVA is not among them: its column is shown without a sum.
const char *const totalFields[] = {"KSAHB", "KBEZHB", "JSAHB", "JBEZHB", "UKUPNO", "HFKRAVA", "SIMKRAVA"};

// A failed statement opens no list: what happened and what to do, then the
// driver's code with the step's mark ("#A " to "#D ") and the engine's words.
QString fillFailureMessage(const common::breeders::FillOutcome &outcome)
{
    return QString::fromUtf8("Grla i laktacije odgajivača nisu prebrojani, pa spisak odgajivača nije otvoren. "
                             "Otvorite spisak ponovo; ako se greška ponovi, javite je podršci.\n")
           + QString::number(outcome.result.code()) + u'#' + QChar::fromLatin1(outcome.step) + u' '
           + outcome.result.error().engineWords();
}

class BreedersList : public common::breeders::BreedersListWindow
{
public:
    using BreedersListWindow::BreedersListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using Q = QSpisak::F;
        data::Session *s = session();
        const ui::ViewTable<QSpisak> work = cattle::declareBreedersListHead<BreedersView>(d).work;
        d.column(work, u"sa HB"_s, Q::KSAHB, u"@n5"_s).group = u"KRAVE"_s;
        d.column(work, u"bez HB"_s, Q::KBEZHB, u"@n5"_s).group = u"KRAVE"_s;
        d.column(work, u"sa HB"_s, Q::JSAHB, u"@n5"_s).group = u"JUNICE"_s;
        d.column(work, u"bez HB"_s, Q::JBEZHB, u"@n5"_s).group = u"JUNICE"_s;
        d.column(work, u"Ukupno"_s, Q::UKUPNO, u"@n5"_s);
        d.column(work, u"HF"_s, Q::HFKRAVA, u"@n5"_s).group = u"KRAVE PO RASI"_s;
        d.column(work, u"SIM"_s, Q::SIMKRAVA, u"@n5"_s).group = u"KRAVE PO RASI"_s;
        d.column(work, u"B S"_s, Q::BSKRAVA, u"@n5"_s).group = u"KRAVE PO RASI"_s;
        d.column(work, u"PROSEK (Lit.)"_s, Q::MPROSEK, u"@n7"_s);
        cattle::declareBreedersListRows(d, totalFields, [] { return breedersReviewParameters().minimumAnimals; });
        // Owners weigh equally, and one without a counted lactation enters as 0: 5500.5 and 0 give
        // 2750.25. The four places are kept here and dropped by averageYield, which leaves 2750.
        d.total(u"PROSEK"_s, ui::ListTotal::Average, u"QSP:MPROSEK"_s).places = 4;
        QList<ui::QueryField> items = common::breeders::breedersQueryItems();
        for (const char *breed : {"HF", "SIM", "BS"}) {
            const QString name = QString::fromLatin1(breed);
            items << ui::QueryField{name + u" krava"_s, u"QSP:"_s + name.toLower() + u"krava"_s, u"@n5"_s}
                  << ui::QueryField{name + u" junica"_s, u"QSP:"_s + name.toLower() + u"junica"_s, u"@n5"_s};
        }
        d.query(u"SpisakOdgajivaca"_s, items);
        // Buttons in the window's order; the pop-up menu has its own.
        cattle::addBreedersButtons(d, {{.name = "list", .text = "SPISAK ODG.", .procedure = "SpisakOdgNovi", .query = true, .menu = 5},
                                               {.name = "animals", .text = "VIDI GRLA", .procedure = "VidiGrlaVlasnika", .menu = 1},
                                               {.name = "youngstock", .text = "VIDI PODMLADAK", .procedure = "VidiJunicePodmladak", .menu = 3},
                                               {.name = "export", .text = "EKSPORT -> .TXT", .procedure = "ExportOdgajivaca", .query = true, .menu = 2},
                                               {.name = "kvirn", .text = "EKSPORT za Kvirn", .procedure = "ExportZaKvirn", .menu = 4},
                                               {.name = "programme", .text = "ZA ODG. PROGRAM", .procedure = "OdgajivackiProgram", .query = true, .menu = 6},
                                               {.name = "print", .text = "&ISPIS", .procedure = "IspisOdgajivaca", .query = true, .menu = 7},
                                               {.name = "xml", .text = "XML", .procedure = "ExportOdgajivaciXML", .menu = 8, .tooltip = "Izvoz u XML"}});
        // The date and the breed are read inside the function, not at declaration, because
        // UnosBrojaGrla may change the review parameters while the window is being opened.
        d.prepare(u"UnosBrojaGrla"_s, [this, s] {
            const qint32 reportDate = ui::AppState::instance().period().to;
            const QString breed = breedersReviewParameters().breed;
            const common::breeders::FillOutcome outcome =
                fillShowingProgress([&] { return fillBreedersList(*s, reportDate, breed); }, &fillFailureMessage);
            return bool(outcome);   // a failed statement: no list of partial counts
        }, {&QSpisak::def()});
    }

    QString totalsText() override
    {
        QStringList parts = cattle::breedersTotals(*list(), totalFields);
        parts << core::Picture::cached(u"@n6"_s).format(averageYield(list()->total(u"PROSEK"_s))).trimmed();
        return parts.join(u"   "_s);
    }
};

} // namespace

// An invalid or null average is shown as 0. A Decimal is cut directly, without passing through
// binary floating point; another value goes through double, whose conversion to an integer drops
// the fraction as well.
qint64 averageYield(const QVariant &average)
{
    if (!average.isValid() || average.isNull())
        return 0;
    if (average.canConvert<core::Decimal>())
        return average.value<core::Decimal>().toInteger();
    return qint64(average.toDouble());
}

void registerBreedersProcedures(ui::ProcedureRegistry &registry)
{
    registry.add({u"SpisakOdgajivaca"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                  &ui::ListWindow::run<BreedersList>});
    Internal::registerBreedersExport(registry);
    Internal::registerBreedersPrints(registry);
    Internal::registerTable1Procedures(registry);
}

} // namespace krave
