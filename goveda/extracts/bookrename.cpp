/*
 * Puts "Š" for a leading "C" in two book columns of Promene, as a procedure with a question and a
 * progress window. saroleBooksProcedure asks, then gives renameSaroleBooks its counts and a step
 * callback; that function runs one UPDATE a column inside one transaction. Counts and failure mark
 * come back through the BookRename the procedure owns, and the failure message is made from that
 * mark.
 */
#include "bookrename.h"
#include "failuretexts.h"

#include "goveda_dict/tables/Promene.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

using namespace Qt::StringLiterals;

namespace goveda::extracts {

data::Result renameSaroleBooks(data::Session &session, BookRename *renamed, const std::function<void()> &beforeEach)
{
    BookRename counts;
    // Returns before `renamed` is touched, so the caller's struct keeps what it held and should
    // arrive freshly made.
    if (data::Result r = session.access<Promene>().open(); !r)
        return r;
    // The first letter compared exactly, on every engine: a lower-case "c" is another book.
    auto rename = [&](const char *column, int *count) {
        if (beforeEach)
            beforeEach();
        const data::Dialect &d = session.dialect();
        const QString name = QLatin1String(column);
        // A column name cannot be bound, so it goes into the text; both names are literals below.
        // For "C12" the condition compares "C", and the new value joins :sh to the two characters
        // from the second on, "12".
        data::Statement s(session, QStringLiteral("UPDATE {Promene} SET %1 = %2 WHERE %3 = :c")
                                       .arg(name, d.concat({QStringLiteral(":sh"), d.substring(name, QStringLiteral("2"), QStringLiteral("2"))}),
                                            d.substring(name, QStringLiteral("1"), QStringLiteral("1"))));
        s.bind(u"sh"_s, u"Š"_s);
        s.bind(u"c"_s, u"C"_s);
        const data::Result r = s.exec();
        if (r)
            *count = int(s.rowsAffected());
        return r;
    };
    QString mark;
    const data::Result r = data::Transaction::run(session, [&]() -> data::Result {
        if (data::Result a = rename("PREKNJIGA", &counts.previousBooks); !a) {
            mark = u"#A "_s;
            return a;
        }
        data::Result b = rename("KNJIGA", &counts.books);
        if (!b)
            mark = u"#B "_s;
        return b;
    });
    // If the second statement fails, the first has already set its count, say 5; a failed run
    // reports zeros and the mark instead.
    if (renamed) {
        *renamed = r ? counts : BookRename{};
        renamed->failedMark = r ? QString() : mark;
    }
    return r;
}

ui::ResponseCode saroleBooksProcedure(const ui::ProcedureCall &call)
{
    if (ui::MessageBox::show(u"Promena knjige za Sarole rasu? (Knjige Cxx u Šxx)"_s, u"PROMENA KNJIGE REGISTRA"_s,
                             ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, call.caller)
            != 1
        || !call.session)
        return ui::ResponseCode::Cancelled;
    // Declared before `renaming`, whose failedMessage refers to it and reads the mark the run
    // left.
    BookRename counts;
    const ui::ProcessDeclaration renaming{
        .procedure = call.name, .title = u"PROMENA KNJIGE ZA SAROLE..."_s, .look = ui::ProcessWindow::Look::ProcessingRecords,
        .cancellable = false, .caption = u"PROMENA KNJIGE REGISTRA"_s,
        .doneText = u"Promenjena je knjiga registra kod %1 telenja i prethodna knjiga kod %2 telenja."_s,
        .failedMessage = [&counts](const data::Result &r) { return saroleBooksUnchanged(r, counts.failedMark); },
        .failedIcon = ui::MessageIcon::Exclamation};
    return ui::runProcess(renaming, [&](ui::ProcessRun &run) {
        // Four steps: the start, each of the two statements, the end.
        run.setRange(4);
        run.step();
        const data::Result r = renameSaroleBooks(*call.session, &counts, [&run] { run.step(); });
        run.step();
        // The books go first, as in doneText, although their statement runs second.
        run.count(0, counts.books);
        run.count(1, counts.previousBooks);
        return r;
    }, call.caller);
}

} // namespace goveda::extracts
