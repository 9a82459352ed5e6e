#pragma once
// The central registry's keys taken over into a flock program's register on
// each engine, through the window as the menu opens it: the registry's rows
// and the register's animals the program declares, the window's OK with the
// question answered, and the keys read back. P names the program's engine test
// and its register and registry tables (a Tables), its INI file
// (ini), its procedures holding the window (registerAll), its rows
// (registry(), animals()), the query its keys are read back with (keys), the
// question's icon (questionIcon) and whether the window stays open after OK
// (staysOpen).

#include "platform/ui/tests/support/procedurewindows.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace flockregistrykeystest {

// A row of the central registry: its key, ear tag and the ID's letters and number.
struct RegistryRow
{
    qint32 key;
    const char *earTag, *letters, *number;
};

// An animal of the register: its identifier (its tattoo too) and its key (NULL when none).
struct AnimalRow
{
    const char *acs;
    QVariant key;
};

inline const QString kQuestion = QStringLiteral("Preuzmi kljuceva za grla kojima nije upisan kljuc?");

// The engine test and the tables a program's P names.
template<class EngineTest, class AnimalTable, class RegistryTable>
struct Tables
{
    using Engine = EngineTest;
    using Animal = AnimalTable;
    using Registry = RegistryTable;
};

template<class P>
class RegistryKeysFixture : public P::Engine
{
protected:
    using Engine = typename P::Engine;

    void SetUp() override
    {
        using namespace Qt::StringLiterals;
        Engine::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        ASSERT_TRUE(this->session->template access<typename P::Animal>().open());
        ASSERT_TRUE(this->session->template access<typename P::Registry>().open());
        for (const RegistryRow &r : P::registry())
            this->exec(u"INSERT INTO {OVCEGOO} (GRLO, USNAMARKICA, ID_SLOVO, ID_BROJ) VALUES (:g, :u, :l, :n)"_s,
                       {{u"g"_s, r.key}, {u"u"_s, QString::fromUtf8(r.earTag)}, {u"l"_s, QString::fromUtf8(r.letters)},
                        {u"n"_s, QString::fromUtf8(r.number)}});
        for (const AnimalRow &a : P::animals())
            this->exec(u"INSERT INTO {Ovce} (ACS, TETOVIR, KLJUC) VALUES (:a, :a, :k)"_s,
                       {{u"a"_s, QString::fromUtf8(a.acs)}, {u"k"_s, a.key}});
    }

    // The window's OK with the question answered `answer`; the messages shown.
    QStringList takeOver(int answer) { return takeOver(QList<int>{answer}); }

    // The window's OK once for each answer in turn, in the one window the menu
    // opened; the messages shown. Each question asks with the program's icon
    // (P::questionIcon); after each OK the window is still open when P::staysOpen
    // says it stays, and is then closed by "&Cancel", else it has closed.
    QStringList takeOver(const QList<int> &answers)
    {
        using namespace Qt::StringLiterals;
        std::shared_ptr<data::Session> shared = this->newSession();
        EXPECT_TRUE(shared->connect());
        uitest::ProcedureWindows windows(this->folder.filePath(P::ini), &P::registerAll);
        // Records the messages whole, icons too, in place of the helper's recorder.
        ui::MessageRecorder messages;
        EXPECT_TRUE(windows.template call<ui::WindowController>(
            u"PreuzmiKljuceve"_s, ui::RequestCode::None, shared, [&](ui::WindowController &w) {
                EXPECT_EQ(w.window()->windowTitle(), u"PREUZIMANJE KLJUČEVA ZA GRLA IZ GOO"_s);
                // The window and its controller go once it has closed.
                const QPointer<QWidget> window = w.window();
                const QPointer<ui::WindowController> controller = &w;
                const auto open = [&] { return window && controller && controller->isOpen(); };
                for (int answer : answers) {
                    SCOPED_TRACE(answer);
                    ASSERT_TRUE(open()) << "the window closed before the answer";
                    messages.setAnswer(answer);
                    const qsizetype before = messages.messages().size();
                    window->findChild<QPushButton *>(u"ok"_s)->click();
                    ASSERT_GT(messages.messages().size(), before);
                    EXPECT_EQ(messages.messages().at(before).text, kQuestion);
                    EXPECT_EQ(messages.messages().at(before).icon, P::questionIcon);
                    EXPECT_EQ(open(), P::staysOpen);
                }
                if (open()) {
                    window->findChild<QPushButton *>(u"cancel"_s)->click();
                    EXPECT_FALSE(open()) << "\"&Cancel\" left the window open";
                }
            }));
        return uitest::messageTexts(messages);
    }

    // Each animal's identifier and key, by tattoo.
    QStringList keys() { return this->rows(P::keys); }
};

} // namespace flockregistrykeystest
