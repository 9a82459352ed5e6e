#pragma once
// The dialog "ISPIS FAKTURA" (`SetFakture`) before the batch print of
// invoices: the numbers from and to and the dates of the program's period.
// What is typed stays, also when the dialog is cancelled; OK takes only
// values that read (a number that is none, or a date that is none, is
// refused naming its field, the dialog left open), and a value that does not
// read keeps the one the program held.

#include "platform/core/picture.h"
#include "platform/core/typedvalue.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/focushighlighter.h"
#include "platform/ui/typedentry.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <optional>

namespace common {

// The number range of the batch print, kept for the program's run.
struct InvoiceRange
{
    qint32 from = 0;
    qint32 to = 999999;
};

// The range kept; the first time the program asks it, 0 to `firstTo` (the
// profile's `invoiceRangeFirstTo`).
inline InvoiceRange &invoiceRange(qint32 firstTo = 999999)
{
    struct Kept
    {
        std::optional<InvoiceRange> range;
    };
    Kept &kept = ui::AppState::instance().keptInput<Kept>(QStringLiteral("finance.invoiceRange"));
    if (!kept.range)
        kept.range = InvoiceRange{0, firstTo};
    return *kept.range;
}

class InvoiceRangeDialog : public QDialog
{
public:
    explicit InvoiceRangeDialog(QWidget *parent = nullptr, qint32 firstTo = 999999) : QDialog(parent), m_firstTo(firstTo)
    {
        setWindowTitle(QStringLiteral("ISPIS FAKTURA"));
        setObjectName(QStringLiteral("SetFakture"));
        const ui::Period period = ui::AppState::instance().period();
        const auto line = [this](const QString &text, const char *name) {
            auto *edit = new QLineEdit(text, this);
            edit->setObjectName(QString::fromLatin1(name));
            return edit;
        };
        m_fromNumber = line(QString::number(invoiceRange(m_firstTo).from).rightJustified(7, u'0'), "fromNumber");
        m_toNumber = line(QString::number(invoiceRange(m_firstTo).to).rightJustified(7, u'0'), "toNumber");
        m_fromDay = line(day().format(period.from), "fromDay");
        m_toDay = line(day().format(period.to), "toDay");
        auto *form = new QFormLayout;
        form->addRow(QStringLiteral("Od fakture"), m_fromNumber);
        form->addRow(QStringLiteral("Do fakture"), m_toNumber);
        form->addRow(QStringLiteral("Od datuma"), m_fromDay);
        form->addRow(QStringLiteral("Do datuma"), m_toDay);
        auto *ok = ui::acceptButton(QStringLiteral("&OK"), QStringLiteral("ok"), this);
        auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("cancel"), this);
        connect(ok, &QPushButton::clicked, this, [this] {
            if (readsWhole())
                accept();
        });
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        connect(this, &QDialog::finished, this, [this] { keep(); });
        auto *layout = new QVBoxLayout(this);
        layout->addLayout(form);
        layout->addLayout(ui::buttonRow({ok, cancel}));
        // Enter moves on from each entry, the last one to OK, as in every
        // window; the entry with the cursor is highlighted, its marker clear
        // of the prompts.
        ui::FocusHighlighter::keepMarkerRoom(this);
        (new ui::FocusHighlighter(this))->setup();
        auto *navigator = new ui::EnterKeyNavigator(this);
        navigator->excludeControl(ok);
        navigator->excludeControl(cancel);
        navigator->setup();
    }

    // Stores the typed values that read in the program's range and period.
    void keep()
    {
        const auto take = [](const QLineEdit *entry, const core::Picture &picture, qint32 &value) {
            const core::TypedValue read = core::readTyped(QString(), entry->text(), picture);
            if (read)
                value = picture.kind() == core::Picture::Kind::Date ? read.day() : qint32(read.number().toInteger());
        };
        take(m_fromNumber, number(), invoiceRange(m_firstTo).from);
        take(m_toNumber, number(), invoiceRange(m_firstTo).to);
        ui::Period period = ui::AppState::instance().period();
        take(m_fromDay, day(), period.from);
        take(m_toDay, day(), period.to);
        ui::AppState::instance().setPeriod(period);
    }

private:
    static const core::Picture &day() { return core::Picture::cached(QStringLiteral("@d5b")); }
    static const core::Picture &number() { return core::Picture::cached(QStringLiteral("@n07")); }

    // Every entry reads; the first that does not is refused and gets the cursor.
    bool readsWhole()
    {
        const std::pair<QLineEdit *, QString> entries[] = {{m_fromNumber, QStringLiteral("Od fakture")},
                                                           {m_toNumber, QStringLiteral("Do fakture")},
                                                           {m_fromDay, QStringLiteral("Od datuma")},
                                                           {m_toDay, QStringLiteral("Do datuma")}};
        for (const auto &[entry, name] : entries)
            if (!ui::readEntry(entry, name, entry == m_fromDay || entry == m_toDay ? day() : number()))
                return false;
        return true;
    }

    qint32 m_firstTo;
    QLineEdit *m_fromNumber;
    QLineEdit *m_toNumber;
    QLineEdit *m_fromDay;
    QLineEdit *m_toDay;
};

} // namespace common
