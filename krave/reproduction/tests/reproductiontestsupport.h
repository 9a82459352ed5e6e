#pragma once
// The reproduction windows on each engine (Krave's window fixture): the
// reproduction procedures registered in the program's registry, and a small
// stand-in for the bull list's picker (the bulls' own part registers the real one).

#include "windowdriver.h"

#include "krave/frame/tests/kravewindowtest.h"

#include "platform/ui/procedure.h"

#include <QtCore/QStringList>

#include <functional>

namespace reproductiontest {

class ReproductionTest : public kravetest::WindowTest
{
protected:
    void prepare() override;
    void finish() override;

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
    // Forgets the messages told so far (the recorder answers `answer`).
    void freshMessages(int answer = 1);

    kravetest::Herd herd;
    // What the stand-in bull picker chooses (empty: it is closed without a choice).
    QString pickedBull;
};

} // namespace reproductiontest

#define REPRODUCTION_ENGINES HB_ENGINES
