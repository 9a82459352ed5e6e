// The insemination cards: blank (card image), the drawn insemination list
// and the calving card, each for one animal or for the owner's living
// animals, and the window that chooses among the six (IzaberiKartonO).

#include "reproductionprints.h"
#include "reproductionprocedures_p.h"

#include "platform/data/session.h"
#include "platform/report/viewreport.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace krave::reproduction {

namespace {

// The order of the rows is part of the chooser's arithmetic: the cards stand in pairs, first the
// one for the selected animal, then the one for the owner's animals, and the pairs follow the
// order of the KOJIKARTONO buttons. A row moved or inserted changes which card the chooser opens.
const struct CardProcedure
{
    const char *name;
    Print print;
    bool preview; // straight to the preview, the output not asked for
} kCards[] = {
    {"BlankoKartonO", Print::BlankCard, true},    {"BlankoKartonOV", Print::OwnerBlankCards, false},
    {"KartonOsemen", Print::CardTable, false},    {"KartonOsemenV", Print::OwnerCardTables, false},
    {"KartonOsemenT", Print::CalvingCard, true},  {"KartonOsemenTV", Print::OwnerCalvingCards, false},
};

// KOLIKO ("1" the selected animal, "2" all of the list) and KOJIKARTONO
// ("1" blank, "2" blank (O), "3" blank (T)) name one of the six cards.
class CardChooser : public ui::WindowController
{
public:
    using WindowController::WindowController;

protected:
    int startup() override
    {
        setWindowTitle(QStringLiteral("IZABERI VRSTU KARTONA OSEMENJAVANJA"));
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        auto group = [&](QButtonGroup *buttons, const QStringList &texts, const QString &name) {
            auto *box = new QGroupBox(QStringLiteral("Izaberi"));
            box->setObjectName(name);
            auto *v = new QVBoxLayout(box);
            for (int i = 0; i < texts.size(); ++i) {
                auto *b = new QRadioButton(texts[i]);
                b->setObjectName(QStringLiteral("%1%2").arg(name).arg(i + 1));
                // Buttons are numbered from 1, in the group and in their object names (KOLIKO1,
                // KOLIKO2), since the OK handler reads these numbers as the choice.
                buttons->addButton(b, i + 1);
                v->addWidget(b);
                // The first button of each group starts checked, so OK has a choice even when
                // nothing was clicked.
                b->setChecked(i == 0);
            }
            layout->addWidget(box);
        };
        // The groups are children of the content widget and go with it; the two members only point
        // at them for the OK handler.
        m_how = new QButtonGroup(content);
        m_which = new QButtonGroup(content);
        group(m_how, {QStringLiteral("Samo selektovano grlo"), QStringLiteral("Sva sa spiska")}, QStringLiteral("KOLIKO"));
        group(m_which, {QStringLiteral("Blanko"), QStringLiteral("Blanko (O)"), QStringLiteral("Blanko (T)")},
              QStringLiteral("KOJIKARTONO"));
        auto *row = new QHBoxLayout;
        auto *ok = new QPushButton(QStringLiteral("&OK"));
        ok->setObjectName(QStringLiteral("ok"));
        ok->setToolTip(QStringLiteral("Accept operation"));
        auto *cancel = new QPushButton(QStringLiteral("&Cancel"));
        cancel->setObjectName(QStringLiteral("cancel"));
        cancel->setToolTip(QStringLiteral("Cancel Operation"));
        row->addStretch();
        row->addWidget(ok);
        row->addWidget(cancel);
        layout->addLayout(row);
        setWidget(content);
        connect(ok, &QPushButton::clicked, this, [this] {
            // QButtonGroup answers -1 when nothing is checked; the bound turns that into 1, so the
            // index below stays within the table.
            const int which = qBound(1, m_which->checkedId(), 3);
            const bool one = m_how->checkedId() == 1;
            // The pair is (which - 1) * 2, and the second of the pair is taken for the whole list.
            // "Blanko (O)" with "Sva sa spiska" gives (2 - 1) * 2 + 1 = 3, KartonOsemenV; "Blanko
            // (T)" for the selected animal gives 4, KartonOsemenT.
            callProcedure(QString::fromLatin1(kCards[(which - 1) * 2 + (one ? 0 : 1)].name));
            finish(ui::ResponseCode::Completed);
        });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    QButtonGroup *m_how = nullptr;
    QButtonGroup *m_which = nullptr;
};

} // namespace

// The chooser calls the cards by name, so the names registered here must be those of kCards;
// taking both from the table keeps them equal.
void registerCards(ui::ProcedureRegistry &r)
{
    for (const CardProcedure &c : kCards) {
        const Print kind = c.print;
        const bool preview = c.preview;
        r.add(QString::fromLatin1(c.name), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
              [kind, preview](const ui::ProcedureCall &call) {
                  if (!call.session)
                      return ui::ResponseCode::Cancelled;
                  // The local pointer owns the print until the run returns, as the controller and
                  // the request both come from it.
                  auto print = makePrint(*call.session, kind);
                  if (preview)
                      return reportui::runReportPreview(print->controller(), print->request(), call.caller);
                  return reportui::runReport(print->controller(), print->request(), call.caller);
              });
    }
    r.add(QStringLiteral("IzaberiKartonO"), ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
          [](const ui::ProcedureCall &call) { return (new CardChooser(call))->execute(); });
}

} // namespace krave::reproduction
