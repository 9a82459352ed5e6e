#pragma once
// A form test's world: a session on a fresh SQLite database of the form test
// dictionary, the process-wide managers, every message answered and recorded,
// the test forms and stub pickers registered with the program's registry, and
// runForm(), which calls a form as a list does and acts on it while it is open.

#include "formtest_dict/dictionary.h"
#include "formtest_dict/tables/MESTA.h"

#include "platform/data/session.h"
#include "platform/ui/form/formaccess.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// Readable QStrings in failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace formtest_support {

class FormFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // The database the test works on: a fresh SQLite one in `folder`.
    virtual data::ConnectionSettings databaseSettings() const;

    // Calls `name` with `request` on the test's session, as a list's button
    // does, runs `act` once the form's window is open and cancels the form if
    // `act` left it open. Returns the form's response.
    ui::ResponseCode runForm(const QString &name, ui::RequestCode request,
                             const std::function<void(ui::FormWindow &)> &act = {});
    // A second workstation on the same database.
    std::unique_ptr<data::Session> newSession() const;

    // Rows written straight through the table managers.
    void addTrezor(int code, const QString &name);
    void addMesto(const QString &code, const QString &name, int trezor);
    void addVlasnik(const QString &code, const QString &name, const QString &assistant);
    void addGrlo(const QString &idg, const QString &owner);
    // Makes the row with `code` the current row of the session's MESTA buffer, as a list does.
    void positionMesto(const QString &code);
    // The row as stored, read by a fresh session; false when there is none.
    bool readMesto(const QString &code, formtest::MESTA *row) const;
    bool trezorExists(int code) const;
    // The messages shown so far, as "caption: text".
    QStringList shown() const;

    QTemporaryDir folder;
    data::ConnectionSettings settings;
    std::shared_ptr<data::Session> session;
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;

    // The stub pickers: how often each was called, and what it answers.
    int trezorPicks = 0;
    ui::RequestCode trezorPickRequest = ui::RequestCode::None;
    int trezorPickAnswer = 0;   // the code chosen; 0 cancels
    std::function<void()> trezorPickAct;   // what the user does in the picker before it answers
    int vlasnikPicks = 0;
};

} // namespace formtest_support
