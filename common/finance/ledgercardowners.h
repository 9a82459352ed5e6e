#pragma once
// The owners' list from which a ledger card is opened for a period
// (`IzborFinKartice`, "EVIDENCIJA VLASNIKA"), typed on a program's traits
// (VLASNICI with the keys PO_IMENU, PO_SHVLASNIKA and PO_SHMESTA, MESTA, and
// the profile's period dialog, asked first: given up, no list). Tabs by
// name, by code and of the place chosen with "IZABERI MESTO" (`SelectMESTA`);
// below the list the highlighted owner's holding, tax number, bank and
// account; "VIDI KARTICU" opens `BrowseFKartica` on the highlighted owner;
// "&View" shows the highlighted owner's row, read only.

#include "financeengine.h"
#include "financetraits.h"

#include "platform/data/view.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace common {

template<class R>
class LedgerCardOwners : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

    QString chosenPlace() const { return m_place; }

protected:
    using VLASNICI = typename R::VLASNICI;
    using MESTA = typename R::MESTA;
    using V = typename VLASNICI::Field;

    static constexpr int kPlaceTab = 2;

    void declare(ui::ListDeclaration &d) override
    {
        d.template table<VLASNICI>();
        d.title = QStringLiteral("EVIDENCIJA VLASNIKA");
        d.storeSortOrder = true;
        // No owner form here: "&View" shows the highlighted owner's row.
        d.viewRow = true;
        const int places = d.join(MESTA::def(), data::View::Join::LeftOuter, {{V::SH_MESTA, MESTA::Field::SH_MESTA}});
        d.order(QStringLiteral("&1) Ime"), ownerNameKey<R>());
        d.order(QString::fromUtf8("&2) Šifra"), VLASNICI::Key::PO_SHVLASNIKA);
        ui::ListSortOrder &byPlace = d.order(QStringLiteral("&3) Mesto"), VLASNICI::Key::PO_SHMESTA);
        byPlace.filter = QStringLiteral("VLA:SH_MESTA = MESTO");
        byPlace.locatorField = V::IME;
        d.value(QStringLiteral("MESTO"), [this] { return m_place; });
        d.column(QString::fromUtf8("Šifra"), V::SH_VLASNIKA, QStringLiteral("@s4"));
        d.column(QStringLiteral("Prezime i ime"), V::IME, QStringLiteral("@s25"));
        d.column(QStringLiteral("Mesto"), MESTA::Field::NAZIV, QStringLiteral("@s25"), places);
        d.column(QStringLiteral("Adresa"), V::ADRESA, QStringLiteral("@s25"));
        d.column(QStringLiteral(" "), V::TELEFON1, QStringLiteral("@s10")).group = QStringLiteral("TELEFONI");
        d.column(QStringLiteral(" "), V::TELEFON2, QStringLiteral("@s10")).group = QStringLiteral("TELEFONI");
        const FinanceProfile::CardOwnerPictures &pictures = R::profile().cardOwnerPictures;
        d.column(QStringLiteral("JMBG"), V::JMBG, pictures.jmbg);
        d.column(QStringLiteral("BPG"), V::BPG, pictures.bpg);
        d.column(QStringLiteral("PIB"), V::PIB, pictures.pib);
        d.column(QStringLiteral("RACUN"), V::RACUN, QStringLiteral("@s20"));
        d.column(QStringLiteral("Banka"), V::BANKA, QStringLiteral("@s25"));
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.action({.name = QStringLiteral("place"), .text = QStringLiteral("IZABERI MESTO"),
                  .run = [this](ui::ListWindow &, const data::FilterExpression &) {
                      if (callProcedure(QStringLiteral("SelectMESTA"), ui::RequestCode::Select) == ui::ResponseCode::Completed)
                          m_place = session()->template record<MESTA>().SH_MESTA.trimmed();
                  },
                  .needsRows = false, .inMenu = false});
        d.action({.name = QStringLiteral("card"), .text = QStringLiteral("VIDI KARTICU"), .procedure = QStringLiteral("BrowseFKartica"),
                  .withCurrentRow = true});
        d.prepare(R::profile().periodDialog, nullptr);
    }

    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        auto *below = new QHBoxLayout;
        const struct { const char *caption, *name; } shown[] = {{"BPG:", "BPG"}, {"PIB:", "PIB"}, {"BANKA:", "BANKA"},
                                                                 {"RAČUN:", "RACUN"}};
        for (const auto &s : shown) {
            below->addWidget(new QLabel(QString::fromUtf8(s.caption)));
            auto *value = new QLabel;
            value->setObjectName(QString::fromLatin1(s.name));
            value->setMinimumWidth(90);
            below->addWidget(value);
            m_shown.append(value);
        }
        below->addStretch();
        bottomArea()->insertLayout(0, below);
        const auto showOwner = [this] {
            const ui::ListRow *row = list()->current();
            const int fields[] = {V::BPG, V::PIB, V::BANKA, V::RACUN};
            for (int i = 0; i < 4; ++i)
                m_shown[i]->setText(row ? list()->view().value(row->values(), 0, fields[i]).toString().trimmed() : QString());
        };
        QObject::connect(list(), &ui::RecordListView::currentChanged, this, showOwner);
        QObject::connect(list(), &ui::RecordListView::rowsReloaded, this, showOwner);
        showOwner();
        return 0;
    }

private:
    QString m_place;   // "IZABERI MESTO"
    QList<QLabel *> m_shown;
};

} // namespace common
