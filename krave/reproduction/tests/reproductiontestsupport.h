#pragma once
// The reproduction windows on each engine: a second session for the windows
// (as a calling list would hold), the process-wide managers a window needs, the
// reproduction procedures registered in the program's registry, and a small
// stand-in for the bull list's picker (the bulls' own part registers the real one).

#include "windowdriver.h"
#include "kravetestsupport.h"

#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/procedure.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

namespace ui {
class AppState;
class ErrorManager;
class IniManager;
class MessageRecorder;
} // namespace ui

namespace reproductiontest {

class ReproductionTest : public kravetest::EngineTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Calls procedure `name` as a list does, on the windows' session, and acts
    // on its open window of class W (which is then cancelled if still open).
    template<class W>
    ui::ResponseCode run(const QString &name, ui::RequestCode request, const std::function<void(W &)> &act)
    {
        return uitest::callAndAct<W>(name, act, [&] {
            return call(name, request);
        });
    }
    ui::ResponseCode call(const QString &name, ui::RequestCode request = ui::RequestCode::None);

    // The animal `id` (with her dam and her owner's assistant) into the windows' buffers, as the animal list leaves them.
    void current(const QString &id);
    // A bull of the bull list.
    void bull(const QString &hb, const QString &breed, int key, const QString &name = QString());
    qint64 countRows(const QString &tableLabel, const QString &where = {}, const QVariantMap &params = {});
    QStringList messageTexts() const;
    // Forgets the messages told so far (the recorder answers `answer`).
    void freshMessages(int answer = 1);

    kravetest::Herd herd;
    std::shared_ptr<data::Session> windows;
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    // What the stand-in bull picker chooses (empty: it is closed without a choice).
    QString pickedBull;
    QStringList names;
};

} // namespace reproductiontest

#define REPRODUCTION_ENGINES HB_ENGINES
