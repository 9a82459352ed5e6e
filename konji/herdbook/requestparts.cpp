/*
 * Holds the steps the request windows run around their saves and lists: numbering a header,
 * counting rows, writing a count back, and finding an owner or a horse. The lookups work through
 * the session's shared record buffers: the key fields are set first, then the row is fetched over
 * them, so what a buffer held before is lost.
 */
#include "requestparts.h"

#include "common/requests/requestlines.h"
#include "konji/frame/failuremessage.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/VLASNICI.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace rudiv {

void tellFailure(const QString &what, const data::Result &result, QWidget *parent)
{
    // The fourth argument selects the other overload, so this does not call itself.
    rudiv::tellFailure(what, result, result.error().engineWords(), parent);
}

qint64 countOf(data::Session &session, const QString &sql, const QVariantMap &values, data::Result *error)
{
    data::Statement s(session, sql);
    s.bind(values);
    data::Result r = s.exec();
    qint64 out = -1;
    if (r)
        out = s.next() ? s.value(0).toLongLong() : 0;
    // The result is handed over on success as well, so a caller tests its value and not whether it
    // was set. A query without rows gives 0, which keeps -1 for a failed read.
    if (error)
        *error = r;
    return r ? out : -1;
}

QString chipOfOwnersHorse(data::Session &session, const QString &owner, const QString &name, data::Result *error)
{
    data::Statement s(session, u"SELECT MIN(MIKROCIP) FROM {KONJI} WHERE SH_VLASNIKA = :o AND IME_GRLA = :n"_s);
    s.bind(u"o"_s, owner.trimmed());
    s.bind(u"n"_s, name.trimmed());
    const data::Result r = s.exec();
    if (error)
        *error = r;
    // MIN yields a row even when no horse matches; its null becomes an empty text. A failed read
    // returns the same, and only `error` tells the two apart.
    return r && s.next() ? s.value(0).toString().trimmed() : QString();
}

bool writeCount(data::Session &session, const QString &sql, const QVariantMap &values, QWidget *parent)
{
    data::Statement s(session, sql);
    s.bind(values);
    const data::Result r = s.exec();
    if (!r)
        tellFailure(u"Ukupan broj nije upisan; redovi liste su sačuvani kako stoje, a broj će se upisati kada "
                    u"ponovo otvorite i zatvorite ovu listu."_s,
                    r, parent);
    return r.ok();
}

void ownerInBuffer(data::Session &session, const QString &code)
{
    VLASNICI &owner = session.record<VLASNICI>();
    // A buffer with a code but no name is what a failed lookup leaves below, so it does not count
    // as loaded and is read again.
    if (owner.SH_VLASNIKA.trimmed().compare(code.trimmed(), Qt::CaseInsensitive) == 0 && !owner.IME.isEmpty())
        return;
    owner = VLASNICI();
    owner.SH_VLASNIKA = code;
    if (!session.access<VLASNICI>().open() || !session.access<VLASNICI>().fetch(VLASNICI::Key::PO_SHVLASNIKA)) {
        owner = VLASNICI();
        owner.SH_VLASNIKA = code;
    }
}

bool identifyHorse(ui::WindowController &form, const QString &name, int key, const QString &picker,
                   const std::optional<QString> &owner)
{
    data::Session &s = *form.session();
    KONJI &horse = s.record<KONJI>();
    // A line's horse is its owner's: the horse last read stands only when it is his.
    if (owner)
        horse.SH_VLASNIKA = *owner;
    horse.IME_GRLA = name;
    if (s.access<KONJI>().open() && s.access<KONJI>().fetch(key))
        return true;
    // Set again so that the picker starts from the typed name, whatever the failed read left in
    // the buffer.
    horse.IME_GRLA = name;
    return form.callProcedure(picker, ui::RequestCode::Select) == ui::ResponseCode::Completed;
}

bool numberNewHeader(ui::FormWindow &form, const QString &label, qint32 &number, TakenNumber taken)
{
    data::Session &s = *form.session();
    if (number == 0) {
        common::requests::RequestProfile profile;
        profile.head = label;
        data::Result error;
        number = common::requests::nextRequestNumber(s, profile, &error);
        // A data::Result is true on success, so `!error` means that the number could not be read.
        if (!error) {
            tellFailure(u"Broj novog zapisa nije pročitan, pa zapis nije upisan; podaci su ostali u formi."_s, error,
                        form.window());
            return false;
        }
        form.refresh();
        return true;
    }
    data::Result error;
    // Reached only with a number other than 0: a typed 7 is told as taken when the count for BROJ
    // = 7 is 1 or more.
    if (countOf(s, u"SELECT COUNT(*) FROM {%1} WHERE BROJ = :broj"_s.arg(label), {{u"broj"_s, number}}, &error) > 0) {
        ui::MessageBox::show(u"Zahtev sa tim rednim brojem već postoji!"_s, QString(), ui::MessageIcon::Exclamation,
                             u"&OK"_s, 1, true, form.window());
        form.cancelButton()->setFocus();
        return taken == TakenNumber::RefusedByKey;
    }
    return true;
}

} // namespace rudiv
