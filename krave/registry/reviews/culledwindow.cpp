// SpisakIzlucenih: the culled cows of a period in a list over its work table,
// with their totals, the print (and the send to the central table) and the
// text export.

#include "reviewwindows.h"

#include "culledexport.h"
#include "kraveculledlist.h"
#include "kraveculledprint.h"
#include "kraveherdcount.h"
#include "sqlhelpers.h"

#include "common/ereports/centralsend.h"
#include "families/cattle/herdcounts/culledlist.h"
#include "families/cattle/reviews/herdcountfills.h"
#include "common/frame/copiesdialog.h"
#include "common/frame/workingyear.h"
#include "krave/frame/kraveperioddialogs.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/SPERIOD.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/view.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QDir>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace krave::reviews {

namespace {

QString d6(qint32 day)
{
    return core::Picture::cached(QStringLiteral("@d6.")).format(QVariant(day));
}

class CulledListWindow : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = QStringLiteral("SPISAK IZLUČENIH KRAVA");
        d.table<SPERIOD>();
        d.join(GRLA::def(), data::View::Join::Inner, {{SPERIOD::Field::IDG, GRLA::Field::IDG}});
        d.headerSorting = true;
        d.order(QStringLiteral("&1) ID"), SPERIOD::Key::PO_ID4);
        d.expression(QStringLiteral("ukdana"), QStringLiteral("SPE:DATUMI - SPE:DATUM"));
        d.column(QStringLiteral("ID 4"), SPERIOD::Field::ID4, QStringLiteral("@s4"));
        d.column(SPERIOD::Field::IDG).picture = QStringLiteral("@s13");
        d.column(QStringLiteral("DATUM R"), SPERIOD::Field::DATUM, QStringLiteral("@d5"));
        d.column(QStringLiteral("DATUM I"), SPERIOD::Field::DATUMI, QStringLiteral("@d5"));
        // Ages pass 999 days: shown without a thousands separator, which would not fit four places.
        d.computed(QStringLiteral("DANA"), QStringLiteral("ukdana"), QStringLiteral("@n_4b"));
        d.column(QStringLiteral("DATUM"), SPERIOD::Field::DATUMT, QStringLiteral("@d5b")).group = QStringLiteral("POSLEDNJE TELENJE");
        d.column(QStringLiteral("RBR"), SPERIOD::Field::TEL, QStringLiteral("@n2b")).group = QStringLiteral("POSLEDNJE TELENJE");
        d.column(QStringLiteral("UBZL"), SPERIOD::Field::UBZL, QStringLiteral("@n2")).group = QStringLiteral("LAKTACIJE");
        d.column(QStringLiteral("UZPM"), SPERIOD::Field::UKML, QStringLiteral("@n7")).group = QStringLiteral("LAKTACIJE");
        d.column(QStringLiteral("MM"), SPERIOD::Field::UKMM, QStringLiteral("@n7")).group = QStringLiteral("LAKTACIJE");
        d.column(QStringLiteral("MP"), SPERIOD::Field::UKPROT, QStringLiteral("@n7")).group = QStringLiteral("LAKTACIJE");
        d.column(QStringLiteral("UZPT"), SPERIOD::Field::UKTEL, QStringLiteral("@n2")).group = QStringLiteral("TELENJA");
        d.column(QStringLiteral("BZT"), SPERIOD::Field::UKZIV, QStringLiteral("@n2")).group = QStringLiteral("TELENJA");
        d.column(QStringLiteral("BMRT"), SPERIOD::Field::UKMRT, QStringLiteral("@n2")).group = QStringLiteral("TELENJA");
        d.column(SPERIOD::Field::VLASNIK).picture = QStringLiteral("@s25");
        d.column(SPERIOD::Field::MESTO).picture = QStringLiteral("@s25");
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.query(QStringLiteral("BrowseGrla"),
                {{QStringLiteral("DATUM T"), QStringLiteral("SPE:DATUMT"), QStringLiteral("@d5b")},
                 {QStringLiteral("DATUM R"), QStringLiteral("SPE:DATUM"), QStringLiteral("@d5")},
                 {QStringLiteral("IDG"), QStringLiteral("SPE:IDG"), QStringLiteral("@s12")},
                 {QStringLiteral("IDM"), QStringLiteral("SPE:IDM"), QStringLiteral("@s12")},
                 {QStringLiteral("HB OTAC"), QStringLiteral("SPE:HBOTAC"), QStringLiteral("@s15")},
                 {QStringLiteral("SH VLASNIKA"), QStringLiteral("SPE:SH_VLASNIKA"), QStringLiteral("@s4")},
                 {QStringLiteral("SH MESTA"), QStringLiteral("SPE:SH_MESTA"), QStringLiteral("@s5")},
                 {QStringLiteral("RASA"), QStringLiteral("SPE:RASA"), QStringLiteral("@s25")},
                 {QStringLiteral("SIFRA ROO"), QStringLiteral("SPE:SH_SLUZBE"), QStringLiteral("@n02")},
                 {QStringLiteral("DATUM I"), QStringLiteral("SPE:DATUMI"), QStringLiteral("@d5")},
                 {QStringLiteral("NACIN IZL."), QStringLiteral("SPE:NACINIZLUCENJA"), QStringLiteral("@s15")},
                 {QStringLiteral("SIFRA RAZLOGA IZL."), QStringLiteral("SPE:SIFRA_RIZL"), QStringLiteral("@n02")},
                 {QStringLiteral("RAZLOG IZL."), QStringLiteral("SPE:RAZLOG_IZL"), QStringLiteral("@s60")},
                 {QStringLiteral("DEO GME"), QStringLiteral("GRL:DEOGME"), QStringLiteral("@s1")}});
        d.action(QStringLiteral("&ISPIS"), [this](ui::ListWindow &, const data::FilterExpression &q) { print(q); });
        d.action(QStringLiteral("IZVOZ .txt"), [this](ui::ListWindow &, const data::FilterExpression &) { exportFile(); });
    }

    int startup() override
    {
        ui::AppState &state = ui::AppState::instance();
        ui::Period period = state.period();
        // The working year's control year; a row left empty, or one that holds no
        // year (told), is this year's: the period dialog follows.
        const std::optional<int> working = common::workingYearOrToday(window());
        const ControlYear year = controlYear(working ? QString::number(*working) : QString(), state.today());
        period.from = year.from;
        period.to = year.to;
        state.setPeriod(period);
        if (callProcedure(QStringLiteral("UnosPeriodaIns")) != ui::ResponseCode::Completed)
            return 1;
        period = state.period();
        m_query = {period.from, period.to, period.breed.trimmed(), Internal::setting("SpojHFiRHF"), Internal::chosenOffice()};

        data::Result filled;
        Internal::runQuery(call().caller, QStringLiteral("SpisakIzlucenih"), 2, [&](ui::ProcessWindow &w) {
            w.step();
            filled = fillCulledList(*session(), m_query);
            w.step();
        });
        if (!filled)
            ui::MessageBox::show(culledListUnfilled(filled), QStringLiteral("SPISAK IZLUČENIH KRAVA"), ui::MessageIcon::Error,
                                 QStringLiteral("&OK"), 1, true, call().caller);
        if (const int r = ListWindow::startup(); r != 0)
            return r;

        auto *top = new QLabel(QStringLiteral("ZA PERIOD OD %1 DO %2     RASE %3").arg(d6(m_query.from), d6(m_query.to), m_query.breed));
        topArea()->addWidget(top);
        m_totals = new QLabel;
        m_totals->setObjectName(QStringLiteral("totals"));
        bottomArea()->addWidget(m_totals);
        connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { updateTotals(); });
        updateTotals();
        return 0;
    }

    void shutdown() override
    {
        ListWindow::shutdown();
        if (session())
            Internal::dropWorkTable(*session(), SPERIOD::def());
    }

private:
    // "Ukupno grla:" and "Prosek dana:" over every row the query lets through.
    void updateTotals()
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        data::View view(*session(), SPERIOD::def());
        view.join(GRLA::def(), data::View::Join::Inner, {{SPERIOD::Field::IDG, GRLA::Field::IDG}});
        view.setFilter(list()->query().condition(session()->dialect()));
        view.orderByKey(SPERIOD::Key::PO_IDG);
        QList<qint32> ages;
        data::Result read = view.open();
        if (read) {
            for (read = view.first(500); read; read = view.next(500)) {
                for (const data::ViewRow &row : view.page())
                    ages << view.value(row, 0, SPERIOD::Field::DATUMI).toInt() - view.value(row, 0, SPERIOD::Field::DATUM).toInt();
                if (view.atEnd())
                    break;
            }
            if (read.code() == data::RecordNotFound)
                read = {};   // past the last row
            view.close();
        }
        QGuiApplication::restoreOverrideCursor();
        if (!read) {
            // Totals of a part of the rows would pass for the list's: none are shown.
            m_totals->setText(QStringLiteral("Ukupno grla: -     Prosek dana: -"));
            ui::MessageBox::show(QStringLiteral("Ukupan broj grla i prosek dana nisu izračunati: redovi spiska nisu pročitani. "
                                                "Osvežite spisak ili ga zatvorite i otvorite ponovo; ako se greška ponovi, "
                                                "javite je podršci.\n")
                                     + read.error().engineWords(),
                                 QStringLiteral("SPISAK IZLUČENIH KRAVA"), ui::MessageIcon::Error, QStringLiteral("&OK"), 1,
                                 true, widget());
            return;
        }
        m_current = culledTotals(ages);
        m_totals->setText(QStringLiteral("Ukupno grla: %1     Prosek dana: %2")
                              .arg(core::Picture::cached(QStringLiteral("@n6")).format(QVariant(m_current.animals)),
                                   core::Picture::cached(QStringLiteral("@n_4b")).format(QVariant(m_current.averageDays))));
    }

    // IspisIzlucenih: copies, the question whether to send, the send, then the
    // print (its output chosen by the user). The print shows the list's query;
    // the send takes every row of the list.
    void print(const data::FilterExpression &query)
    {
        const std::optional<int> asked = common::askCopies(*this);
        if (!asked)
            return;
        const int copies = *asked;
        ui::AppState &state = ui::AppState::instance();
        // The office heads the print: read before anything is sent, so that a
        // list that cannot be printed whole is not sent either.
        Internal::OfficeNames office;
        if (const data::Result read = Internal::officeNames(*session(), m_query.office, &office); !read) {
            ui::MessageBox::show(cattle::herdcounts::culledOfficeUnread(read), QStringLiteral("eIzlucena"),
                                 ui::MessageIcon::Error, QStringLiteral("&OK"), 1, true, widget());
            return;
        }
        QString code;
        if (ui::MessageBox::show(QStringLiteral("Konacna vrezija spiska izlucenih, zelite li je automatski poslati i u GOO?"),
                                 QStringLiteral("eIzlucena"), ui::MessageIcon::Exclamation, QStringLiteral("Da|Ne"), 2,
                                 false, widget()) == 1) {
            int year = 0;
            if (const data::Result read = culledReportYear(*session(), &year); read.code() == data::RecordNotFound) {
                ui::MessageBox::show(QStringLiteral("U GOO nije definisan period za e-izvestaj!"));
            } else if (!read) {
                // Not the same as no period: the list is printed as not sent.
                ui::MessageBox::show(cattle::herdcounts::culledPeriodUnread(read), QStringLiteral("eIzlucena"),
                                     ui::MessageIcon::Error, QStringLiteral("&OK"), 1, true, widget());
                code = QStringLiteral(".");
            } else {
                CentralSend send;
                send.code = sendCode(state.today(), state.clock().clockNow());
                send.year = year;
                send.from = m_query.from;
                send.to = m_query.to;
                send.organisationName = Internal::setting("NAZIVFIRME");
                send.organisationId = Internal::setting("MaticniBrojOOO");
                int sent = 0;
                int leftOut = 0;
                if (const data::Result r = sendCulledToCentral(*session(), send, &sent, &leftOut); !r) {
                    // The send's own words: what failed, and what became of the central rows.
                    ui::MessageBox::show(r.text(), QStringLiteral("eIzlucena"), ui::MessageIcon::Error);
                    code = QStringLiteral(".");
                } else {
                    code = send.code;
                    if (leftOut > 0)
                        ui::MessageBox::show(common::ereports::SendTexts().leftOut.arg(leftOut), QStringLiteral("eIzlucena"),
                                             ui::MessageIcon::Exclamation);
                }
            }
        }
        CulledPrintValues values;
        values.organisationName = Internal::setting("NAZIVFIRME");
        values.organisationPlace = Internal::setting("Mesto");
        values.breed = m_query.breed;
        values.from = m_query.from;
        values.to = m_query.to;
        values.staff = Internal::setting("Kadar2");
        values.sendCode = code;
        // "Poslednji red. br." of the period dialog: the rows are numbered on from it.
        values.lastNumber = lastSerialNumber();
        values.officeName = office.name;
        values.officeManager = office.manager;
        CulledPrint culledPrint(*session(), cattle::culledPrintLayout(), values);
        culledPrint.setQuery(query.condition(session()->dialect()));
        // A PDF of the list names the report.
        culledPrint.controller().setDocumentInfo({.title = QString(), .author = QString(), .subject = QStringLiteral("IspisIzlucenih"),
                                                  .keywords = QString(), .creator = QString(), .producer = QString()});
        report::ReportRequest request{QString(), copies};
        if (report::PageSink *output = culledPrintOutput())
            culledPrint.runTo(*output, request);
        else
            reportui::runReport(culledPrint.controller(), request, widget());
        list()->refresh();
    }

    // IzvozIzlucenih: the file in the current folder; the outcome is told.
    void exportFile()
    {
        const QString name = culledExportFileName(m_query.breed, m_query.office);
        const QString path = QDir::current().filePath(name);
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ProcessingRecords, widget());
        progress.setProcedureName(QStringLiteral("IzvozIzlucenih"));
        CulledExportResult result;
        progress.run([&](ui::ProcessWindow &w) {
            result = writeCulledExport(*session(), path, [&w](int done, int total) {
                w.setRange(total);
                w.setProgress(done);
                return !w.cancelRequested();
            });
            return false;
        });
        const bool created = result.result && !result.cancelled;
        ui::MessageBox::show(culledExportOutcome(result, name), QString(),
                             created ? ui::MessageIcon::None : ui::MessageIcon::Error);
        list()->refresh();
    }

    CulledQuery m_query;
    CulledTotals m_current;
    QLabel *m_totals = nullptr;
};

} // namespace

ui::ResponseCode culledList(const ui::ProcedureCall &call)
{
    return (new CulledListWindow(call))->execute();
}

} // namespace krave::reviews
