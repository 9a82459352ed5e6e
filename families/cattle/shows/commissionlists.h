#pragma once
// The commission records of a year for a regional organisation or a holding,
// over a program's tables: the selection dialog "IZABERI SMOTRU"
// (SetKomisijskiZapisnikROO, SetKomisijskiZapisnikVL) and the read-only lists
// it opens, one list class over the variant chosen (a breed group, a herd
// kind), with the print and the PDF run of the listed rows.
//
// The traits class T names:
//   using SMOTRAS, VLASNICI, Sluzbe, Rase = <its records>;
//   static QString defaultBreed();             // "HF"
//   static QList<CommissionVariant> variants();
//   static const CommissionVariant *variantFor(CommissionScope, const CommissionSelection &);
//   static QString storedBreed(const QString &breed);
//   // The list's rows of the variant and selection: its joins, order, columns,
//   // colours, filter (bound values) and saved queries.
//   static void lineColumns(ui::ListOf<SMOTRAS> &, const CommissionVariant &, const CommissionSelection &);
//   static ui::ResponseCode print(data::Session &, const CommissionVariant &, const CommissionSelection &,
//                                 const QString &query, QWidget *caller);
//   static ui::ResponseCode runPdfs(data::Session &, const CommissionVariant &, const CommissionSelection &,
//                                   const QString &query, QWidget *caller);
//   static QList<QString> kindChoices();       // optional: "VRSTA:" offers these (the first the default)
//   static constexpr bool showsBreed = true;   // optional: an organisation's list shows the breed chosen
//   static void selectionOpened();             // optional: what the program resets when a dialog opens
//   static constexpr bool buttonIcons = true;  // optional: the dialog's OK and Cancel carry their icons
//   // Optional: which of the list's standard buttons stand in sight (the
//   // declaration's ...Shown flags); the hidden ones stay the keys' and the toolbar's.
//   static void standardButtons(ui::ListDeclaration &);

#include "common/frame/numberentry.h"
#include "common/shows/showyearentry.h"
#include "platform/core/picture.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <QtCore/QSet>

#include <functional>
#include <typeinfo>

namespace cattle::shows {

enum class CommissionScope { Regional, Holding };

// What the dialogs choose, kept for the program so that the next dialog opens
// with the last choice; a list takes its own copy when it opens.
struct CommissionSelection
{
    int year = 0;           // GODSMOTRE
    QString breed;          // RASA as typed
    int office = 0;         // SH_SLUZBE (regional)
    QString owner;          // SH_VLASNIKA (per holding)
    qint32 reportDay = 0;   // DATUMSMOTRE (regional prints)
    QString kind = {};      // VRSTA_GRLA as chosen ("Tovna"), where the program offers it
};

// The list, print and PDF run of one variant in one scope.
struct CommissionVariant
{
    CommissionScope scope = CommissionScope::Regional;
    QString group;       // "HF", or the herd kind as chosen ("Tovna")
    QString list;        // "KomisijskiHF"
    QString title;       // "KOMISIJSKI ZAPISNIK HF"
    QString print;       // "IspisKomisijskiHF"
    QString pdf;         // "SmotraML2PDF"
    QString kind = {};   // the lines' herd kind ("Tovne"); empty: every kind
    bool twoScores() const { return group == QStringLiteral("HF"); }
};

// The program's selection, one per traits class, kept for its next opening.
template<class T>
CommissionSelection &commissionSelectionOf()
{
    return ui::AppState::instance().keptInput<CommissionSelection>(QStringLiteral("shows.commissionSelection.")
                                                                   + QString::fromLatin1(typeid(T).name()));
}

// Whether the selection's show year is a year to print or write the sheets
// of; told over `parent` when it is not (a print started before a year was
// chosen would give the records of the year 0).
inline bool selectionYearAccepted(const CommissionSelection &selection, QWidget *parent)
{
    return common::shows::showYearAccepted(selection.year, QStringLiteral("GODINA SMOTRE:"), parent);
}

template<class T>
class CommissionList : public ui::ListWindow
{
public:
    CommissionList(const ui::ProcedureCall &call, CommissionVariant variant)
        : ui::ListWindow(call), m_variant(std::move(variant)), m_selection(commissionSelectionOf<T>())
    {
    }

protected:
    using SMOTRAS = typename T::SMOTRAS;
    using Sluzbe = typename T::Sluzbe;

    void declare(ui::ListDeclaration &declaration) override
    {
        ui::ListOf<SMOTRAS> d;
        d.title = m_variant.title;
        d.headerSorting = true;
        const CommissionSelection sel = m_selection;
        T::lineColumns(d, m_variant, sel);
        if constexpr (requires(ui::ListDeclaration &l) { T::standardButtons(l); })
            T::standardButtons(d);
        d.total(QStringLiteral("UKGRLA"), ui::ListTotal::Count);
        const CommissionVariant variant = m_variant;
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("ISPIS"),
                  .run = [variant, sel](ui::ListWindow &list, const data::FilterExpression &query) {
                      if (selectionYearAccepted(sel, list.window()))
                          (void)T::print(*list.session(), variant, sel, query.text(), list.window());
                  }});
        d.action({.name = QStringLiteral("certificates"), .text = QStringLiteral("MATIČNI LISTOVI"),
                  .run = [variant, sel](ui::ListWindow &list, const data::FilterExpression &query) {
                      if (selectionYearAccepted(sel, list.window()))
                          (void)T::runPdfs(*list.session(), variant, sel, query.text(), list.window());
                  }});
        declaration = std::move(d);
    }

    int startup() override
    {
        if (const int refused = ListWindow::startup())
            return refused;
        if (m_variant.scope == CommissionScope::Regional) {
            auto *office = new QLabel(session()->template record<Sluzbe>().NAZIV1.trimmed());
            office->setObjectName(QStringLiteral("office"));
            topArea()->insertWidget(0, office);
            if constexpr (requires { T::showsBreed; }) {
                if (T::showsBreed) {
                    auto *breed = new QLabel(m_selection.breed.trimmed());
                    breed->setObjectName(QStringLiteral("breed"));
                    topArea()->insertWidget(1, breed);
                }
            }
        }
        auto *count = new QLabel;
        count->setObjectName(QStringLiteral("count"));
        bottomArea()->addWidget(count);
        auto show = [this, count] {
            count->setText(
                core::Picture::cached(QStringLiteral("@n-14")).format(list()->total(QStringLiteral("UKGRLA"))).trimmed());
        };
        connect(list(), &ui::RecordListView::totalsChanged, this, show);
        show();
        return 0;
    }

private:
    CommissionVariant m_variant;
    CommissionSelection m_selection;
};

// "IZABERI SMOTRU": the report day, the year, the breed, the regional
// organisation or the owner (looked up when typed, the picker when not found),
// and where the program offers it the herd kind; OK opens the list of the
// variant chosen and the dialog stays open.
template<class T>
class CommissionSelectionDialog : public ui::WindowController
{
public:
    CommissionSelectionDialog(const ui::ProcedureCall &call, CommissionScope scope)
        : WindowController(call, ui::ProcedureKind::Form), m_scope(scope)
    {
    }

protected:
    using VLASNICI = typename T::VLASNICI;
    using Sluzbe = typename T::Sluzbe;
    using Rase = typename T::Rase;

    static QStringList kinds()
    {
        if constexpr (requires { T::kindChoices(); })
            return T::kindChoices();
        return {};
    }
    static const core::Picture &d5() { return core::Picture::cached(QStringLiteral("@d5")); }
    // The organisation's code as its entry shows it: two digits (@n02).
    static const core::Picture &officePicture() { return core::Picture::cached(QStringLiteral("@n02")); }
    static QString officeText(int office) { return officePicture().format(office); }
    static constexpr QStringView kOffice = u"ŠIFRA ROO";
    // Whether the organisation's code as typed reads as a number.
    bool officeReads() const
    {
        return common::numberEntryRefusal(kOffice, m_code->text(), officePicture()).isEmpty();
    }

    int startup() override
    {
        if constexpr (requires { T::selectionOpened(); })
            T::selectionOpened();
        CommissionSelection &sel = commissionSelectionOf<T>();
        if (sel.breed.trimmed().isEmpty())
            sel.breed = T::defaultBreed();
        // The working year while none was chosen; with none in the settings the year stays blank until typed.
        if (sel.year == 0)
            sel.year = common::shows::offeredShowYear().value_or(0);
        if (m_scope == CommissionScope::Regional && sel.reportDay == 0)
            sel.reportDay = ui::AppState::instance().today();
        const QStringList offered = kinds();
        if (!offered.isEmpty() && !offered.contains(sel.kind))
            sel.kind = offered.first();
        const bool regional = m_scope == CommissionScope::Regional;

        auto *page = new QWidget;
        page->setWindowTitle(QStringLiteral("IZABERI SMOTRU"));
        auto *form = new QFormLayout;
        m_day = new QLineEdit(d5().format(regional ? sel.reportDay : ui::AppState::instance().period().reportDate));
        m_day->setObjectName(QStringLiteral("day"));
        form->addRow(QStringLiteral("DATUM IZVEŠTAJA:"), m_day);
        m_year = common::shows::showYearSpinBox(sel.year);
        m_year->setObjectName(QStringLiteral("year"));
        form->addRow(QStringLiteral("GODINA SMOTRE:"), m_year);
        m_breed = new QLineEdit(sel.breed);
        m_breed->setObjectName(QStringLiteral("breed"));
        m_breed->setMaxLength(25);
        form->addRow(QStringLiteral("RASA:"), withLookup(m_breed, [this] { pickBreed(); }));
        m_code = new QLineEdit(regional ? officeText(sel.office) : sel.owner);
        m_code->setObjectName(regional ? QStringLiteral("office") : QStringLiteral("owner"));
        if (regional) {
            // The organisation's code is a number of two digits; anything else
            // typed is refused at OK, naming the field.
            m_code->setMaxLength(2);
        } else {
            m_code->setMaxLength(4);
        }
        m_name = new QLabel;
        m_name->setObjectName(QStringLiteral("name"));
        auto *codeRow = withLookup(m_code, [this] { pickCode(true); });
        codeRow->layout()->addWidget(m_name);
        form->addRow(regional ? QStringLiteral("ŠIFRA ROO:") : QStringLiteral("VLASNIK:"), codeRow);
        if (!offered.isEmpty()) {
            auto *row = new QWidget;
            auto *h = new QHBoxLayout(row);
            h->setContentsMargins(0, 0, 0, 0);
            m_kinds = new QButtonGroup(row);
            for (const QString &k : offered) {
                auto *b = new QRadioButton(k);
                b->setObjectName(QStringLiteral("kind") + k);
                b->setChecked(k == sel.kind);
                m_kinds->addButton(b);
                h->addWidget(b);
            }
            form->addRow(QStringLiteral("VRSTA:"), row);
        }
        connect(m_breed, &QLineEdit::editingFinished, this, [this] { checkBreed(); });
        connect(m_code, &QLineEdit::editingFinished, this, [this] { pickCode(false); });
        auto *ok = new QPushButton(QStringLiteral("&OK"));
        ok->setObjectName(QStringLiteral("ok"));
        auto *cancel = new QPushButton(QStringLiteral("&Cancel"));
        cancel->setObjectName(QStringLiteral("cancel"));
        if constexpr (requires { T::buttonIcons; }) {
            if (T::buttonIcons) {
                ok->setIcon(ok->style()->standardIcon(QStyle::SP_DialogOkButton));
                cancel->setIcon(cancel->style()->standardIcon(QStyle::SP_DialogCancelButton));
            }
        }
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(form);
        layout->addLayout(buttons);
        setWidget(page);
        connect(ok, &QPushButton::clicked, this, [this] { openList(); });
        // Enter moves on between the entries, not onto OK or Cancel.
        if (navigator()) {
            navigator()->excludeControl(ok);
            navigator()->excludeControl(cancel);
        }
        connect(cancel, &QPushButton::clicked, this, [this] {
            take();
            finish(ui::ResponseCode::Cancelled);
        });
        showName();
        return 0;
    }

private:
    QWidget *withLookup(QLineEdit *entry, std::function<void()> pick)
    {
        auto *row = new QWidget;
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(entry);
        auto *button = new QToolButton;
        button->setText(QStringLiteral("..."));
        button->setFocusPolicy(Qt::NoFocus);
        button->setObjectName(entry->objectName() + QStringLiteral("Lookup"));
        connect(button, &QToolButton::clicked, this, std::move(pick));
        h->addWidget(button);
        return row;
    }

    // The screen into the program's selection.
    void take()
    {
        CommissionSelection &sel = commissionSelectionOf<T>();
        bool ok = false;
        const qint32 day = d5().deformatDate(m_day->text(), &ok);
        if (m_scope == CommissionScope::Regional) {
            if (ok)
                sel.reportDay = day;
            // A code that does not read leaves the one chosen before.
            if (officeReads())
                sel.office = m_code->text().trimmed().toInt();
        } else {
            if (ok) {
                ui::Period period = ui::AppState::instance().period();
                period.reportDate = day;
                ui::AppState::instance().setPeriod(period);
            }
            sel.owner = m_code->text().trimmed();
        }
        sel.year = m_year->value();
        sel.breed = m_breed->text().trimmed();
        if (m_kinds && m_kinds->checkedButton())
            sel.kind = m_kinds->checkedButton()->text();
    }

    bool found(const data::TableDef &table, int key, int field, const QVariant &value)
    {
        data::Session &s = *session();
        data::TableAccess &a = s.access(table);
        if (!a.open())
            return false;
        a.clearBuffer();
        // A value the field cannot hold is in no row.
        if (!data::setFieldValue(table, s.buffer(table), field, value))
            return false;
        return bool(a.fetch(key));
    }

    void checkBreed()
    {
        const QString breed = m_breed->text().trimmed();
        if (breed.isEmpty() || found(Rase::def(), Rase::Key::Po_Rasi, Rase::Field::RASA, breed))
            return;
        pickBreed();
    }

    void pickBreed()
    {
        session()->template record<Rase>().RASA = m_breed->text().trimmed();
        if (callProcedure(QStringLiteral("BrowseRase"), ui::RequestCode::Select) == ui::ResponseCode::Completed)
            m_breed->setText(session()->template record<Rase>().RASA.trimmed());
        else
            m_breed->setFocus();
    }

    // The organisation or owner: looked up when typed (the picker when not
    // found), always picked from the button.
    void pickCode(bool button)
    {
        const bool regional = m_scope == CommissionScope::Regional;
        const QString code = m_code->text().trimmed();
        if (!button) {
            // A code that does not read is left to OK, which refuses it.
            if (code.isEmpty() || (regional && (!officeReads() || code.toInt() == 0)))
                return showName();
            if (regional ? found(Sluzbe::def(), Sluzbe::Key::Po_ShSluzbe, Sluzbe::Field::SH_SLUZBE, code.toInt())
                         : found(VLASNICI::def(), VLASNICI::Key::Po_ShVlasnika, VLASNICI::Field::SH_VLASNIKA, code))
                return showName();
        }
        const QString picker = regional ? QStringLiteral("BrowseSluzbe") : QStringLiteral("BrowseVLASNICI");
        if (callProcedure(picker, ui::RequestCode::Select) == ui::ResponseCode::Completed)
            m_code->setText(regional ? officeText(session()->template record<Sluzbe>().SH_SLUZBE)
                                     : session()->template record<VLASNICI>().SH_VLASNIKA.trimmed());
        else
            m_code->setFocus();
        showName();
    }

    void showName()
    {
        const QString code = m_code->text().trimmed();
        if (m_scope == CommissionScope::Regional)
            m_name->setText(found(Sluzbe::def(), Sluzbe::Key::Po_ShSluzbe, Sluzbe::Field::SH_SLUZBE, code.toInt())
                                ? session()->template record<Sluzbe>().NAZIV1.trimmed()
                                : QString());
        else
            m_name->setText(!code.isEmpty()
                                    && found(VLASNICI::def(), VLASNICI::Key::Po_ShVlasnika, VLASNICI::Field::SH_VLASNIKA,
                                             code)
                                ? session()->template record<VLASNICI>().IME.trimmed()
                                : QString());
    }

    // OK: the list of the chosen variant; the dialog stays open.
    void openList()
    {
        // A report day that does not read is told, never passed over for the day before.
        bool dayRead = false;
        (void)d5().deformatDate(m_day->text(), &dayRead);
        if (!dayRead) {
            ui::MessageBox::show(QStringLiteral("Datum izveštaja „%1“ nije ispravan, pa lista nije otvorena. Upišite datum "
                                                "kao dd/mm/gg (ili ga obrišite).")
                                     .arg(m_day->text().trimmed()),
                                 QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true, window());
            m_day->setFocus();
            return;
        }
        // An organisation's code that does not read is refused naming the
        // field, never taken for another organisation's.
        if (m_scope == CommissionScope::Regional && !common::readNumberEntry(m_code, kOffice, officePicture()))
            return;
        take();
        const CommissionSelection sel = commissionSelectionOf<T>();
        const CommissionVariant *variant = T::variantFor(m_scope, sel);
        if (!variant) {
            // A breed of the code list that no commission record is kept for.
            ui::MessageBox::show(QStringLiteral("Za rasu „%1“ se ne vodi komisijski zapisnik: upišite drugu rasu.")
                                     .arg(sel.breed.trimmed()),
                                 QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true, window());
            m_breed->setFocus();
            return;
        }
        if (!selectionYearAccepted(sel, window())) {
            m_year->setFocus();
            return;
        }
        if (m_scope == CommissionScope::Regional)
            (void)found(Sluzbe::def(), Sluzbe::Key::Po_ShSluzbe, Sluzbe::Field::SH_SLUZBE, sel.office);
        callProcedure(variant->list);
    }

    CommissionScope m_scope;
    QLineEdit *m_day = nullptr;
    QSpinBox *m_year = nullptr;
    QLineEdit *m_breed = nullptr;
    QLineEdit *m_code = nullptr;
    QLabel *m_name = nullptr;
    QButtonGroup *m_kinds = nullptr;
};

// The lists, prints and PDF runs of every variant, and the two dialogs.
template<class T>
void registerCommissionLists(ui::ProcedureRegistry &r)
{
    QSet<QString> pdfs;
    for (const CommissionVariant &v : T::variants()) {
        r.add(v.list, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
              [v](const ui::ProcedureCall &call) { return (new CommissionList<T>(call, v))->execute(); });
        r.add(v.print, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, [v](const ui::ProcedureCall &call) {
            if (!call.session || !selectionYearAccepted(commissionSelectionOf<T>(), call.caller))
                return ui::ResponseCode::Cancelled;
            return T::print(*call.session, v, commissionSelectionOf<T>(), QString(), call.caller);
        });
        if (pdfs.contains(v.pdf))
            continue;
        pdfs.insert(v.pdf);
        r.add(v.pdf, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession, [v](const ui::ProcedureCall &call) {
            if (!call.session || !selectionYearAccepted(commissionSelectionOf<T>(), call.caller))
                return ui::ResponseCode::Cancelled;
            CommissionVariant chosen = v;
            if (const CommissionVariant *found = T::variantFor(v.scope, commissionSelectionOf<T>()))
                chosen = *found;
            return T::runPdfs(*call.session, chosen, commissionSelectionOf<T>(), QString(), call.caller);
        });
    }
    r.add(QStringLiteral("SetKomisijskiZapisnikROO"), ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
          [](const ui::ProcedureCall &call) {
              return (new CommissionSelectionDialog<T>(call, CommissionScope::Regional))->execute();
          });
    r.add(QStringLiteral("SetKomisijskiZapisnikVL"), ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
          [](const ui::ProcedureCall &call) {
              return (new CommissionSelectionDialog<T>(call, CommissionScope::Holding))->execute();
          });
}

} // namespace cattle::shows
