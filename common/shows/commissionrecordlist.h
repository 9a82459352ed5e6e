#pragma once
// ObradaZapisnika over a program's tables: the commission record of the order
// in the SMOTRAN buffer (its show in SMOTRAO's), the lines joined to their
// animals by the profile's identifiers, young females blue (the lines'
// `young`), animals with a linear evaluation from 1 October before the visit
// up to it red (the animals' `evaluationDay`), with the counts of grown and
// young females; the classes and scores taken over from the
// register (hidden for a locked show), the working record's print, and the
// hidden "OBRIŠI SVE" (Ctrl+D, not for a locked show). Closing stores the
// number of the order's lines in the order (a failure told).
//
// Besides the tables of showwindows.h, the traits class T names:
//   using SMOTRAS, Animal = <its records>;   // the lines and the animal register
//   // the columns between the list's joins to the animal and the owner
//   static void lineColumns(ui::ListOf<SMOTRAS> &, ui::ViewTable<Animal> animal, ui::ViewTable<VLASNICI> owner);
//   static void printWorkingRecord(data::Session &, const QString &query, QWidget *caller);
//   static constexpr bool guardedDeleteAll = true;   // optional: "OBRIŠI SVE" asks with the count and
//                                                     // is refused on a locked show or finished order

#include "showwindows.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace common::shows {

namespace windowparts {

// A linear evaluation from 1 October of the calendar year of the day before
// the visit up to the visit marks the line.
bool evaluatedBeforeVisit(qint32 evaluated, qint32 visit);
// "PREUZMI KLASE": asked, then the register's classes into the order's lines without one.
void takeOverClasses(data::Session &session, const ShowProfile &profile, const OrderKey &order, QWidget *parent);
// "OBRIŠI SVE": every line of the order; when guarded, refused on a locked
// show or a finished order and asked with the number of lines first.
void deleteAllLines(data::Session &session, const ShowProfile &profile, const OrderKey &order, bool guarded, bool locked,
                    bool finished, QWidget *parent);
// "Ukupno krava: n   Ukupno junica: n   Ukupno: n".
QString lineTotals(qint64 cows, qint64 heifers, qint64 all);

} // namespace windowparts

template<class T>
class CommissionRecordList : public ui::ListWindow
{
public:
    explicit CommissionRecordList(const ui::ProcedureCall &call) : ui::ListWindow(call) {}

protected:
    using SMOTRAO = typename T::SMOTRAO;
    using SMOTRAN = typename T::SMOTRAN;
    using SMOTRAS = typename T::SMOTRAS;
    using Animal = typename T::Animal;
    using VLASNICI = typename T::VLASNICI;

    static constexpr bool guarded()
    {
        if constexpr (requires { T::guardedDeleteAll; })
            return T::guardedDeleteAll;
        return false;
    }

    void declare(ui::ListDeclaration &declaration) override
    {
        using J = data::View::Join;
        using SF = typename SMOTRAS::F;
        const ShowProfile profile = T::profile();
        const auto lineField = [](const QString &column) {
            return column.isEmpty() ? -1 : SMOTRAS::def().fieldIndex(column.toLatin1().constData());
        };
        const int lineAnimal = lineField(profile.lines.identifier);
        const int young = lineField(profile.lines.young);
        const int evaluated = profile.animals.evaluationDay.isEmpty()
                                  ? -1
                                  : Animal::def().fieldIndex(profile.animals.evaluationDay.toLatin1().constData());
        data::Session &s = *session();
        const SMOTRAN &current = s.template record<SMOTRAN>();
        m_order = {current.GODINA, current.OZNAKA, current.SH_VLASNIKA.trimmed()};
        m_locked = s.template record<SMOTRAO>().ZAKLJUCANA != 0;
        const qint32 visit = current.DATUM;
        ui::ListOf<SMOTRAS> d;
        d.title = QStringLiteral("KOMISIJSKI ZAPISNIK (SMOTRA KRAVA)");
        d.form = QStringLiteral("UpdateZapisnik");
        const ui::ViewTable<Animal> animal{d.join(
            Animal::def(), J::LeftOuter,
            {{lineAnimal, Animal::def().fieldIndex(profile.animals.identifier.toLatin1().constData())}})};
        const auto owner = d.template join<VLASNICI>(J::LeftOuter, {{SF::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
        d.order(QStringLiteral("&1) ID"), SMOTRAS::Key::PO_VLASNIKU).locatorField = lineAnimal;
        T::lineColumns(d, animal, owner);
        const OrderKey order = m_order;
        d.value(QStringLiteral("godina"), [order] { return order.year; });
        d.value(QStringLiteral("oznaka"), [order] { return order.mark; });
        d.value(QStringLiteral("vlasnik"), [order] { return order.owner; });
        using windowparts::rowName;
        d.filter = QStringLiteral("%1 = godina AND %2 = oznaka AND %3 = vlasnik")
                       .arg(rowName<SMOTRAS>("GODINA"), rowName<SMOTRAS>("OZNAKA"), rowName<SMOTRAS>("SH_VLASNIKA"));
        d.total(QStringLiteral("UKUPNO"), ui::ListTotal::Count);
        if (young >= 0) {
            const QString mark = windowparts::rowName<SMOTRAS>(profile.lines.young.toLatin1().constData());
            d.total(QStringLiteral("UKKRAVA"), ui::ListTotal::Count).where = mark + QStringLiteral(" = 0");
            d.total(QStringLiteral("UKJUNICA"), ui::ListTotal::Count).where = mark + QStringLiteral(" = 1");
        } else {
            d.total(QStringLiteral("UKKRAVA"), ui::ListTotal::Count);   // every line grown, none young
        }
        const int animalTable = animal.index;
        d.rowColours = [visit, animalTable, young, evaluated](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            const data::View &v = list.view();
            QColor colour;
            if (young >= 0 && v.value(row, 0, young).toInt() != 0)
                colour = QColor(0, 0, 255);
            else if (evaluated >= 0
                     && windowparts::evaluatedBeforeVisit(v.value(row, animalTable, evaluated).toInt(), visit))
                colour = QColor(255, 0, 0);
            if (colour.isValid()) {
                c.text = colour;
                c.selectedBackground = colour;
            }
            return c;
        };
        const bool locked = m_locked;
        d.action({.name = QStringLiteral("classes"), .text = QStringLiteral("PREUZMI KLASE"),
                  .run = [this](ui::ListWindow &, const data::FilterExpression &) {
                      windowparts::takeOverClasses(*session(), T::profile(), m_order, window());
                  },
                  .inMenu = false, .visible = [locked] { return !locked; }});
        d.action({.name = QStringLiteral("scores"), .text = QStringLiteral("PREUZMI &OCENE"),
                  .procedure = QStringLiteral("SetPreuzmiOcene"), .inMenu = false, .visible = [locked] { return !locked; }});
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
                  .run = [](ui::ListWindow &list, const data::FilterExpression &query) {
                      T::printWorkingRecord(*list.session(), query.text(), list.window());
                  },
                  .withCurrentRow = true, .tooltip = QStringLiteral("ISPIS RADNE VERZIJE ZAPISNIKA")});
        d.action({.name = QStringLiteral("deleteAll"), .text = QStringLiteral("OBRIŠI SVE"),
                  .run = [this](ui::ListWindow &, const data::FilterExpression &) {
                      windowparts::deleteAllLines(*session(), T::profile(), m_order, guarded(), m_locked,
                                                  session()->template record<SMOTRAN>().ZAVRSEN != 0, window());
                      m_deleteShown = false;
                  },
                  .inMenu = false, .visible = [this] { return m_deleteShown; }});
        declaration = std::move(d);
    }

    int startup() override
    {
        if (const int refused = ListWindow::startup())
            return refused;
        auto *owner = new QLabel(session()->template record<VLASNICI>().IME.trimmed());
        owner->setObjectName(QStringLiteral("owner"));
        topArea()->insertWidget(0, owner);
        m_totals = new QLabel;
        m_totals->setObjectName(QStringLiteral("totals"));
        bottomArea()->addWidget(m_totals);
        connect(list(), &ui::RecordListView::totalsChanged, this, &CommissionRecordList::showTotals);
        showTotals();
        return 0;
    }

    void afterOpen() override
    {
        ListWindow::afterOpen();
        connect(windowparts::alertKey(window(), QKeySequence(Qt::CTRL | Qt::Key_D), QStringLiteral("deleteAllKey")),
                &QShortcut::activated, this, [this] {
                    if (m_locked)
                        return;
                    m_deleteShown = true;
                    updateButtons();
                });
    }

    // The order keeps the number of its lines as the window leaves them.
    void shutdown() override
    {
        ListWindow::shutdown();
        const int lines = windowparts::storeLineCount(*session(), T::profile(), m_order, window());
        if (lines >= 0)
            session()->template record<SMOTRAN>().UKGRLA = lines;
    }

    void primeRecord() override
    {
        SMOTRAS &line = session()->template record<SMOTRAS>();
        line.GODINA = qint16(m_order.year);
        line.OZNAKA = qint16(m_order.mark);
        line.SH_VLASNIKA = m_order.owner;
        line.DATUMSMOTRE = session()->template record<SMOTRAN>().DATUM;
    }

    const OrderKey &order() const { return m_order; }

private:
    void showTotals()
    {
        if (m_totals)
            m_totals->setText(windowparts::lineTotals(list()->total(QStringLiteral("UKKRAVA")).toLongLong(),
                                                      list()->total(QStringLiteral("UKJUNICA")).toLongLong(),
                                                      list()->total(QStringLiteral("UKUPNO")).toLongLong()));
    }

    OrderKey m_order;
    bool m_locked = false;
    bool m_deleteShown = false;
    QLabel *m_totals = nullptr;
};

} // namespace common::shows
