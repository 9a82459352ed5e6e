// OdrediMUS: the period, the regional organisation and the holding of the
// MUS forms, on the shell of the register dialogs (the organisation is its
// "book": the code, its lookup button and the name). The values go to the
// program on OK only; Cancel leaves them.

#include "muswindow.h"

#include "svinje/registers/perioddialog.h"

#include "common/calvingregister/registerdialog.h"
#include "common/frame/dateentry.h"

#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/typedentry.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <utility>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

class MusDialog : public common::RegisterDialog
{
public:
    explicit MusDialog(const ui::ProcedureCall &call)
        : RegisterDialog(call, u"ODREDI PERIOD (MUS OBRASCI)"_s, officeBooks())
    {
    }

protected:
    int startup() override
    {
        const MusSelection sel = musSelection();
        m_from = dateRow(u"od datuma"_s, "from", sel.from);
        m_to = dateRow(u"do datuma"_s, "to", sel.to);
        addBookRow(u"SIFRA R.O.O."_s, QString::number(sel.office).rightJustified(2, u'0'));
        for (auto [widget, name] : {std::pair{1, "office"}, std::pair{2, "officeLookup"}, std::pair{3, "officeName"}})
            bookRow().at(widget)->setObjectName(QString::fromLatin1(name));
        m_owner = new QLineEdit(sel.owner, page());
        m_owner->setObjectName(u"owner"_s);
        m_owner->setMaxLength(4);
        m_owner->setFixedWidth(m_owner->fontMetrics().horizontalAdvance(u"WWWWW"_s) + 12);
        addCompactRow(u"VLASNIK:"_s, {m_owner});
        addLine(new QLabel(u"opciono: (ako je unet podatak MUS  obrazac samo za uneto gazdinstvo)"_s, page()));
        addButtons([this] {
            if (!readable())
                return;
            take();
            finish(ui::ResponseCode::Completed);
        });
        finishLayout();
        return 0;
    }

private:
    // A date's entry with its calendar button beside it, which opens on the
    // entry's day.
    common::DateEntry *dateRow(const QString &prompt, const char *name, qint32 day)
    {
        common::DateEntry *entry = dateEntry(name, day);
        addCompactRow(prompt, {entry, calendarButton(entry, name, page())});
        return entry;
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
        return bool(ui::readEntry(qobject_cast<QLineEdit *>(bookRow().at(1)), u"SIFRA R.O.O.",
                                  core::Picture::cached(u"@n4"_s)));
    }

    void take()
    {
        MusSelection sel = musSelection();
        bool ok = false;
        if (const qint32 d = m_from->day(&ok); ok)
            sel.from = d;
        if (const qint32 d = m_to->day(&ok); ok)
            sel.to = d;
        sel.office = book().toInt();
        sel.owner = m_owner->text().trimmed();
        setMusSelection(sel);
    }

    common::DateEntry *m_from = nullptr;
    common::DateEntry *m_to = nullptr;
    QLineEdit *m_owner = nullptr;
};

} // namespace

void registerMusDialog(ui::ProcedureRegistry &registry)
{
    registry.add(ui::FormWindow::procedure<MusDialog>(u"OdrediMUS"_s));
}

} // namespace svinje
