/*
 * Composes the text for a failed operation and shows it in a message box. The wording is chosen in
 * one function and the box only displays it, so the same text can be had without a window.
 */
#include "failuremessage.h"

#include "platform/data/error.h"
#include "platform/ui/messagebox.h"

using namespace Qt::StringLiterals;

namespace rudiv {

QString failureMessage(const QString &what, const data::Result &result, const QString &engineWords)
{
    // In this branch `engineWords` and the general advice are both left out.
    if (result.error().hasMessage())
        return what + u"\n"_s + result.error().message().text;
    // With empty `engineWords`, code 5 and text "locked" end the message as "5# locked".
    return what
           + u"\nPokušajte ponovo za koji trenutak: ako s istim podacima upravo radi drugi korisnik, baza je zauzeta "
             u"dok on ne završi. Ako se greška ponovi, javite je administratoru."_s
           + u"\n\n"_s
           + (engineWords.isEmpty() ? QString::number(result.code()) + u"# "_s + result.text() : engineWords);
}

void tellFailure(const QString &what, const data::Result &result, const QString &engineWords, QWidget *parent)
{
    ui::MessageBox::show(failureMessage(what, result, engineWords), QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1,
                         false, parent);
}

} // namespace rudiv
