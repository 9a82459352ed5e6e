/*
 * Lists and edits an animal's lactations and their test days, as window templates over a program's
 * table types T. The selection travels through the session's record buffers: the lactation list
 * filters on the animal held there and the test-day list on the lactation held there, so those
 * records must be in place before a window opens. The test-day form keeps the day's sum, and
 * closing the test-day list computes the lactation from the stored days. The lactation form asks
 * for a computation when a save closes the lactation. What differs between programs, such as
 * titles, buttons and typed dates, comes from seasonDeclared<T>().
 */
#pragma once
// The season's test-day and lactation lists and forms of seasonwindows.h.
// Included by seasonwindows.h where it stands.

namespace flock::lactation {
namespace Internal {

// "KONTROLE MLEKA": the test days of the lactation in the buffer, with a
// form (BrowseKMLEKO) or read only (VidiKMLEKO); both compute the lactation
// again when they close.
template<class T>
class SeasonTestDayList : public ui::ListWindow
{
public:
    SeasonTestDayList(const ui::ProcedureCall &call, bool withForm) : ui::ListWindow(call), m_withForm(withForm) {}

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using K = typename T::TestDay;
        using F = typename K::F;
        const data::TableDef &kml = K::def();
        data::Session *s = session();
        const SeasonLactationWindows &declared = seasonDeclared<T>();
        // A list opened without the form takes viewedTestDaysTitle, and falls back to
        // testDaysTitle when the program leaves that one empty.
        d.title = m_withForm || declared.viewedTestDaysTitle.isEmpty() ? declared.testDaysTitle : declared.viewedTestDaysTitle;
        d.editButtonsShown = declared.listsShowViewAndHelp;
        const auto days = d.template table<K>();
        d.order(QStringLiteral("&1) TETOVIR"), T::testDaysById, ui::LocatorKind::Step).locatorField = F::DATUM;
        d.column(days, QStringLiteral("DATUM"), F::DATUM, QStringLiteral("@d5"));
        d.column(days, QStringLiteral("VECE"), F::VECE, QStringLiteral("@n10.2b")).group = QStringLiteral("MLEKO (kg)");
        d.column(days, QStringLiteral("JUTRO"), F::JUTRO, QStringLiteral("@n10.2b")).group = QStringLiteral("MLEKO (kg)");
        d.column(days, QStringLiteral("SVEGA"), F::SVEGA, QStringLiteral("@n10.2")).group = QStringLiteral("MLEKO (kg)");
        d.column(days, QStringLiteral("PROTEINI %"), F::PROT_PROC, QStringLiteral("@n10.2"));
        d.column(days, QStringLiteral("MM %"), F::MM_PROC, QStringLiteral("@n10.2"));
        // LAKTID and LAKTGOD are the names the filter below compares with. The lambdas hold the
        // session pointer and not the values, so each evaluation reads the lactation that is in
        // the buffer at that moment. The ID is trimmed because the buffer may hold it padded.
        d.value(QStringLiteral("LAKTID"), [s] { return s->template record<typename T::Lactation>().ID.trimmed(); });
        d.value(QStringLiteral("LAKTGOD"), [s] { return int(s->template record<typename T::Lactation>().GODINA); });
        d.filter = seasonField(kml, "ID") + QStringLiteral(" = LAKTID AND ") + seasonField(kml, "GODINA")
                   + QStringLiteral(" = LAKTGOD");
        // Apart from the title this is all that m_withForm changes; shutdown() does not look at
        // it.
        if (m_withForm)
            d.form = QStringLiteral("UpdateKMLEKO");
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
                  .procedure = QStringLiteral("IspisKontrolaK")});
    }

    int startup() override
    {
        // A failed start leaves before m_opened is set, so shutdown() will not compute a lactation
        // for a list that never came up.
        if (const int r = ui::ListWindow::startup(); r != 0)
            return r;
        hideSeasonButtons(*this, seasonDeclared<T>());
        const auto &l = session()->template record<typename T::Lactation>();
        auto *head = new QLabel(QStringLiteral("%1   Godina: %2")
                                    .arg(l.TETOVIR.trimmed(), core::Picture::cached(QStringLiteral("@n04")).format(l.GODINA)));
        head->setObjectName(QStringLiteral("lactation"));
        topArea()->addWidget(head);
        // Set last, once the base window has started; it is the condition for the recomputation in
        // shutdown().
        m_opened = true;
        return 0;
    }

    void primeRecord() override
    {
        primeSeasonTestDay<T>(*session(), session()->template record<typename T::TestDay>());
    }

    // The lactation is computed again under "UPIS LAKTACIJE...", whose bar
    // goes in three steps; what the computation tells is said over it.
    void shutdown() override
    {
        // The computation takes its lactation from the session's record, so that record must still
        // be the listed one when the window closes. It runs whether or not a test day was changed.
        if (m_opened) {
            const ui::ProcessDeclaration progress{.title = QStringLiteral("UPIS LAKTACIJE..."),
                                                  .cancellable = false,
                                                  .doneText = QString(),
                                                  .failedMessage = &seasonRecomputationUnread};
            (void)ui::runProcess(progress, [this](ui::ProcessRun &run) -> data::Result {
                // The range matches the highest step the computation reports; a further step there
                // needs a larger range here.
                run.setRange(3);
                QWidget *over = &run.window();
                // Shared by the two ends of the computation: the teller sets it on any message,
                // and the return below reads it to decide whether a failure still has to be shown.
                // Capturing it by reference is enough because the computation calls the teller
                // before it returns.
                bool told = false;
                // The working year is asked for at closing time, not when the list opened; it
                // takes part in deciding whether the figures are written back to the table.
                const data::Result r = recomputeSeasonLactation<T>(
                    *session(), seasonDeclared<T>().workingYear(),
                    [over, &told](const QString &text, bool beep) {
                        told = true;
                        seasonMessage(text, beep, over);
                    },
                    [&run](int step) {
                        // The answer of keepGoing() is dropped on purpose: the process is declared
                        // as not cancellable, so there is nothing to break off.
                        run.setProgress(step);
                        (void)run.keepGoing();
                    });
                // A refused write was told in the computation's own words;
                // a failed read is told by the window's failure message.
                return told ? data::Result() : r;
            }, window());
        }
        // The base shutdown comes last because the progress window above has this window as its
        // parent. The outcome of the process is ignored, so a failed computation does not keep the
        // list open.
        ui::ListWindow::shutdown();
    }

private:
    bool m_withForm;
    bool m_opened = false;
};

// "Form KMLEKO": one test day; the day's milk is the evening's and the morning's.
template<class T>
class SeasonTestDayForm : public ui::FormWindow
{
public:
    using ui::FormWindow::FormWindow;
    using K = typename T::TestDay;
    using F = typename K::F;

protected:
    void declare() override
    {
        setTable(K::def(), QStringLiteral("Form KMLEKO"));
        addTab(QStringLiteral("&1) General"));
        date(QStringLiteral("DATUM"), F::DATUM.index, QStringLiteral("@d5"));
        // Accepting either milking refreshes the sum, so VECE 1.20 and JUTRO 1.50 show SVEGA 2.70
        // before the record is saved.
        entry(QStringLiteral("VECE"), F::VECE.index, QStringLiteral("@n10.2")).onAccepted([this](ui::FormField &) {
            return sumUp();
        });
        entry(QStringLiteral("JUTRO"), F::JUTRO.index, QStringLiteral("@n10.2")).onAccepted([this](ui::FormField &) {
            return sumUp();
        });
        entry(QStringLiteral("SVEGA"), F::SVEGA.index, QStringLiteral("@n10.2")).readOnly();
        entry(QStringLiteral("PROTEINI %"), F::PROT_PROC.index, QStringLiteral("@n10.2"));
        entry(QStringLiteral("MM %"), F::MM_PROC.index, QStringLiteral("@n10.2"));
    }

    int startup() override
    {
        const int r = ui::FormWindow::startup();
        // Done whatever the base startup returned; the result is passed on unchanged.
        hideSeasonFormHelp(*this, seasonDeclared<T>());
        return r;
    }
    void primeRecord() override { primeSeasonTestDay<T>(*session(), record<K>()); }

    void beforeSave() override
    {
        K &k = record<K>();
        // Summed once more so that the stored total agrees with its two parts even if no entry was
        // accepted on the way to saving.
        k.SVEGA = k.VECE + k.JUTRO;
        if (formRequest() == ui::RequestCode::Insert) {
            const core::Clock &clock = core::Clock::current();
            // A new row's code is "R", the day in at least five digits and the time in at least
            // seven, padded with zeros: day 81234 and time 123456 give "R812340123456". The
            // padding makes codes sort by time of entry, and readSeasonTestDays orders by DATUM
            // and then BCODE, so of two rows with one date the earlier entered comes first.
            // Changed rows keep their code and so their place.
            k.BCODE = QStringLiteral("R%1%2").arg(clock.today(), 5, 10, QLatin1Char('0')).arg(clock.clockNow(), 7, 10, QLatin1Char('0'));
        }
    }

private:
    // The accepted entry is in the record; the form shows the record again after it.
    bool sumUp()
    {
        K &k = record<K>();
        k.SVEGA = k.VECE + k.JUTRO;
        // True accepts the entry; the sum puts no limit on the two amounts.
        return true;
    }
};

// "PROIZVODNJA MLEKA": the animal's lactations by year and number.
template<class T>
class SeasonLactationList : public ui::ListWindow
{
public:
    using ui::ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using L = typename T::Lactation;
        using F = typename L::F;
        data::Session *s = session();
        d.title = seasonDeclared<T>().lactationsTitle;
        d.editButtonsShown = seasonDeclared<T>().listsShowViewAndHelp;
        const auto lact = d.template table<L>();
        d.order(QStringLiteral("&1) TETOVIR"), T::lactationById).locatorField = F::GODINA;
        const QString production = QString::fromUtf8("P R O I Z V O D NJ A  M L E K A");
        d.column(lact, QStringLiteral("GODINA"), F::GODINA, QStringLiteral("@n04"));
        d.column(lact, QStringLiteral("DATUM P"), F::DATUM, QStringLiteral("@d5b"));
        d.column(lact, QStringLiteral("DATUM Z"), F::DATUMZ, QStringLiteral("@d5b"));
        d.column(lact, QStringLiteral("Rb.L."), F::RBLAKT, QStringLiteral("@n2"));
        d.column(lact, QStringLiteral("DUZINA LAKTACIJE"), F::DUZINA_LAK, QStringLiteral("@n-7")).group = production;
        d.column(lact, QStringLiteral("MLEKA (KG)"), F::MLEKA_KG, QStringLiteral("@n7")).group = production;
        d.column(lact, QStringLiteral("MM %"), F::MM_PROC, QStringLiteral("@n10.2")).group = production;
        d.column(lact, QStringLiteral("PROT. %"), F::PROT_PROC, QStringLiteral("@n10.2")).group = production;
        // The remark joins the production heading only where the program declares it; otherwise an
        // empty group leaves it outside.
        d.column(lact, QStringLiteral("PRIMEDBA"), F::PRIMEDBA, QStringLiteral("@s20")).group = seasonDeclared<T>().remarkInProductionGroup ? production : QString();
        // The lactations' ID field holds the animal's ACS, so this value ties the list to the
        // animal in the buffer. It is read at each evaluation, as in the test-day list.
        d.value(QStringLiteral("GRLOID"), [s] { return s->template record<typename T::Animal>().ACS.trimmed(); });
        d.filter = seasonField(L::def(), "ID") + QStringLiteral(" = GRLOID");
        d.form = QStringLiteral("UpdateKPROIZ");
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
                  .procedure = QStringLiteral("IspisMlekaKoze"), .withCurrentRow = true});
        // The test-day list reads animal and year from the session's lactation record, hence the
        // request for the current row; without it that list could filter on another lactation.
        d.action({.name = QStringLiteral("testDays"), .text = QStringLiteral("&KONTROLE"),
                  .procedure = QStringLiteral("BrowseKMLEKO"), .withCurrentRow = true});
    }

    int startup() override
    {
        if (const int r = ui::ListWindow::startup(); r != 0)
            return r;
        hideSeasonButtons(*this, seasonDeclared<T>());
        auto *head = new QLabel(session()->template record<typename T::Animal>().TETOVIR.trimmed());
        head->setObjectName(QStringLiteral("tattoo"));
        topArea()->addWidget(head);
        return 0;
    }

    void primeRecord() override
    {
        primeSeasonLactation<T>(*session(), session()->template record<typename T::Lactation>());
    }
};

// "Form KPROIZ": a lactation; changing its status to "Z" computes it once
// more when it has a test day.
template<class T>
class SeasonLactationForm : public ui::FormWindow
{
public:
    using ui::FormWindow::FormWindow;
    using L = typename T::Lactation;
    using F = typename L::F;

protected:
    void declare() override
    {
        setTable(L::def(), QStringLiteral("Form KPROIZ"));
        addTab(QStringLiteral("&1) General"));
        entry(QStringLiteral("GODINA"), F::GODINA.index, QStringLiteral("@n04"));
        entry(QStringLiteral("R.br. laktacije"), F::RBLAKT.index, QStringLiteral("@n2"));
        entry(QString::fromUtf8("DUŽINA LAKTACIJE"), F::DUZINA_LAK.index, QStringLiteral("@n-7"));
        entry(QStringLiteral("MLEKA KG"), F::MLEKA_KG.index, QStringLiteral("@n6"));
        entry(QStringLiteral("MM (kg)"), F::MMKG.index, QStringLiteral("@n10.2"));
        entry(QStringLiteral("%"), F::MM_PROC.index, QStringLiteral("@n10.2"));
        entry(QStringLiteral("PROT. (kg)"), F::PROTKG.index, QStringLiteral("@n10.2"));
        entry(QStringLiteral("% "), F::PROT_PROC.index, QStringLiteral("@n10.2"));
        entry(QStringLiteral("PRIMEDBA"), F::PRIMEDBA.index, QStringLiteral("@s20"));
        optionGroup(QStringLiteral("Status laktacije"), F::STATUSL.index,
                    {{QStringLiteral("A"), QStringLiteral("A")}, {QStringLiteral("Z"), QStringLiteral("Z")}});
        // The start and the last test day are the computation's, and typed
        // too where the program lets a lactation be written by hand.
        const bool typed = seasonDeclared<T>().lactationDatesTyped;
        date(QStringLiteral("P:>>>"), F::DATUM.index, QStringLiteral("@d5")).readOnly(!typed);
        date(QStringLiteral("Z:>>>"), F::DATUMZ.index, QStringLiteral("@d5b")).readOnly(!typed);
    }

    int startup() override
    {
        const int r = ui::FormWindow::startup();
        hideSeasonFormHelp(*this, seasonDeclared<T>());
        // The status as it stood before editing, which save() compares with the one saved. It is
        // taken after the base startup and only for a change; for an insert it stays empty.
        m_status = formRequest() == ui::RequestCode::Change ? record<L>().STATUSL.trimmed() : QString();
        return r;
    }

    void primeRecord() override { primeSeasonLactation<T>(*session(), record<L>()); }

    // Saves the row first and computes afterwards, since the computation belongs to a lactation
    // that is already stored as closed. A refused save returns false and nothing is computed.
    bool save() override
    {
        // Taken before the base save, so that the test below judges by the request the form was
        // saved under.
        const ui::RequestCode request = formRequest();
        if (!ui::FormWindow::save())
            return false;
        const L &l = record<L>();
        // Only a change that turns another status into "Z" goes on. "A" to "Z" computes; "Z" to
        // "Z", "Z" to "A" and an insert made directly with "Z" do not.
        if (request != ui::RequestCode::Change || m_status == QStringLiteral("Z") || l.STATUSL.trimmed() != QStringLiteral("Z"))
            return true;
        // Counts the test days of this ID and year first and calls the lambda only when there is
        // at least one. It reports its own failures in a message and returns nothing, so save()
        // answers true even then: the row itself has been written.
        closeSeasonLactation(*session(), T::TestDay::def().label, l.ID.trimmed(), int(l.GODINA), window(),
                             [&](const SeasonTell &tell) {
                                 // The lambda reads the record through the reference l, thus the
                                 // values just saved. Capturing by reference holds because
                                 // closeSeasonLactation calls it before returning.
                                 return seasonDeclared<T>().compute(*session(), l.ID.trimmed(), l.GODINA, l.RBLAKT, tell);
                             });
        return true;
    }

private:
    QString m_status;
};

} // namespace Internal
} // namespace flock::lactation
