// The licence lists' window: two orders with their contains-locators, the
// member's filter with today taken once when it opens, the count of rows, the
// query by example and the print with the list's query handed over.

#include "licencelists.h"

#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>

namespace common::shows {

namespace {

// One window class serves every LicenceList member. The member's enum value doubles as the index
// into the profile's titles and prints, so the order of the enum and the order of those arrays
// have to stay in step.
class LicenceListWindow : public ui::ListWindow
{
public:
    LicenceListWindow(const ui::ProcedureCall &call, const LicenceListProfile &p, LicenceList which)
        : ListWindow(call), m_p(p), m_which(which)
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const LicenceListProfile &p = m_p;
        const auto &a = p.animal;
        const int member = int(m_which);
        // Taken once and written into the filter text below, so a window left open past midnight
        // goes on judging licences by the day it was opened.
        const qint32 today = core::Clock::current().today();
        d.title = p.titles[member];
        d.primary = p.animals;
        // Each join returns a number that the next join and the owner's name column take as their
        // parent, so the chain has to be declared from owner to place to office. Outer joins keep
        // an animal in the list when its owner, place or office is not found.
        const int owners = d.join(*p.owners, data::View::Join::LeftOuter, {{a.owner, p.ownerCode}});
        const int places = d.join(*p.places, data::View::Join::LeftOuter, {{p.ownerPlace, p.placeCode}}, owners);
        d.join(*p.offices, data::View::Join::LeftOuter, {{p.placeOffice, p.officeCode}}, places);
        // Joined for this member alone, because the counts are filled only by this member's
        // prepare step further down.
        if (m_which == LicenceList::WithoutOffspring)
            d.join(*p.offspring, data::View::Join::LeftOuter, {{a.id, p.offspringAnimal}});
        d.order(QStringLiteral("&1) TETOVIR"), p.byTattoo, ui::LocatorKind::Contains);
        d.order(QStringLiteral("&2) ID"), p.byId, ui::LocatorKind::Contains);
        const bool requests = m_which == LicenceList::RequestsSent;
        d.column(QStringLiteral("TETOVIR"), a.tattoo, QStringLiteral("@s12"));
        d.column(QStringLiteral("ID"), a.id, QStringLiteral("@s15"));
        d.column(QStringLiteral("KLJUČ"), a.key, QStringLiteral("@n7b"));
        d.column(QStringLiteral("DEO"), a.part, QStringLiteral("@s1")).alignment = Qt::AlignHCenter;
        d.column(QStringLiteral("HB"), a.herdBook, QStringLiteral("@s13"));
        d.column(QStringLiteral("ŠIFRA"), a.owner, QStringLiteral("@s4"));
        d.column(QStringLiteral("VLASNIK"), p.ownerName, QStringLiteral("@s25"), owners);
        d.column(QStringLiteral("DATUM"), a.birthDay, QStringLiteral("@d5")).alignment = Qt::AlignHCenter;
        d.column(QStringLiteral("RASA"), a.breed, QStringLiteral("@s25"));
        // The licence's columns under one heading "DOZVOLA".
        const QString licence = QStringLiteral("DOZVOLA");
        // The request day is shown only for the requests sent. It is declared before the number
        // and the validity so that it stands first under their shared heading.
        if (requests) {
            ui::ListColumn &asked = d.column(QStringLiteral("DATUM ZAH."), a.requestDay, QStringLiteral("@d5b"));
            asked.alignment = Qt::AlignHCenter;
            asked.group = licence;
        }
        d.column(QStringLiteral("BROJ"), a.licence, QStringLiteral("@s20")).group = licence;
        ui::ListColumn &valid = d.column(QStringLiteral("VAŽI DO"), a.validUntil, QStringLiteral("@d5b"));
        valid.alignment = Qt::AlignHCenter;
        valid.group = licence;
        d.headerSorting = p.headerSorting;
        d.total(QStringLiteral("UK"), ui::ListTotal::Count);
        d.query(p.queryFamily, p.queryFields);
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
                  .run = [this](ui::ListWindow &list, const data::FilterExpression &query) {
                      list.callProcedure(m_p.prints[int(m_which)], {.query = query.text()});
                  },
                  .rereadAfter = false});
        // The requests sent: the period asked first, read where the filter names it.
        d.value(QStringLiteral("ODDATUMA"), [] { return QVariant(ui::AppState::instance().period().from); });
        d.value(QStringLiteral("DODATUMA"), [] { return QVariant(ui::AppState::instance().period().to); });
        // The period goes in as the two names declared above, not as day numbers. The filter is
        // built before the period dialog has been answered, and dates written in here would be
        // those of the previous choice.
        d.filter = licenceFilter(p, m_which, today, QStringLiteral("ODDATUMA"), QStringLiteral("DODATUMA"));
        if (requests)
            d.prepare(p.periodDialog, [] { return true; });
        if (m_which == LicenceList::WithoutOffspring)
            d.prepare(QString(), [this] {
                // The count blocks this thread, so the events are processed once after show() to
                // let the progress window paint itself. It is hidden again before any failure is
                // told.
                ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, call().caller);
                progress.show();
                QCoreApplication::processEvents();
                const QStringList failures = countOffspring(*session(), m_p);
                progress.hide();
                for (const QString &failure : failures)
                    ui::MessageBox::show(failure, QString(), ui::MessageIcon::None, QStringLiteral("&OK"), 1, false,
                                         call().caller);
                // Without the counts every ram would stand as without offspring: no list.
                return failures.isEmpty();
            }, {p.offspring});
    }

    // Adds the count line below the list. The base startup comes first, and the line is built only
    // when it returns 0, since it needs list() and its totals.
    int startup() override
    {
        const int r = ListWindow::startup();
        if (r == 0) {
            auto *row = new QHBoxLayout;
            row->addStretch();
            row->addWidget(new QLabel(m_p.countCaption));
            auto *count = new QLabel;
            count->setObjectName(QStringLiteral("UK"));
            count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            row->addWidget(count);
            // Formats the total declared as "UK" in declare(). The name has to be the same in both
            // places.
            const auto show = [this, count] {
                count->setText(core::Picture::cached(QStringLiteral("@n13")).format(list()->total(QStringLiteral("UK")).toLongLong()));
            };
            // The label is the context of the connection, so the connection ends with it. The
            // direct call that follows fills in a total already reckoned before the signal was
            // connected.
            QObject::connect(list(), &ui::RecordListView::totalsChanged, count, show);
            show();
            bottomArea()->addLayout(row);
        }
        return r;
    }

private:
    // Held by reference, and read again by the print action and the offspring count, so the
    // profile has to outlive the window.
    const LicenceListProfile &m_p;
    LicenceList m_which;
};

} // namespace

ui::ResponseCode runLicenceList(const ui::ProcedureCall &call, const LicenceListProfile &p, LicenceList which)
{
    return (new LicenceListWindow(call, p, which))->execute();
}

} // namespace common::shows
