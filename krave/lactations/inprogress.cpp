// "LAKTACIJE U TOKU": the cows whose latest test day is open and belongs to
// the lactation of their latest calving, built once into a work table of the
// window's connection when it opens.

#include "inprogress.h"
#include "lactationprocedures_p.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZAKLAK.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave {

data::Result fillLactationsInProgress(data::Session &s, qint32 today)
{
    s.setName(names::ZaklakName, u"#tmp_lakt_ut"_s);
    if (data::Result r = s.access<ZAKLAK>().open(); !r)
        return r;
    s.access<ZAKLAK>().close();
    // P: the parity of the latest calving; DK: the latest control date; R:
    // the latest lactation number with a test day. One row per pair of a row
    // with parity P and an open test day on DK. The days since the day after
    // the latest test day are kept from 0 up (the column is unsigned); the
    // list counts them from the date itself.
    data::Statement st(s, u"INSERT INTO {ZAKLAK} (SH_VLASNIKA, SH_MESTA, TETOVIR_GR, RASA, IDG, BIK_OS, DATUM_O, "
                          "DATUM_T, RBR, DATUM_L, DATUM, BRDANA, RECNO) "
                          "SELECT g.SH_VLASNIKA, g.SH_MESTA, g.TETOVIR_GR, g.RASA, g.IDG, c.BIK_OS, c.DAT_OS, c.DATUM_T, "
                          "t.RBR, t.DATUM_L + 1, t.DATUM_L + 1, "
                          "CASE WHEN :today - t.DATUM_L - 1 < 0 THEN 0 ELSE :today - t.DATUM_L - 1 END, "
                          "%1 FROM {GRLA} g "
                          "JOIN (SELECT IDG, MAX(PARITET) AS P FROM {Promene} WHERE DATUM_T <> 0 GROUP BY IDG) mp "
                          "ON mp.IDG = g.IDG "
                          "JOIN (SELECT IDG, MAX(DATUM_L) AS DK, MAX(RBR) AS R FROM {Promene} WHERE DATUM_L <> 0 "
                          "GROUP BY IDG) ml ON ml.IDG = g.IDG "
                          "JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA "
                          "JOIN {Promene} c ON c.IDG = g.IDG AND c.PARITET = mp.P "
                          "JOIN {Promene} t ON t.IDG = g.IDG AND t.DATUM_L = ml.DK "
                          "WHERE g.STATUS <> :culled AND mp.P = ml.R AND v.NEAKTIVAN = 0 AND t.STATUS_L = :open"_s
                              .arg(s.dialect().concat({u"c.RECID"_s, u"'/'"_s, u"t.RECID"_s})));
    st.bind(u"today"_s, today);
    st.bind(u"culled"_s, u"I"_s);
    st.bind(u"open"_s, u"A"_s);
    return st.exec();
}

InProgressTotals inProgressTotals(qint64 rows, qint64 days)
{
    return {rows, days, rows > 0 ? days / rows : 0};
}

namespace Internal {

namespace {

class LactationsInProgress : public ui::ListWindow
{
public:
    using ui::ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using Z = ZAKLAK::F;
        data::Session *s = session();
        const qint32 today = ui::AppState::instance().today();
        d.title = u"LAKTACIJE U TOKU"_s;
        d.viewRow = true;   // no form: "&View" shows the highlighted lactation
        const auto work = d.table<ZAKLAK>();
        using J = data::View::Join;
        const auto cow = d.join<GRLA>(work, J::LeftOuter, {{Z::IDG, GRLA::F::IDG}});
        const auto owner = d.join<VLASNICI>(work, J::LeftOuter, {{Z::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
        const auto assistant = d.join<Asist>(owner, J::LeftOuter, {{VLASNICI::F::SHASIST, Asist::F::SHASIST}});
        const auto place = d.join<MESTA>(owner, J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
        d.join<Trezor>(place, J::LeftOuter, {{MESTA::F::SHTREZORA, Trezor::F::SHTREZORA}});
        d.join<Sluzbe>(place, J::LeftOuter, {{MESTA::F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}});
        Q_UNUSED(assistant);
        // The first tab narrows to the identifiers that begin with what is
        // typed: the locator's own narrowing finds the text anywhere, the
        // tab's filter keeps the rows where it stands first.
        const auto typed = [this] {
            const auto *locator = window() ? window()->findChild<QLineEdit *>(u"locator"_s) : nullptr;
            return locator ? locator->text() : QString();
        };
        d.value(u"typed"_s, typed);
        d.value(u"typedLength"_s, [typed] { return qMax(1, int(typed().size())); });
        d.order(u"&1) ID"_s, ZAKLAK::Key::Po_IDG, ui::LocatorKind::Contains).filter =
            u"typed = '' OR UPPER(SUB(ZAK:IDG, 1, typedLength)) = UPPER(typed)"_s;
        d.order(u"&2) Mesto"_s, ZAKLAK::Key::Po_Mestu, ui::LocatorKind::Incremental);
        d.column(owner, u"VLASNIK"_s, VLASNICI::F::IME, u"@s25"_s);
        d.column(place, u"MESTO"_s, MESTA::F::NAZIV, u"@s20"_s);
        d.column(work, u"IDG"_s, Z::IDG, u"@s14"_s);
        d.column(cow, u"IME_GRLA"_s, GRLA::F::IME_GRLA, u"@s20"_s);
        d.column(work, u"RASA"_s, Z::RASA, u"@s4"_s);
        d.column(work, u"DATUM"_s, Z::DATUM_L, u"@d5b"_s);
        d.column(work, u"RB"_s, Z::RBR, u"@n2"_s);
        // The days from the day after the latest test day to today: negative
        // for a test day dated today or later.
        d.value(u"DANAS"_s, [today] { return today; });
        d.computed(u"Br. dana"_s, u"DANAS - ZAK:DATUM_L"_s, u"@n-5"_s);
        d.filter = u"GRL:SH_VLASNIKA <> '999'"_s;
        d.total(u"ROWS"_s, ui::ListTotal::Count);
        d.total(u"DAYS"_s, ui::ListTotal::Sum, u"DANAS - ZAK:DATUM_L"_s);
        d.query(u"BrowseZakljuceneL"_s,
                {{u"Sifra strucne sluzbe"_s, u"UPPER(SLU:SH_SLUZBE)"_s, u"@n02"_s},
                 {u"Sifra mesta"_s, u"UPPER(MES:SH_MESTA)"_s, u"@s6"_s},
                 {u"Naziv mesta"_s, u"UPPER(MES:NAZIV)"_s, u"@s25"_s},
                 {u"Sifra vlasnika"_s, u"UPPER(VLA:SH_VLASNIKA)"_s, u"@s5"_s},
                 {u"Prezime i ime vlasnika"_s, u"UPPER(VLA:IME)"_s, u"@s30"_s},
                 {u"RASA"_s, u"UPPER(GRL:RASA)"_s, u"@s4"_s},
                 {u"TG"_s, u"UPPER(GRL:O1)"_s, u"@n4.1"_s},
                 {u"V"_s, u"UPPER(GRL:O2)"_s, u"@n4.1"_s},
                 {u"NOS"_s, u"UPPER(GRL:NOS)"_s, u"@n3"_s},
                 {u"Sifra trezora"_s, u"UPPER(TRE:SHTREZORA)"_s, u"@n03"_s},
                 {u"Naziv trezora"_s, u"UPPER(TRE:NAZIV)"_s, u"@s30"_s},
                 {u"Sifra asistenta"_s, u"UPPER(ASI:SHASIST)"_s, u"@n03"_s},
                 {u"Ime asistenta"_s, u"UPPER(ASI:NAZIV)"_s, u"@s30"_s},
                 {u"RB"_s, u"UPPER(ZAK:RBR)"_s, u"@n2"_s},
                 {u"DATUM"_s, u"UPPER(ZAK:DATUM_L)"_s, u"@d5"_s}});
        d.queryButton = u"UPIT"_s;
        auto animal = [this](const char *procedure) {
            return [this, procedure](ui::ListWindow &, const data::FilterExpression &) { openForAnimal(procedure); };
        };
        d.action({.name = u"calvings"_s, .text = u"PROIZVODNJA TELADI"_s, .run = animal("Telenja")});
        d.action({.name = u"milk"_s, .text = u"PROIZVODNJA MLEKA"_s, .run = animal("Laktacija")});
        d.action({.name = u"print"_s, .text = u"ISPIS"_s, .procedure = u"IspisAktivnih"_s, .needsRows = false});
        d.prepare(QString(), [this, s, today] {
            // The progress window keeps no placement: the list's own, kept
            // under the procedure's name, is not overwritten by its small one.
            const ui::ProcessDeclaration filling{
                .look = ui::ProcessWindow::Look::ExecutingQuery,
                .text = u"Obrada u toku..."_s, .cancellable = false, .doneText = QString(),
                .failedMessage = [](const data::Result &r) { return u"%1#A %2"_s.arg(r.code()).arg(r.text()); },
                .failedIcon = ui::MessageIcon::Information};
            ui::runProcess(filling, [&](ui::ProcessRun &) { return fillLactationsInProgress(*s, today); }, window());
            return true;   // a failed fill opens the window with an empty list
        }, {&ZAKLAK::def()});
    }

    int startup() override
    {
        if (const int r = ui::ListWindow::startup(); r != 0)
            return r;
        auto *row = new QHBoxLayout;
        for (QLabel **label : {&m_rows, &m_days, &m_average}) {
            *label = new QLabel;
            row->addWidget(*label);
        }
        m_rows->setObjectName(u"rows"_s);
        m_days->setObjectName(u"days"_s);
        m_average->setObjectName(u"average"_s);
        row->addStretch();
        bottomArea()->addLayout(row);
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { showTotals(); });
        showTotals();
        return 0;
    }

private:
    void showTotals()
    {
        const InProgressTotals t =
            inProgressTotals(list()->total(u"ROWS"_s).toLongLong(), list()->total(u"DAYS"_s).toLongLong());
        m_rows->setText(u"Ukupno laktacija: %1"_s.arg(t.rows));
        m_days->setText(u"Ukupno dana: %1"_s.arg(t.days));
        m_average->setText(u"Prosek dana: %1"_s.arg(t.average));
    }

    // The calvings or the test days of the highlighted row's cow.
    void openForAnimal(const char *procedure)
    {
        data::Session &s = *session();
        if (readCurrent() != ui::CurrentRead::Read)
            return;
        GRLA &cow = s.record<GRLA>();
        cow = GRLA();
        cow.IDG = s.record<ZAKLAK>().IDG;
        if (s.access<GRLA>().open() && s.access<GRLA>().fetch(GRLA::Key::Po_IDG))
            callProcedure(QString::fromLatin1(procedure));
        list()->refresh();
    }

    QLabel *m_rows = nullptr;
    QLabel *m_days = nullptr;
    QLabel *m_average = nullptr;
};

ui::ResponseCode ispisAktivnih(const ui::ProcedureCall &)
{
    return ui::ProcedureRegistry::notDefined(u"IspisAktivnih"_s);
}

} // namespace

void registerInProgress(ui::ProcedureRegistry &registry)
{
    registry.add({u"LaktacijeUToku"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                  &ui::ListWindow::run<LactationsInProgress>});
    registry.add({u"IspisAktivnih"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &ispisAktivnih});
}

} // namespace Internal

} // namespace krave
