#pragma once
// What the cattle programs' owner register "EVIDENCIJA VLASNIKA"
// (`BrowseVLASNICI`) keeps alike, a template over the program's owners and
// places: the switch of the active owners, the place of the third tab picked
// with "IZABERI MESTO", the print options ("DATUM", "Sa RB brojem",
// "Fin. stanje" and the report date) shown as the program keeps them and kept
// for the program on each change, and the highlighted owner's tax number
// under the list. The program lays the controls out, declares its buttons and
// formats the tax number.

#include "families/cattle/owners/ownerfills.h"

#include "common/frame/dateentry.h"
#include "families/cattle/owners/owneroptions.h"
#include "families/cattle/owners/ownerregister.h"
#include "platform/core/typedvalue.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <functional>

namespace cattle {

// Where the owner register shows its report date among the print options:
// before them, or after "Sa RB brojem".
enum class ReportDateAt { First, AfterNumber };

template<class VLASNICI, class MESTA>
class OwnerRegisterWindow : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

    QCheckBox *activeBox() const { return m_activeBox; }
    QCheckBox *dateBox() const { return m_dateBox; }
    QCheckBox *numberBox() const { return m_numberBox; }
    QCheckBox *balanceBox() const { return m_balanceBox; }
    common::DateEntry *reportDateEntry() const { return m_reportDate; }
    QString place() const { return m_place; }

    void setPlace(const QString &place)
    {
        m_place = place;
        if (list())
            list()->refresh();
    }

    // Copies the option controls into the program's values.
    void keepOptions()
    {
        keepOwnerPrintOptions({.withDate = m_dateBox->isChecked(),
                               .withNumber = m_numberBox->isChecked(),
                               .withBalance = m_balanceBox->isChecked()},
                              *m_reportDate);
    }

    // The report date typed: kept with the options when it is a date; a text
    // that is no date is refused with what to type, and the entry shows again
    // the date the prints keep.
    void keepReportDate()
    {
        const core::TypedValue typed = m_reportDate->read(u"Datum izveštaja");
        if (typed) {
            keepOptions();
            return;
        }
        const qint32 kept = ui::AppState::instance().period().reportDate;
        m_reportDate->setDay(kept);
        ui::MessageBox::show(typed.refusal + (kept > 0 ? QStringLiteral(" Izveštaji i dalje nose datum %1.").arg(m_reportDate->text())
                                                       : QStringLiteral(" Izveštaji i dalje nose današnji datum.")),
                             QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true, window());
    }

protected:
    // The register's values: the switch, the tab and the picked place.
    cattle::OwnerRegisterValues registerValues()
    {
        return {[this] { return m_active; }, [this] { return list() ? list()->order() : 0; }, [this] { return m_place; }};
    }

    // "IZABERI MESTO": the place chosen in "BrowseMesta" is the third tab's.
    ui::ListAction placeAction()
    {
        return {.name = QStringLiteral("place"), .text = QStringLiteral("IZABERI MESTO"),
                .run = [this](ui::ListWindow &, const data::FilterExpression &) {
                    if (callProcedure(QStringLiteral("BrowseMesta"), ui::RequestCode::Select) == ui::ResponseCode::Completed)
                        m_place = session()->template record<MESTA>().SH_MESTA;
                },
                .needsRows = false, .inMenu = false};
    }

    // The switch of the active owners, checked; toggling it lists the others too.
    QCheckBox *makeActiveBox(const QString &text, const QString &name)
    {
        m_activeBox = new QCheckBox(text);
        m_activeBox->setObjectName(name);
        m_activeBox->setChecked(m_active);
        QObject::connect(m_activeBox, &QCheckBox::toggled, this, [this](bool on) {
            m_active = on;
            list()->refresh();
            updateButtons();
        });
        return m_activeBox;
    }

    // The print options in `row`, each shown as the program's options have
    // it (another window may have left them), the report date where the
    // program shows it, after `reportDateLabel` when it has one.
    void makeOptions(QBoxLayout &row, ReportDateAt at, const QString &reportDateLabel)
    {
        const cattle::OwnerOptions options = cattle::ownerOptions();
        const auto optionBox = [&](const QString &text, const QString &name, bool on) {
            auto *box = new QCheckBox(text);
            box->setObjectName(name);
            box->setChecked(on);
            row.addWidget(box);
            QObject::connect(box, &QCheckBox::toggled, this, [this] { keepOptions(); });
            return box;
        };
        const auto reportDate = [&] {
            m_reportDate = new common::DateEntry;
            m_reportDate->setObjectName(QStringLiteral("DANAS"));
            m_reportDate->setDay(ui::AppState::instance().period().reportDate);
            m_reportDate->setMaximumWidth(m_reportDate->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00")) + 16);
            if (!reportDateLabel.isEmpty()) {
                auto *label = new QLabel(reportDateLabel);
                label->setBuddy(m_reportDate);
                row.addWidget(label);
            }
            row.addWidget(m_reportDate);
            QObject::connect(m_reportDate, &QLineEdit::editingFinished, this, [this] { keepReportDate(); });
        };
        if (at == ReportDateAt::First)
            reportDate();
        m_dateBox = optionBox(QStringLiteral("DATUM"), QStringLiteral("IDEDATUM"), options.withDate);
        m_numberBox = optionBox(QStringLiteral("Sa RB brojem"), QStringLiteral("IDUOCENE"), options.withNumber);
        if (at == ReportDateAt::AfterNumber)
            reportDate();
        m_balanceBox = optionBox(QStringLiteral("Fin. stanje"), QStringLiteral("AUTOM"), options.withBalance);
    }

    // "PIB:" under the list: the highlighted owner's tax number as `shown`
    // writes it, following the current row.
    void makeTaxLine(std::function<QString(const QVariant &)> shown)
    {
        m_taxShown = std::move(shown);
        auto *below = new QHBoxLayout;
        m_tax = new QLabel;
        below->addWidget(new QLabel(QStringLiteral("PIB:")));
        below->addWidget(m_tax);
        below->addStretch();
        bottomArea()->insertLayout(0, below);
        QObject::connect(list(), &ui::RecordListView::currentChanged, this, [this] { updateTax(); });
        QObject::connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { updateTax(); });
    }

    void updateTax()
    {
        const ui::ListRow *row = list() ? list()->current() : nullptr;
        m_tax->setText(row ? m_taxShown(list()->view().value(row->values(), 0, VLASNICI::Field::PIB)) : QString());
    }

    bool m_active = true;
    QString m_place;

private:
    QCheckBox *m_activeBox = nullptr;
    QCheckBox *m_dateBox = nullptr;
    QCheckBox *m_numberBox = nullptr;
    QCheckBox *m_balanceBox = nullptr;
    common::DateEntry *m_reportDate = nullptr;
    QLabel *m_tax = nullptr;
    std::function<QString(const QVariant &)> m_taxShown;
};

} // namespace cattle
