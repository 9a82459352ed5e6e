/*
 * Selects animals for a number request and inserts them into the work table, and shows the dialog
 * where the period and switches are chosen. The fill extends a fixed source and condition
 * according to its options, then runs them as one INSERT. The dialog does not call the fill: it
 * hands its choices back through the caller's switches and the period shared in AppState, so the
 * caller passes them on.
 */
#include "numberrequests.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/windowcontroller.h"

#include "common/frame/dateentry.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace common::requests {

namespace {

// The work table's columns and the animal's values, the sire's name and the holding looked up.
const QString kRequestColumns = u"IDOOO, IDROO, IDPKPO, RASA, HBRB, ID, ID4, TETOVIR, DATUM, KNJIGA, GODREG, BROJREG, "
                                "REGBR, O_IME, O_HB, M_ID, M_ID2, RBSMOTRA, SH_VLASNIKA, VLAMES, HID, HIDADRESA, HIDMESTO"_s;
// Matched to kRequestColumns by position, so a change in one list needs the same change in the
// other. The names do not always agree: g.REGBR goes into BROJREG, and g.REGISTAR2 into REGBR.
const QString kRequestValues = u":org, 0, 0, COALESCE(g.RASA, ''), '', g.IDG, COALESCE(g.CS4, ''), COALESCE(g.TETOVIR_GR, ''), "
                               "COALESCE(g.DATUM, 0), COALESCE(g.KNJIGA, ''), COALESCE(g.GODREG, 0), COALESCE(g.REGBR, 0), "
                               "COALESCE(g.REGISTAR2, ''), COALESCE(b.IME_BIKA, ''), COALESCE(g.OTAC, ''), COALESCE(g.IDM, ''), "
                               "COALESCE(g.IDM2, ''), COALESCE(g.RBNASMOTRI, 0), COALESCE(g.SH_VLASNIKA, ''), '', "
                               "COALESCE(g.HID, ''), COALESCE(h.HIDADRESA, ''), COALESCE(h.HIDMESTO, '')"_s;
// The left joins keep an animal whose sire or holding is not found, and its looked-up values then
// become blanks. The holding must match on both owner and number. An animal stays a single row
// only while each lookup matches at most one row.
const QString kRequestSource = u"{GRLA} g LEFT JOIN {BIKOVI} b ON b.HB = g.OTAC "
                               "LEFT JOIN {HIDOVI} h ON h.SH_VLASNIKA = g.SH_VLASNIKA AND h.HID = g.HID"_s;
// COALESCE makes NULL count as blank or zero; a bare comparison with NULL would drop the animal.
const QString kNoNumberYet = u"COALESCE(g.HB, '') = '' AND COALESCE(g.RB, '') = '' AND COALESCE(g.STATUS, '') <> 'I' "
                             "AND COALESCE(g.FLAG2, 0) = 0 AND COALESCE(g.JUNICA, 0) = 0"_s;

} // namespace

StepResult fillNumberRequest(data::Session &session, const NumberRequestFill &fill)
{
    StepResult out;
    out.tag = fill.tag;
    // The first table that fails to open ends the fill before any row is inserted.
    for (const char *label : {"ZAHB", "GRLA", "BIKOVI", "HIDOVI", "Promene", "VLASNICI", "MESTA"}) {
        if (out.result = session.access(*session.dictionary().table(label)).open(); !out.result)
            return out;
    }
    QString source = kRequestSource;
    QString where = kNoNumberYet;
    if (fill.fromRegister) {
        // These are inner joins, so an animal without an owner, or whose owner has no known place,
        // drops out.
        source += u" JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA"_s;
        where += u" AND COALESCE(v.NEAKTIVAN, 0) <> 1 AND m.SH_SLUZBE = :sluzba"_s;
        // Calvings of parity 1 and 2 in the period give a minimum of 1 and keep the animal; 2 and
        // 3 give 2 and drop it. With no calving the minimum is NULL, which also drops it. Both end
        // dates are included.
        if (fill.firstCalversOnly)
            where += u" AND (SELECT MIN(p.PARITET) FROM {Promene} p WHERE p.IDG = g.IDG AND p.DATUM_T BETWEEN :od AND :do) = 1"_s;
    } else {
        // Each animal once, however many first calvings it has in the period.
        where += u" AND EXISTS (SELECT 1 FROM {Promene} p WHERE p.IDG = g.IDG AND p.PARITET = 1 "
                 "AND p.DATUM_T BETWEEN :od AND :do)"_s;
    }
    if (fill.linearRequired)
        where += u" AND COALESCE(g.DATUMLO, 0) <> 0"_s;
    // The text is appended as it stands, and AND binds tighter than OR, so a condition containing
    // OR has to bring its own parentheses.
    if (!fill.animalCondition.isEmpty())
        where += u" AND "_s + fill.animalCondition;
    const QString sql = u"INSERT INTO {#ZAHB} (%1) SELECT %2 FROM %3 WHERE %4"_s.arg(kRequestColumns, kRequestValues,
                                                                                    source, where);
    data::Statement st(session, sql);
    const QVariantMap values{{u"org"_s, fill.organisation}, {u"od"_s, fill.from}, {u"do"_s, fill.to},
                             {u"sluzba"_s, fill.office}};
    // Only the values whose placeholder occurs in the built text are bound. A register fill
    // without firstCalversOnly has :org and :sluzba but no dates; a fill by first calvings has
    // :org, :od and :do but no office.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (sql.contains(u':' + it.key()))
            st.bind(it.key(), it.value());
    }
    out.result = st.exec();
    if (out.result)
        out.rows = st.rowsAffected();
    return out;
}

namespace {

class NumberRequestDialog : public ui::WindowController
{
public:
    NumberRequestDialog(const ui::ProcedureCall &call, NumberRequestSwitches switches)
        : WindowController(call, ui::ProcedureKind::Form), m_switches(switches)
    {
    }

protected:
    int startup() override
    {
        auto *page = new QWidget;
        page->setWindowTitle(u"ODREDI PODATKE ZA ISPIS ZAHTEVA ZA HB BROJEVE"_s);
        auto *grid = new QGridLayout;
        // Counts the grid rows, because the first box is optional: the dates are on rows 2 and 3
        // with it, and on 1 and 2 without it.
        int row = 0;
        if (m_switches.withoutLinear) {
            m_linear = new QCheckBox(u"UKLJUČI I GRLA BEZ LINEARNE OCENE"_s, page);
            m_linear->setObjectName(u"UPISI_V"_s);
            m_linear->setChecked(*m_switches.withoutLinear);
            grid->addWidget(m_linear, row++, 0, 1, 3);
        }
        m_first = new QCheckBox(u"SAMO PRVOTELKE"_s, page);
        m_first->setObjectName(u"AUTOM"_s);
        // The box is shown even if the caller gave no switch for it; it then starts unticked and
        // still governs the date fields.
        m_first->setChecked(m_switches.firstCalversOnly && *m_switches.firstCalversOnly);
        grid->addWidget(m_first, row++, 0, 1, 3);
        const ui::Period p = ui::AppState::instance().period();
        m_from = dateRow(page, grid, row++, u"OD DATUMA"_s, u"ODDATUMA"_s, p.from);
        m_to = dateRow(page, grid, row++, u"DO DATUMA"_s, u"DODATUMA"_s, p.to);
        auto *ok = new QPushButton(u"&OK"_s, page);
        ok->setObjectName(u"ok"_s);
        auto *cancel = new QPushButton(u"&Cancel"_s, page);
        cancel->setObjectName(u"cancel"_s);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(grid);
        layout->addLayout(buttons);
        setWidget(page);
        connect(m_first, &QCheckBox::toggled, this, [this] { enableDates(); });
        // The box got its state before the signal was connected, so the dates need this first call
        // to agree with it.
        enableDates();
        finishOn(ok, ui::ResponseCode::Completed);
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

    // Copies the choices back without looking at the response. A switch the caller did not supply
    // is skipped, and a date that cannot be read leaves that end of the period as it was. The
    // dates are stored even while their fields are disabled.
    void shutdown() override
    {
        if (m_linear)
            *m_switches.withoutLinear = m_linear->isChecked();
        if (m_switches.firstCalversOnly)
            *m_switches.firstCalversOnly = m_first->isChecked();
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        bool ok = false;
        if (const qint32 d = m_from->day(&ok); ok)
            p.from = d;
        if (const qint32 d = m_to->day(&ok); ok)
            p.to = d;
        state.setPeriod(p);
        WindowController::shutdown();
    }

private:
    common::DateEntry *dateRow(QWidget *page, QGridLayout *grid, int row, const QString &prompt, const QString &name,
                               qint32 day)
    {
        auto *label = new QLabel(prompt, page);
        auto *entry = new common::DateEntry(page);
        entry->setObjectName(name);
        entry->setDay(day);
        label->setBuddy(entry);
        auto *button = new QPushButton(u"..."_s, page);
        button->setObjectName(name + u"Calendar"_s);
        // In a dialog window Enter can press an auto-default button, which here would open the
        // calendar during typing.
        button->setAutoDefault(false);
        // Closing the calendar without a choice gives an empty optional, and the date stays. With
        // the entry as context, the connection ends when the entry is destroyed.
        connect(button, &QPushButton::clicked, entry, [entry] {
            if (const std::optional<qint32> picked = ui::CalendarDialog::selectDate(entry->day(), entry->window()))
                entry->setDay(*picked);
        });
        grid->addWidget(label, row, 0);
        grid->addWidget(entry, row, 1);
        grid->addWidget(button, row, 2);
        m_dates << label << entry << button;
        return entry;
    }

    // The switch only enables the dates.
    void enableDates()
    {
        for (QWidget *w : std::as_const(m_dates))
            w->setEnabled(m_first->isChecked());
    }

    NumberRequestSwitches m_switches;
    // Stays null when the caller offers no withoutLinear switch, so it is tested before use.
    QCheckBox *m_linear = nullptr;
    QCheckBox *m_first = nullptr;
    common::DateEntry *m_from = nullptr;
    common::DateEntry *m_to = nullptr;
    // Label, entry and button of both date rows, six widgets, enabled and disabled together.
    QList<QWidget *> m_dates;
};

} // namespace

ui::ResponseCode runNumberRequestDialog(const ui::ProcedureCall &call, NumberRequestSwitches switches)
{
    return (new NumberRequestDialog(call, switches))->execute();
}

} // namespace common::requests
