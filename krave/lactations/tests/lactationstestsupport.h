#pragma once
// A herd with test days on each engine, the program's process-wide objects,
// and the lactations' procedures registered, for the lactations' tests.

#include "kravetestsupport.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Promene.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedure.h"

#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

namespace lactationstest {

class LactationsTest : public kravetest::EngineTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A test day of `id`: morning and evening milk, 4 % fat (corrected too),
    // 3 % protein; its record id is returned.
    QString testDay(const QString &id, qint32 day, int number, double morning, double evening,
                    const QString &status = QStringLiteral("A"), const kravetest::Herd::More<krave::Promene> &more = {});
    // A cow "K1" of owner "0001" (assistant 7) born on `birth`, in lactation `number`.
    void cow(const QString &id, qint32 birth, int number, const kravetest::Herd::More<krave::GRLA> &more = {});

    // One value of the closed lactation (id, number); invalid without a row.
    QVariant closed(const QString &id, int number, const QString &column);
    QVariant cowValue(const QString &id, const QString &column);
    qint64 count(const QString &sql, const QVariantMap &values = {});
    QStringList texts() const;

    // Calls `name` with `request` on the forms' session as a list does and acts on its open window.
    template<class W>
    ui::ResponseCode run(const QString &name, ui::RequestCode request, const std::function<void(W &)> &act);
    ui::ResponseCode call(const QString &name, ui::RequestCode request = ui::RequestCode::None);

    // Loads the test day `recid` and its cow into the forms' session, as the list does.
    void position(const QString &recid);

    kravetest::Herd herd;
    std::shared_ptr<data::Session> forms;
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    QStringList names;
    int recordIds = 0;
};

ui::ResponseCode callOpen(const QString &name, ui::RequestCode request, std::shared_ptr<data::Session> session,
                          const std::function<bool(QWidget *top)> &act);

template<class W>
ui::ResponseCode LactationsTest::run(const QString &name, ui::RequestCode request, const std::function<void(W &)> &act)
{
    return callOpen(name, request, forms, [&](QWidget *top) {
        for (W *w : top->template findChildren<W *>()) {
            if (w->procedureName() != name || !w->isOpen())
                continue;
            act(*w);
            return true;
        }
        return false;
    });
}

} // namespace lactationstest
