#include "showtakeover.h"

#include "common/frame/numberentry.h"
#include "common/frame/workingyear.h"
#include "common/reproductionreviews/reviewstatements.h"

#include "platform/core/picture.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace flock::reviews {
using namespace ::common;
using namespace ::common::reviews;

using common::breeding::LabelledStatement;

namespace {

using Values = QList<QPair<QString, QVariant>>;

// The year's lines with a yield, as "l".
QString linesOf(const ShowYieldTables &t)
{
    const ShowYieldTables::RecordLines &l = t.recordLines;
    return QStringLiteral("{%1} l WHERE l.%2 = :year AND COALESCE(l.%3, 0) <> 0").arg(l.table, l.year, l.yield);
}

// A line "l" and a production row "r" of one animal.
QString sameAnimal(const ShowYieldTables &t, const ShowYieldRules &rules)
{
    const ShowYieldTables::RecordLines &l = t.recordLines;
    const ShowYieldTables::Production &p = t.production;
    if (rules.byTattoo)
        return QStringLiteral("l.%1 = r.%2 AND l.%3 = r.%4").arg(l.owner, p.owner, l.tattoo, p.tattoo);
    // An empty identifier matches the empty one.
    return QStringLiteral("COALESCE(l.%1, '') = COALESCE(r.%2, '')").arg(l.identifier, p.identifier);
}

} // namespace

ShowYieldTables smallRuminantShowYieldTables()
{
    using namespace Qt::StringLiterals;
    return {.production = {.table = u"OPROIZ"_s, .owner = u"SH_VLASNIKA"_s, .tattoo = u"TETOVIR"_s,
                           .identifier = u"ACS"_s, .year = u"GODINA"_s, .day = u"DATUM"_s, .yield = u"SVEGA"_s},
            .recordLines = {.table = u"KZAPO_NS"_s, .year = u"GODINA"_s, .identifier = u"ID"_s,
                            .owner = u"SH_VLASNIKA"_s, .tattoo = u"TETOVIR"_s, .yield = u"VUNA_MLEKO"_s},
            .recordHeads = {.table = u"KZAPO_N_NS"_s, .year = u"GODINA"_s, .owner = u"SH_VLASNIKA"_s,
                            .day = u"DATUMSTRIZE"_s},
            .animals = {.table = u"Ovce"_s, .identifier = u"ACS"_s, .owner = u"SH_VLASNIKA"_s, .tattoo = u"TETOVIR"_s}};
}

QList<LabelledStatement> showYieldStatements(const data::Dialect &d, int year, const ShowYieldTables &t,
                                             const ShowYieldRules &rules)
{
    const ShowYieldTables::Production &p = t.production;
    const ShowYieldTables::RecordLines &l = t.recordLines;
    const ShowYieldTables::RecordHeads &h = t.recordHeads;
    const QString lines = linesOf(t);
    const QString same = sameAnimal(t, rules);
    // A matched production row takes the line's yield and the mark 1.
    const QString update = d.update(
        QStringLiteral("{%1}").arg(p.table), QStringLiteral("r"),
        QStringLiteral("%1 = (SELECT MAX(l.%2) FROM %3 AND %4), %5 = 1").arg(p.yield, l.yield, lines, same, p.day),
        QStringLiteral("r.%1 = :year AND EXISTS (SELECT 1 FROM %2 AND %3)").arg(p.year, lines, same));
    QString insert;
    if (rules.byTattoo) {
        // A line without a production row adds one, with the identifier of
        // the register's animal of its owner and tattoo.
        const ShowYieldTables::Animals &a = t.animals;
        insert = QStringLiteral("INSERT INTO {%1} (%2, %3, %4, %5, %6, %7) SELECT l.%8, l.%9, "
                                "COALESCE((SELECT MAX(a.%10) FROM {%11} a WHERE a.%12 = l.%8 AND a.%13 = l.%9), ''), "
                                ":year, 1, l.%14 FROM %15 AND NOT EXISTS (SELECT 1 FROM {%1} r WHERE r.%5 = :year AND %16)")
                     .arg(p.table, p.owner, p.tattoo, p.identifier, p.year, p.day, p.yield, l.owner, l.tattoo)
                     .arg(a.identifier, a.table, a.owner, a.tattoo, l.yield, lines, same);
    } else {
        // A line without a production row adds one. A line of an animal with
        // two lines is added too: it meets the row the other line wrote or
        // marked under the same key, so the database refuses the step whole,
        // as it does an animal with two production rows, both marked above.
        insert = QStringLiteral("INSERT INTO {%1} (%2, %3, %4, %5, %6, %7) SELECT l.%8, l.%9, l.%10, :year, 1, l.%11 FROM %12 "
                                "AND (NOT EXISTS (SELECT 1 FROM {%1} r WHERE r.%5 = :year AND %13) "
                                "OR (SELECT COUNT(*) FROM {%14} k WHERE k.%15 = :year AND COALESCE(k.%11, 0) <> 0 "
                                "AND COALESCE(k.%10, '') = COALESCE(l.%10, '')) > 1)")
                     .arg(p.table, p.owner, p.tattoo, p.identifier, p.year, p.day, p.yield, l.owner, l.tattoo)
                     .arg(l.identifier, l.yield, lines, same, l.table, l.year);
    }
    // The marked rows take the owner's latest date of the year, or the undated day.
    const QString heads = QStringLiteral("{%1} h WHERE h.%2 = r.%3 AND h.%4 = :year").arg(h.table, h.owner, p.owner, h.year);
    const QString dated = d.update(QStringLiteral("{%1}").arg(p.table), QStringLiteral("r"),
                                   QStringLiteral("%1 = COALESCE((SELECT MAX(h.%2) FROM %3), :undated)").arg(p.day, h.day, heads),
                                   QStringLiteral("r.%1 = :year AND r.%2 = 1").arg(p.year, p.day));
    const Values values{{QStringLiteral("year"), year}};
    const Values datedValues{{QStringLiteral("year"), year}, {QStringLiteral("undated"), rules.undatedDay}};
    return {{QStringLiteral("A"), update, values, {insert}, QStringLiteral("%2 #A %1")},
            {QStringLiteral("B"), dated, datedValues, {}, QStringLiteral("%2 #B %1")}};
}

QStringList doubledShowYields(data::Session &session, int year, const ShowYieldTables &t, const ShowYieldRules &rules)
{
    const ShowYieldTables::RecordLines &l = t.recordLines;
    const QString by = rules.byTattoo ? QStringLiteral("l.%1, l.%2").arg(l.owner, l.tattoo)
                                      : QStringLiteral("COALESCE(l.%1, '')").arg(l.identifier);
    data::Statement st(session, QStringLiteral("SELECT MAX(l.%1), MAX(l.%2) FROM %3 GROUP BY %4 HAVING COUNT(*) > 1 "
                                               "ORDER BY 1, 2")
                                    .arg(l.owner, l.tattoo, linesOf(t), by));
    st.bind(QStringLiteral("year"), year);
    QStringList out;
    if (st.exec()) {
        while (st.next())
            out << (st.value(0).toString().trimmed() + QLatin1Char(' ') + st.value(1).toString().trimmed());
    }
    return out;
}

QStringList takeOverShowYields(data::Session &session, int year, const ShowYieldTables &t, const ShowYieldRules &rules,
                               const std::function<void(int done, int total)> &step)
{
    QList<LabelledStatement> statements = showYieldStatements(session.dialect(), year, t, rules);
    QStringList failures;
    if (!rules.doubledText.isEmpty()) {
        if (const QStringList doubled = doubledShowYields(session, year, t, rules); !doubled.isEmpty()) {
            failures << rules.doubledText.arg(doubled.join(QStringLiteral(", ")));
            statements.removeFirst();   // refused whole; the dating still runs
        }
    }
    return failures + runEach(session, statements, step);
}

namespace {

// The year of the commission records, opened on the working year.
class ShowYieldWindow : public ui::WindowController
{
public:
    ShowYieldWindow(const ui::ProcedureCall &call, const ShowYieldProgram &program)
        : WindowController(call, ui::ProcedureKind::Form), m_program(program)
    {
    }

protected:
    int startup() override
    {
        if (!session())
            return 1;
        auto *page = new QWidget;
        page->setWindowTitle(m_program.title);
        ui::keepCaptionWhole(page);
        auto *layout = new QVBoxLayout(page);
        layout->addWidget(new QLabel(m_program.note, page));
        auto *row = new QHBoxLayout;
        m_year = new QLineEdit(page);
        m_year->setObjectName(QStringLiteral("GODINAV"));
        // Four digits; a letter typed stays, to be refused at OK.
        m_year->setMaxLength(4);
        m_year->setText(common::workingYearPreset(window()));
        auto *prompt = new QLabel(QStringLiteral("GODINA"), page);
        prompt->setBuddy(m_year);
        row->addWidget(prompt);
        row->addWidget(m_year);
        row->addStretch(1);
        layout->addLayout(row);
        // OK and Cancel, left out of the Enter key's round.
        auto *ok = ui::namedButton(QStringLiteral("&OK"), QStringLiteral("ok"), page);
        auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("cancel"), page);
        ok->setAutoDefault(false);
        cancel->setAutoDefault(false);
        layout->addLayout(ui::buttonRow({ok, cancel}));
        setWidget(page);
        connect(ok, &QPushButton::clicked, this, [this] { accept(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        if (navigator()) {
            navigator()->excludeControl(ok);
            navigator()->excludeControl(cancel);
        }
        return 0;
    }

private:
    void accept()
    {
        // A year that does not read is refused naming the field, never taken over as year 0.
        const core::TypedValue typed =
            common::readNumberEntry(m_year, u"GODINA", core::Picture::cached(u"@n04"_s), {{0, 9999}});
        if (!typed)
            return;
        const int year = int(typed.number().toInteger());
        const QString caption = m_program.questionCaption.isEmpty() ? m_program.title : m_program.questionCaption;
        if (ui::MessageBox::show(m_program.question, caption, ui::MessageIcon::Question, QStringLiteral("Da|Ne"), 2, false,
                                 window())
            == 1) {
            QStringList failures;
            const ui::ProcessDeclaration process =
                ui::quietProcess(procedureName(), QString(), QStringLiteral("Obrada u toku..."));
            (void)ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
                // The bar goes a step further after each statement, or just
                // before it; a merge refused for doubled animals counts as its step.
                run.setRange(2);
                const int ahead = m_program.stepBeforeStatement ? 1 : 0;
                failures = takeOverShowYields(*session(), year, m_program.tables, m_program.rules,
                                              [&](int done, int total) { run.setProgress(2 - total + done + ahead); });
                run.setProgress(2);
                return {};
            }, window());
            for (const QString &f : failures)
                ui::MessageBox::show(f, QString(), ui::MessageIcon::None, QStringLiteral("&OK"), 1, false, window());
        }
        finish(ui::ResponseCode::Completed);
    }

    const ShowYieldProgram &m_program;
    QLineEdit *m_year = nullptr;
};

} // namespace

void registerShowYields(ui::ProcedureRegistry &registry, const ShowYieldProgram &program)
{
    // The declaration lives as long as the registration.
    const auto p = std::make_shared<const ShowYieldProgram>(program);
    registry.add(p->procedure, ui::ProcedureKind::Form, ui::SessionUse::OwnSession,
                 [p](const ui::ProcedureCall &call) { return (new ShowYieldWindow(call, *p))->execute(); });
}

} // namespace flock::reviews
