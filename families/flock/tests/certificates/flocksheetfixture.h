#pragma once
// A small-ruminant program's database on each engine for the pedigree sheets'
// and certificates' tests: the program's offices, places and owners, the
// program's state, messages answered, and helpers that add animals and births
// and set an animal with its owner and place in the buffers. The data root is
// the test's folder, so the sheets' files stay in it. T names the program's
// engine test (Engine), its record types (Animal, MESTA, PJAG, Sluzbe,
// VLASNICI), its organisation (offices, places, owners) and the mailing-list
// folders its sheets need made under the data root (mailingFolders).
//
// Beside it: the dispatch of a sheet's procedure by sex, office layout and
// output checked over a program's table of cases (expectDispatched), and the
// sheet procedures a program declares without defining them
// (expectNotDefined).

#include "tools/testmain/dataroothere.h"
#include "families/flock/certificates/sheetdispatch.h"
#include "platform/core/dataroot.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/tests/support/dictionarytest.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <optional>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>

namespace flocksheettest {

// A sheet's procedures for an animal's sex and its office's layout: the preview's, the PDF file's and the printer's.
struct DispatchCase
{
    const char *sex, *layout, *preview, *pdf, *printer;
};

// Each case's three outputs dispatched to its procedures.
inline void expectDispatched(const flock::SheetDispatch &dispatch, std::span<const DispatchCase> cases)
{
    using common::SheetOutput;
    for (const DispatchCase &c : cases) {
        const QString sex = QString::fromUtf8(c.sex), layout = QString::fromUtf8(c.layout);
        EXPECT_EQ(flock::dispatchedSheet(dispatch, sex, layout, SheetOutput::Preview), QString::fromLatin1(c.preview));
        EXPECT_EQ(flock::dispatchedSheet(dispatch, sex, layout, SheetOutput::Pdf), QString::fromLatin1(c.pdf));
        EXPECT_EQ(flock::dispatchedSheet(dispatch, sex, layout, SheetOutput::Printer), QString::fromLatin1(c.printer));
    }
}

struct Office
{
    qint16 code;
    const char *layout;
};

struct Place
{
    const char *code, *name;
    qint16 office;
};

struct Owner
{
    const char *code, *name, *place;
};

template<class T>
class SheetFixture : public T::Engine
{
protected:
    using Engine = typename T::Engine;
    using Animal = typename T::Animal;
    using MESTA = typename T::MESTA;
    using PJAG = typename T::PJAG;
    using Sluzbe = typename T::Sluzbe;
    using VLASNICI = typename T::VLASNICI;

    void SetUp() override
    {
        Engine::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        dataRoot.emplace(this->folder.path());
        for (const QString &program : T::mailingFolders)
            ASSERT_TRUE(QDir().mkpath(core::DataRoot::mlistFolder(program)));
        state = std::make_unique<ui::AppState>();
        messages = std::make_unique<ui::MessageRecorder>(1);
        for (const Office &o : T::offices)
            office(o.code, o.layout);
        for (const Place &p : T::places)
            place(p.code, p.name, p.office);
        for (const Owner &o : T::owners)
            owner(o.code, o.name, o.place);
    }
    void TearDown() override
    {
        messages.reset();
        state.reset();
        dataRoot.reset();
        Engine::TearDown();
    }

    static qint32 day(int y, int m, int d) { return core::dayNumber(y, m, d); }
    static QString s(const char *text) { return QString::fromUtf8(text); }

    void office(qint16 code, const char *layout)
    {
        datatest::insertRow<Sluzbe>(*this->session, [&](Sluzbe &o) {
            o.SH_SLUZBE = code;
            o.NAZIV1 = s("Služba ") + QString::number(code);
            o.NS_BG = s(layout);
        });
    }
    void place(const char *code, const char *name, qint16 office)
    {
        datatest::insertRow<MESTA>(*this->session, [&](MESTA &m) {
            m.SH_MESTA = s(code);
            m.NAZIV = s(name);
            m.SH_SLUZBE = office;
        });
    }
    void owner(const char *code, const char *name, const char *place)
    {
        datatest::insertRow<VLASNICI>(*this->session, [&](VLASNICI &v) {
            v.SH_VLASNIKA = s(code);
            v.IME = s(name);
            v.SH_MESTA = s(place);
        });
    }
    // A female of owner 0001, as `fill` completes her; the row as written.
    template<class Fill>
    Animal animal(const char *acs, const char *tattoo, Fill &&fill)
    {
        Animal out;
        datatest::insertRow<Animal>(*this->session, [&](Animal &o) {
            o.ACS = s(acs);
            o.TETOVIR = s(tattoo);
            o.SH_VLASNIKA = s("0001");
            o.POL = s("Ž");
            fill(o);
            out = o;
        });
        return out;
    }
    Animal animal(const char *acs, const char *tattoo) { return animal(acs, tattoo, [](Animal &) {}); }
    // A birth of owner 0001 under the next record number, as `fill` completes it.
    template<class Fill>
    void birth(Fill &&fill)
    {
        datatest::insertRow<PJAG>(*this->session, [&](PJAG &p) {
            p.RECNO = QString::number(++recno);
            p.SH_VLASNIKA = s("0001");
            fill(p);
        });
    }
    // The animal `acs` with its owner and the owner's place in the buffers, as the lists leave them.
    void current(const char *acs, const char *ownerCode = "0001")
    {
        data::Session &session = *this->session;
        datatest::fetchRow<Animal>(session, Animal::def().primaryKey(), [&](Animal &o) { o.ACS = s(acs); });
        datatest::fetchRow<VLASNICI>(session, VLASNICI::def().primaryKey(), [&](VLASNICI &v) { v.SH_VLASNIKA = s(ownerCode); });
        datatest::fetchRow<MESTA>(session, MESTA::def().primaryKey(),
                                  [&](MESTA &m) { m.SH_MESTA = session.record<VLASNICI>().SH_MESTA; });
    }

    // Each procedure of `names` that `registry` declares without defining it,
    // called on the session: refused, with that one message.
    void expectNotDefined(ui::ProcedureRegistry &registry, std::initializer_list<QString> names)
    {
        ui::ProcedureCall call;
        call.session = std::shared_ptr<data::Session>(this->session.get(), [](data::Session *) {});
        for (const QString &name : names) {
            messages.reset();
            messages = std::make_unique<ui::MessageRecorder>(1);
            EXPECT_EQ(registry.call(name, ui::RequestCode::None, call, nullptr), ui::ResponseCode::Cancelled);
            ASSERT_EQ(messages->messages().size(), 1);
            EXPECT_EQ(messages->messages()[0].text,
                      QStringLiteral("The Procedure %1 has not been defined.").arg(name));
        }
    }

    // The current animal's sheet through its PDF procedure `procedure` (to
    // `file`) and through the runs' writer `write`: with its folder removed
    // since the start, the folder is made again and the file written; with a
    // plain file where the folder goes (no place to write, as a read-only
    // folder or a full disk), the procedure tells it once in Serbian, what to
    // do and the writer's words after, the runs' writer answers it not made,
    // and no file is left.
    void expectUnwrittenSheetTold(ui::ProcedureRegistry &registry, const QString &procedure, const QString &file,
                                  const std::function<bool(QString *path, QString *error)> &write)
    {
        ui::ProcedureCall call;
        call.session = std::shared_ptr<data::Session>(this->session.get(), [](data::Session *) {});
        const QString folder = QFileInfo(file).absolutePath();
        const auto said = [this] {
            QStringList texts;
            for (const auto &m : messages->messages())
                texts << m.text;
            messages.reset();   // the one recording now goes before the next begins
            messages = std::make_unique<ui::MessageRecorder>(1);
            return texts;
        };
        (void)said();
        ASSERT_TRUE(QDir(folder).removeRecursively());
        EXPECT_EQ(registry.call(procedure, ui::RequestCode::None, call, nullptr), ui::ResponseCode::Completed);
        EXPECT_TRUE(QFileInfo::exists(file)) << "the folder removed since the start is made again";
        EXPECT_EQ(said(), QStringList());
        ASSERT_TRUE(QDir(folder).removeRecursively());
        QString path, error;
        EXPECT_TRUE(write(&path, &error)) << error.toStdString();
        EXPECT_TRUE(QFileInfo::exists(file)) << "the runs' writer makes the folder again";

        ASSERT_TRUE(QDir(folder).removeRecursively());
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        EXPECT_EQ(registry.call(procedure, ui::RequestCode::None, call, nullptr), ui::ResponseCode::Cancelled);
        const QStringList told = said();
        ASSERT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
        EXPECT_TRUE(told.first().startsWith(
            QStringLiteral("Matični list nije upisan u datoteku %1. Proverite da li fascikla postoji, da li se u nju sme "
                           "pisati i da li na disku ima mesta, pa pokušajte ponovo.\n")
                .arg(QDir::toNativeSeparators(file))))
            << told.first().toStdString();
        EXPECT_TRUE(told.first().contains(QStringLiteral("nije upisana"))) << "the writer's words: " << told.first().toStdString();
        error.clear();
        EXPECT_FALSE(write(&path, &error));
        EXPECT_TRUE(error.startsWith(QStringLiteral("Matični list nije upisan u datoteku"))) << error.toStdString();
        EXPECT_TRUE(QFileInfo(folder).isFile()) << "nothing is left in its place";
        ASSERT_TRUE(QFile::remove(folder));
        ASSERT_TRUE(QDir().mkpath(folder));
        EXPECT_TRUE(QDir(folder).isEmpty());
    }

    std::unique_ptr<ui::AppState> state;
    std::optional<herdbooktest::DataRootHere> dataRoot;
    std::unique_ptr<ui::MessageRecorder> messages;
    int recno = 0;
};

} // namespace flocksheettest
