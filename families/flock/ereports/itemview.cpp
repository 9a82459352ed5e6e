/*
 * Shows the rows of one period and one organisation in a list built from a declaration, with
 * prints that take along the period viewed and the office and breed entered below the list. The
 * choice is kept in two places: in the window, for its prints, and in the application's period,
 * from which the next window starts. The entries update both as they are edited. A print's
 * procedure gets the choice back through viewChoiceOf, which falls back on the application's state
 * when nothing was handed over.
 */
#include "itemview.h"

#include "common/ereports/reportwindow.h"
#include "common/frame/numberentry.h"
#include "common/frame/ruminantsettings.h"
#include "requestwindow.h"

#include "common/roles/rolemap.h"
#include "platform/data/filterexpression.h"
#include "platform/data/tabledef.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

namespace flock::ereports {
using namespace ::common;
using namespace ::common::ereports;

namespace {

// An empty or non-numeric office gives 0, the value that takeOffice stores as an empty text.
SummaryChoice lastChoice()
{
    const ui::Period p = ui::AppState::instance().period();
    return {p.regionalOffice.trimmed().toInt(), p.breed.trimmed()};
}

class ItemView : public ui::ListWindow
{
public:
    // The period is read once, here, and stays the same for the window's life, so the filter and
    // the prints agree on it.
    ItemView(const ui::ProcedureCall &call, ItemViewDeclaration declaration)
        : ListWindow(call), m_d(std::move(declaration)), m_period(viewedPeriod())
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const data::TableDef &t = *m_d.table;
        const QString p = filterPrefix(t);
        d.title = m_d.title;
        d.primary = &t;
        d.headerSorting = true;
        d.countRows = true;
        ui::ListSortOrder &order = d.order(m_d.tab, t.keyIndex(m_d.key), m_d.locator);
        // Without a locator field of its own the order keeps the one it has by default.
        if (m_d.locatorField)
            order.locatorField = t.fieldIndex(m_d.locatorField);
        for (const ItemColumn &c : m_d.columns) {
            ui::ListColumn &column = d.column(QString::fromUtf8(c.header), t.fieldIndex(c.field), QString::fromLatin1(c.picture));
            column.editable = false;
            // A width of 0, no group and an alignment of 0 each mean "not given" and leave the
            // column's own setting alone.
            if (c.width > 0)
                column.width = c.width;
            if (c.group)
                column.group = QString::fromUtf8(c.group);
            if (c.alignment)
                column.alignment = c.alignment;
        }
        if (m_d.query.isEmpty()) {
            // Comes after the column loop because the query fields are made from the columns
            // declared there. The capitals are then put around each field made, so X becomes
            // UPPER(X).
            d.queryFromColumns();
            if (m_d.queryInCapitals)
                for (ui::QueryField &f : d.queryFields)
                    f.field = QStringLiteral("UPPER(") + f.field + u')';
        } else {
            QList<ui::QueryField> fields;
            for (const ItemQueryField &q : m_d.query) {
                const QString field = p + QString::fromLatin1(q.field);
                fields.append({QString::fromLatin1(q.title), m_d.queryInCapitals ? QStringLiteral("UPPER(") + field + u')' : field,
                               QString::fromLatin1(q.picture)});
            }
            d.query(QString(), fields);
        }
        // Both values are callbacks over the window's members, so they give what the members hold
        // when the filter asks, not what they held at declaration. The organisation's number is
        // filled in by startup().
        d.value(QStringLiteral("eIDOOO"), [this] { return m_organisation; });
        d.value(QStringLiteral("eOZNAKA"), [this] { return m_period.period.mark; });
        // Both places take the same prefix: were it "X:", the filter would read X:IDOOO = eIDOOO
        // AND X:OZNAKAPERIODA = eOZNAKA.
        d.filter = QStringLiteral("%1IDOOO = eIDOOO AND %1OZNAKAPERIODA = eOZNAKA").arg(p);
        int n = 0;
        for (const ItemPrint &print : m_d.prints) {
            ui::ListAction a;
            // The prints are named by their place in the declaration, print1, print2 and so on, so
            // changing their order changes which print a name stands for.
            a.name = QStringLiteral("print%1").arg(++n);
            a.text = QString::fromUtf8(print.text);
            // The procedure's name and the query flag are copied, since the loop's item is not
            // kept, while the period and the choice are read from the window when the print is
            // started. A view without an office entry has no m_office and skips the check. The
            // query's text goes along only for a print declared with it; the others get an empty
            // one.
            a.run = [this, procedure = QString::fromLatin1(print.procedure), hand = print.withQuery](ui::ListWindow &list,
                                                                                          const data::FilterExpression &query) {
                // An office that does not read is told, never printed as all of them.
                if (m_office && !readOffice())
                    return;
                list.callProcedure(procedure, {.query = hand ? query.text() : QString(),
                                               .value = ViewChoice{m_period, m_choice}});
            };
            d.action(std::move(a));
        }
    }

    int startup() override
    {
        // Filled before the base startup, so that the filter has the number if the list reads its
        // rows there; until then it is empty.
        m_organisation = organisationFromSettings(QString::fromLatin1(ruminantSettings::kRegistrationNumber)).id;
        // Any result but 0 ends the startup here, before the count and the entries are made.
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        // Has to come before the entries are built, as they take their first text from it.
        m_choice = lastChoice();
        auto *line = new QHBoxLayout;
        m_count = new QLabel;
        m_count->setObjectName(QStringLiteral("count"));
        line->addWidget(m_count);
        line->addStretch();
        if (m_d.officeEntry)
            addOfficeEntry(line);
        if (m_d.breedEntry)
            addBreedEntry(line);
        bottomArea()->addLayout(line);
        // The label follows each reload from here on; the call after it covers rows loaded before
        // this connection was made.
        connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { showCount(); });
        showCount();
        return 0;
    }

private:
    void addOfficeEntry(QHBoxLayout *line)
    {
        // Office 7 is shown as "07" and no office as "00". The text is set before the signal is
        // connected, so opening the window does not write the choice back.
        auto *edit = new QLineEdit(m_choice.office ? QStringLiteral("%1").arg(m_choice.office, 2, 10, QLatin1Char('0'))
                                                   : QStringLiteral("00"));
        edit->setObjectName(QStringLiteral("office"));
        // Two digits; a letter typed stays, to be refused on Enter or at a print.
        edit->setMaxLength(2);
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
        edit->setToolTip(m_d.officeTip);
        m_office = edit;
        // Only an office that reads is taken: a text that does not leaves the one taken before.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (!common::numberEntryRefusal(kOfficeField, text, officePicture(), kOffices).isEmpty())
                return;
            // Uses the same field, picture and range as the check above, so a text that passed
            // there gives its number here.
            takeOffice(int(core::readTyped(kOfficeField, text, officePicture(), kOffices).number().toInteger()));
        });
        // Enter on an office that reads moves on to the table, unless the declaration keeps the
        // cursor in the entry; a refused one stays in the entry.
        connect(edit, &QLineEdit::returnPressed, this, [this] {
            if (readOffice() && !m_d.officeKeepsFocus)
                list()->table()->setFocus();
        });
        auto *caption = new QLabel(QStringLiteral("ROO:"));
        caption->setBuddy(edit);
        line->addWidget(caption);
        line->addWidget(edit);
    }

    static constexpr QStringView kOfficeField = u"ROO";
    // The same limits serve the check while typing and the one on Enter or at a print, and fit the
    // entry's two characters. 0 stands for no office chosen.
    static constexpr core::NumberRange kOffices{0, 99};
    static const core::Picture &officePicture() { return core::Picture::cached(QStringLiteral("@n02")); }

    // Changes only the office in a copy of the application's period and puts the copy back, so the
    // breed and the rest survive. Office 7 is stored as "7" and 0 as an empty text, both of which
    // lastChoice() reads back as the same number.
    void takeOffice(int office)
    {
        m_choice.office = office;
        ui::Period p = ui::AppState::instance().period();
        p.regionalOffice = office ? QString::number(office) : QString();
        ui::AppState::instance().setPeriod(p);
    }

    // The office typed, refused naming the field (the cursor back in the
    // entry, the text kept) when it does not read.
    bool readOffice()
    {
        // On a refusal the office taken before stays in the choice and in the application's
        // period.
        const core::TypedValue office = common::readNumberEntry(m_office, kOfficeField, officePicture(), kOffices);
        if (!office)
            return false;
        takeOffice(int(office.number().toInteger()));
        return true;
    }

    void addBreedEntry(QHBoxLayout *line)
    {
        auto *edit = new QLineEdit(m_choice.breed);
        edit->setObjectName(QStringLiteral("breed"));
        edit->setMaxLength(25);
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(25, QLatin1Char('N'))) / 2 + 12);
        // Any text is taken, without a check, and stored at each change with the blanks at its
        // ends removed; the entry itself keeps what was typed. An emptied entry stores an empty
        // breed.
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) {
            m_choice.breed = text.trimmed();
            ui::Period p = ui::AppState::instance().period();
            p.breed = m_choice.breed;
            ui::AppState::instance().setPeriod(p);
        });
        auto *caption = new QLabel(QStringLiteral("RASA:"));
        caption->setBuddy(edit);
        line->addWidget(caption);
        line->addWidget(edit);
    }

    // A count that could not be made (the rows could not be read) leaves the
    // one shown before.
    void showCount()
    {
        if (const qint64 n = list()->totalRows(); n >= 0)
            m_counted = n;
        m_count->setText(QStringLiteral("%1 %2").arg(m_d.countCaption).arg(m_counted));
    }

    ItemViewDeclaration m_d;
    RequestPeriod m_period;
    SummaryChoice m_choice;
    QLineEdit *m_office = nullptr;
    QString m_organisation;
    QLabel *m_count = nullptr;
    // Starts at 0, so a first count that fails shows 0.
    qint64 m_counted = 0;
};

} // namespace

// A print started from a view gets that window's own period and choice, even if the application's
// state has changed since. A call that hands over no ViewChoice gets the period viewed and the
// office and breed last stored.
ViewChoice viewChoiceOf(const ui::ProcedureCall &call)
{
    if (const ViewChoice *handed = call.handed.valueAs<ViewChoice>())
        return *handed;
    return {viewedPeriod(), lastChoice()};
}

// The window works on its own copy of the declaration.
ui::ResponseCode runItemView(const ui::ProcedureCall &call, const ItemViewDeclaration &declaration)
{
    return (new ItemView(call, declaration))->execute();
}

} // namespace flock::ereports
