#pragma once
// The owners' windows of a small-ruminant program driven as a user drives
// them, on every engine, the fixture written once over the program's traits
// P: its engine test (Engine), its offices, places and owners (Sluzbe,
// MESTA, VLASNICI), its owner tables (OwnerTables), its name (which also names its INI file), its code-list
// and owner procedures (registerProcedures), how many owners the fixture
// keeps (ownerCount) and what the program adds to the organisation, an
// office and an owner row (settings, office, owner). With it, a print
// rendered as text and the path of a checked-in rendering. The organisation is
// linked to the central registry as number 5, reachable; it has the offices
// 1 "PSS Sjenica" and 2 "PSS Pirot", the places 12 Sjenica (office 1), 20
// Babušnica and 30 Pirot (office 2), and the owners of FixtureOwner.

#include "families/flock/tests/frame/flockwindowsfixture.h"

#include "common/letters/letterqueue.h"
#include "families/flock/owners/registrylink.h"
#include "families/flock/owners/flockapplications.h"
#include "families/flock/owners/flockowners.h"
#include "platform/data/statement.h"
#include "platform/data/tests/support/dictionarytest.h"
#include "platform/exchange/rtfreader.h"
#include "platform/exchange/rtfwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtGui/QTextDocument>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <tuple>
#include <utility>

namespace flockownerstest {

inline ui::ListWindow &asList(ui::WindowController &c) { return *qobject_cast<ui::ListWindow *>(&c); }
inline ui::FormWindow &asForm(ui::WindowController &c) { return *qobject_cast<ui::FormWindow *>(&c); }

// The owner form's second fields stand in the row of their first, under its
// one prompt: the documents' paths beside "JMBG" and "BPG", the second
// telephone beside the first under "Telefoni"; none shows a prompt of its own.
template<class V>
void expectSecondFieldsInTheirPromptsRow(ui::FormWindow &f)
{
    const struct { int field, host; const char *prompt; } rows[] = {
        {V::JMBGFILE, V::JMBG, "JMBG"}, {V::BPGFILE, V::BPG, "BPG"}, {V::TELEFON2, V::TELEFON1, "Telefoni"}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.prompt);
        ui::FormField *field = f.field(r.field);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->rowHost(), f.field(r.host));
        EXPECT_EQ(f.fieldByPrompt(QString::fromUtf8(r.prompt)), f.field(r.host));
    }
    QStringList prompts;
    for (const QLabel *label : f.widget()->findChildren<QLabel *>())
        if (label->isVisibleTo(f.window()))
            prompts << label->text();
    for (const char *own : {"Dokument JMBG", "Dokument BPG", "Telefon 2"})
        EXPECT_FALSE(prompts.contains(QString::fromUtf8(own))) << own;
}

inline const QColor grey = QColor::fromRgb(0xC0C0C0);
inline const QColor red = QColor::fromRgb(0xFF0000);

inline QByteArray rtfOf(const QString &text)
{
    QTextDocument doc;
    doc.setPlainText(text);
    return exchange::RtfWriter::write(&doc);
}

inline QString plainOf(const QByteArray &rtf)
{
    QTextDocument doc;
    exchange::RtfReader::read(rtf, &doc);
    return doc.toPlainText();
}

// Owner i of the fixture: keeping none of the program's animals every tenth,
// inactive every fourth, without a holding in the central registry every
// fifth, without a BPG every third; places 12, 20 and 30 in turn.
struct FixtureOwner
{
    int i;
    QString code() const { return QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')); }
    bool keepsAnimals() const { return i % 10 != 0; }
    bool inactive() const { return i % 4 == 0; }
    qint32 centralId() const { return i % 5 == 0 ? 0 : 1000 + i; }
    QString bpg() const { return i % 3 == 0 ? QString() : QStringLiteral("7%1").arg(i, 11, 10, QLatin1Char('0')); }
    QString place() const { return QStringList{QStringLiteral("12"), QStringLiteral("20"), QStringLiteral("30")}.at(i % 3); }
};

// The owner's animals of `animals` counted by breed in breed order, each as
// "breed herd-book/register/neither/yearlings/males"; `breed` not empty: that
// breed's alone. The count is to succeed.
inline QStringList breedTallyRows(data::Session &session, const data::TableDef &animals, const QString &owner,
                                  const QString &breed)
{
    QList<flock::BreedTally> rows;
    EXPECT_TRUE(flock::flockBreedTally(session, animals, owner, breed, rows));
    QStringList out;
    for (const flock::BreedTally &t : rows)
        out << QStringLiteral("%1 %2/%3/%4/%5/%6")
                   .arg(t.breed)
                   .arg(t.herdBook)
                   .arg(t.register_)
                   .arg(t.neither)
                   .arg(t.yearlings)
                   .arg(t.rams);
    return out;
}

template<class P>
class OwnersFixture : public flockframetest::WindowsFixture<P>
{
protected:
    using Sluzbe = typename P::Sluzbe;
    using MESTA = typename P::MESTA;
    using VLASNICI = typename P::VLASNICI;
    using Register = flock::FlockOwnerRegister<typename P::OwnerTables>;

    void SetUp() override
    {
        using namespace Qt::StringLiterals;
        P::Engine::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        this->openWindows(&P::registerProcedures, 1366, 768);
        if (this->HasFatalFailure())
            return;
        flock::setRegistryLink({.organisation = 5, .reachable = true});
        P::settings(*this->state);

        data::Session &s = *this->session;
        for (auto [code, name] : {std::pair{1, "PSS Sjenica"}, std::pair{2, "PSS Pirot"}})
            ASSERT_TRUE(datatest::insertRow<Sluzbe>(s, [&](Sluzbe &r) {
                r.SH_SLUZBE = qint16(code);
                r.NAZIV1 = QString::fromUtf8(name);
                P::office(r);
            }));
        for (auto [code, name, office] : {std::tuple{"12", "Sjenica", 1}, std::tuple{"20", "Babušnica", 2},
                                          std::tuple{"30", "Pirot", 2}})
            ASSERT_TRUE(datatest::insertRow<MESTA>(s, [&](MESTA &r) {
                r.SH_MESTA = QString::fromLatin1(code);
                r.NAZIV = QString::fromUtf8(name);
                r.SH_SLUZBE = qint16(office);
            }));
        // The owners name no assistant (0) and no contract type (blank): the
        // lists hold such a row, so that their form saves them as they are.
        ASSERT_TRUE(datatest::insertRow<typename P::OwnerTables::Assistants>(s, [](auto &r) { r.SHASIST = 0; }));
        ASSERT_TRUE(datatest::insertRow<typename P::OwnerTables::Contracts>(s, [](auto &r) { r.SH_UGOVORA = QString(); }));
        for (int i = 1; i <= P::ownerCount; ++i) {
            const FixtureOwner o{i};
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [&](VLASNICI &r) {
                r.SH_VLASNIKA = o.code();
                r.IME = u"Vlasnik %1"_s.arg(o.code());
                r.SH_MESTA = o.place();
                r.OVCEKOZE = o.keepsAnimals() ? 1 : 0;
                r.NEAKTIVAN = o.inactive() ? 1 : 0;
                r.IDPO_O = o.centralId();
                P::owner(r, o);
            }));
        }
    }

    void TearDown() override
    {
        this->closeWindows();
        flock::setRegistryLink({});
        P::Engine::TearDown();
    }

    ui::ResponseCode callWindow(const QString &name, ui::RequestCode request, const std::function<void(ui::WindowController &)> &act)
    {
        return this->template callAs<ui::WindowController>(QStringLiteral("BrowseTest"), name, request, act);
    }

    // The register, every owner listed, standing on owner `code`.
    void onOwner(const QString &code, const std::function<void(Register &)> &act)
    {
        callWindow(QStringLiteral("BrowseVLASNICI"), ui::RequestCode::None, [&](ui::WindowController &c) {
            auto &w = static_cast<Register &>(asList(c));
            w.list()->setOrder(1);
            w.activeBox()->setChecked(false);
            ASSERT_TRUE(moveTo(w, code)) << code.toStdString();
            act(w);
        });
    }

    // Acts on the owner form that a click on the list's button opens.
    static void withForm(ui::ListWindow &list, const QString &button, const std::function<void(ui::FormWindow &)> &act)
    {
        uitest::callAndAct<ui::WindowController>(QStringLiteral("UpdateVLASNICI"), [&](ui::WindowController &c) { act(asForm(c)); }, [&] {
            list.button(button)->click();
            return ui::ResponseCode::None;
        });
    }

    // Ctrl+O on owner 0001's form asks "Omogući unos ID GOO?" and opens the
    // entry "ID GOO" on "Da" only; a viewed owner is asked too and stays read-only.
    void expectCtrlOOpensTheCentralId()
    {
        using namespace Qt::StringLiterals;
        using V = typename VLASNICI::Field;
        const auto press = [](ui::FormWindow &f) {
            QShortcut *key = nullptr;
            for (QShortcut *s : f.window()->findChildren<QShortcut *>())
                if (s->key() == QKeySequence(Qt::CTRL | Qt::Key_O))
                    key = s;
            EXPECT_TRUE(key);
            if (key)
                Q_EMIT key->activated();
        };
        const auto editable = [](ui::FormWindow &f) {
            auto *edit = qobject_cast<QLineEdit *>(f.field(V::IDPO_O)->widget());
            return edit && !edit->isReadOnly();
        };
        const struct { const char *button; int answer; bool opens; } cases[] = {
            {"change", 2, false}, {"change", 1, true}, {"view", 1, false}};
        for (const auto &c : cases) {
            SCOPED_TRACE(c.button);
            this->messages->setAnswer(c.answer);
            onOwner(u"0001"_s, [&](Register &w) {
                withForm(w, QString::fromLatin1(c.button), [&](ui::FormWindow &f) {
                    EXPECT_FALSE(editable(f));
                    const qsizetype before = this->shown().size();
                    press(f);
                    EXPECT_EQ(this->shown().mid(before), QStringList{u"UNOS ID GOO: Omogući unos ID GOO?"_s});
                    EXPECT_EQ(editable(f), c.opens);
                    f.pressCancel();
                });
            });
        }
    }

    // Owner 0001's form takes no place, assistant or contract type its table
    // lacks, a blank one neither: each opens its list, and a list closed
    // without a choice keeps the form open. A method of 0 is taken as it is.
    void expectBlankCodesOpenTheirLists()
    {
        using namespace Qt::StringLiterals;
        using V = typename VLASNICI::Field;
        using Asist = typename P::OwnerTables::Assistants;
        using Ugovori = typename P::OwnerTables::Contracts;
        data::Session &s = *this->session;
        this->exec(u"DELETE FROM {Asist}"_s);
        this->exec(u"DELETE FROM {Ugovori}"_s);
        onOwner(u"0001"_s, [&](Register &w) {
            withForm(w, u"change"_s, [&](ui::FormWindow &f) {
                // The list that opens when OK is pressed, if any; it is closed without a choice.
                const auto listOpened = [&f] {
                    QString opened;
                    std::function<ui::ResponseCode()> press = [&f] {
                        f.pressOk();
                        return ui::ResponseCode::None;
                    };
                    for (const char *name : {"BrowseMesta", "BrowseAsist", "BrowseMetode", "BrowseUgovori"})
                        press = [&opened, name, inner = press] {
                            return uitest::callAndAct<ui::WindowController>(
                                QString::fromLatin1(name),
                                [&](ui::WindowController &) { opened = QString::fromLatin1(name); }, inner);
                        };
                    press();
                    return opened;
                };
                const auto setPlace = [&f](const QString &code) {
                    f.field(V::SH_MESTA)->setEditValue(code);
                    f.field(V::SH_MESTA)->commit();
                };
                EXPECT_EQ(listOpened(), u"BrowseAsist"_s) << "an assistant 0 no table row holds";
                ASSERT_TRUE(f.isOpen());
                ASSERT_TRUE(datatest::insertRow<Asist>(s, [](Asist &r) { r.SHASIST = 0; }));
                setPlace(QString());
                EXPECT_EQ(listOpened(), u"BrowseMesta"_s) << "a blank place";
                ASSERT_TRUE(f.isOpen());
                setPlace(u"20"_s);
                EXPECT_EQ(listOpened(), u"BrowseUgovori"_s) << "a blank contract type";
                ASSERT_TRUE(f.isOpen());
                ASSERT_TRUE(datatest::insertRow<Ugovori>(s, [](Ugovori &r) { r.SH_UGOVORA = QString(); }));
                EXPECT_EQ(listOpened(), QString()) << "the method 0 is taken without its list";
                EXPECT_FALSE(f.isOpen());
            });
        });
    }

    static QStringList column(const ui::ListWindow &list, int column)
    {
        QStringList out;
        for (int i = 0; i < list.list()->rowCount(); ++i)
            out << list.list()->row(i)->texts.value(column).trimmed();
        return out;
    }

    // The place whose row holds `name`, picked from the places' list the
    // list's place button opens.
    static void pickPlace(ui::ListWindow &list, const QString &name)
    {
        uitest::callAndAct<ui::WindowController>(QStringLiteral("BrowseMesta"), [&](ui::WindowController &p) {
            auto &places = asList(p);
            for (int i = 0; i < places.list()->rowCount(); ++i)
                if (places.list()->row(i)->texts.contains(name))
                    places.list()->setCurrentIndex(i);
            places.selectCurrent();
        }, [&] {
            list.button(QStringLiteral("place"))->click();
            return ui::ResponseCode::None;
        });
    }

    static bool moveTo(ui::ListWindow &list, const QString &code)
    {
        for (int i = 0; i < list.list()->rowCount(); ++i)
            if (list.list()->row(i)->texts.value(0).trimmed() == code) {
                list.list()->setCurrentIndex(i);
                return true;
            }
        return false;
    }

    // The codes of the fixture's owners that `keep` takes.
    static QStringList owners(const std::function<bool(const FixtureOwner &)> &keep)
    {
        QStringList out;
        for (int i = 1; i <= P::ownerCount; ++i)
            if (keep(FixtureOwner{i}))
                out << FixtureOwner{i}.code();
        return out;
    }

    // Makes the database refuse updates of the table `label`.
    void refuseUpdates(const QString &label) { this->refuseStatements(label, QStringLiteral("UPDATE")); }

    // A print's pages as text; the print is to complete.
    static QString rendered(report::ViewReport &print)
    {
        report::TextRenderer text;
        EXPECT_EQ(print.runTo(text, print.request()), report::ReportOutcome::Completed)
            << print.controller().errorString().toStdString();
        return text.text();
    }

    // The checked-in rendering `file` of the program's tests.
    static QString golden(const char *file) { return QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(file); }

    // The messages shown so far, each as "caption: text".
    QStringList shown() const { return this->shownWithCaptions(); }

    // The contracts "&UGOVOR" merges, as IspisUgovora finds them in the
    // register's letter queue, kept as plain text in contractsPrinted.
    void keepContractPrints()
    {
        using namespace Qt::StringLiterals;
        this->registry.remove(u"IspisUgovora"_s);
        this->registry.add(u"IspisUgovora"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                           [this](const ui::ProcedureCall &c) {
                               for (const common::LetterDocument &d : c.session->attachment<common::LetterQueue>().documents())
                                   contractsPrinted << plainOf(d.rtf);
                               return ui::ResponseCode::Completed;
                           });
    }

    // The template of contract type U1.
    void setContractTemplate(const QString &text)
    {
        using namespace Qt::StringLiterals;
        this->exec(u"UPDATE {Ugovori} SET TEKSTUGOVORA = :text WHERE SH_UGOVORA = 'U1'"_s, {{u"text"_s, rtfOf(text)}});
    }

    // "&UGOVOR" on owner 0001 of contract type U1 with the template `markers`,
    // then with a type without a template: each print leaves the register's
    // letter queue empty; what was printed is in contractsPrinted.
    void printContractsOfOwner0001(const QString &markers)
    {
        using namespace Qt::StringLiterals;
        setContractTemplate(markers);
        keepContractPrints();
        onOwner(u"0001"_s, [&](Register &w) {
            w.runAction(u"contract"_s);
            EXPECT_TRUE(w.call().session->template attachment<common::LetterQueue>().isEmpty());
            this->exec(u"UPDATE {VLASNICI} SET SH_UGOVORA = 'XX' WHERE SH_VLASNIKA = '0001'"_s);
            w.list()->refresh();
            ASSERT_TRUE(moveTo(w, u"0001"_s));
            w.runAction(u"contract"_s);
        });
    }

    // The central registry's organisations, each by its number and name.
    void addOrganisations(std::initializer_list<std::pair<int, const char *>> organisations)
    {
        using OOO = typename P::OOO;
        for (const auto &[id, name] : organisations)
            ASSERT_TRUE(datatest::insertRow<OOO>(*this->session, [&](OOO &o) {
                o.IDOOO = qint16(id);
                o.NAZIV = QString::fromLatin1(name);
            }));
    }

    // "PoveziSaGOO" linked to the organisation `name`: its row highlighted
    // and "link" run; `before` and `after` see the list around the link.
    void linkTo(const QString &name, const std::function<void(ui::ListWindow &)> &before = {},
                const std::function<void(ui::ListWindow &)> &after = {})
    {
        callWindow(QStringLiteral("PoveziSaGOO"), ui::RequestCode::None, [&](ui::WindowController &c) {
            auto &list = asList(c);
            if (before)
                before(list);
            for (int i = 0; i < list.list()->rowCount(); ++i)
                if (list.list()->row(i)->texts.value(0).trimmed() == name)
                    list.list()->setCurrentIndex(i);
            list.runAction(QStringLiteral("link"));
            if (after)
                after(list);
        });
    }

    QStringList contractsPrinted;
};

} // namespace flockownerstest
