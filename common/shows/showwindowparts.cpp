/*
 * Puts the show windows' shared questions, refusals and failure texts on screen and runs the
 * engine's work behind them. Checks such as showOpen() and ownerInOffice() pass silently and
 * return false only after telling the user, so a caller just has to stop. The actions build a
 * ShowEngine on the caller's session for the one call and hand a failure to showFailure(). Nothing
 * is remembered between calls.
 */
#include "showwindows.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QComboBox>

namespace common::shows::windowparts {

QColor grey()
{
    return QColor(128, 128, 128);
}

void showFailure(const QString &message, QWidget *parent)
{
    ui::MessageBox::show(message, QString(), ui::MessageIcon::Error, QStringLiteral("&OK"), 1, false, parent);
}

QString failureText(const data::Result &result, const QString &mark)
{
    // With code 5, the mark "A" gives "5#A text" and an empty mark "5# text": one space stands
    // before the text either way.
    return QString::number(result.code()) + QStringLiteral("#") + (mark.isEmpty() ? QStringLiteral(" ") : mark + QLatin1Char(' '))
           + result.text();
}

namespace {

// What a user is told when the holdings' fill of a show's heads failed: nothing
// was written (the fill is one transaction), what to do, the engine's words.
QString holdingFillFailureText(const data::Result &result)
{
    return QStringLiteral("Hid brojevi nisu dopisani: grla smotre su ostala kakva su bila.\n"
                          "Pokušajte ponovo za koji trenutak: ako s istim podacima upravo radi drugi korisnik, baza je "
                          "zauzeta dok on ne završi. Ako se greška ponovi, javite je administratoru.\n\n")
           + result.error().engineWords();
}

} // namespace

void runHoldingFill(data::Session &session, const ShowProfile &profile, const HoldingScope &scope, HoldingLines lines,
                    QWidget *parent)
{
    ShowEngine engine(session, profile);
    StepResult r;
    r.result = engine.open();
    // The fill runs only once the engine has opened. Both steps leave their outcome in `r`, so a
    // failed opening is told with the same text as a failed fill.
    if (r.ok())
        r = engine.fillHoldings(scope, lines);
    if (r.ok())
        ui::MessageBox::show(QStringLiteral("Uspesno su dopisani hid brojevi."), QString(), ui::MessageIcon::Information,
                             QStringLiteral("&OK"), 1, false, parent);
    else
        showFailure(holdingFillFailureText(r.result), parent);
}

QShortcut *alertKey(QWidget *window, const QKeySequence &key, const QString &name)
{
    auto *shortcut = new QShortcut(key, window);
    // The shortcut comes back unconnected, so the caller has to connect its activation. The window
    // is its parent and deletes it.
    shortcut->setObjectName(name);
    shortcut->setContext(Qt::WindowShortcut);
    return shortcut;
}

bool askNumbering(int office, const QString &officeName, ui::MessageIcon icon, QWidget *parent)
{
    // The number is padded to two digits and never cut: 3 gives "ROO:03-", 12 gives "ROO:12-" and
    // 123 stays whole.
    const QString caption =
        QStringLiteral("ROO:") + QString::number(office).rightJustified(2, u'0') + QStringLiteral("-") + officeName.trimmed();
    // Button 1 is "Da"; every other answer counts as a refusal.
    return ui::MessageBox::show(QStringLiteral("Kreiraj redne brojeve za komisijski zapisnik?"), caption,
                                icon, QStringLiteral("Da|Ne"), 2, false, parent)
           == 1;
}

bool dayInShowYear(qint32 day, int year, QWidget *parent)
{
    // A day of 0, no date entered, passes without a message, so this check doesn't make the date
    // compulsory.
    if (day == 0 || workingYear(day) == year)
        return true;
    ui::MessageBox::show(QStringLiteral("Datum smotre nije u postavljenoj radnoj godini!"), QString(),
                         ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true, parent);
    return false;
}

bool ownerInOffice(int ownersOffice, int chosenOffice, QWidget *parent)
{
    if (ownersOffice == chosenOffice)
        return true;
    ui::MessageBox::show(QStringLiteral("Vlasnik nije iz selektovane ROO!"), QString(), ui::MessageIcon::Exclamation,
                         QStringLiteral("&OK"), 1, true, parent);
    return false;
}

bool orderMayOpen(bool locked, int office, const ui::ProcedureCall &call)
{
    // The lock is tested first and for every request, so a locked show gives one message even when
    // no organisation is chosen either.
    if (!showOpen(locked, call.caller))
        return false;
    // A missing organisation stops inserts only; existing orders can still be opened with `office`
    // 0.
    if (call.request != ui::RequestCode::Insert || office != 0)
        return true;
    ui::MessageBox::show(QStringLiteral("ROO nije odabrana, pa nalog nije dodat. Odaberite ROO u prozoru „OBRADA "
                                        "SMOTRE“, pa dodajte nalog za vlasnika iz nje."),
                         QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true, call.caller);
    return false;
}

bool showOpen(bool locked, QWidget *parent)
{
    if (!locked)
        return true;
    ui::MessageBox::show(QStringLiteral("Smotra je zakljucena!"), QString(), ui::MessageIcon::Exclamation,
                         QStringLiteral("&OK"), 1, true, parent);
    return false;
}

bool linesOpen(bool closed, QWidget *parent)
{
    if (!closed)
        return true;
    ui::MessageBox::show(QStringLiteral("Smotra je zakljucana, zabranjena je izmena podataka!"), QString(),
                         ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true, parent);
    return false;
}

} // namespace common::shows::windowparts

#include "commissionrecordlist.h"

#include "platform/core/daynumber.h"

namespace common::shows::windowparts {

bool evaluatedBeforeVisit(qint32 evaluated, qint32 visit)
{
    // A missing day on either side, stored as zero or less, means no.
    if (evaluated <= 0 || visit <= 0)
        return false;
    return evaluated >= core::dayNumber(core::yearOf(visit - 1), 10, 1) && evaluated <= visit;
}

void takeOverClasses(data::Session &session, const ShowProfile &profile, const OrderKey &order, QWidget *parent)
{
    if (ui::MessageBox::show(QStringLiteral("Želite li preuzeti trenutne klase iz matične evidencije za neklasirana grla?"),
                             QStringLiteral("PREUZIMANJE KLASA"), profile.questionIcon, QStringLiteral("Da|Ne"), 2,
                             false, parent)
        != 1)
        return;
    ShowEngine engine(session, profile);
    StepResult r;
    // The statement runs under the small window that says so; what went
    // wrong is told once it has closed.
    (void)ui::runProcess(ui::quietProcess(QStringLiteral("ObradaZapisnika"), QStringLiteral("Executing query..."), QString()),
                         [&](ui::ProcessRun &) {
                             // The outcome leaves through `r`, captured by reference. The process
                             // itself gets a default result even when the statement failed, so the
                             // failure has to be read from `r` afterwards.
                             r = engine.takeOverClasses(order);
                             return data::Result();
                         },
                         parent);
    if (!r.ok())
        showFailure(r.message, parent);
}

void deleteAllLines(data::Session &session, const ShowProfile &profile, const OrderKey &order, bool guarded, bool locked,
                    bool finished, QWidget *parent)
{
    ShowEngine engine(session, profile);
    // Without `guarded` the delete runs at once: `locked` and `finished` aren't looked at and
    // nothing is asked, so those checks rest with the caller.
    if (guarded) {
        if (!linesOpen(locked || finished, parent))
            return;
        data::Result counted;
        const int lines = engine.lineCount(order, &counted);
        // Success is read from `counted`, not from the number, since 0 is a valid count for an
        // order without lines. A failed count stops here, because the question below would name a
        // wrong number of animals.
        if (!counted) {
            showFailure(QStringLiteral("Grla zapisnika nisu prebrojana, pa nisu obrisana. Pokušajte ponovo; ako se "
                                       "greška ponovi, javite je podršci.\n")
                            + counted.error().engineWords(),
                        parent);
            return;
        }
        if (ui::MessageBox::show(QStringLiteral("Obrisati svih %1 grla iz komisijskog zapisnika?").arg(lines),
                                 QStringLiteral("OBRIŠI SVE"), ui::MessageIcon::Exclamation, QStringLiteral("Da|Ne"), 2,
                                 false, parent)
            != 1)
            return;
    }
    const StepResult r = engine.deleteLines(order);
    if (!r.ok())
        showFailure(r.message, parent);
}

QString lineTotals(qint64 cows, qint64 heifers, qint64 all)
{
    // The total is taken as passed, not added up here: 5, 3 and 8 give "Ukupno krava: 5   Ukupno
    // junica: 3   Ukupno: 8".
    return QStringLiteral("Ukupno krava: %1   Ukupno junica: %2   Ukupno: %3").arg(cows).arg(heifers).arg(all);
}

int storeLineCount(data::Session &session, const ShowProfile &profile, const OrderKey &order, QWidget *parent)
{
    ShowEngine engine(session, profile);
    data::Result r;
    const int lines = engine.lineCount(order, &r);
    // The count is written only if it could be read; otherwise a meaningless number would replace
    // the order's former one. `r` then holds the first failure, of the count or of the write.
    if (r)
        r = engine.storeLineCount(order, lines);
    // An order without lines returns 0, so callers must test for -1 and not for zero.
    if (r)
        return lines;
    showFailure(lineCountFailureText(r), parent);
    return -1;
}

QString lineCountFailureText(const data::Result &result)
{
    // The text serves a failed count and a failed write alike. It tells the user that the lines
    // are kept and only the number in the order list is behind, so it fits only after the lines
    // were stored.
    return QStringLiteral("Broj grla nije upisan u nalog: grla komisijskog zapisnika su sačuvana, a lista naloga "
                          "pokazuje prethodni broj. Otvorite i zatvorite komisijski zapisnik naloga, pa će se broj "
                          "upisati; ako se greška ponovi, javite je podršci.\n")
           + result.error().engineWords();
}

} // namespace common::shows::windowparts
