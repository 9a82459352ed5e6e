// The owner's animals not shown: the rule asked, the work list filled and
// listed by identifier with the animal's sex, its count and its print.

#include "ownershowlists.h"

#include "common/frame/workingyear.h"

#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/core/picture.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>

namespace common::shows {

namespace {

// What the user is told before the marks and the engine's words of a fill
// that failed: the list to come is empty or short, nothing was written.
QString notShownFailureText()
{
    return QStringLiteral("Grla koja nisu bila na smotri nisu pročitana, pa je spisak koji sledi prazan ili nepotpun; "
                          "podaci grla nisu menjani. Zatvorite spisak i otvorite ga ponovo; ako se greška ponovi, "
                          "javite je podršci.\n");
}

class NotShownList : public ui::ListWindow
{
public:
    NotShownList(const ui::ProcedureCall &call, const OwnerShowListProfile &p, QString printName)
        : ListWindow(call), m_p(p), m_print(std::move(printName))
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const OwnerShowListProfile &p = m_p;
        d.title = QStringLiteral("SPISAK GRLA KOJA NISU BILA NA SMOTRI");
        d.primary = p.work;
        const int animals = d.join(*p.animalsAgain, data::View::Join::LeftOuter, {{p.workFields[1], p.animal.id}});
        d.order(QStringLiteral("&1) ID"), p.workOrder);
        d.column(QStringLiteral("ID"), p.workFields[1], QStringLiteral("@s20"));
        d.column(QStringLiteral("TETOVIR"), p.workFields[2], QStringLiteral("@s12"));
        d.column(QStringLiteral("POL"), p.animal.sex, QStringLiteral("@s1"), animals).alignment = Qt::AlignHCenter;
        d.column(QStringLiteral("DATUM RODJENJA"), p.workFields[8], QStringLiteral("@d5b")).alignment = Qt::AlignHCenter;
        d.queryFromColumns();
        d.total(QStringLiteral("UK"), ui::ListTotal::Count);
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
                  .run = [this](ui::ListWindow &list, const data::FilterExpression &query) {
                      list.callProcedure(m_print, {.query = query.text()});
                  }});
        d.prepare(QString(), [this] {
            const OwnerShowListProfile &p = m_p;
            // Both rules are of the working year: without one nothing is listed (told).
            const std::optional<int> year = common::workingYear(call().caller);
            if (!year)
                return false;
            m_year = *year;
            const bool ooo = ui::MessageBox::show(QStringLiteral("Spisak grla koja nisu bila na smotri?"),
                                                  QStringLiteral("NIJE NA SMOTRI"), ui::MessageIcon::Exclamation,
                                                  QStringLiteral("OOO|ROO"), 1, false, call().caller)
                             == 1;
            ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, call().caller);
            progress.setRange(3);
            progress.show();
            progress.step();
            QCoreApplication::processEvents();
            const QString owner = data::fieldValue(*p.owners, session()->buffer(*p.owners), p.ownerCode).toString();
            const QString failure = fillNotShown(*session(), p, owner, m_year,
                                                 ooo ? NotShown::WithoutItem : NotShown::OutOfSeason,
                                                 Matching::NotShownList);
            progress.step();
            progress.hide();
            // The list still opens on what the work list holds (normally
            // nothing): told first, so an empty list is not taken for a flock
            // whose animals were all shown.
            if (!failure.isEmpty())
                ui::MessageBox::show(notShownFailureText() + failure, QString(), ui::MessageIcon::None,
                                     QStringLiteral("&OK"), 1, false, call().caller);
            return true;
        }, {p.work});
    }

    int startup() override
    {
        const int r = ListWindow::startup();
        if (r == 0) {
            // The year above the list, the count below it.
            topArea()->addWidget(new QLabel(QStringLiteral("Godina: %1").arg(m_year, 4, 10, QLatin1Char('0'))));
            auto *row = new QHBoxLayout;
            row->addStretch();
            row->addWidget(new QLabel(QStringLiteral("Ukupno grla:")));
            auto *count = new QLabel;
            count->setObjectName(QStringLiteral("UK"));
            count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            row->addWidget(count);
            const auto show = [this, count] {
                count->setText(core::Picture::cached(QStringLiteral("@n-14")).format(list()->total(QStringLiteral("UK")).toLongLong()));
            };
            QObject::connect(list(), &ui::RecordListView::totalsChanged, count, show);
            show();
            bottomArea()->addLayout(row);
        }
        return r;
    }

private:
    const OwnerShowListProfile &m_p;
    QString m_print;
    int m_year = 0;   // the working year both rules take
};

} // namespace

ui::ResponseCode runNotShown(const ui::ProcedureCall &call, const OwnerShowListProfile &p, const QString &printName)
{
    return (new NotShownList(call, p, printName))->execute();
}

} // namespace common::shows
