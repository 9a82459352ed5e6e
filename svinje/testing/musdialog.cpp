// OdrediMUS: the period, the regional organisation and the holding of the
// MUS forms. The values go to the program on OK only; Cancel leaves them.

#include "muswindow.h"

#include "svinje_dict/tables/Sluzbe.h"

#include "common/frame/dateentry.h"

#include "dialogpage.h"

#include "platform/ui/calendardialog.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <utility>
#include "platform/data/session.h"

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

class MusDialog : public ui::WindowController
{
public:
    explicit MusDialog(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    int startup() override
    {
        const MusSelection sel = musSelection();
        auto *page = new QWidget;
        page->setWindowTitle(u"ODREDI PERIOD (MUS OBRASCI)"_s);
        auto *grid = new QGridLayout;
        m_from = dateRow(grid, u"od datuma"_s, u"from"_s, sel.from);
        m_to = dateRow(grid, u"do datuma"_s, u"to"_s, sel.to);
        m_office = new QLineEdit(QString::number(sel.office).rightJustified(2, u'0'));
        m_office->setFixedWidth(m_office->fontMetrics().horizontalAdvance(u"0000"_s) + 12);
        m_office->setObjectName(u"office"_s);
        m_office->setMaxLength(2);
        m_officeName = new QLabel(session() ? officeName(*session(), sel.office) : QString());
        m_officeName->setObjectName(u"officeName"_s);
        auto *lookup = smallButton(u"officeLookup"_s);
        auto *officeRow = new QHBoxLayout;
        officeRow->addWidget(m_office);
        officeRow->addWidget(lookup);
        officeRow->addWidget(m_officeName, 1);
        const int office = grid->rowCount();
        grid->addWidget(new QLabel(u"SIFRA R.O.O."_s), office, 0);
        grid->addLayout(officeRow, office, 1);
        m_owner = new QLineEdit(sel.owner);
        m_owner->setObjectName(u"owner"_s);
        m_owner->setMaxLength(4);
        m_owner->setFixedWidth(m_owner->fontMetrics().horizontalAdvance(u"WWWWW"_s) + 12);
        const int owner = grid->rowCount();
        grid->addWidget(new QLabel(u"VLASNIK:"_s), owner, 0);
        grid->addWidget(m_owner, owner, 1);
        grid->addWidget(new QLabel(u"opciono: (ako je unet podatak MUS  obrazac samo za uneto gazdinstvo)"_s),
                        owner + 1, 0, 1, 2);
        const auto [ok, cancel] = Internal::layOutDialog(page, grid);
        setWidget(page);
        connect(m_office, &QLineEdit::editingFinished, this, [this] { checkOffice(); });
        connect(lookup, &QPushButton::clicked, this, [this] { pickOffice(); });
        connect(ok, &QPushButton::clicked, this, [this] {
            if (!readable())
                return;
            take();
            finish(ui::ResponseCode::Completed);
        });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    common::DateEntry *dateRow(QGridLayout *grid, const QString &prompt, const QString &name, qint32 day)
    {
        const int row = grid->rowCount();
        auto *entry = new common::DateEntry;
        entry->setObjectName(name);
        entry->setDay(day);
        auto *button = smallButton(name + u"Calendar"_s);
        connect(button, &QPushButton::clicked, this, [this, entry] {
            if (const std::optional<qint32> d = ui::CalendarDialog::selectDate(entry->day(), window()))
                entry->setDay(*d);
        });
        auto *line = new QHBoxLayout;
        line->addWidget(entry);
        line->addWidget(button);
        line->addStretch(1);
        grid->addWidget(new QLabel(prompt), row, 0);
        grid->addLayout(line, row, 1);
        return entry;
    }

    static QPushButton *smallButton(const QString &name)
    {
        auto *button = new QPushButton(u"..."_s);
        button->setObjectName(name);
        button->setAutoDefault(false);
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(u"..."_s) + 16);
        return button;
    }

    // A code other than 0 that no organisation has opens the list to choose
    // one; cancelled, the cursor goes back to the code.
    void checkOffice()
    {
        const int code = m_office->text().trimmed().toInt();
        if (code == 0 || !session() || !officeName(*session(), code).isEmpty()) {
            showName();
            return;
        }
        pickOffice();
    }

    void pickOffice()
    {
        if (!session())
            return;
        session()->record<Sluzbe>().SH_SLUZBE = qint16(m_office->text().trimmed().toInt());
        if (callProcedure(u"BrowseSluzbe"_s, ui::RequestCode::Select) == ui::ResponseCode::Completed)
            m_office->setText(QString::number(session()->record<Sluzbe>().SH_SLUZBE).rightJustified(2, u'0'));
        else
            m_office->setFocus();
        showName();
    }

    void showName()
    {
        m_officeName->setText(session() ? officeName(*session(), m_office->text().trimmed().toInt()) : QString());
    }

    // The dates and the office's code as typed: one that does not read is
    // refused naming its field, and the dialog stays.
    bool readable()
    {
        for (const auto &[entry, field] : {std::pair{m_from, u"od datuma"_s}, std::pair{m_to, u"do datuma"_s}}) {
            if (const core::TypedValue day = entry->read(field); !day) {
                ui::showRefusal(entry, day.refusal);
                return false;
            }
        }
        return bool(ui::readEntry(m_office, u"SIFRA R.O.O.", core::Picture::cached(u"@n4"_s)));
    }

    void take()
    {
        MusSelection sel = musSelection();
        bool ok = false;
        if (const qint32 d = m_from->day(&ok); ok)
            sel.from = d;
        if (const qint32 d = m_to->day(&ok); ok)
            sel.to = d;
        sel.office = m_office->text().trimmed().toInt();
        sel.owner = m_owner->text().trimmed();
        setMusSelection(sel);
    }

    common::DateEntry *m_from = nullptr;
    common::DateEntry *m_to = nullptr;
    QLineEdit *m_office = nullptr;
    QLabel *m_officeName = nullptr;
    QLineEdit *m_owner = nullptr;
};

} // namespace

void registerMusDialog(ui::ProcedureRegistry &registry)
{
    registry.add(ui::FormWindow::procedure<MusDialog>(u"OdrediMUS"_s));
}

} // namespace svinje
