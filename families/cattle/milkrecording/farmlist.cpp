/*
 * Supplies the farm list's fixed head as report items and runs the writing of a farm file behind
 * the progress window. The writer is passed in as a function: its progress goes to the window, the
 * window's cancel goes back to it, and its result decides how the run ends.
 */
#include "families/cattle/milkrecording/farmlist.h"

#include "platform/report/columnreport.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

using namespace Qt::StringLiterals;

namespace cattle {

QList<report::Item> farmListHeader(const SamplingOrganisation &sampler)
{
    using report::Item;
    // Owner and place are named fields filled by the report that takes these items, whereas the
    // sampler's texts are fixed when the list is built.
    return {Item::field(0, 0, u"VLA:IME"_s, u"@s25"_s).bold(), Item::field(0, 5, u"VLA:ADRESA"_s, u"@s25"_s),
            Item::field(0, 10, u"MES:PTT"_s, u"@s5"_s), Item::field(12, 10, u"MES:NAZIV"_s, u"@s25"_s),
            Item::text(0, 15, u"Telefon:"_s), Item::field(16, 15, u"VLA:TELEFON1"_s, u"@s10"_s),
            Item::text(0, 21, u"Odgajivač-code u Ministarstvu:"_s),
            Item::text(0, 26, u"Odgajivač-code u Inst za stoč.:"_s), report::titleText(125, 6, u"FARM LIST"_s),
            Item::text(220, 0, u"UZORKIVAČ"_s).bold(), Item::text(220, 5, sampler.name),
            Item::text(220, 10, sampler.address), Item::text(220, 15, sampler.place),
            Item::text(220, 20, sampler.phones), Item::text(220, 25, u"CODE:"_s)};
}

ui::ResponseCode runFarmFileWrite(const QString &procedure, QWidget *caller, const FarmFileWrite &write,
                                  const QString &title)
{
    // The writer's own message already names the file, says why and what to
    // do; a failure of the database gets the file's word before its own.
    const auto failed = [](const data::Result &r) {
        // "disk full" becomes "Datoteka nije upisana: disk full", while a text such as "Datoteka X
        // nije upisana..." is passed on unchanged.
        const QString text = r.text().trimmed();
        if (text.startsWith(u"Datoteka "_s) && text.contains(u" nije upisana"_s))
            return text;
        return text.isEmpty() ? u"Datoteka nije upisana."_s : u"Datoteka nije upisana: "_s + text;
    };
    const ui::ProcessDeclaration look{.procedure = procedure, .title = title, .recordsText = !title.isEmpty(),
                                      .doneText = QString(), .cancelledText = QString(),
                                      .failedText = u"Datoteka nije upisana:"_s, .failedMessage = failed,
                                      .failedIcon = ui::MessageIcon::Exclamation};
    return ui::runProcess(look, [&](ui::ProcessRun &run) {
        bool cancelled = false;
        const data::Result r = write(
            [&run](qint64 done, qint64 total) {
                // The answer to the writer is false once the user cancels.
                run.setRange(total);
                run.setProgress(done);
                return run.keepGoing();
            },
            &cancelled);
        // A failure outranks a cancel: only a successful result with the flag set counts as
        // stopped.
        return r && cancelled ? run.stopped() : r;
    }, caller);
}

} // namespace cattle
